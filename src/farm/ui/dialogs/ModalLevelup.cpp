/*
 * Shows the old and new farm level with the notice's text, an animation and a sound. Create hands
 * the notice over in the argument, and OnStart does the rest, showing the canvas after the texts
 * are set. The OK button deletes the scene.
 */
#include "farm/ui/dialogs/ModalLevelup.h"

#include "core/Screens.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/user/UserNotices.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/TutoRequestParam.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalLevelup);

void ModalLevelup::Create(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalLevelupArgment>();
    argument->Data = notice;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalLevelup>(argument);
}

Routine ModalLevelup::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<ModalLevelupArgment>();
    // An argument of another type leaves the dialog without texts or a button handler.
    if (!argument) co_return;
    const auto canvas = SetUICanvas(CanvasName, UISortOrder::LevelUp);

    const int level = argument->Data.As<UserNoticeNum>()->num;
    // The old level is derived, not sent: 5 shows 4 before it, and 1 shows 1, as the floor
    // prevents a level 0.
    Require<Text>("TX_beforeLenelNum")->SetText(std::to_string(std::max(level - 1, 1)));
    Require<Text>("TX_afterLenelNum")->SetText(std::to_string(level));
    Require<Text>("TX_Message00")->SetText(argument->Data->text);
    Registry::Get(Keys::ReportTutorialScene)(Tutorial::SceneNo::Modal_Farm_LevelUp, Tutorial::LocateBelow(Owner()),
                                             false);
    canvas->SetActive(true);

    // The figure is optional; a layout without one still works.
    if (const auto figure = canvas->GetComponentInChildren<SkeletonGraphic>()) figure->SetAnimation("anime01", false);
    GameManager::PlaySE(MrlSE::se0005);
    Require<Button>("BTN_ok")->onClick.Add(Bind(this, &ModalLevelup::DeleteScene));
}

}  // namespace MrlApp::Scenes::Farm
