#pragma once

#include "common/Prelude.h"
#include "core/ClickEvents.h"
#include "core/scenes/SceneModal.h"
#include "data/user/UserNotices.h"

namespace MrlApp::Scenes::Farm {

struct ModalInfoBannerArgment : SceneArgument {
    Ref<UserNotice> Data;
};

// A picture that the server announces, with a way to the alchemy or the quests that it advertises.
class ModalInfoBanner : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/login/scenes/modal_login_ui_info_banner.ab";
    static constexpr auto SceneName = "modal_login_ui_info_banner";
    static constexpr auto CanvasName = "CV_modal_login_ui_infoBanner";

    static void Create(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _OnClose();
    Routine _OnDetails();

    Ref<UserNoticeInfo> _info;
    Ref<ClickEvents> _clickEvents = Make<ClickEvents>();
};

}  // namespace MrlApp::Scenes::Farm
