/*
 * Declares the level-up modal and its argument, which carries the notice from Create to OnStart.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Scenes::Farm {

struct ModalLevelupArgment : SceneArgument {
    // Must be a UserNoticeNum underneath, because OnStart reads the level from its num without a
    // check.
    Ref<UserNotice> Data;
};

// Celebrates a new farm level.
class ModalLevelup : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_levelup_00.ab";
    static constexpr auto SceneName = "modal_levelup_00";
    static constexpr auto CanvasName = "CV_modal_levelup_00";

    static void Create(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
};

}  // namespace MrlApp::Scenes::Farm
