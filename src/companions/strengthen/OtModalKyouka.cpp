/*
 * Runs the strengthening of one companion: it lists the materials the server offers, previews what
 * the chosen units would give, and sends them off. OnStart fetches the listing into _kyoukaResult,
 * which the filters, the experience lookup, the preview and the sending then read. The selection
 * and the running _expPlus come from the base class, which this screen feeds through its
 * overrides. A confirmed request ends either in the result dialog or in a message, and
 * ConnectFunc_ReloadKyoukaModal clears the selection and fetches the listing afresh.
 */
#include "companions/strengthen/OtModalKyouka.h"

#include "common/Localize.h"
#include "companions/strengthen/OtModalKyoukaResult.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonWarn.h"
#include "data/HelpId.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "texts/OtomoMenu.h"
#include "ui/thumbnails/OtomoStar.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Explore::Below;
using Parts::ActionOtomo;

REGISTER_COMPONENT(OtModalKyouka);

namespace {

// By change: none, raised, lowered.
constexpr Color statusColors[] = {{113 / 255.0f, 60 / 255.0f, 44 / 255.0f, 1},
                                  {70 / 255.0f, 129 / 255.0f, 6 / 255.0f, 1},
                                  {70 / 255.0f, 129 / 255.0f, 6 / 255.0f, 1}};

}  // namespace

// Taps are turned off first and on again last. SetSozaiNon has to follow the fetch, since it
// counts what _kyoukaResult holds, and the canvas is turned on only once the list is filled.
Routine OtModalKyouka::OnStart(Ref<SceneArgument> args) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    _SetUpScreen(args, 0);
    co_await GetTextUnitData(FILE_OTOMOMENU);
    co_await LoadDropDownText(DDDataName);

    SetTextMesh("TXM_ScreenTitle", GetGameText(OTOMOMENU_KYOUKA_TITLE), CanvasName);
    SetOtomoDetail(_Target());
    SetActiveObject("sozai_non", false, "kyouka_sozai");
    SetActiveObject("filter_non", false, "kyouka_sozai");
    _SetUpButtons(HelpId::Otomo_Kyouka);
    SetPushButon("BTN_Refine_otomo", Bind(this, &OtModalKyouka::BtnFuncSelMaterial), 1, CanvasName);
    SetPushButon("BTN_Refine_item", Bind(this, &OtModalKyouka::BtnFuncSelMaterial), 2, CanvasName);
    SetPushButon("BTN_kyouka", Bind(this, &OtModalKyouka::BtnFuncKyouka), CanvasName);
    co_await _SetupScrollView(Bind(this, &OtModalKyouka::_ScrollPageUpdate), MrlScrollRectPage::UseType::Normal);

    co_await NextFrame();
    co_await ConnectFunc_GetKyoukaMaterial(0);
    co_await NextFrame();
    SetSozaiNon();
    RemoveDisplayList();
    UpdateScrollView();
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

void OtModalKyouka::InitDDSortOption() {
    _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::KyoukaScene);
}

// ---- The target and its preview

void OtModalKyouka::SetOtomoDetail(const Ref<UserOtomo>& otomo) {
    if (!otomo) return;
    SetActiveObject(Panel, true, CanvasName);
    SetTextMesh("TX_otomo_name", Platform::TextLayout::Literal(otomo->Name()), Panel);
    SetThumnailImage(GetRawImageComponent("RIMG_item", Below(Panel)), otomo);
    SetOtomoDetailAfter(otomo, otomo);
}

void OtModalKyouka::_RefreshPreview() {
    const auto target = _Target();
    if (!target) return;
    // The simulation needs a listing that carries its own target companion; without one the
    // preview falls back to the companion as it stands, with no change shown.
    SetOtomoDetailAfter(_kyoukaResult && _kyoukaResult->TargetOtomo() ? _kyoukaResult->Simulation(_expPlus) : target,
                        target);
}

void OtModalKyouka::SetOtomoDetailAfter(const Ref<UserOtomo>& after, const Ref<UserOtomo>& current) {
    int lvExp = 0;
    int nextLvExp = 0;
    OtomoUtility::GetLevelExp(after, lvExp, nextLvExp);
    if (after->lv < after->LvMax()) {
        SetTextMesh("TX_expNum", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_ATO), nextLvExp - after->exp), Panel);
        // _maxLvFlag remembers the last drawn state, so _ChangeAllActive runs only on a crossing:
        // off when the preview reaches the top level, on again when it drops back below.
        if (std::exchange(_maxLvFlag, false)) _ChangeAllActive(true);
    } else {
        SetTextMesh("TX_expNum", std::string(), Panel);
        if (!std::exchange(_maxLvFlag, true)) _ChangeAllActive(false);
    }
    SetTextMesh("TXM_expNum_plus", std::to_string(_expPlus), "price");
    // The gauge counts within the level: with exp 150, a level starting at 100 and the next at
    // 300, it stands at 50 of 200. The floor of 1 keeps the range above zero when the two
    // thresholds do not differ.
    SetGauge("EXP_gauge", static_cast<float>(after->exp - lvExp), static_cast<float>(std::max(nextLvExp - lvExp, 1)),
             Below(Panel));

    const std::string lvText = GetGameText(OTOMOMENU_STATUS_LV);
    drawStatusValues("level_before_after", after->lv, current->lv, ReplaceTextNum(lvText, after->lv));
    drawStatusValues("TX_MHP", after->vitMax, current->vitMax, std::to_string(after->vitMax));
    drawStatusValues("TX_ATK", after->atkCur, current->atkCur, std::to_string(after->atkCur));
    drawStatusValues("TX_DEF", after->defCur, current->defCur, std::to_string(after->defCur));
    drawStatusValues("TX_SPD", after->spdCur, current->spdCur, std::to_string(after->spdCur));
    if (const auto stars = GetPart<Parts::OtomoStar>("otomo_star", Below(Panel)))
        stars->setStar(after->MItem ? after->MItem->baseRank : 0, after->rank);
    SetActiveObject("otomo_star", true, Panel);
    _ShowDenny();
}

// Writes a value and its change from `current` in the same colour. With after 120 and current 100
// the second text is "(+20)"; with after 95 it is "(-5)", where the absolute value keeps the minus
// from being doubled; with equal numbers it is empty and hidden.
void OtModalKyouka::drawStatusValues(const char* row, int after, int current, const std::string& text) {
    // The level's row holds plain names; each figure's names start with its own prefix.
    const bool isLevel = std::string_view(row) == "level_before_after";
    const std::string value = isLevel ? "TX_Status" : std::string(row) + "_Status";
    const std::string up = isLevel ? "TX_StatusUp" : std::string(row) + "_StatusUp";
    const Below parent = isLevel ? Below(row) : Below("statuses");
    const int change = after > current ? 1 : after < current ? 2 : 0;
    SetTextMesh(value, text, parent);
    SetTextMesh(up,
                change == 0 ? std::string() : fmt::format("({}{})", change == 1 ? "+" : "-", std::abs(after - current)),
                parent);
    SetActiveObject(up, change != 0, parent);
    SetTextMeshColor(value, statusColors[change], parent);
    SetTextMeshColor(up, statusColors[change], parent);
}

// ---- Materials

Routine OtModalKyouka::ConnectFunc_GetKyoukaMaterial(int filter) {
    _kyoukaItem = nullptr;
    MrlAction()->GetStrengthenMaterials(_Target());
    const auto operation = MrlAction()->ASyncExecute();
    co_await Until([operation] { return operation->IsDone(); });
    _kyoukaResult = ActionOtomo::GetStrengthenMaterialsResult(operation);
    SetMaterialList(filter, true);
}

// Rebuilds the list for one filter: 0 all, 1 companions, 2 items. Choosing the current filter
// again falls back to 0, so 2 after 2 shows everything; a reload skips that and keeps the filter.
// The comparison has to come before _listlType is overwritten. Without a listing nothing changes.
void OtModalKyouka::SetMaterialList(int filter, bool isReload) {
    if (!_kyoukaResult) return;
    KyoukaItem()->DataClear();
    if (!isReload && filter == _listlType) filter = 0;
    _listlType = filter;
    MaterialsResult::Materials materials;
    const auto highlight = [this](bool isOtomo, bool isItem) {
        SetActiveObject("IMG_btn_bg_on", isOtomo, "BTN_Refine_otomo");
        SetActiveObject("IMG_btn_bg_on", isItem, "BTN_Refine_item");
    };
    switch (filter) {
        case 2:
            materials = _kyoukaResult->FarmItems();
            highlight(false, true);
            break;
        case 1:
            materials = _kyoukaResult->Otomos();
            highlight(true, false);
            break;
        case 0:
            materials = _kyoukaResult->All();
            highlight(false, false);
            break;
        default: break;
    }
    KyoukaItem()->SetData(CreateGetList(materials));
    // A filter that leaves nothing says so; with nothing at all, the no-material notice speaks instead.
    SetActiveObject("filter_non", materials.empty() && _kyoukaResult->Count() > 0, "kyouka_sozai");
    _UpdateKyoukaCover();
    SetDropDownFunc();
}

// Turns stacks into single units so that each can be picked alone. A material with quantity 3
// gives three entries numbered 0, 1 and 2, and one with quantity 0 still gives one. The unit is a
// copy, so setting its quantity to 1 leaves the listing's own figure intact for the loop bound.
std::vector<Ref<listItemData>> OtModalKyouka::CreateGetList(const MaterialsResult::Materials& materials) {
    std::vector<Ref<listItemData>> entries;
    for (const auto& material : materials) {
        const auto unit = Make<UserFarmItem>(*material->userFarmItem);
        unit->quantity = 1;
        if (material->userOtomo) unit->SetUserOtomo(material->userOtomo);
        for (int copy = 0; copy < std::max<int>(material->userFarmItem->quantity, 1); ++copy)
            entries.push_back(Make<listItemData>(unit, copy));
    }
    return entries;
}

// Searches the whole listing, not the filtered one, so a chosen unit hidden by the filter still
// counts. No listing or no match gives 0.
int OtModalKyouka::GetKyoukaExp(int assetId) const {
    if (!_kyoukaResult) return 0;
    for (const auto& material : _kyoukaResult->All()) {
        if (material->userFarmItem->assetId == assetId) return material->ExpPoint();
    }
    return 0;
}

void OtModalKyouka::SetSozaiNon() {
    // A null listing is not an empty one: the notice needs a result with a count of 0.
    const bool isNone = _kyoukaResult && _kyoukaResult->Count() == 0;
    SetTextMesh("TX_sozai_non", isNone ? GetGameText(OTOMOMENU_KYOUKA_ERR_SOZAI) : std::string(), "kyouka_sozai");
    SetActiveObject("sozai_non", isNone, "kyouka_sozai");
    SetActiveObject("BTN_sozai_non", isNone, CanvasName);
}

// ---- Selection

// ---- Buttons

void OtModalKyouka::BtnFuncSelMaterial(int filter) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    SetMaterialList(filter, false);
    SetPushEnable(true);
}

void OtModalKyouka::BtnFuncKyouka() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    const int targetId = _otomoData ? _otomoData->farmItemId : 0;
    // The main warning is filled only when a chosen unit has the target's own farmItemId;
    // otherwise that text is empty and the question and the lesser warning stand alone.
    const bool isSameKind = std::ranges::any_of(
        _selectList, [targetId](const auto& selected) { return selected->Data->FarmItemId == targetId; });
    Parts::UI::ModalCommonWarn::Create(
        GetGameText(OTOMOMENU_KYOUKA_CHECK), isSameKind ? GetGameText(OTOMOMENU_KYOUKA_WARN_MAIN) : std::string(),
        GetGameText(OTOMOMENU_KYOUKA_WARN_SUB), Bind(this, &OtModalKyouka::BtnFuncModalCom_Ok),
        Bind(this, &OtModalKyouka::BtnFuncModalCom_Close), true, ModalSortOrder);
}

void OtModalKyouka::BtnFuncModalCom_Close() {
    GameManager::PlaySE_Cansel();
    SetPushEnable(true);
}

void OtModalKyouka::BtnFuncModalCom_Ok() {
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectFunc_GetKyoukaResult());
}

Routine OtModalKyouka::ConnectFunc_GetKyoukaResult() {
    GameManager::SetTouchDisable(true, 999);
    // Fresh units of the whole listing, so that a filter that hides a chosen unit loses nothing.
    const auto units = CreateGetList(_kyoukaResult ? _kyoukaResult->All() : MaterialsResult::Materials{});
    // Both the key and the copy number have to match, so that one copy of a stack is not taken for
    // another. A chosen unit that is not found gives null and is left out of the request.
    const auto unitOf = [&units](const Ref<DisplayItemData>& selected) -> Ref<UserFarmItem> {
        for (const auto& unit : units) {
            if (unit->GetKey() == selected->Key && unit->checkNo == selected->Data->SellQuantitiy) return unit->Data;
        }
        return nullptr;
    };
    ActionOtomo::UserItems materials;
    for (const auto& selected : _selectList) {
        if (const auto unit = unitOf(selected)) materials.push_back(unit);
    }

    Ref<Parts::OtomoSub::StrengthenResult> result;
    // A coroutine cannot await inside a catch block, so a refusal is only turned into a result
    // here and handled with the other failures below.
    try {
        MrlAction()->Strengthen(_Target(), materials);
        const auto operation = MrlAction()->ASyncExecute();
        co_await Until([operation] { return operation->IsDone(); });
        result = ActionOtomo::GetStrengthenResult(operation);
    } catch (const Parts::ActionException& refused) {
        result = Make<Parts::OtomoSub::StrengthenResult>();
        result->Set(refused.ResultCode, refused.OrgMessage());
    }

    // The farm changes only after the server has accepted. This path returns with taps still off;
    // ConnectFunc_ReloadKyoukaModal turns them on at its end.
    if (result->IsOk()) {
        for (const auto& unit : materials) RemoveFromFarm(unit);
        // The coins behind the result are what the server left, not what the player had before.
        _ShowDenny();
        GameManager::SetTouchDisable(false, UISortOrder::Top);
        OtModalKyoukaResult::Create(result, Bind(this, &OtModalKyouka::BtnFuncResultModalClose));
        co_return;
    }
    const bool isShort = result->ResultCode == Parts::MirrelActionResultCode::NgDenyShortage;
    Parts::UI::ModalCommon::Create(isShort ? GetGameText(OTOMOMENU_ERR_DENY_KYOUKA) : Localize(result->Message), {},
                                   false, UISortOrder::MessageOnModal);
    GameManager::SetTouchDisable(false, UISortOrder::Top);
    SetPushEnable(true);
}

// The selection is cleared before the fetch, since it was made from the old listing. The filter in
// _listlType survives, as the fetch sets the list as a reload.
Routine OtModalKyouka::ConnectFunc_ReloadKyoukaModal() {
    ClearSelectAll();
    co_await ConnectFunc_GetKyoukaMaterial(_listlType);
    SetOtomoDetail(_Target());
    SetSozaiNon();
    RemoveDisplayList();
    UpdateScrollView();
    SetPushEnable(true);
}

}  // namespace MrlApp::Scenes::Otomo
