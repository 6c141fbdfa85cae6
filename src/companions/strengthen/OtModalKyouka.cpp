#include "companions/strengthen/OtModalKyouka.h"

#include "common/Localize.h"
#include "companions/menu/OtModalOtomoDetail.h"
#include "companions/strengthen/GrowthScreens.h"
#include "companions/strengthen/OtModalKyoukaResult.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonWarn.h"
#include "data/TextLabel.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOption.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "items/warehouse/SlotData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "texts/OtomoMenu.h"
#include "ui/help/HelpId.h"
#include "ui/hub/MenuUIFarm.h"
#include "ui/items/ModalItemDetail.h"
#include "ui/thumbnails/ItemThumbnailVariants.h"
#include "ui/thumbnails/OtomoStar.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Explore::Below;
using Parts::ActionOtomo;
using Parts::ItemThumbnailCom;
using Parts::ItemThumbnailKyouka;

REGISTER_COMPONENT(OtModalKyouka);

namespace {

constexpr auto Panel = "kyouka_suru_otomo";
// The material cells, with room above the first row for the selection tags.
constexpr Explore::PagedDialog::PageLayout MaterialPage{840, {160, 198}, 10, 5, {0, 18}, {8, 16}};
// By change: none, raised, lowered.
constexpr Color statusColors[] = {{113 / 255.0f, 60 / 255.0f, 44 / 255.0f, 1}, {70 / 255.0f, 129 / 255.0f, 6 / 255.0f, 1},
                                  {70 / 255.0f, 129 / 255.0f, 6 / 255.0f, 1}};

}  // namespace

void OtModalKyouka::Create(const Ref<UserFarmItem>& data, const Callback<void(bool, int)>& actionEnd, int sortOrder,
                           const Callback<>& actionMenu) {
    _otomoData = data;
    const auto argument = Make<Explore::ItemListArgument>(actionEnd, sortOrder);
    argument->SetMenuEnd(actionMenu);
    AddScene<OtModalKyouka>(argument);
}

const Ref<ActionOtomo>& OtModalKyouka::MrlAction() {
    if (!_MrlAction) _MrlAction = Make<ActionOtomo>(GameManager::UserData->Profile);
    return _MrlAction;
}

const Ref<KyoukaItemList>& OtModalKyouka::KyoukaItem() {
    if (!_kyoukaItem) _kyoukaItem = Make<KyoukaItemList>(0, 0);
    return _kyoukaItem;
}

Ref<UserOtomo> OtModalKyouka::_Target() const { return _otomoData ? _otomoData->UserOtomo() : nullptr; }

Routine OtModalKyouka::OnStart(Ref<SceneArgument> args) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    _sceneArg = args.As<Explore::ItemListArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg ? _sceneArg->ThisModalOrder : 102);
    initComBuf(ToInt(ItemThumbnailCom::ThumnailType::material));
    InitPageSize(MaterialPage);
    AddImgTouch(GetGameObject("itemBg", Below(Panel)), 0, Bind(this, &OtModalKyouka::TouchBaseItem),
                Bind(this, &OtModalKyouka::PressBaseItem));
    co_await GetTextUnitData(FILE_OTOMOMENU);
    co_await LoadDropDownText(DDDataName);

    SetTextMesh("TXM_ScreenTitle", GetGameText(OTOMOMENU_KYOUKA_TITLE), CanvasName);
    SetOtomoDetail(_Target());
    SetActiveObject("sozai_non", false, "kyouka_sozai");
    SetPushButon("BTN_Help", Bind(this, [this] {
                     if (CheckPushEnable()) BtnFuncHelp(HelpId::Otomo_Kyouka, Bind(this, &OtModalKyouka::OnModal_Close));
                 }));
    SetPushButon("BTN_Home", Bind(this, &OtModalKyouka::BtnFuncClose), CanvasName);
    SetPushButon("BTN_back", Bind(this, &OtModalKyouka::BtnFuncRtnMenu), CanvasName);
    _menuBeneath = Parts::UI::MenuUIFarm::GetSelectCallback();
    Parts::UI::MenuUIFarm::SetSelectCallback(Bind(this, &OtModalKyouka::BtnFuncMenuEnd));
    InitPagerBtn();
    SetPushButon("BTN_SelectClear", Bind(this, &OtModalKyouka::BtnFuncSelectClear), CanvasName);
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

void OtModalKyouka::InitDDSortOption() { _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::KyoukaScene); }

void OtModalKyouka::SetSortTypeToList(int sortType, bool isDescending) { KyoukaItem()->SetSortType(sortType, isDescending); }

void OtModalKyouka::AddIconToPage(int index, int page, int itemNo) {
    if (const auto entry = KyoukaItem()->GetSlotData(index)) AddItemThumnail(entry, index, page, itemNo);
}

Ref<OtModalKyouka::DisplayItemData> OtModalKyouka::SetListModalThumnail(const Handle<SceneObject>& itemObj,
                                                                         const Ref<IItemDataData>& itemData,
                                                                         int index) {
    const auto entry = itemData.As<listItemData>();
    const auto thumbnail = Make<ItemThumbnailKyouka>(itemObj, ThumbMgr(), Bind(this, &OtModalKyouka::ActionTapThumbnail),
                                                     Bind(this, &OtModalKyouka::ActionPressThumbnail), false);
    const auto item = entry->Data;
    thumbnail->SetIconData(item, GetKyoukaExp(item->assetId), index);
    const auto display = Make<DisplayItemData>(entry->GetKey(), thumbnail);
    const auto slot = Make<Warehouse::SlotData>(item->assetId, item->farmItemId, !item->isPresent, 0);
    slot->SetSellQuantitiy(entry->checkNo);
    display->SetSetSlotData(slot);
    return display;
}

void OtModalKyouka::SelectModeFunc(const Ref<DisplayItemData>& item) {
    for (auto& selected : _selectList) {
        if (selected->Key != item->Key || selected->Data->SellQuantitiy != item->Data->SellQuantitiy) continue;
        item->Data->SetSellIndex(selected->Data->SellIndex);
        selected = item;
        item->Thumbnail->SetSelectFrame(true, item->Data->SellIndex);
        return;
    }
    // Rebuilt pages stay dim while the preview stands at the cap, not only at ten.
    if (CountOf(_selectList) >= _SelectMax || _maxLvFlag) item->Thumbnail->SetActive(false);
}

// ---- The target and its preview

void OtModalKyouka::SetOtomoDetail(const Ref<UserOtomo>& otomo) {
    if (!otomo) return;
    SetActiveObject(Panel, true, CanvasName);
    SetTextMesh("TX_otomo_name", otomo->Name(), Panel);
    SetThumnailImage(GetRawImageComponent("RIMG_item", Below(Panel)), otomo);
    SetOtomoDetailAfter(otomo, otomo);
}

void OtModalKyouka::_RefreshPreview() {
    const auto target = _Target();
    if (!target) return;
    SetOtomoDetailAfter(_kyoukaResult && _kyoukaResult->TargetOtomo() ? _kyoukaResult->Simulation(_expPlus) : target,
                        target);
}

void OtModalKyouka::SetOtomoDetailAfter(const Ref<UserOtomo>& after, const Ref<UserOtomo>& current) {
    int lvExp = 0;
    int nextLvExp = 0;
    OtomoUtility::GetLevelExp(after, lvExp, nextLvExp);
    if (after->lv < after->LvMax()) {
        SetTextMesh("TX_expNum", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_ATO), nextLvExp - after->exp), Panel);
        if (std::exchange(_maxLvFlag, false)) _ChangeAllActive(true);
    } else {
        SetTextMesh("TX_expNum", std::string(), Panel);
        if (!std::exchange(_maxLvFlag, true)) _ChangeAllActive(false);
    }
    SetTextMesh("TXM_expNum_plus", std::to_string(_expPlus), "price");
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
    _ShowDenny(GameManager::UserData->Profile->deny, _useDeny);
}

void OtModalKyouka::drawStatusValues(const char* row, int after, int current, const std::string& text) {
    // The level's row holds plain names; each figure's names start with its own prefix.
    const bool isLevel = std::string_view(row) == "level_before_after";
    const std::string value = isLevel ? "TX_Status" : std::string(row) + "_Status";
    const std::string up = isLevel ? "TX_StatusUp" : std::string(row) + "_StatusUp";
    const Below parent = isLevel ? Below(row) : Below("statuses");
    const int change = after > current ? 1 : after < current ? 2 : 0;
    SetTextMesh(value, text, parent);
    SetTextMesh(up, change == 0 ? std::string() : fmt::format("({}{})", change == 1 ? "+" : "-", std::abs(after - current)),
                parent);
    SetActiveObject(up, change != 0, parent);
    SetTextMeshColor(value, statusColors[change], parent);
    SetTextMeshColor(up, statusColors[change], parent);
}

void OtModalKyouka::_ShowDenny(int have, int use) {
    for (const auto& [panel, amount] : {std::pair{"have_denny", have}, std::pair{"price", use}}) {
        SetTextMesh("TX_DennyNum", DennyText(amount), panel);
        SetActiveObject("IMG_overflow_plus", amount > MostDennyShown, panel);
    }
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
    _UpdateKyoukaCover();
    SetDropDownFunc();
}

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

int OtModalKyouka::GetKyoukaExp(int assetId) const {
    if (!_kyoukaResult) return 0;
    for (const auto& material : _kyoukaResult->All()) {
        if (material->userFarmItem->assetId == assetId) return material->ExpPoint();
    }
    return 0;
}

void OtModalKyouka::SetSozaiNon() {
    const bool isNone = _kyoukaResult && _kyoukaResult->Count() == 0;
    SetTextMesh("TX_sozai_non", isNone ? GetGameText(OTOMOMENU_KYOUKA_ERR_SOZAI) : std::string(), "kyouka_sozai");
    SetActiveObject("sozai_non", isNone, "kyouka_sozai");
    SetActiveObject("BTN_sozai_non", isNone, CanvasName);
}

void OtModalKyouka::_UpdateKyoukaCover() { SetActiveObject("BTN_kyouka_off", _selectList.empty(), CanvasName); }

// ---- Selection

void OtModalKyouka::ActionTapThumbnail(int index) {
    if (!DicItems.contains(index)) return;
    const auto display = DicItems.at(index);
    const int exp = GetKyoukaExp(display->Key);
    const auto selected = std::ranges::find(_selectList, display);
    if (selected == _selectList.end()) {
        if (CountOf(_selectList) >= _SelectMax) return;
        _selectList.push_back(display);
        display->Data->SetSellIndex(CountOf(_selectList));
        display->Thumbnail->SetSelectFrame(true, CountOf(_selectList));
        if (CountOf(_selectList) >= _SelectMax) _ChangeAllActive(false);
        _expPlus += exp;
        GameManager::PlaySE_OK();
    } else {
        if (CountOf(_selectList) >= _SelectMax) _ChangeAllActive(true);
        _selectList.erase(selected);
        display->Data->SetSellIndex(-1);
        display->Thumbnail->SetSelectFrame(false);
        for (int i = 0; i < CountOf(_selectList); ++i) {
            _selectList[i]->Data->SetSellIndex(i + 1);
            _selectList[i]->Thumbnail->SetSelectFrame(true, i + 1);
        }
        GameManager::PlaySE_Cansel();
        _expPlus -= exp;
    }
    _useDeny = _kyoukaResult ? CountOf(_selectList) * _kyoukaResult->materialDeny : 0;
    _UpdateKyoukaCover();
    _RefreshPreview();
    // At the cap only the chosen stay bright; above it a tap would spend materials for nothing.
    if (_maxLvFlag) _ChangeAllActive(false);
}

void OtModalKyouka::ActionPressThumbnail(int index) {
    std::vector<Ref<IItemDataData>> entries(KyoukaItem()->GetList().begin(), KyoukaItem()->GetList().end());
    Parts::UI::ModalItemDetail::CreateCommon(index, entries, ThumbMgr(), {}, false, ModalSortOrder);
}

void OtModalKyouka::_ChangeAllActive(bool flag) {
    for (const auto& [index, display] : DicItems) {
        if (std::ranges::find(_selectList, display) == _selectList.end()) display->Thumbnail->SetActive(flag);
    }
}

void OtModalKyouka::ClearSelectAll() {
    _ChangeAllActive(true);
    for (const auto& selected : _selectList) selected->Thumbnail->SetSelectFrame(false);
    if (!_selectList.empty()) {
        for (const auto& selected : _selectList) selected->Data->SetSellIndex(-1);
        _selectList.clear();
        _expPlus = 0;
        _useDeny = 0;
        _RefreshPreview();
    }
    _UpdateKyoukaCover();
}

// ---- Buttons

void OtModalKyouka::BtnFuncSelectClear() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    ClearSelectAll();
    SetPushEnable(true);
}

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
    const bool isSameKind =
        std::ranges::any_of(_selectList, [targetId](const auto& selected) { return selected->Data->FarmItemId == targetId; });
    Parts::UI::ModalCommonWarn::Create(GetGameText(OTOMOMENU_KYOUKA_CHECK),
                                       isSameKind ? GetGameText(OTOMOMENU_KYOUKA_WARN_MAIN) : std::string(),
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
    try {
        MrlAction()->Strengthen(_Target(), materials);
        const auto operation = MrlAction()->ASyncExecute();
        co_await Until([operation] { return operation->IsDone(); });
        result = ActionOtomo::GetStrengthenResult(operation);
    } catch (const Parts::ActionException& refused) {
        result = Make<Parts::OtomoSub::StrengthenResult>();
        result->Set(refused.ResultCode, refused.OrgMessage());
    }

    if (result->IsOk()) {
        for (const auto& unit : materials) RemoveFromFarm(unit);
        GameManager::SetTouchDisable(false, 32700);
        OtModalKyoukaResult::Create(result, Bind(this, &OtModalKyouka::BtnFuncResultModalClose));
        co_return;
    }
    const bool isShort = result->ResultCode == Parts::MirrelActionResultCode::NgDenyShortage;
    Parts::UI::ModalCommon::Create(isShort ? GetGameText(OTOMOMENU_ERR_DENY_KYOUKA) : Localize(result->Message), {},
                                   false, 1000);
    GameManager::SetTouchDisable(false, 32700);
    SetPushEnable(true);
}

void OtModalKyouka::BtnFuncResultModalClose(bool isGoOn) {
    SetPushEnable(false);
    if (isGoOn) {
        StartRoutine(this, ConnectFunc_ReloadKyoukaModal());
    } else {
        EndFunc_CloseModal(false, 2);
    }
}

Routine OtModalKyouka::ConnectFunc_ReloadKyoukaModal() {
    SetPushEnable(false);
    ClearSelectAll();
    co_await ConnectFunc_GetKyoukaMaterial(_listlType);
    SetOtomoDetail(_Target());
    SetSozaiNon();
    RemoveDisplayList();
    UpdateScrollView();
    SetPushEnable(true);
}

void OtModalKyouka::TouchBaseItem(int) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_CloseModal(false, 1);
}

void OtModalKyouka::PressBaseItem(int) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    OtModalOtomoDetail::Create(_otomoData, Bind(this, [this](int, std::string) { OnModal_Close(); }), true,
                               ModalSortOrder);
}

void OtModalKyouka::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal(true, 0);
}

void OtModalKyouka::BtnFuncRtnMenu() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal(false, 2);
}

void OtModalKyouka::BtnFuncMenuEnd() {
    if (!CheckPushEnable()) return;
    if (_sceneArg) _sceneArg->ActionMenu.CallIfSet();
    ClearBuf();
    GameManager::SceneDelete(SceneName);
}

void OtModalKyouka::EndFunc_CloseModal(bool isHome, int code) {
    Parts::UI::MenuUIFarm::SetSelectCallback(_menuBeneath);
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(isHome, code);
    ClearBuf();
    GameManager::SceneDelete(SceneName);
}

void OtModalKyouka::OnModal_Close() {
    SetPushEnable(true);
    SetActiveObject(CanvasName, true);
}

}  // namespace MrlApp::Scenes::Otomo
