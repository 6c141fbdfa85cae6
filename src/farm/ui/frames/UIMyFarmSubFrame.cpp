/*
 * Runs the frame of the player's sub farm on top of the displays it inherits. _OnStart sets up the
 * canvas, the displays and the season, then registers the presses, which run as routines. Those
 * that open something begin a modal and wait until its end is reported, so an end that never comes
 * would leave the routine waiting.
 */
#include "farm/ui/frames/UIMyFarmSubFrame.h"

#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(UIMyFarmSubFrame);

void UIMyFarmSubFrame::Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin,
                              const FlagAction& actionSelect, const FlagAction& actionHome) {
    _Create(Type::MyFarmSub, farmMgr, actionBegin, actionSelect, actionHome, AssetBundleName, SceneName);
}

void UIMyFarmSubFrame::_OnStart() {
    _CanvasSetup(CanvasName);
    _SetupDisplays();
    UpdateSeason(FarmMgr()->Season());

    // Takes a member pointer so that the presses share one layer and binding, and differ in
    // target, handler and sound.
    const auto add = [this](const Handle<Component>& target, Routine (UIMyFarmSubFrame::*press)(), MrlSE sound) {
        FarmMgr()->ClickEvents()->AddClick(ClickLayer, target, Bind(this, press), {}, {}, sound);
    };
    add(Require<Image>("avatarFrame01"), &UIMyFarmSubFrame::_OnMyProfile, MrlSE::se0008);
    add(Require<Image>("LevelPanel"), &UIMyFarmSubFrame::_OnMyProfile, MrlSE::se0008);
    add(Require<Button>("BTN_seasonChange"), &UIMyFarmSubFrame::_OnSeasonChange, MrlSE::se0008);
    add(Require<Button>("BTN_Warehouse"), &UIMyFarmSubFrame::_OnWarehouse, MrlSE::se0008);
    add(Require<Button>("BTN_farmChange"), &UIMyFarmSubFrame::_OnToMainFarm, MrlSE::se0000);
}

void UIMyFarmSubFrame::UpdateSeason(Season season) {
    Require<Image>("BTN_seasonChange")->sprite = FarmMgr()->GetSprite(_HiokuriOtherSpriteNames.at(ToInt(season)));
}

Routine UIMyFarmSubFrame::_OnMyProfile() {
    StartModal();
    // The callback's flag is dropped, as closing the profile just ends the modal here.
    Registry::Get(Keys::OpenProfile)(Bind(this, [this](bool) { OnModalEnd(); }), UISortOrder::MainMenuOnModal);
    co_await WaitEndModal();
}

Routine UIMyFarmSubFrame::_OnSeasonChange() {
    constexpr int FromFrame = 1;
    // BeginModal runs as the argument is evaluated, so the modal has already begun when the call
    // returns false. It must then be ended here, or the wait below would not finish.
    if (!FarmMgr()->FarmFunction->CallFunctionChangeSeason(FromFrame, BeginModal())) OnModalEnd();
    co_await WaitEndModal();
}

Routine UIMyFarmSubFrame::_OnToMainFarm() {
    MoveToFarm(false);
    co_await NextFrame();
}

}  // namespace MrlApp::Scenes::Farm
