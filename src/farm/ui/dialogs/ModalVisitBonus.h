#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {
class HObjectAvatar;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

// Welcomes the player to the farm shown, and shows what the visit has earned. The notice carries the bonus's kind in
// `time`, its item or amount in `id`, and its quantity as text in `data`.
class ModalVisitBonus : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_visit_bonus_ui_00.ab";
    static constexpr auto SceneName = "modal_visit_bonus_ui_00";
    static constexpr auto CanvasName = "CV_modal_present_check_ui_00";

    static void Create(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void _ShowBonus(const UserNotice& notice);
    Routine _ShowOwner();
    void _AddButton(std::string_view name, MrlSE sound);

    Ref<ThumbnailManager> _thumbMgr;
    Handle<HObjectAvatar> _avatar;
};

struct ModalVisitBonusArgment : SceneArgument {
    Ref<UserNotice> Data;
};

}  // namespace MrlApp::Scenes::Farm
