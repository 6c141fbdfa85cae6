#pragma once

#include "common/Prelude.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserFwd.h"

namespace Platform {
class CanvasGroup;
class RawImage;
class Template;
}  // namespace Platform

namespace MrlApp::Types {
struct UserCraftItem;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {

class ThumbnailManager;

// Drives one copy of an icon template: its picture, its greying, its selection tag, and the presses that
// report its key. It lives at least as long as the copy.
class ItemThumbnailCom : public Object {
public:
    enum class ThumnailType { com, material, hensei, azukari, piyo };
    using KeyAction = Callback<void(int)>;

    // A number that is no ThumnailType stands for the type loaded last.
    static Routine LoadPrefab(int type, Callback<void(Ref<Template>)> action);

    // Each variant overrides those that it shows.
    virtual void SetIconData(const Ref<UserFarmItem>& /*data*/, int /*quantitiy*/, int /*itemKey*/) {}
    virtual void SetIconData(int /*key*/, const Ref<UserFarmItem>& /*data*/, int /*info*/, bool /*isHensei*/) {}
    virtual void SetIconData(int /*key*/, const Ref<UserCraftItem>& /*data*/) {}
    virtual void SetIconData(int /*key*/, int /*quantitiy*/) {}
    virtual void SetPrice(bool /*isOn*/, int /*price*/) {}

    // The frame, and the tag with the place in the selection. They do nothing in a template without them.
    virtual void SetSelectFrame(bool isOn, int index = 0, int quantitiy = 0);
    virtual void SetSelectIndex(int index);
    virtual void SetSelectQuantitiy(int quantitiy);

    // Greys it out, and mutes its taps and long presses.
    void SetActive(bool isActive);
    // What a tap on it while greyed out answers, where a list says why it takes none.
    void SetDimmedTap(KeyAction action) { _actionDimmedTap = std::move(action); }
    bool IsActive() const { return _isActive; }
    void SetBlank(bool isShow);
    static void SetRankStar(const UserOtomo& otomo, const std::vector<Handle<SceneObject>>& starOn,
                            const std::vector<Handle<SceneObject>>& starOff);

    Handle<SceneObject> GO;
    Handle<CanvasGroup> CvGroup;
    Handle<RawImage> ThumImage;
    Ref<ThumbnailManager> ThumbMgr;
    int ItemKey = -1;

protected:
    struct PartNames {
        const char* picture;
        const char* group;
        const char* tag = "select_tag";
    };

    ItemThumbnailCom() = default;
    ItemThumbnailCom(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, const PartNames& names);

    // Wires the recognisers on `target`, and with a plate action those of the child "plate".
    void InitTouch(const Handle<SceneObject>& target, KeyAction actionTap, KeyAction actionPress,
                   KeyAction actionPlatePress = {});
    void ClearActions();
    virtual void OnPressed(const KeyAction& action);
    virtual void OnPlateClicked() { _actionPlatePress.CallIfSet(ItemKey); }

    void Show(std::string_view path, bool isShown) const;
    void SetText(std::string_view path, std::string text) const;
    void _UpdateThumbnail(const std::string& name);
    // For the season of the player's farm. Nothing for a missing master.
    void ShowItemPicture(int farmItemId);
    // Shows the star row for a companion item, and hides it for any other.
    void ShowStars(const Ref<UserFarmItem>& data);
    // `info` 1 to 4 is HP, attack, defence or speed; any other the level.
    static std::string DescribeStat(const UserOtomo& otomo, int info);
    static std::string WithNum(std::string_view format, int num);
    static std::string CommonText(int label);

    KeyAction _actionTap;
    KeyAction _actionPress;
    KeyAction _actionPlatePress;
    KeyAction _actionDimmedTap;
    Handle<SceneObject> _goTag;

private:
    void _RemoveTag();

    bool _isActive = true;
    // The tag's removal, while it runs.
    Ref<Job> _disposable;
};

// Only the presses, on the object itself: for a companion slot of the formation screens.
class ItemThumbnailHensei : public ItemThumbnailCom {
public:
    ItemThumbnailHensei(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, KeyAction actionTap,
                        KeyAction actionPress);

    void SetKey(int key) { ItemKey = key; }
};

}  // namespace MrlApp::Parts
