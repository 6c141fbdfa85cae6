#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/ListboxData.h"
#include "data/user/UserAccessory.h"

namespace Platform {
class Text;
}

namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::MyHome {

// What an accessory does: its picture, name and text, the overlap mark, its expiry and its explore uses.
class ModalAccessoryInfo : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/myhome/scenes/modal_myhome_ui_accessary_detail.ab";
    static constexpr auto SceneName = "modal_myhome_ui_accessary_detail";
    static constexpr auto CanvasName = "CV_modal_myhome_ui_accessary_detail";

    struct Argument : Scenes::SceneArgument {
        Ref<Types::UserAccessory> UserAccessory;
        Ref<ThumbnailManager> Thumbnail;
        Callback<void(Ref<Types::UserAccessory>)> EndCallback;
        int SortOrder = 0;
    };

    static void Create(const Ref<UserAccessory>& accessory, const Ref<ThumbnailManager>& thumbMgr,
                       const Callback<void(Ref<UserAccessory>)>& endCallback, int sortOrder);
    // Into the children of that object; true when the accessory expires.
    static bool DrawAccessoryInfo(const Handle<SceneObject>& accessaryInfoObj, const Ref<UserAccessory>& userAccessory,
                                  const Ref<ThumbnailManager>& thumbMgr);

private:
    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void OnDestroy() override;
    void _UpdateLimitTimer();
    Routine _OnClose();

    Ref<Argument> _sceneArgument;
    Ref<ClickEvents> _clickEvents;
    Ref<ThumbnailManager> _ownThumbnail;
    Handle<Text> _textLimitTimer;
    Ref<Job> _timer;
};

}  // namespace MrlApp::Scenes::MyHome
