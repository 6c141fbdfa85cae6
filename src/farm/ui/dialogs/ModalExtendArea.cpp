/*
 * Fills the dialog that extends a farm and sends the chosen extension to the server. Create
 * gathers the argument and loads one of two scenes; OnStart then fills the area numbers and,
 * outside the full-size layout, the requirement rows and the two pay buttons. The numbers and
 * checks come from one ExtendAreaInfo made in OnStart. Both ways of paying end in
 * _ExecuteExtendAction, which leaves the outcome in the argument's Result before the scene is
 * deleted.
 */
#include "farm/ui/dialogs/ModalExtendArea.h"

#include "actions/farm/ServerFarmActions.h"
#include "common/Localize.h"
#include "common/loader/LoadOperation.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/world/ExtendAreaInfo.h"
#include "farm/world/FarmManager.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "texts/Farm.h"
#include "ui/TutoRequestParam.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalExtendArea);

namespace {

constexpr int LastStage = 100;
constexpr int RequirementRows = 3;

std::string FarmText(int id) { return GameManager::GameText->GetText(TextLabel::FILE_FARM, id); }

// Without an answer to `isMet` the row has no check box.
void FillRow(const Handle<SceneObject>& row, const std::string& text, std::optional<bool> isMet) {
    row->Require<Text>("TX_material")->SetText(text);
    row->Require("IMG_base_check")->SetActive(isMet.has_value());
    // No answer hides both box and tick, false shows an empty box, and true shows both.
    row->Require("IMG_check")->SetActive(isMet.value_or(false));
}

void FillRow(const Handle<SceneObject>& row, const IExtendItem& item) {
    FillRow(row, item.RequipText(), item.IsDummy() ? std::nullopt : std::optional(item.IsRequip()));
}

}  // namespace

bool ModalExtendArea::SceneArgument::IsLimitExtend() const {
    // Missing farm info counts as the limit. An afterStage of 100 still gets the normal layout;
    // 101 gets the full-size one.
    return !FarmInfo || FarmInfo->extend->afterStage > LastStage;
}

void ModalExtendArea::SceneArgument::SceneLoad() {
    const std::string sceneName = IsLimitExtend() ? "modal_area_extend_ui_01" : "modal_area_extend_ui_00";
    GameManager::SceneAddFromAssetBundle(fmt::format("downloads/farm/scenes/{}.ab", sceneName), sceneName, this);
}

void ModalExtendArea::Create(const Handle<FarmManager>& farmMgr, int areaNo, int sortOrder,
                             const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<SceneArgument>();
    argument->FarmInfo = farmMgr->FarmInfo();
    argument->AreaNo = areaNo;
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    // Comes after FarmInfo is set, because the choice of scene depends on it.
    argument->SceneLoad();
}

Routine ModalExtendArea::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArgument = args.As<SceneArgument>();
    SetUICanvas(canvasTop, _sceneArgument->SortOrder);
    if (_sceneArgument->FarmInfo) {
        _extendAreaInfo = Make<ExtendAreaInfo>(_sceneArgument->FarmInfo);
        _SetupAreaNum();
    }
    _clickEvents->AddClick(0, Require<Button>("BTN_Close"), Bind(this, &ModalExtendArea::_OnClose), {}, {},
                           ClickEvents::CloseSound);
    // _extendAreaInfo is null when there was no FarmInfo. SceneLoad picks the full-size layout in
    // that case, and _isMaxAreaExtend has to be true there, or these steps would read through
    // null.
    if (!_isMaxAreaExtend) {
        FillRow(Require("farmLV"), *_extendAreaInfo->RequireLv());
        _SetupRequireItems();
        _SetupButtons();
    }
    Registry::Get(Keys::ReportTutorialScene)(Tutorial::SceneNo::Modal_Farm_Extend, Tutorial::LocateBelow(Owner()),
                                             false);
    canvasTop->Owner()->SetActive(true);
}

void ModalExtendArea::_SetupAreaNum() {
    const auto area = Require("farm_area");
    const ExtendAreaInfo& info = *_extendAreaInfo;
    area->Require("TXM_midashi_area_main")->SetActive(info.farmNo == FarmNo::Main);
    area->Require("TXM_midashi_area_sub")->SetActive(info.farmNo == FarmNo::Sub);
    // The full-size layout has a single number, TX_Num; the normal one shows a before and after
    // pair.
    area->Require<Text>(_isMaxAreaExtend ? "TX_Num" : "TX_before_Num")->SetText(std::to_string(info.PrevAreaNum()));
    if (_isMaxAreaExtend) return;
    const auto after = area->Require<Text>("TX_after_Num");
    after->SetText(std::to_string(info.NextAreaNum()));
    // A negative next number means there is nothing to show, so the text is hidden.
    after->Owner()->SetActive(info.NextAreaNum() >= 0);
}

void ModalExtendArea::_SetupRequireItems() {
    const auto items = _extendAreaInfo->RequireItems();
    // With one item, row 1 is filled and rows 2 and 3 disappear with their IMG_hasen images. With
    // none, row 1 stays to say that nothing is required. A fourth item would get no row.
    for (int rowNo = 1; rowNo <= RequirementRows; ++rowNo) {
        const auto row = Require(fmt::format("requirement/requirement{}", rowNo));
        if (rowNo <= CountOf(items)) {
            FillRow(row, *items.at(rowNo - 1));
        } else if (rowNo == 1) {
            FillRow(row, FarmText(TextLabel::FARM_EXTEND_AREA_NO_REQUIRE), std::nullopt);
        } else {
            row->SetActive(false);
            Require(fmt::format("IMG_hasen{}", rowNo))->SetActive(false);
        }
    }
}

void ModalExtendArea::_SetupButtons() {
    const ExtendAreaInfo& info = *_extendAreaInfo;
    // Exactly one of the two buttons is visible. Jewels are offered when the items fall short and
    // IsJewelClear holds; if neither way is open, the item button stays, greyed.
    const bool offersJewels = !info.IsItemOk() && info.IsJewelClear();
    _SetupButton("BTN_extend1", !offersJewels, info.IsItemOk(), Bind(this, &ModalExtendArea::_OnItemExtend));
    _SetupButton("BTN_extend2", offersJewels, info.IsJewelOk(), Bind(this, &ModalExtendArea::_OnJewelExtend));
    Require<Text>("BTN_extend2/TXM_num")->SetText(std::to_string(info.RequireJewelNum()));
    // Gems pay alone, so the ticked coins above them are not taken: say so, where "You will need" promised both.
    if (offersJewels)
        Require<Text>("TX_need")->SetText(Localize("ジェムはコインとアイテムの代わりになります（レベルは別）"));
    // A grey Expand says what is still missing, where a tap went unanswered.
    for (const bool isJewels : {false, true}) {
        Require<Button>(isJewels ? "BTN_extend2" : "BTN_extend1")
            ->onRefusedClick.Add(this, Bind(this, [this, isJewels] { _SayMissing(isJewels); }));
    }
}

// The level is checked for both ways of paying. Jewels then add their full price and not the
// shortfall: with 30 held and a price of 50, the list says 50. The item way adds each unmet item
// instead.
void ModalExtendArea::_SayMissing(bool isJewels) const {
    const ExtendAreaInfo& info = *_extendAreaInfo;
    std::vector<std::string> missing;
    const auto add = [&](const IExtendItem& item) {
        if (!item.IsRequip()) missing.push_back(item.RequipText());
    };
    add(*info.RequireLv());
    if (isJewels) {
        const int jewels = info.RequireJewelNum();
        if (GameManager::UserData->Profile->jewel < jewels)
            missing.push_back(
                TextLayout::WordCounts(Strings::Replace(Localize("#num#ジェム"), "#num#", std::to_string(jewels))));
    } else {
        for (const auto& item : info.RequireItems()) add(*item);
    }
    // These checks may find nothing lacking; an empty list is not worth a message.
    if (missing.empty()) return;
    UI::UICommonMessage::Create(
        Strings::Replace(Localize("まだ足りないもの：#list#"), "#list#", Strings::Join(missing, ", ")), {},
        UISortOrder::MessageOnModal);
}

void ModalExtendArea::_SetupButton(std::string_view name, bool isVisible, bool isInteractable,
                                   ClickEvents::PressRoutine handler) {
    const auto button = Require<Button>(name);
    button->Owner()->SetActive(isVisible);
    button->SetInteractable(isInteractable);
    // The handler is attached to the hidden button as well, so visibility alone decides which one
    // can be pressed.
    _clickEvents->AddClick(0, button, std::move(handler));
}

Routine ModalExtendArea::_OnClose() {
    co_await NextFrame();
    DeleteScene();
}

Routine ModalExtendArea::_OnItemExtend() {
    // A payment of 0 jewels marks the item way.
    co_await _ExecuteExtendAction(0);
    DeleteScene();
}

Routine ModalExtendArea::_OnJewelExtend() {
    const int price = _extendAreaInfo->RequireJewelNum();
    const std::string message =
        Strings::Replace(FarmText(TextLabel::FARM_EXTEND_JEWEL_EXTEND_MSG), "{JEWEL}", std::to_string(price));
    // An order below 1 is passed on as 0; otherwise the question goes two above this dialog, so 5
    // gives 7.
    const int sortOrder = _sceneArgument->SortOrder < 1 ? 0 : _sceneArgument->SortOrder + 2;
    const auto answer = UI::UIUtility::CreateWaitProcedure();
    co_await Registry::Get(Keys::AskJewelPurchase)(message, FarmText(TextLabel::FARM_EXTEND_JEWEL_EXTEND_ITEM_NAME), 1,
                                                   price, sortOrder, answer->EndInt());
    co_await answer;
    // An answer of 0 means no purchase: nothing is sent and this dialog stays open.
    if (answer->IntArgument() == 0) co_return;
    co_await _ExecuteExtendAction(price);
    DeleteScene();
}

Routine ModalExtendArea::_ExecuteExtendAction(int payJewel) {
    const auto action = Make<ActionFarmExtend>(_extendAreaInfo->farmNo, _sceneArgument->AreaNo, payJewel);
    co_await action->ASyncExecute();
    const auto result = action->Result;
    if (!result->IsOk()) {
        const auto wait = UI::UIUtility::CreateWaitProcedure();
        UI::ModalCommon::Create(result->Message, Callback<>(), true, 0, wait->EndModal());
        // The refusal has to be dismissed first, because the callers delete this scene as soon as
        // the routine returns.
        co_await wait;
    }
    // Result keeps its initial Closed when the player leaves without sending anything, so the end
    // handler can tell that from a refusal.
    _sceneArgument->Result = result->IsOk() ? SceneArgument::Extended : SceneArgument::Refused;
}

}  // namespace MrlApp::Scenes::Farm
