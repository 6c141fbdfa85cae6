#pragma once

#include "common/Prelude.h"
#include "core/GameManager.h"
#include "core/scenes/SceneArgument.h"
#include "data/enums/MyHomeEnums.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class ClickEvents;
class HObjectAvatar;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::MyHome {

NAMED_ENUM(PrefabNo, int, ChangeItem, EquipItem, EquipItemBlank, EquipItemIcon, EquipItemIconRemove, EquipItemLock,
           AvatarScrollViewContents, CommonItemThumbnail);

struct SceneArgument : Scenes::SceneArgument {
    SceneArgument(MyHome::Mode mode, TabType startTab, Handle<Farm::FarmManager> farmManager = {},
                  Callback<> endAction = {}, Handle<HObjectAvatar> avatar = {})
        : Mode(mode),
          StartTab(startTab),
          FarmManager(std::move(farmManager)),
          EndAction(std::move(endAction)),
          Avatar(std::move(avatar)) {}

    MyHome::Mode Mode;
    TabType StartTab;
    Handle<Farm::FarmManager> FarmManager;
    // When the player leaves by the home button.
    Callback<> EndAction;
    // The one on the farm, which is dressed anew when a tab has set IsAvatarModify.
    Handle<HObjectAvatar> Avatar;
    bool IsAvatarModify = false;
};

// The screen that tabs and pages stand on: my home, or a new player's dress-up dialog. It is that screen's root
// component, and calls ReleaseResources when it is destroyed.
class ISceneMyHome {
public:
    virtual Handle<SceneObject> GO() const = 0;
    // Otherwise the outfit comes from TutorialAvatar and goes back there, and nothing is sent.
    virtual bool IsMyHomeScene() const = 0;
    virtual Ref<MyHome::SceneArgument> SceneArgument() const = 0;
    virtual Ref<Parts::ClickEvents> ClickEvents() const = 0;
    virtual Routine OnHome() = 0;

    // Counted. A release without a block does nothing.
    bool TouchDisable() const { return _touchDisableCount > 0; }
    void SetTouchDisable(bool isDisable);

    const Ref<ThumbnailManager>& Thumbnail();
    // Null unless it was loaded.
    Ref<Template> GetPrefab(PrefabNo no) const { return _prefabs.Get(no); }
    // From the text file "myhome"; empty for an unknown id.
    std::string GetText(int textId) const;

protected:
    ~ISceneMyHome() = default;

    // Loads the texts, these templates and the common item card.
    static Routine LoadResources(Ref<Component> screen, std::vector<PrefabNo> prefabNos);
    void ReleaseResources();

private:
    OrderedMap<PrefabNo, Ref<Template>> _prefabs;
    Ref<ThumbnailManager> _thumbnailMgr;
    int _touchDisableCount = 0;
    std::optional<TouchBlock> _touchBlock;
};

}  // namespace MrlApp::Scenes::MyHome
