/*
 * Puts the avatar with the tutorial's settings on stage and saves that costume when the player
 * agrees. Back closes at once, while OK waits for the server and closes only on success; a failure
 * leads to the title instead.
 */
#include "tutorial/ModalTutorial03.h"

#include "core/SystemError.h"
#include "data/response/MirrelException.h"
#include "myhome/actions/ActionMyHome.h"
#include "myhome/avatar/AvatarStage.h"
#include "myhome/avatar/TutorialAvatar.h"
#include "platform/ui/Button.h"

namespace MrlApp::Parts::Tutorial {

REGISTER_COMPONENT(ModalTutorial03);

Routine ModalTutorial03::Setup() {
    _clickEvents->AddClick(0, Require<Button>("BTN_ok"), Bind(this, &ModalTutorial03::_OnOk));
    _clickEvents->AddClick(0, Require<Button>("BTN_modoru"), {}, Bind(this, [this] { Close(Back); }));
    co_await Scenes::MyHome::PutOnStage(
        HObjectAvatar::CreateInstance(Owner(), {}, *TutorialAvatar::GetTutorialAvatarSetting()));
}

Routine ModalTutorial03::_OnOk() {
    const auto action = Make<ActionMyHome>();
    // The settings are fetched again here rather than kept from Setup, so what is saved is what
    // they hold at the moment of the tap.
    action->SetCostume(MyHome::SettingCostume::ListOf(*TutorialAvatar::GetTutorialAvatarSetting()));
    const auto operation = action->ASyncExecute();
    co_await operation;
    if (const auto result = ActionMyHome::GetSetCostumeResult(operation); !result->IsOk()) {
        // What the global handler does with a thrown failure, without passing it through the log as a fault.
        const MirrelException failure(result->ServerResponseCode(), result->Message);
        Scenes::Global::SystemError::ReturnToTitle(failure.what(), fmt::format("[Tutorial]{}", result->Message));
        // Leaving here skips Close, so a failed save never reports Confirmed.
        co_return;
    }
    Close(Confirmed);
}

}  // namespace MrlApp::Parts::Tutorial
