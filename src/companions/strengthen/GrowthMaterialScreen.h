/*
 * Gives the material-feeding screens their common working: a paged list of single units, a
 * selection of at most ten with its points and price, and the ways to leave. A tap changes
 * _selectList, _expPlus and _useDeny together and then asks Self for a new preview, which reports
 * through _maxLvFlag whether the cap is reached. Pages can be built anew while units are chosen,
 * so fresh cells take over the marks and places of the old ones. Self calls _SetUpScreen and
 * _SetUpButtons from its start, and leaving through EndFunc_CloseModal gives the hub menu back its
 * former callback.
 */
#pragma once

#include "actions/companions/GrowthResults.h"
#include "companions/list/ItemDataList_OtomoMenuCom.h"
#include "companions/menu/OtModalOtomoDetail.h"
#include "companions/strengthen/GrowthScreens.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/HelpId.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalItemDetail.h"
#include "texts/OtomoMenu.h"
#include "ui/lists/ItemListModalCom.h"
#include "ui/lists/SlotData.h"
#include "ui/thumbnails/ItemThumbnailVariants.h"

namespace MrlApp::Scenes::Otomo {

// What the strengthening and the skill screens share: one companion, up to ten units of materials chosen from a paged
// list with their price, and the ways out. `Self` names the scene, sets the preview and speaks to the server.
template <class Self, class ItemList, class Result>
class GrowthMaterialScreen : public Explore::ItemListModalCom {
public:
    static constexpr int ModalSortOrder = UISortOrder::MainMenuOnModal;
    // At this count the unchosen units go dim and further taps on them do nothing.
    static constexpr int _SelectMax = 10;

    // Stores the companion before the scene is added, because the start reads it through _Target.
    // The two callbacks are kept apart: actionEnd hears of the screen's own exits, actionMenu of
    // the hub menu's.
    static void Create(const Ref<UserFarmItem>& data, const Callback<void(bool, int)>& actionEnd, int sortOrder,
                       const Callback<>& actionMenu) {
        _otomoData = data;
        const auto argument = Make<Explore::ItemListArgument>(actionEnd, sortOrder);
        argument->SetMenuEnd(actionMenu);
        AddScene<Self>(argument);
    }

protected:
    using MaterialsResult = Result;
    static constexpr auto Panel = "kyouka_suru_otomo";
    // The material cells, with room above the first row for the selection tags.
    static constexpr PageLayout MaterialPage{840, {160, 198}, 10, 5, {0, 18}, {8, 16}};

    // What a unit of this asset adds to the preview.
    virtual int GetKyoukaExp(int assetId) const = 0;
    // Runs after each change of the selection, with _expPlus and _useDeny already up to date.
    // ActionTapThumbnail reads _maxLvFlag straight afterwards, so the cap must be settled in here.
    virtual void _RefreshPreview() = 0;
    // Started with input turned off after the player chose to go on, so the override has to turn
    // it on again when it is done.
    virtual Routine ConnectFunc_ReloadKyoukaModal() = 0;

    // The start's first steps, once the game is ready.
    void _SetUpScreen(const Ref<SceneArgument>& args, int baseItemKey);
    // The buttons both screens have, and the hub menu's way out.
    void _SetUpButtons(HelpId help);

    // Answers 0 before the list exists, without creating it as KyoukaItem would.
    int GetListCount() const override { return _kyoukaItem ? _kyoukaItem->GetListCount() : 0; }
    void SetSortTypeToList(int sortType, bool isDescending) override {
        KyoukaItem()->SetSortType(sortType, isDescending);
    }
    void AddIconToPage(int index, int page, int itemNo) override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData,
                                              int index) override;
    void SelectModeFunc(const Ref<DisplayItemData>& item) override;

    const Ref<Parts::ActionOtomo>& MrlAction();
    const Ref<ItemList>& KyoukaItem();
    Ref<UserOtomo> _Target() const { return _otomoData ? _otomoData->UserOtomo() : nullptr; }

    void _ShowDenny();
    // Train's grey cover while nothing is chosen, and Clear grey then too, as it has nothing to clear.
    void _UpdateKyoukaCover() {
        SetActiveObject("BTN_kyouka_off", _selectList.empty(), Self::CanvasName);
        // The grey Train's word on what is missing goes once a material is chosen, where it stood over the preview.
        if (!_selectList.empty())
            Parts::UI::UICommonMessage::Withdraw(GetGameText(TextLabel::OTOMOMENU_KYOUKA_ERR_SELECT));
        SetButtonInteractable("BTN_SelectClear", !_selectList.empty(), Self::CanvasName);
    }

    void ActionTapThumbnail(int index);
    void ActionPressThumbnail(int index);
    void _ChangeAllActive(bool flag);
    void ClearSelectAll();

    void TouchBaseItem(int key);
    void PressBaseItem(int key);
    void BtnFuncNothingChosen();
    void BtnFuncSelectClear();
    void BtnFuncResultModalClose(bool isGoOn);
    void BtnFuncClose();
    void BtnFuncRtnMenu();
    void BtnFuncMenuEnd();
    void EndFunc_CloseModal(bool isHome, int code);
    void OnModal_Close();

    // Static because Create runs before there is an instance. Each instantiation of the template
    // has its own, so two kinds of screen do not overwrite each other's companion.
    static inline Ref<UserFarmItem> _otomoData;
    Ref<Parts::ActionOtomo> _MrlAction;
    Ref<Result> _kyoukaResult;
    Ref<ItemList> _kyoukaItem;
    // The price of the selection: the number of chosen units times the reply's materialDeny.
    int _useDeny = 0;
    // The sum of the chosen units' points; a tap adds or takes away one unit's share, and clearing
    // sets it to 0.
    int _expPlus = 0;
    // True while the preview stands at the cap. It blocks new choices, but chosen units can still
    // be given back.
    bool _maxLvFlag = false;
    // Kept in the order of choice: the entry at position i carries the number i + 1 on its frame.
    std::vector<Ref<DisplayItemData>> _selectList;

    // The hub menu's way out of the screen beneath, given back when this one closes.
    Callback<> _menuBeneath;
};

// Names the scene and its order, sets up the cells and page size, and makes the companion's
// picture react to a tap and a long press. Without an ItemListArgument the order falls back to
// 102.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::_SetUpScreen(const Ref<SceneArgument>& args, int baseItemKey) {
    _sceneArg = args.As<Explore::ItemListArgument>();
    SetModalSceneData(Self::SceneName, Self::CanvasName, _sceneArg ? _sceneArg->ThisModalOrder : 102);
    initComBuf(ToInt(Parts::ItemThumbnailCom::ThumnailType::material));
    InitPageSize(MaterialPage);
    AddImgTouch(GetGameObject("itemBg", Explore::Below(Panel)), baseItemKey,
                Bind(this, &GrowthMaterialScreen::TouchBaseItem), Bind(this, &GrowthMaterialScreen::PressBaseItem));
}

// Wires the buttons and puts this screen's own exit into the hub menu. It should run once per
// opening, since a second run would save this screen's callback as the one beneath.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::_SetUpButtons(HelpId help) {
    SetPushButon("BTN_Help", Bind(this, [this, help] {
                     if (CheckPushEnable()) BtnFuncHelp(help, Bind(this, &GrowthMaterialScreen::OnModal_Close));
                 }));
    SetPushButon("BTN_Home", Bind(this, &GrowthMaterialScreen::BtnFuncClose), Self::CanvasName);
    SetPushButon("BTN_back", Bind(this, &GrowthMaterialScreen::BtnFuncRtnMenu), Self::CanvasName);
    // The present callback is read before it is replaced; in the other order, closing would hand
    // the hub a callback of this closed screen.
    _menuBeneath = Registry::Get(Keys::HubSelectCallback)();
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &GrowthMaterialScreen::BtnFuncMenuEnd));
    InitPagerBtn();
    SetPushButon("BTN_SelectClear", Bind(this, &GrowthMaterialScreen::BtnFuncSelectClear), Self::CanvasName);
    SetPushButon("BTN_kyouka_off", Bind(this, &GrowthMaterialScreen::BtnFuncNothingChosen), Self::CanvasName);
}

// Creates the action object on first use and keeps it, so later requests of this screen go through
// the same one.
template <class Self, class ItemList, class Result>
const Ref<Parts::ActionOtomo>& GrowthMaterialScreen<Self, ItemList, Result>::MrlAction() {
    if (!_MrlAction) _MrlAction = Make<Parts::ActionOtomo>(GameManager::UserData->Profile);
    return _MrlAction;
}

template <class Self, class ItemList, class Result>
const Ref<ItemList>& GrowthMaterialScreen<Self, ItemList, Result>::KyoukaItem() {
    if (!_kyoukaItem) _kyoukaItem = Make<ItemList>(0, 0);
    return _kyoukaItem;
}

// An index without an entry, such as an empty place at the end of the last page, adds no cell.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::AddIconToPage(int index, int page, int itemNo) {
    if (const auto entry = KyoukaItem()->GetSlotData(index)) AddItemThumnail(entry, index, page, itemNo);
}

// Builds the cell for one unit, with the points it would give. The display carries the entry's
// key, and its slot data the entry's checkNo, which together let SelectModeFunc recognise the unit
// when its page is built again.
template <class Self, class ItemList, class Result>
auto GrowthMaterialScreen<Self, ItemList, Result>::SetListModalThumnail(const Handle<SceneObject>& itemObj,
                                                                        const Ref<IItemDataData>& itemData, int index)
    -> Ref<DisplayItemData> {
    const auto entry = itemData.As<listItemData>();
    const auto thumbnail =
        Make<Parts::ItemThumbnailKyouka>(itemObj, ThumbMgr(), Bind(this, &GrowthMaterialScreen::ActionTapThumbnail),
                                         Bind(this, &GrowthMaterialScreen::ActionPressThumbnail), Self::IsSkillPoints);
    const auto item = entry->Data;
    thumbnail->SetIconData(item, GetKyoukaExp(item->assetId), index);
    const auto display = Make<DisplayItemData>(entry->GetKey(), thumbnail);
    const auto slot = Make<Warehouse::SlotData>(item->assetId, item->farmItemId, !item->isPresent, Self::SlotOption);
    // The quantity field serves here as the unit's number within its stack, not as an amount for
    // sale.
    slot->SetSellQuantitiy(entry->checkNo);
    display->SetSetSlotData(slot);
    return display;
}

// Restores the look of a cell on a newly built page. The key alone is not enough, as units of one
// stack can share it, so the number in SellQuantitiy has to match as well.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::SelectModeFunc(const Ref<DisplayItemData>& item) {
    for (auto& selected : _selectList) {
        if (selected->Key != item->Key || selected->Data->SellQuantitiy != item->Data->SellQuantitiy) continue;
        item->Data->SetSellIndex(selected->Data->SellIndex);
        // The new cell takes the old one's place in the selection. Taps and _ChangeAllActive
        // search for the display object itself, so with the old one left in, a tap would choose
        // the same unit again.
        selected = item;
        item->Thumbnail->SetSelectFrame(true, item->Data->SellIndex);
        return;
    }
    // Rebuilt pages stay dim while the preview stands at the cap, not only at ten.
    if (CountOf(_selectList) >= _SelectMax || _maxLvFlag) item->Thumbnail->SetActive(false);
}

// Writes what the player has and what the selection costs into two panels of the same build, each
// with a plus mark when its amount is above MostDennyShown. It reads _useDeny, which must
// therefore be updated first.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::_ShowDenny() {
    const int have = GameManager::UserData->Profile->deny;
    for (const auto& [panel, amount] : {std::pair{"have_denny", have}, std::pair{"price", _useDeny}}) {
        SetTextMesh("TX_DennyNum", DennyText(amount), panel);
        SetActiveObject("IMG_overflow_plus", amount > MostDennyShown, panel);
    }
}

// Chooses a unit or gives it back, then brings points, price, cover and preview into line. Units
// worth 50, 50 and 20 make _expPlus 120; giving back the last leaves 100. An index with no cell on
// the built pages is ignored.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::ActionTapThumbnail(int index) {
    if (!DicItems.contains(index)) return;
    const auto display = DicItems.at(index);
    // The lookup compares this key with asset ids, so the list's keys have to agree with them for
    // the points to count.
    const int points = GetKyoukaExp(display->Key);
    const auto selected = std::ranges::find(_selectList, display);
    if (selected == _selectList.end()) {
        // At the cap a unit more gives nothing.
        if (CountOf(_selectList) >= _SelectMax || _maxLvFlag) return;
        _selectList.push_back(display);
        display->Data->SetSellIndex(CountOf(_selectList));
        display->Thumbnail->SetSelectFrame(true, CountOf(_selectList));
        if (CountOf(_selectList) >= _SelectMax) _ChangeAllActive(false);
        _expPlus += points;
        GameManager::PlaySE_OK();
    } else {
        // Tested before the unit is erased: going from ten to nine makes room, so the dimmed units
        // light up. If the preview is still at the cap, the end of this method dims them again.
        if (CountOf(_selectList) >= _SelectMax) _ChangeAllActive(true);
        _selectList.erase(selected);
        display->Data->SetSellIndex(-1);
        display->Thumbnail->SetSelectFrame(false);
        // Closes the gap in the numbers: when the second of four is given back, the former third
        // and fourth become 2 and 3.
        for (int i = 0; i < CountOf(_selectList); ++i) {
            _selectList[i]->Data->SetSellIndex(i + 1);
            _selectList[i]->Thumbnail->SetSelectFrame(true, i + 1);
        }
        GameManager::PlaySE_Cansel();
        _expPlus -= points;
    }
    // Three units at a materialDeny of 200 cost 600; without a reply the price is 0. It is set
    // before the preview, since the drawing of the price may depend on that call.
    _useDeny = _kyoukaResult ? CountOf(_selectList) * _kyoukaResult->materialDeny : 0;
    _UpdateKyoukaCover();
    _RefreshPreview();
    // At the cap only the chosen stay bright; above it a tap would spend materials for nothing.
    if (_maxLvFlag) _ChangeAllActive(false);
}

// Hands over the whole list and the index, not just the pressed unit. The entries are copied into
// a vector of the base type that the detail dialog takes.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::ActionPressThumbnail(int index) {
    std::vector<Ref<IItemDataData>> entries(KyoukaItem()->GetList().begin(), KyoukaItem()->GetList().end());
    Parts::UI::ModalItemDetail::CreateCommon(index, entries, ThumbMgr(), {}, false, ModalSortOrder);
}

// Lights or dims the cells except the chosen ones, which keep their look. It reaches only those in
// DicItems; SelectModeFunc dims the cells that are built later.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::_ChangeAllActive(bool flag) {
    for (const auto& [index, display] : DicItems) {
        if (std::ranges::find(_selectList, display) == _selectList.end()) display->Thumbnail->SetActive(flag);
    }
}

// Empties the selection and resets points and price. With nothing chosen the sums are already 0,
// so the preview is left alone and only the cells and the cover are brought up to date.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::ClearSelectAll() {
    _ChangeAllActive(true);
    for (const auto& selected : _selectList) selected->Thumbnail->SetSelectFrame(false);
    if (!_selectList.empty()) {
        // The numbers are reset before the list is emptied, as afterwards these cells could no
        // longer be reached through it.
        for (const auto& selected : _selectList) selected->Data->SetSellIndex(-1);
        _selectList.clear();
        // Both sums go to 0 before the preview runs, or it would still count the units just
        // released.
        _expPlus = 0;
        _useDeny = 0;
        _RefreshPreview();
    }
    _UpdateKyoukaCover();
}

// A tap on the companion's picture leaves the screen to pick another one. Self sets the code that
// tells the opener so; in the skill screen it is 0.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::TouchBaseItem(int) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_CloseModal(false, Self::AnotherCompanionCode);
}

// A long press opens the companion's details over this screen. Whatever end type they report, this
// screen only wakes up again.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::PressBaseItem(int) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    OtModalOtomoDetail::Create(_otomoData, Bind(this, [this](int, std::string) { OnModal_Close(); }), true,
                               ModalSortOrder);
}

// The grey Train covers the button while nothing is chosen; a tap on it says what is missing rather than nothing.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::BtnFuncNothingChosen() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::UICommonMessage::Create(GetGameText(TextLabel::OTOMOMENU_KYOUKA_ERR_SELECT), {}, ModalSortOrder);
    // The message has no callback to wait for, so input comes back at once.
    SetPushEnable(true);
}

template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::BtnFuncSelectClear() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    ClearSelectAll();
    SetPushEnable(true);
}

// Input is turned off first, as both branches go on working: the reload turns it on again at its
// end, and the other branch closes the screen with code 2.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::BtnFuncResultModalClose(bool isGoOn) {
    SetPushEnable(false);
    if (isGoOn) {
        StartRoutine(this, ConnectFunc_ReloadKyoukaModal());
    } else {
        EndFunc_CloseModal(false, 2);
    }
}

// The home button: the opener gets true, which sets this exit apart from the back button's false
// with code 2.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal(true, 0);
}

template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::BtnFuncRtnMenu() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal(false, 2);
}

// Called by the hub through the callback set in _SetUpButtons. It reports through ActionMenu
// instead of ActionEnd, so the opener can tell this exit from the screen's own buttons.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::BtnFuncMenuEnd() {
    // Even while busy (its help open, say): the hub opens the next screen regardless, which this one would cover.
    if (_sceneArg) _sceneArg->ActionMenu.CallIfSet();
    ClearBuf();
    GameManager::SceneDelete(Self::SceneName);
}

// The common end of the screen's own exits. The hub's former callback is restored before the
// opener is told, so whatever the opener sets in its turn is not overwritten. The buffers are
// cleared and the scene deleted last.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::EndFunc_CloseModal(bool isHome, int code) {
    Registry::Get(Keys::SetHubSelectCallback)(_menuBeneath);
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(isHome, code);
    ClearBuf();
    GameManager::SceneDelete(Self::SceneName);
}

// The common return from help, details and other dialogs above this screen: input comes on and the
// canvas is shown again, in case it was hidden meanwhile.
template <class Self, class ItemList, class Result>
void GrowthMaterialScreen<Self, ItemList, Result>::OnModal_Close() {
    SetPushEnable(true);
    SetActiveObject(Self::CanvasName, true);
}

}  // namespace MrlApp::Scenes::Otomo
