/*
 * Runs the window where cubes are spent to widen the exterior store. The offers come with the
 * argument or, without one, from a request; the cube offer is copied into _cubeInfo, from which
 * the dropdown entries are made. The entry chosen, kept in _useCnt, sets the cost, the counts
 * before and after, and the steps sent to the server. A successful expansion takes in the new
 * offers and passes through the same steps, so the order is fixed: offers, then _cubeInfo, then
 * the page. Closing tells the caller whether anything was expanded.
 */
#include "items/warehouse/ModalPiyoAzukariPlus.h"

#include "actions/farm/ExteriorActions.h"
#include "actions/farm/ServerFarmActions.h"
#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/rules/Utility.h"
#include "data/user/StoreExtendInfo.h"
#include "data/user/UserData.h"
#include "data/user/UserExterior.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "texts/Piyohouse.h"

namespace MrlApp::Scenes::PiyoHouse {

using namespace TextLabel;
using Parts::UI::UICommonMessage;

REGISTER_COMPONENT(ModalPiyoAzukariPlus);

namespace {

constexpr int MostCubesShown = 99'999'999;

void ShowCubes(const Handle<SceneObject>& amount, int cubes) {
    ModalPiyoAzukariPlus::SetTextMesh(
        amount->Require("TX_num"),
        Utility::GetNumString(cubes, MostCubesShown, true, amount->Find("IMG_overflow_plus")));
}

}  // namespace

void ModalPiyoAzukariPlus::CudeInfo::CreateMsg(const std::string& text) {
    // The text's #max# takes the room one step adds, not the max field of the offer.
    msg = Strings::Replace(Strings::Replace(text, "#num#", std::to_string(cost)), "#max#", std::to_string(add));
}

void ModalPiyoAzukariPlus::Create(const Ref<StoreExtendInfo>& extendInfo, int haveCnt,
                                  const Callback<void(bool)>& actionHome) {
    const auto argument = Make<PiyoAzukariPlusArgument>();
    argument->ExtendInfo = extendInfo;
    argument->HaveCnt = haveCnt;
    argument->ActionEnd = actionHome;
    AddScene<ModalPiyoAzukariPlus>(argument);
}

Routine ModalPiyoAzukariPlus::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<PiyoAzukariPlusArgument>();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    co_await GetTextUnitData(FILE_PIYOHOUSE);
    // An argument that is missing or of another type leaves _argument null. One is then made here,
    // before anything below reads it; it has no ActionEnd.
    if (!_argument) co_await _FetchOffers();

    // Pushing stays off until the texts, the dropdown and _useCnt are filled, so no button can act
    // on a half-built page.
    SetPushEnable(false);
    SetPushButon("BTN_Close", Bind(this, &ModalPiyoAzukariPlus::BtnFuncClose), CanvasName);
    SetPushButon("BTN_kakutyou", Bind(this, &ModalPiyoAzukariPlus::BtnFuncKakutyou), CanvasName);
    // The grey Expand says why, as the red line does, where a tap went unanswered.
    SetPushButon("BTN_kakutyou_off",
                 Bind(this,
                      [this] {
                          GameManager::PlaySE_Cansel();
                          UICommonMessage::Create(
                              GetGameText(CheckAzukariLimitOver() ? PIYOHOUSE_AZUKARI_PLUS_WARN_MAX
                                                                  : PIYOHOUSE_AZUKARI_PLUS_WARN_ITEM),
                              {}, MessageModalOrder);
                      }),
                 CanvasName);
    SetPushButon("BTN_yameru", Bind(this, &ModalPiyoAzukariPlus::BtnFuncYameru), CanvasName);
    GetDropDownComponent("DD_num", CanvasName)
        ->onValueChanged.Add(this, Bind(this, &ModalPiyoAzukariPlus::SelectUseCude));

    SetCubeInfo();
    InitPageInfo();
    UpdatePageInfo();
    // Shown only now, so the player does not see the fields before they are filled.
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

Routine ModalPiyoAzukariPlus::_FetchOffers() {
    _argument = Make<PiyoAzukariPlusArgument>();
    const TouchBlock block;
    const auto action = Make<Parts::ActionExterior>(Parts::ActionExterior::Categories{}, 1, SortType::Unknown);
    co_await action->ASyncExecute();
    _argument->ExtendInfo = action->extendInfo;
    // Without exterior data HaveCnt keeps the value it was made with.
    if (const auto house = GameManager::UserData->Exterior) _argument->HaveCnt = house->quantity;
}

// Needs the text unit loaded and the offers in place. Empty entries and offers for other items are
// passed over; if several match, the last one stands. The cubes held are read anew from the
// warehouse, so a second call after an expansion shows what is left.
void ModalPiyoAzukariPlus::SetCubeInfo() {
    if (!_argument->ExtendInfo) return;
    for (const auto& offer : _argument->ExtendInfo->extends) {
        if (!offer || offer->farmItemId != CFG_PiyoCubeId) continue;
        _cubeInfo.id = CFG_PiyoCubeId;
        _cubeInfo.have = GameManager::UserData->Farm->GetWarehouseItemHaveNum(CFG_PiyoCubeId);
        _cubeInfo.cost = offer->cost;
        _cubeInfo.add = offer->value;
        _cubeInfo.max = offer->max;
        _cubeInfo.CreateMsg(GetGameText(PIYOHOUSE_AZUKARI_PLUS_PIYO));
    }
}

void ModalPiyoAzukariPlus::InitPageInfo() {
    SetTextMesh("TXM_title", GetGameText(PIYOHOUSE_AZUKARI_PLUS_TITLE), CanvasName);
    SetTextMesh("TXM_yameru", GetGameText(PIYOHOUSE_AZUKARI_PLUS_BTN_CANCEL), "BTN_yameru", CanvasName);
    SetTextMesh("TXM_kakutyou", GetGameText(PIYOHOUSE_AZUKARI_PLUS_OK), "BTN_kakutyou", CanvasName);
    SetTextMesh("TX_warning00", GetGameText(PIYOHOUSE_AZUKARI_PLUS_WARN_ITEM), "warning_message", CanvasName);
    SetTextMesh("TX_Message01", GetGameText(PIYOHOUSE_AZUKARI_PLUS_WARN_MAX), CanvasName);
}

// Read from the profile on each call rather than stored, so the page and the closing message show
// the limit as it is after an expansion.
int ModalPiyoAzukariPlus::GetAzukariLimit() const { return GameManager::UserData->Profile->exteriorMax; }

void ModalPiyoAzukariPlus::UpdatePageInfo() {
    SetTextMesh("TX_SousuuNum",
                ReplaceTextMinMax(GetGameText(PIYOHOUSE_AZUKARI_MIN_MAX), _argument->HaveCnt, GetAzukariLimit()),
                "IMG_Sousuu_hokansuu", CanvasName);
    // UpdateDropdown has to run before UpdateUseCude, since it resets _useCnt, which the latter
    // prints. Its result is true when no expansion is possible, and then the grey button is shown.
    SetActiveObject("BTN_kakutyou_off", UpdateDropdown(), CanvasName);
    const bool isLimitOver = CheckAzukariLimitOver();
    // Below the limit the main message offers the step.
    SetTextMesh("TX_Message00", isLimitOver ? std::string() : _cubeInfo.msg, CanvasName);
    SetActiveObject("TX_Message01", isLimitOver, CanvasName);
    UpdateUseCude();
}

// Option and choice share an index, which SelectUseCude relies on. With 7 cubes, a price of 2 and
// 5 places a step, three steps are affordable: the options read 5, 10 and 15 and cost 2, 4 and 6.
bool ModalPiyoAzukariPlus::UpdateDropdown() {
    _choices = Warehouse::ExtendChoices(_cubeInfo.have, _cubeInfo.cost, _cubeInfo.add);
    std::vector<std::string> options;
    for (const auto& choice : _choices) options.push_back(std::to_string(choice.slots));
    const auto dropdown = GetDropDownComponent("DD_num", CanvasName);
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // Set without notifying, because SelectUseCude would otherwise run and play its sound for a
    // choice the player did not make.
    dropdown->SetValueWithoutNotify(0);
    // ExtendChoices returns at least one entry, so front is valid; with nothing affordable it is
    // the entry of 0 steps.
    _useCnt = _choices.front();
    return _useCnt.steps == 0 || CheckAzukariLimitOver();
}

void ModalPiyoAzukariPlus::UpdateUseCude() {
    SetTextMesh("TX_num_cube", std::to_string(_useCnt.cost), "TotalPrice", CanvasName);
    const auto amounts = GetGameObject("before_after", CanvasName);
    ShowCubes(amounts->Require("before"), _cubeInfo.have);
    // Does not fall below zero through the choice, since the entries offered cost no more than the
    // cubes held: 7 cubes and the choice of 15 places leave 1.
    ShowCubes(amounts->Require("after"), _cubeInfo.have - _useCnt.cost);
    // Shown when the cubes do not pay for even one step.
    SetActiveObject("warning_message", _cubeInfo.have < _cubeInfo.cost, CanvasName);
    // After an expansion the lack is the next one's, where the red line read as a failure of the one just done.
    SetTextMesh("TX_warning00",
                isUpdate ? Localize("次の拡張に使えるキューブが残っていません。")
                         : GetGameText(PIYOHOUSE_AZUKARI_PLUS_WARN_ITEM),
                "warning_message", CanvasName);
    // The question follows the count chosen, as the cost under it does; with none affordable it says what one step
    // would take, where it asked "Spend 2 Chick Cubes for 5 more places?" over fields that read 0 for 0.
    if (CheckAzukariLimitOver()) return;
    // With 7 cubes at 2 for 5 places, choosing three steps puts 6 and 15 into the text. With a
    // single cube the other text gets the price and room of one step, 2 and 5.
    const bool isAffordable = _useCnt.steps > 0;
    const auto text = GetGameText(isAffordable ? PIYOHOUSE_AZUKARI_PLUS_PIYO : PIYOHOUSE_AZUKARI_PLUS_PIYO_SHORT);
    SetTextMesh(
        "TX_Message00",
        Strings::Replace(Strings::Replace(text, "#num#", std::to_string(isAffordable ? _useCnt.cost : _cubeInfo.cost)),
                         "#max#", std::to_string(isAffordable ? _useCnt.slots : _cubeInfo.add)),
        CanvasName);
}

void ModalPiyoAzukariPlus::SelectUseCude(int index) {
    // An index outside the list keeps the previous choice; the fields are drawn again all the
    // same.
    if (index >= 0 && index < CountOf(_choices)) _useCnt = _choices[index];
    UpdateUseCude();
    GameManager::PlaySE_OK();
}

void ModalPiyoAzukariPlus::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_Close(isUpdate);
}

void ModalPiyoAzukariPlus::BtnFuncYameru() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_Close(isUpdate);
}

void ModalPiyoAzukariPlus::BtnFuncKakutyou() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectFunc_AzukriKakutyou());
}

Routine ModalPiyoAzukariPlus::ConnectFunc_AzukriKakutyou() {
    // Steps are what the server is told, not places or cubes. Both ways out turn pushing on again,
    // so the buttons answer after a refusal too.
    const int steps = _useCnt.steps;
    if (steps <= 0) co_return SetPushEnable(true);
    const auto action = Make<Parts::ActionFarmUseItemExtendExterior>(_cubeInfo.id, steps);
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) {
        _argument->ExtendInfo = action->extendInfo;
        // Set before UpdatePageInfo, because UpdateUseCude chooses the wording of the warning by
        // it. It stays set, so closing later reports the change even if a further expansion fails.
        isUpdate = true;
        SetCubeInfo();
        UpdatePageInfo();
        UICommonMessage::Create(ReplaceTextNum(GetGameText(PIYOHOUSE_AZUKARI_PLUS_END), GetAzukariLimit()), {},
                                MessageModalOrder);
        GameManager::PlaySE(MrlSE::se0004);
    } else {
        // A refusal leaves the offers, the choice and the counts as they were, so the player can
        // try again from the same page.
        GameManager::PlaySE(MrlSE::se0003);
        UICommonMessage::Create(Localize("預かり所が拡張できませんでした（エラー）"), {}, MessageModalOrder);
    }
    SetPushEnable(true);
}

void ModalPiyoAzukariPlus::EndFunc_Close(bool updated) {
    // The caller is told before the scene is deleted, while _argument is still there to be read. A
    // window that fetched its own offers has no callback, which CallIfSet allows for.
    _argument->ActionEnd.CallIfSet(updated);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::PiyoHouse
