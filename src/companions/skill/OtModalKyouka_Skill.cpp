#include "companions/skill/OtModalKyouka_Skill.h"

#include "common/Localize.h"
#include "companions/menu/OtModalOtomoDetail.h"
#include "companions/skill/OtModalSkillKyoukaResult.h"
#include "companions/skill/OtModalSkillSelect.h"
#include "companions/strengthen/GrowthScreens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonWarn.h"
#include "data/TextLabel.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOption.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSkill.h"
#include "items/warehouse/SlotData.h"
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

REGISTER_COMPONENT(OtModalKyouka_Skill);

namespace {

constexpr auto Panel = "kyouka_suru_otomo";
// The material cells, with room above the first row for the selection tags.
constexpr Explore::PagedDialog::PageLayout MaterialPage{840, {160, 198}, 10, 5, {0, 18}, {8, 16}};
constexpr auto SkillPanel = "skill";

}  // namespace

void OtModalKyouka_Skill::Create(const Ref<UserFarmItem>& data, const Callback<void(bool, int)>& actionEnd,
                                 int sortOrder, const Callback<>& actionMenu) {
    _otomoData = data;
    const auto argument = Make<Explore::ItemListArgument>(actionEnd, sortOrder);
    argument->SetMenuEnd(actionMenu);
    AddScene<OtModalKyouka_Skill>(argument);
}

const Ref<ActionOtomo>& OtModalKyouka_Skill::MrlAction() {
    if (!_MrlAction) _MrlAction = Make<ActionOtomo>(GameManager::UserData->Profile);
    return _MrlAction;
}

const Ref<SkillKyoukaItemList>& OtModalKyouka_Skill::KyoukaItem() {
    if (!_kyoukaItem) _kyoukaItem = Make<SkillKyoukaItemList>(0, 0);
    return _kyoukaItem;
}

Ref<UserOtomo> OtModalKyouka_Skill::_Target() const { return _otomoData ? _otomoData->UserOtomo() : nullptr; }

Ref<UserSkill> OtModalKyouka_Skill::_ChosenSkill() const {
    return _selectNo >= 0 && _selectNo < CountOf(_skillList) ? _skillList[_selectNo] : nullptr;
}

Routine OtModalKyouka_Skill::OnStart(Ref<SceneArgument> args) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    _sceneArg = args.As<Explore::ItemListArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg ? _sceneArg->ThisModalOrder : 102);
    initComBuf(ToInt(ItemThumbnailCom::ThumnailType::material));
    InitPageSize(MaterialPage);
    AddImgTouch(GetGameObject("itemBg", Below(Panel)), 1, Bind(this, &OtModalKyouka_Skill::TouchBaseItem),
                Bind(this, &OtModalKyouka_Skill::PressBaseItem));
    if (const auto target = _Target()) _skillList = target->Skills;
    _selectNo = -1;
    co_await GetTextUnitData(FILE_OTOMOMENU);
    co_await LoadDropDownText(DDName_otSkillmat);

    SetTextMesh("ScreenTitle", GetGameText(OTOMOMENU_SKILL_TITLE), CanvasName);
    SetSozaiNon();
    _UpdateKyoukaCover();
    SetOtomoDetail(true);
    SetTextMesh("TXM_expNum_total", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_PLUS), 0), "price");
    SetPushButon("BTN_Help", Bind(this, [this] {
                     if (CheckPushEnable())
                         BtnFuncHelp(HelpId::Otomo_SkillKyouka, Bind(this, &OtModalKyouka_Skill::OnModal_Close));
                 }));
    SetPushButon("BTN_Home", Bind(this, &OtModalKyouka_Skill::BtnFuncClose), CanvasName);
    SetPushButon("BTN_back", Bind(this, &OtModalKyouka_Skill::BtnFuncRtnMenu), CanvasName);
    _menuBeneath = Parts::UI::MenuUIFarm::GetSelectCallback();
    Parts::UI::MenuUIFarm::SetSelectCallback(Bind(this, &OtModalKyouka_Skill::BtnFuncMenuEnd));
    InitPagerBtn();
    SetPushButon("BTN_SelectClear", Bind(this, &OtModalKyouka_Skill::BtnFuncSelectClear), CanvasName);
    SetPushButon("BTN_SkillSelect", Bind(this, &OtModalKyouka_Skill::BtnFuncSkillChange), CanvasName);
    SetPushButon("BTN_SkillChange", Bind(this, &OtModalKyouka_Skill::BtnFuncSkillChange), CanvasName);
    SetPushButon("BTN_kyouka", Bind(this, &OtModalKyouka_Skill::BtnFuncKyouka), CanvasName);
    co_await _SetupScrollView(Bind(this, &OtModalKyouka_Skill::_ScrollPageUpdate), MrlScrollRectPage::UseType::Normal);

    SetDropDownFunc();
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

void OtModalKyouka_Skill::InitDDSortOption() {
    _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::SkillScene);
}

void OtModalKyouka_Skill::SetSortTypeToList(int sortType, bool isDescending) {
    KyoukaItem()->SetSortType(sortType, isDescending);
}

void OtModalKyouka_Skill::AddIconToPage(int index, int page, int itemNo) {
    if (const auto entry = KyoukaItem()->GetSlotData(index)) AddItemThumnail(entry, index, page, itemNo);
}

Ref<OtModalKyouka_Skill::DisplayItemData> OtModalKyouka_Skill::SetListModalThumnail(
    const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData, int index) {
    const auto entry = itemData.As<listItemData>();
    const auto thumbnail =
        Make<ItemThumbnailKyouka>(itemObj, ThumbMgr(), Bind(this, &OtModalKyouka_Skill::ActionTapThumbnail),
                                  Bind(this, &OtModalKyouka_Skill::ActionPressThumbnail), true);
    const auto item = entry->Data;
    thumbnail->SetIconData(item, GetKyoukaExp(item->assetId), index);
    const auto display = Make<DisplayItemData>(entry->GetKey(), thumbnail);
    const auto slot = Make<Warehouse::SlotData>(item->assetId, item->farmItemId, !item->isPresent, -1);
    slot->SetSellQuantitiy(entry->checkNo);
    display->SetSetSlotData(slot);
    return display;
}

void OtModalKyouka_Skill::SelectModeFunc(const Ref<DisplayItemData>& item) {
    for (auto& selected : _selectList) {
        if (selected->Key != item->Key || selected->Data->SellQuantitiy != item->Data->SellQuantitiy) continue;
        item->Data->SetSellIndex(selected->Data->SellIndex);
        selected = item;
        item->Thumbnail->SetSelectFrame(true, item->Data->SellIndex);
        return;
    }
    // Rebuilt pages stay dim while the preview stands at the top rank, not only at ten.
    if (CountOf(_selectList) >= _SelectMax || _maxLvFlag) item->Thumbnail->SetActive(false);
}

// ---- The target, its skill and the preview

void OtModalKyouka_Skill::SetOtomoDetail(bool isStart) {
    const auto otomo = _Target();
    if (!otomo) return;
    SetActiveObject(Panel, true, CanvasName);
    SetTextMesh("TX_otomo_name", otomo->Name(), Panel);
    SetThumnailImage(GetRawImageComponent("RIMG_item", Below(Panel)), otomo);
    if (const auto stars = GetPart<Parts::OtomoStar>("otomo_star", Below(Panel)))
        stars->setStar(otomo->MItem ? otomo->MItem->baseRank : 0, otomo->rank);
    SetActiveObject("otomo_star", true, Panel);
    if (isStart) {
        SetActiveObject("sozai_non", true, "kyouka_sozai");
        SetActiveObject("BTN_off", true, CanvasName);
        SetActiveObject(SkillPanel, false, Panel);
        SetActiveObject("skill_non", true, CanvasName);
        _ShowDenny();
    } else {
        SetSkillKyoukaAfter();
    }
}

void OtModalKyouka_Skill::SetSkillKyoukaAfter() {
    const auto skill = _ChosenSkill();
    if (!skill || !_kyoukaResult || !_kyoukaResult->TargetSkill()) return;
    SetActiveObject(SkillPanel, true, Panel);
    SetActiveObject("skill_non", false, CanvasName);

    std::string name;
    int cur = 0;
    int next = 0;
    const int rank = _kyoukaResult->Simulation(_expPlus, name, cur, next);
    const int top = skill->RankMax();
    SetTextMesh("TX_skillName", name, SkillPanel);
    SetTextMesh("TX_LV", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_LV), skill->lv), SkillPanel);
    SetTextMesh("TX_kyoukaLimit", ReplaceTextNum(GetGameText(OTOMOMENU_SKILL_LIMIT), top), SkillPanel);
    const std::string plus = ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_PLUS), _expPlus);
    SetTextMesh("TXM_expNum_plus", plus, SkillPanel);
    SetTextMesh("TXM_expNum_total", plus, "price");
    if (rank < top) {
        SetTextMesh("TX_expNum", ReplaceTextNum(GetGameText(OTOMOMENU_SKILL_NEXTRANK), next - cur), SkillPanel);
        SetGauge("EXP_gauge", static_cast<float>(cur), static_cast<float>(std::max(next, 1)), Below(SkillPanel));
        if (std::exchange(_maxLvFlag, false)) _ChangeAllActive(true);
    } else {
        SetTextMesh("TX_expNum", std::string(), SkillPanel);
        SetGauge("EXP_gauge", 1, 1, Below(SkillPanel));
        if (!std::exchange(_maxLvFlag, true)) _ChangeAllActive(false);
    }
    _ShowDenny();
}

void OtModalKyouka_Skill::_ShowDenny() {
    const int have = GameManager::UserData->Profile->deny;
    for (const auto& [panel, amount] : {std::pair{"have_denny", have}, std::pair{"price", _useDeny}}) {
        SetTextMesh("TX_DennyNum", DennyText(amount), panel);
        SetActiveObject("IMG_overflow_plus", amount > MostDennyShown, panel);
    }
}

// ---- Choosing a skill

void OtModalKyouka_Skill::BtnFuncSkillChange() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    OtModalSkillSelect::Create(_otomoData, Bind(this, &OtModalKyouka_Skill::OnModal_SkillChangeClose));
}

void OtModalKyouka_Skill::OnModal_SkillChangeClose(int index) {
    if (index < 0 || index == _selectNo) return OnModal_Close();
    StartRoutine(this, _ChangeSkill(index));
}

Routine OtModalKyouka_Skill::_ChangeSkill(int index) {
    _selectNo = index;
    ClearSelectAll();
    co_await ConnectFunc_GetKyoukaMaterial();
    SetSozaiNon();
    SetSkillKyoukaAfter();
    OnModal_Close();
}

// ---- Materials

Routine OtModalKyouka_Skill::ConnectFunc_GetKyoukaMaterial() {
    _kyoukaResult = nullptr;
    const auto skill = _ChosenSkill();
    if (!skill) co_return;
    KyoukaItem()->ClearDataList();
    MrlAction()->GetSkillRankupMaterials(_Target(), skill);
    const auto operation = MrlAction()->ASyncExecute();
    co_await Until([operation] { return operation->IsDone(); });
    _kyoukaResult = ActionOtomo::GetSkillRankupMaterialsResult(operation);
    SetMaterialList();
}

void OtModalKyouka_Skill::SetMaterialList() {
    if (!_kyoukaResult) return;
    KyoukaItem()->DataClear();
    std::vector<Ref<listItemData>> entries;
    for (const auto& material : _kyoukaResult->All()) {
        const auto unit = Make<UserFarmItem>(*material->userFarmItem);
        unit->quantity = 1;
        const int first = material->IsPet() ? SkillKyoukaItemList::PetCheckNo : 0;
        for (int copy = 0; copy < std::max<int>(material->userFarmItem->quantity, 1); ++copy)
            entries.push_back(Make<listItemData>(unit, first + copy));
    }
    KyoukaItem()->SetData(std::move(entries));
    SetDropDownFunc();
}

int OtModalKyouka_Skill::GetKyoukaExp(int assetId) const {
    if (!_kyoukaResult) return 0;
    for (const auto& material : _kyoukaResult->All()) {
        if (material->userFarmItem->assetId == assetId) return material->RankupPoint();
    }
    return 0;
}

void OtModalKyouka_Skill::SetSozaiNon() {
    std::string text;
    if (!_kyoukaResult) {
        text = GetGameText(OTOMOMENU_SKILL_START);
    } else if (_kyoukaResult->Count() == 0) {
        text = GetGameText(OTOMOMENU_SKILL_ERR_SOZAI);
    }
    SetTextMesh("TX_sozai_non", text, "kyouka_sozai");
    SetActiveObject("sozai_non", !text.empty(), "kyouka_sozai");
    SetActiveObject("BTN_off", !text.empty(), CanvasName);
}

void OtModalKyouka_Skill::_UpdateKyoukaCover() { SetActiveObject("BTN_kyouka_off", _selectList.empty(), CanvasName); }

// ---- Selection

void OtModalKyouka_Skill::ActionTapThumbnail(int index) {
    if (!DicItems.contains(index)) return;
    const auto display = DicItems.at(index);
    const int points = GetKyoukaExp(display->Key);
    const auto selected = std::ranges::find(_selectList, display);
    if (selected == _selectList.end()) {
        // At the top rank a unit more gives nothing.
        if (CountOf(_selectList) >= _SelectMax || _maxLvFlag) return;
        _selectList.push_back(display);
        display->Data->SetSellIndex(CountOf(_selectList));
        display->Thumbnail->SetSelectFrame(true, CountOf(_selectList));
        if (CountOf(_selectList) >= _SelectMax) _ChangeAllActive(false);
        _expPlus += points;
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
        _expPlus -= points;
    }
    _UpdateKyoukaCover();
    _useDeny = _kyoukaResult ? CountOf(_selectList) * _kyoukaResult->materialDeny : 0;
    SetSkillKyoukaAfter();
    if (_maxLvFlag) _ChangeAllActive(false);
}

void OtModalKyouka_Skill::ActionPressThumbnail(int index) {
    std::vector<Ref<IItemDataData>> entries(KyoukaItem()->GetList().begin(), KyoukaItem()->GetList().end());
    Parts::UI::ModalItemDetail::CreateCommon(index, entries, ThumbMgr(), {}, false, ModalSortOrder);
}

void OtModalKyouka_Skill::_ChangeAllActive(bool flag) {
    for (const auto& [index, display] : DicItems) {
        if (std::ranges::find(_selectList, display) == _selectList.end()) display->Thumbnail->SetActive(flag);
    }
}

void OtModalKyouka_Skill::ClearSelectAll() {
    _ChangeAllActive(true);
    for (const auto& selected : _selectList) selected->Thumbnail->SetSelectFrame(false);
    if (!_selectList.empty()) {
        for (const auto& selected : _selectList) selected->Data->SetSellIndex(-1);
        _selectList.clear();
        _expPlus = 0;
        _useDeny = 0;
        SetSkillKyoukaAfter();
    }
    _UpdateKyoukaCover();
}

// ---- Buttons

void OtModalKyouka_Skill::BtnFuncSelectClear() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    ClearSelectAll();
    SetPushEnable(true);
}

void OtModalKyouka_Skill::BtnFuncKyouka() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    Parts::UI::ModalCommonWarn::Create(GetGameText(OTOMOMENU_SKILL_CHECK), std::string(),
                                       GetGameText(OTOMOMENU_SKILL_WARN_SUB),
                                       Bind(this, &OtModalKyouka_Skill::BtnFuncModalCom_Ok),
                                       Bind(this, &OtModalKyouka_Skill::BtnFuncModalCom_Close), true, ModalSortOrder);
}

void OtModalKyouka_Skill::BtnFuncModalCom_Close() { SetPushEnable(true); }

void OtModalKyouka_Skill::BtnFuncModalCom_Ok() {
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectFunc_GetSkillRankUpResult());
}

Routine OtModalKyouka_Skill::ConnectFunc_GetSkillRankUpResult() {
    GameManager::SetTouchDisable(true, 999);
    ActionOtomo::UserItems materials;
    for (const auto& selected : _selectList) {
        if (const auto unit = KyoukaItem()->GetUserFarmItemByKey(selected->Key)) materials.push_back(unit);
    }
    MrlAction()->SkillRankup(_Target(), _ChosenSkill(), materials);
    const auto operation = MrlAction()->ASyncExecute();
    co_await Until([operation] { return operation->IsDone(); });
    const auto result = ActionOtomo::GetSkillRankupResult(operation);

    if (result->IsOk()) {
        for (const auto& unit : materials) RemoveFromFarm(unit);
        co_await ConnectFunc_GetKyoukaMaterial();
        GameManager::SetTouchDisable(false, 32700);
        OtModalSkillKyoukaResult::Create(_otomoData, result, _kyoukaResult,
                                         Bind(this, &OtModalKyouka_Skill::BtnFuncResultModalClose));
        co_return;
    }
    const bool isShort = result->ResultCode == Parts::MirrelActionResultCode::NgDenyShortage;
    Parts::UI::ModalCommon::Create(isShort ? GetGameText(OTOMOMENU_ERR_DENY_SKILL) : Localize(result->Message), {},
                                   false, 1000);
    GameManager::SetTouchDisable(false, 32700);
    SetPushEnable(true);
}

void OtModalKyouka_Skill::BtnFuncResultModalClose(bool isGoOn) {
    SetPushEnable(false);
    if (isGoOn) {
        StartRoutine(this, ConnectFunc_ReloadKyoukaModal());
    } else {
        EndFunc_CloseModal(false, 2);
    }
}

Routine OtModalKyouka_Skill::ConnectFunc_ReloadKyoukaModal() {
    ClearSelectAll();
    co_await ConnectFunc_GetKyoukaMaterial();
    SetOtomoDetail(false);
    SetSozaiNon();
    RemoveDisplayList();
    UpdateScrollView();
    SetPushEnable(true);
}

void OtModalKyouka_Skill::TouchBaseItem(int) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_CloseModal(false, 0);
}

void OtModalKyouka_Skill::PressBaseItem(int) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    OtModalOtomoDetail::Create(_otomoData, Bind(this, [this](int, std::string) { OnModal_Close(); }), true,
                               ModalSortOrder);
}

void OtModalKyouka_Skill::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal(true, 0);
}

void OtModalKyouka_Skill::BtnFuncRtnMenu() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal(false, 2);
}

void OtModalKyouka_Skill::BtnFuncMenuEnd() {
    if (!CheckPushEnable()) return;
    if (_sceneArg) _sceneArg->ActionMenu.CallIfSet();
    ClearBuf();
    GameManager::SceneDelete(SceneName);
}

void OtModalKyouka_Skill::EndFunc_CloseModal(bool isHome, int code) {
    Parts::UI::MenuUIFarm::SetSelectCallback(_menuBeneath);
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(isHome, code);
    ClearBuf();
    GameManager::SceneDelete(SceneName);
}

void OtModalKyouka_Skill::OnModal_Close() {
    SetPushEnable(true);
    SetActiveObject(CanvasName, true);
}

}  // namespace MrlApp::Scenes::Otomo
