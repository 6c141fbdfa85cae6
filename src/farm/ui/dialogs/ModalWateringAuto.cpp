/*
 * Asks the player to confirm watering everything at once and shows the AP cost, which in a premium
 * period can include the harvest and carries a discount. Create returns the same argument object
 * that the scene works on, so the answer appears there. OnStart loads the texts before anything
 * reads _textList, then fills the canvas and shows it last. The toggle, the end of the countdown
 * and a used premium offer all lead back to _UpdateContents, which keeps panels, cost and buttons
 * in step. Only _OnYes writes an answer; the other ways out leave IsOk false.
 */
#include "farm/ui/dialogs/ModalWateringAuto.h"

#include "common/loader/LoadUnit.h"
#include "core/Screens.h"
#include "core/dialogs/UIUtility.h"
#include "data/GameText.h"
#include "data/rules/Utility.h"
#include "data/user/GameUserData.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "texts/Common.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalWateringAuto);

namespace {

// A premium period takes a tenth off.
constexpr int DiscountDivisor = 10;

// Callers treat anything below 1 as no premium period.
int PremiumRestTime() { return Utility::CalcRemainingTime(GameManager::UserData->Profile->wateringAutoExpireTime); }

}  // namespace

// The discount covers watering and harvest together, and the division drops the remainder. WaterAp
// 25 with HarvestAp 12 gives fullAp 37, discount 3 and ap 34, while a fullAp below 10 gets no
// discount. Without premium isHarvest is ignored.
ModalWarteringAutoArgment::Cost ModalWarteringAutoArgment::CostOf(bool isPremium, bool isHarvest) const {
    if (!isPremium) return {WaterNum, WaterAp, 0};
    const int fullAp = WaterAp + (isHarvest ? HarvestAp : 0);
    const int discount = fullAp / DiscountDivisor;
    return {WaterNum + (isHarvest ? HarvestNum : 0), fullAp - discount, discount};
}

void ModalWarteringAutoArgment::SetResult(bool isOk, bool isHarvest, int dispAp) {
    IsOk = isOk;
    IsHarvest = isHarvest;
    DispAp = dispAp;
}

// The argument must be filled before AddScene, since OnStart takes its numbers and sort order from
// it. The caller may keep the returned reference and read the answer once actionEnd has been
// called.
Ref<ModalWarteringAutoArgment> ModalWateringAuto::Create(int waterNum, int waterAp, int harvestNum, int harvestAp,
                                                         const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalWarteringAutoArgment>();
    argument->WaterNum = waterNum;
    argument->WaterAp = waterAp;
    argument->HarvestNum = harvestNum;
    argument->HarvestAp = harvestAp;
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalWateringAuto>(argument);
    return argument;
}

Routine ModalWateringAuto::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalWarteringAutoArgment>();
    const auto canvas = SetUICanvas(CanvasName, _sceneArg->SortOrder);
    const auto load = GameManager::GameText->Load(TextLabel::FILE_FARM);
    // A null load counts as finished, so the wait cannot hang on it.
    co_await Until([&] { return !load || load->IsDone(); });
    _textList = GameManager::GameText->GetTextList(TextLabel::FILE_FARM);

    // _SetupContents comes first because it sets _isHarvest, which _UpdateContents needs to work
    // out the cost.
    _SetupContents();
    _SetupButtons();
    _UpdateContents();
    canvas->SetActive(true);
}

std::string ModalWateringAuto::_GetText(int id, std::string_view placeholder, int number) const {
    const std::string text = Utility::GetText(_textList, id);
    return placeholder.empty() ? text : Strings::Replace(text, placeholder, std::to_string(number));
}

void ModalWateringAuto::_SetupContents() {
    Require<Text>("TX_Message00")
        ->SetText(_sceneArg->WaterAp < 1 ? _GetText(TextLabel::FARM_WATERING_AUTO_NONE)
                                         : _GetText(TextLabel::FARM_WATERING_AUTO_YN, "#num#", _sceneArg->WaterNum));
    _isHarvest = GameManager::UserData->Option->isOmaMizuCrop;
    const auto toggle = Require<Toggle>("premium/TG_checkBox");
    toggle->SetIsOn(_isHarvest);
    // Added after SetIsOn, so that putting the saved choice on the toggle cannot reach
    // _OnHarvestChanged and mark the option as modified.
    toggle->onValueChanged.Add(Bind(this, &ModalWateringAuto::_OnHarvestChanged));
}

void ModalWateringAuto::_SetupButtons() {
    const auto close = Bind(this, &ModalWateringAuto::_OnClose);
    _clickEvents->AddClick(0, Require<Button>("BTN_premium"), Bind(this, &ModalWateringAuto::_OnPremium));
    _clickEvents->AddClick(0, Require<Button>("BTN_hai"), Bind(this, &ModalWateringAuto::_OnYes));
    _clickEvents->AddClick(0, Require<Button>("BTN_iie"), close);
    _clickEvents->AddClick(0, Require<Button>("BTN_ok"), close);
    _clickEvents->AddClick(0, Require<Button>("BTN_Close"), close, {}, {}, ClickEvents::CloseSound);
}

// The choice goes into the shared option at once, but is written out only by _OnClose.
void ModalWateringAuto::_OnHarvestChanged(bool isOn) {
    UserOption& option = *GameManager::UserData->Option;
    option.isOmaMizuCrop = _isHarvest = isOn;
    option.SetModify();
    _UpdateContents();
}

// _isPremium is read afresh first, because everything below depends on it. The old countdown is
// stopped before _UpdatePremium may start another, so repeated calls never leave two running.
void ModalWateringAuto::_UpdateContents() {
    _isPremium = PremiumRestTime() > 0;
    Require("premium")->SetActive(_isPremium);
    Require("no_premium")->SetActive(!_isPremium);
    StopAndClear(_countDown);
    if (_isPremium) _UpdatePremium();
    _UpdateUseAp();
    _UpdateBottomBtn();
}

void ModalWateringAuto::_UpdatePremium() {
    const int ripe = _sceneArg->HarvestNum;
    Require<Text>("TX_premium00")
        ->SetText(ripe < 1 ? _GetText(TextLabel::FARM_WATERING_AUTO_HARVEST_NONE)
                           : _GetText(TextLabel::FARM_WATERING_AUTO_HARVEST_YN, "#num#", ripe));
    _countDown = Every(this, 1, Bind(this, &ModalWateringAuto::_UpdateLimitTime));
    // Called once directly, as the countdown's own first call would leave the time text stale
    // until then.
    _UpdateLimitTime();
}

void ModalWateringAuto::_UpdateLimitTime() {
    const int seconds = PremiumRestTime();
    // The period has run out while the dialog is open. _UpdateContents stops the countdown, swaps
    // the panels and shows the full price; it finds no premium, so it does not come back here.
    if (seconds < 1) return _UpdateContents();
    const std::string left = Utility::GetRemainingTime(seconds, true, 2, true);
    Require<Text>("premium/TX_time")
        ->SetText(Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_PREMIUM_TIME), "#time#", left));
}

void ModalWateringAuto::_UpdateUseAp() {
    const auto cost = _sceneArg->CostOf(_isPremium, _isHarvest);
    const auto label = Require<Text>("TX_Message01");
    label->Owner()->SetActive(cost.count > 0);
    Require("discount")->SetActive(cost.count > 0 && _isPremium);
    // With nothing to do _dispAp keeps its earlier value. That value cannot be sent, as
    // _UpdateBottomBtn hides BTN_hai under the same condition.
    if (cost.count < 1) return;
    _dispAp = cost.ap;
    // The saving is passed as a negative number: a discount of 3 puts -3 into the text.
    const std::string saving =
        cost.discount > 0 ? _GetText(TextLabel::FARM_WATERING_AUTO_DISCOUNT, "#ap#", -cost.discount) : "";
    label->SetText(Strings::Replace(_GetText(TextLabel::FARM_WATERING_AUTO_AP, "#ap#", cost.ap), "#discount#", saving));
}

void ModalWateringAuto::_UpdateBottomBtn() {
    const bool hasWork = _sceneArg->CostOf(_isPremium, _isHarvest).count > 0;
    Require("BTN_iie")->SetActive(hasWork);
    Require("BTN_hai")->SetActive(hasWork);
    Require("BTN_ok")->SetActive(!hasWork);
}

Routine ModalWateringAuto::_OnClose() {
    GameUserData::SaveOption(GameManager::UserData->Option);
    DeleteScene();
    co_await NextFrame();
}

Routine ModalWateringAuto::_OnYes() {
    // The toggle may still be on from an earlier premium period, so the harvest counts only while
    // _isPremium holds. The result is set before _OnClose removes the scene.
    _sceneArg->SetResult(true, _isPremium && _isHarvest, _dispAp);
    return _OnClose();
}

Routine ModalWateringAuto::_OnPremium() {
    const auto wait = UI::UIUtility::CreateWaitProcedure();
    // The offer opens two steps above this dialog's sort order, so that it lies over it.
    const auto offered = Registry::Get(Keys::OfferPremium)(UserFarmItemPremium::Type::OmaMizu, wait->EndModal(),
                                                           _sceneArg->SortOrder + 2);
    co_await wait;
    const auto answer = offered();
    if (answer.isUsed) {
        _UpdateContents();
    } else if (answer.isMoveShop) {
        // Going to the shop ends the dialog with IsOk still false.
        DeleteScene();
    }
}

}  // namespace MrlApp::Scenes::Farm
