/*
 * Runs the dialog that trades cubes for deposit room. Create puts the offers, the companion count
 * and the closing callback into static members, then adds the scene; OnStart wires the buttons,
 * fills the table of cube kinds and draws the page. A tab tap or a dropdown choice changes
 * `_tabNo` or `_useCnt` and redraws from that table. Expand sends the purchase to the server and,
 * on success, rebuilds table and page from the offers that come back. Handlers that leave the
 * dialog open must turn pushes on again with SetPushEnable(true).
 */
#include "companions/deposit/OtModalAzukariPlus.h"

#include "actions/farm/ServerFarmActions.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/rules/Utility.h"
#include "data/user/StoreExtendInfo.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Dropdown.h"
#include "texts/OtomoMenu.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;

REGISTER_COMPONENT(OtModalAzukariPlus);

namespace {

// The limit handed to GetNumString for the before and after amounts, together with the plus mark.
constexpr int MostCubesShown = 99'999'999;
// These three arrays are indexed by tab number, so their order has to match CFG_PiyoIdx (0) and
// CFG_PinkIdx (1).
constexpr const char* Tabs[] = {"tab01", "tab02"};
constexpr const char* Captions[] = {"IMG_hituyou_na_piyo_cube", "IMG_hituyou_na_pink_cube"};
constexpr const char* Marks[] = {"IMG_piyocubeiIcon", "IMG_pinkcubeiIcon"};

// Read from the profile on each call instead of being kept, so the count, the warnings and the
// closing message follow the profile's current value.
int Capacity() { return GameManager::UserData->Profile->otomoStoreMax; }

}  // namespace

void OtModalAzukariPlus::Create(const Ref<StoreExtendInfo>& extendInfo, int haveCnt,
                                const Callback<void(bool)>& actionHome) {
    // The statics are filled before the scene is added, because OnStart takes no argument and
    // reads them instead. A second Create overwrites them.
    _extendInfo = extendInfo;
    _haveCnt = haveCnt;
    _actionEnd = actionHome;
    AddScene<OtModalAzukariPlus>();
}

Routine OtModalAzukariPlus::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    co_await GetTextUnitData(FILE_OTOMOMENU);

    // Pushes stay off until the page is drawn, so that no handler works on a half-filled table.
    SetPushEnable(false);
    SetPushButon("BTN_Close",
                 Bind(this,
                      [this] {
                          if (!CheckPushEnable()) return;
                          GameManager::PlaySE_Cansel();
                          EndFunc_Close();
                      }),
                 CanvasName);
    SetPushButon("BTN_yameru",
                 Bind(this,
                      [this] {
                          if (!CheckPushEnable()) return;
                          GameManager::PlaySE_OK();
                          EndFunc_Close();
                      }),
                 CanvasName);
    SetPushButon("BTN_kakutyou", Bind(this, &OtModalAzukariPlus::BtnFuncKakutyou), CanvasName);
    // The grey Expand says why, as the red line does, where a tap went unanswered.
    SetPushButon("BTN_kakutyou_off",
                 Bind(this,
                      [this] {
                          // Looked up at the time of the tap, so the reason given fits the tab
                          // then open.
                          const CudeInfo& info = _cubeInfo[_tabNo];
                          GameManager::PlaySE_Cansel();
                          // A full deposit is named first: at capacity 100 with a maximum of 100
                          // the text speaks of the maximum, even if cubes are short as well.
                          Parts::UI::UICommonMessage::Create(
                              GetGameText(Capacity() >= info.max ? OTOMOMENU_AZUKARI_PLUS_WARN_MAX
                                                                 : OTOMOMENU_AZUKARI_PLUS_WARN_ITEM),
                              {}, MessageModalOrder);
                      }),
                 CanvasName);
    // The number after the callback reaches BtnFuncTab as its `tab`, and is also the index into
    // `_cubeInfo`.
    SetPushButon("BTN_tab01", Bind(this, &OtModalAzukariPlus::BtnFuncTab), CFG_PiyoIdx, CanvasName);
    SetPushButon("BTN_tab02", Bind(this, &OtModalAzukariPlus::BtnFuncTab), CFG_PinkIdx, CanvasName);

    // Needs the text unit loaded above, since it formats the message of both tabs, and has to come
    // before UpdatePageInfo, which reads the table.
    SetCubeInfo();
    InitPageInfo();
    GetDropDownComponent("DD_num", "TotalPrice")
        ->onValueChanged.Add(this, Bind(this, &OtModalAzukariPlus::SelectUseCude));
    UpdatePageInfo();
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

// Without offers the table keeps what it had, which on a first call is zeros. If two offers name
// the same cube, the later one wins.
void OtModalAzukariPlus::SetCubeInfo() {
    if (!_extendInfo) return;
    for (const auto& offer : _extendInfo->extends) {
        if (!offer) continue;
        // Item 2050 goes to tab 0 and item 2048 to tab 1. An offer for another item gets -1 and is
        // skipped, so it can't write outside the two entries.
        const int index = offer->farmItemId == CFG_PiyoCubeId   ? CFG_PiyoIdx
                          : offer->farmItemId == CFG_PinkCubeId ? CFG_PinkIdx
                                                                : -1;
        if (index < 0) continue;
        CudeInfo& info = _cubeInfo[index];
        info.id = offer->farmItemId;
        // A snapshot of the warehouse, which is why this method runs again after a purchase.
        info.have = GameManager::UserData->Farm->GetWarehouseItemHaveNum(offer->farmItemId);
        info.cost = offer->cost;
        info.add = offer->value;
        info.max = offer->max;
        const std::string text =
            GetGameText(index == CFG_PiyoIdx ? OTOMOMENU_AZUKARI_PLUS_PIYO : OTOMOMENU_AZUKARI_PLUS_PINK);
        // `#num#` takes the price of one step and `#max#` the slots that step adds, not
        // `info.max`. With cost 5 and add 10 they become 5 and 10.
        info.msg = Strings::Replace(Strings::Replace(text, "#num#", std::to_string(info.cost)), "#max#",
                                    std::to_string(info.add));
    }
}

void OtModalAzukariPlus::InitPageInfo() {
    SetTextMesh("TXM_title", GetGameText(OTOMOMENU_AZUKARI_PLUS_TITLE), CanvasName);
    SetTextMesh("TXM_yameru", GetGameText(OTOMOMENU_AZUKARI_PLUS_BTN_CANCEL), "BTN_yameru");
    SetTextMesh("TXM_kakutyou", GetGameText(OTOMOMENU_AZUKARI_PLUS_OK), "BTN_kakutyou");
    // Both warnings have a child named TX_warning00, so the parent's name is what tells them
    // apart.
    SetTextMesh("TX_warning00", GetGameText(OTOMOMENU_AZUKARI_PLUS_WARN_ITEM), "warning_message");
    SetTextMesh("TX_warning00", GetGameText(OTOMOMENU_AZUKARI_PLUS_WARN_MAX), "warning_message2");
}

void OtModalAzukariPlus::UpdatePageInfo() {
    const CudeInfo& info = _cubeInfo[_tabNo];
    SetTextMesh("TX_SousuuNum", ReplaceTextMinMax(GetGameText(OTOMOMENU_STATUS_MIN_MAX), _haveCnt, Capacity()),
                "IMG_Sousuu_azukarisuu");
    SetTextMesh("TX_Message00", info.msg, CanvasName);
    // UpdateDropdown does more than answer: it refills the dropdown and resets `_useCnt`. It must
    // therefore run before UpdateUseCude, which prints that amount.
    SetActiveObject("BTN_kakutyou_off", UpdateDropdown(), CanvasName);
    SetActiveObject("warning_message2", Capacity() >= info.max);
    UpdateUseCude();
}

// Whether nothing can be bought.
bool OtModalAzukariPlus::UpdateDropdown() {
    const CudeInfo& info = _cubeInfo[_tabNo];
    // `_costList` and the dropdown options are filled in the same loop, so an option's index finds
    // its price.
    _choices = Warehouse::ExtendChoices(info.have, info.cost, info.add);
    _costList.clear();
    std::vector<std::string> options;
    for (const auto& choice : _choices) {
        options.push_back(std::to_string(choice.slots));
        _costList.push_back(choice.cost);
    }
    const auto dropdown = GetDropDownComponent("DD_num", "TotalPrice");
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // Set without notification, as SelectUseCude listens to this dropdown and would redraw before
    // `_useCnt` is set.
    dropdown->SetValueWithoutNotify(0);
    _useCnt = _costList.front();
    // Both front() calls need at least one choice. A first choice of zero steps means that not
    // even one step can be paid.
    return _choices.front().steps == 0 || Capacity() >= info.max;
}

void OtModalAzukariPlus::UpdateUseCude() {
    const CudeInfo& info = _cubeInfo[_tabNo];
    SetTextMesh("TX_num_cube", std::to_string(_useCnt), "TotalPrice");
    const auto amounts = GetGameObject("before_after", CanvasName);
    // The second amount is what would remain: with 30 cubes and a choice costing 20, the two sides
    // show 30 and 10.
    for (const auto& [side, count] : {std::pair{"before", info.have}, std::pair{"after", info.have - _useCnt}}) {
        const auto amount = GetGameObject(side, amounts);
        SetTextMesh(amount->Require("TX_num"),
                    Utility::GetNumString(count, MostCubesShown, true, amount->Find("IMG_overflow_plus")));
    }
    // Shown when one step can't be paid, such as 4 cubes at a cost of 5; exactly 5 is enough.
    SetActiveObject("warning_message", info.have < info.cost);
}

// An index outside the price list leaves the previous amount in place, and the page is redrawn
// from that.
void OtModalAzukariPlus::SelectUseCude(int index) {
    if (index >= 0 && index < CountOf(_costList)) _useCnt = _costList[index];
    UpdateUseCude();
}

void OtModalAzukariPlus::BtnFuncTab(int tab) {
    if (!CheckPushEnable()) return;
    // Tapping the open tab changes nothing, so the chosen dropdown entry is kept.
    if (tab != _tabNo) {
        GameManager::PlaySE_OK();
        SetCubeTab(tab);
    }
    SetPushEnable(true);
}

void OtModalAzukariPlus::SetCubeTab(int tab) {
    for (int i = 0; i < 2; ++i) {
        const bool isChosen = i == tab;
        SetActiveObject(Tabs[i], isChosen, "tab_on");
        SetActiveObject(Tabs[i], !isChosen, "tab_off");
        SetActiveObject(Captions[i], isChosen, "TotalPrice");
        SetActiveObject(Marks[i], isChosen, "cube");
        for (const char* side : {"before", "after"})
            SetActiveObject(Marks[i], isChosen, GetGameObject(side, "before_after", CanvasName));
    }
    // Has to be set before UpdatePageInfo, which picks the table entry by it.
    _tabNo = tab;
    UpdatePageInfo();
}

void OtModalAzukariPlus::BtnFuncKakutyou() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // Pushes aren't restored here: the routine does so at its end, so a second tap can't start
    // another purchase while one is running.
    StartRoutine(this, ConnectFunc_AzukriKakutyou());
}

Routine OtModalAzukariPlus::ConnectFunc_AzukriKakutyou() {
    const CudeInfo& info = _cubeInfo[_tabNo];
    // `_useCnt` is a total price, so dividing by the price of one step gives the steps: 15 cubes
    // at cost 5 are 3. A cost of 0, as in an entry without offer, gives 0 steps and sends nothing.
    const int steps = info.cost > 0 ? _useCnt / info.cost : 0;
    if (steps <= 0) co_return SetPushEnable(true);
    const auto action = Make<Parts::ActionFarmUseItemExtendOtomo>(info.id, steps);
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) {
        // The new offers must be in place before the table is rebuilt, and the table before the
        // page. On failure the page stays as it was.
        _extendInfo = action->extendInfo;
        SetCubeInfo();
        UpdatePageInfo();
        Parts::UI::UICommonMessage::Create(ReplaceTextNum(GetGameText(OTOMOMENU_AZUKARI_PLUS_END), Capacity()), {},
                                           MessageModalOrder);
        // Stays true from the first successful purchase until closing, whatever later attempts
        // bring.
        isUpdate = true;
    }
    SetPushEnable(true);
}

void OtModalAzukariPlus::EndFunc_Close() {
    // The caller is told before the scene is deleted, as `isUpdate` belongs to this instance.
    _actionEnd.CallIfSet(isUpdate);
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Otomo
