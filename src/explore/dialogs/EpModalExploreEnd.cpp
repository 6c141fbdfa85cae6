/*
 * Shows the finds of a voyage, either as a plain list to look at while it goes on or, once it has
 * ended, with the choice to sell finds, go home or set out again. Create passes the manager in the
 * scene argument, and OnStart builds the screen from it. A find is known by its index, which has
 * to mean the same in the manager's item list, the icon list and the sale list, so picks are
 * dropped when a sale or a mode change rebuilds them. Buttons share one push guard, and a path
 * that stays on the screen has to open it again.
 */
#include "explore/dialogs/EpModalExploreEnd.h"

#include <algorithm>
#include <limits>

#include "common/Localize.h"
#include "common/loader/LoaderMain.h"
#include "core/ClickEvents.h"
#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/master/Explore.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserExplore.h"
#include "data/user/UserProfile.h"
#include "explore/actions/ActionExplore.h"
#include "explore/scene/BattleInfoData.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreGetItems.h"
#include "explore/scene/ExploreManager.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/ModalItemRecovery.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "items/dialogs/RecoveryGauge.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "texts/Explore.h"
#include "texts/Island.h"
#include "ui/LoadTemplate.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(EpModalExploreEnd);

using Parts::UI::ModalCommon;
using Parts::UI::ModalCommonYesNo;
using ButtonData = Parts::UI::ButtonData;

namespace {

// Both states put the icon under the raid reward base instead of the normal one, and one such find
// is enough for CreateItemList to show the raid block.
bool GoesToPost(ExploreTreasureState state) {
    return state == ExploreTreasureState::Post || state == ExploreTreasureState::NotSaleAndPost;
}

}  // namespace

// Wraps a find for the item detail and sale dialogs. The find's value becomes the id, and the
// fields are copied, so the wrapper does not depend on the list entry afterwards.
TresureInfoData::TresureInfoData(const ExploreTreasureItem& item)
    : _id(item.value), _type(item.type), _quantity(item.quantity) {}

// The manager is kept twice: in the argument for the scene itself, and in _lastManager for
// DestroyModal, which does not go through the argument. _lastManager has to be set first, because
// the next step moves the manager away.
void EpModalExploreEnd::Create(Handle<ExploreEventManager> manager, int bgm, bool isUseItemInBattle) {
    const auto argument = Make<SceneArgument>();
    _lastManager = manager;
    argument->ExEvMgr = std::move(manager);
    argument->BgmNo = bgm;
    argument->IsItemEscapeInBattle = isUseItemInBattle;
    IsDisplay = true;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, true);
}

// Closes the screen from outside. IsDisplay is set in Create, before the scene is added, and
// cleared on both ways of closing, so a call after the screen has closed does nothing. The music
// is not touched here; EndFunc_ThisModal handles it on the normal way out.
void EpModalExploreEnd::DestroyModal() {
    if (!IsDisplay) return;
    GameManager::SceneDelete(SceneName);
    if (_lastManager) _lastManager->CloseModal();
    IsDisplay = false;
}

// States 1 and 2 count as ended and give the full screen with sale and restart; with any other
// value the screen is only for looking at the finds.
bool EpModalExploreEnd::IsExploreEnd() const {
    const int state = Manager().GetExploreEndState();
    return state == 1 || state == 2;
}

const ExploreEventManager& EpModalExploreEnd::Manager() const { return *_sceneArgument->ExEvMgr; }

Routine EpModalExploreEnd::OnStart(Ref<Scenes::SceneArgument> args) {
    _sceneArgument = args.As<SceneArgument>();
    // Manager() dereferences the argument without a check, so the scene goes away here, before any
    // step can reach it.
    if (!_sceneArgument || !_sceneArgument->ExEvMgr) co_return DeleteScene();
    _isTryRestart = false;
    co_await GetTextUnitData(TextLabel::FILE_ISLAND, Scd);
    // The icon template must be there before CreateItemList runs: AddItemIcon returns an empty
    // handle without it, and the list would have no pictures.
    co_await Parts::LoadTemplate(AssetBundleName_Item, ItemIconName,
                                 Bind(this, [this](Ref<Template> icon) { _itemIcon = std::move(icon); }));
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);

    // After the voyage a tap may pick a find for sale, so details in sale mode need a long press.
    // While the voyage goes on there is nothing to pick, and both kinds of touch open the details.
    if (IsExploreEnd()) {
        SetTouchAction_PushAndLong(Bind(this, &EpModalExploreEnd::TouchIconFunc_Clear),
                                   Bind(this, &EpModalExploreEnd::LongTouchIconFunc));
    } else {
        SetTouchAction_PushAndLong(Bind(this, &EpModalExploreEnd::TouchIconFunc),
                                   Bind(this, &EpModalExploreEnd::TouchIconFunc));
    }
    SetTouchImg(ImgNameItemIcon);
    _InitialEpGauge();

    // CreateItemList gives up at once when either icon base is missing, so both are looked up
    // first. The raid base is searched inside the raid block, as the same name is also used in the
    // normal reward part.
    _itemBase = GetGameObject(ItemIconBase, PartsTankenReward);
    _raidItemTop = GetGameObject(PartsRaidReward, CanvasName);
    _raidItemBase = _raidItemTop ? GetGameObject(ItemIconBase, _raidItemTop) : nullptr;
    if (!Manager().IsRaid()) SetActiveObject(_raidItemTop, false);

    const ExploreEventManager& manager = Manager();
    // These texts have to be filled before initBtn, which already puts the watch texts on screen
    // when the voyage is still going on.
    _textCaution_Watch = manager.GetGameText(TextLabel::EPTEXT_ITEMGET_MSG_WATCH1);
    _textCaution_Watch2 = manager.GetGameText(TextLabel::EPTEXT_ITEMGET_MSG_WATCH2);
    _textCaution_Sale = manager.GetGameText(TextLabel::EPTEXT_ITEMGET_MSG_SALE);
    _textCaution_Full = manager.GetGameText(TextLabel::EPTEXT_ITEMGET_MSG_FULL);
    SetTextMesh(
        TextNameTitle,
        manager.GetGameText(IsExploreEnd() ? TextLabel::EPTEXT_ITEMGET_TTL_RAID : TextLabel::EPTEXT_ITEMGET_TTL),
        CanvasName);
    SetTextMesh(TextNoItem, manager.GetGameText(TextLabel::EPTEXT_ITEMGET_NOTITEM), PartsNoItem);
    SetTextMesh(TextNameExporeBtnEnd, manager.GetGameText(TextLabel::EPTEXT_BTN_EXPLORE_END), BtnNameExploreEnd);
    SetTextMesh(TextNameAgainBtnEnd, manager.GetGameText(TextLabel::EPTEXT_BTN_EXPLORE_AGAIN), BtnNameExploreAgain);
    SetTextMesh(TextNameSaleBtnEnd, manager.GetGameText(TextLabel::EPTEXT_BTN_SALE), BtnNameSaleOk);
    SetTextMesh(TextNameRaidBtnEnd, manager.GetGameText(TextLabel::EPTEXT_BTN_RAIDGET_OK), BtnNameRaidOk);
    initBtn();

    // A number of 0 or less means no music was asked for. EndFunc_ThisModal makes the same test,
    // so the stop matches the start.
    if (_sceneArgument->BgmNo > 0) _sceneArgument->ExEvMgr->EndExploreBGM(_sceneArgument->BgmNo);
    co_await CreateItemList();
    // The canvas is shown only after the list is complete. CreateItemList waits for frames in
    // between, and the player would otherwise see it half built.
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void EpModalExploreEnd::OnDestroy() {
    if (_epGauge) _epGauge->Dispose();
    ToExploreUIwithTouchModal::OnDestroy();
}

// Wires the screen for one of its two forms. After the voyage it has the sale tabs, end and again,
// and no close button; during the voyage only the close button works and the other parts are
// hidden. ChangeSaleModeData is called only in the first form, so the EP gauge stays hidden in the
// second.
void EpModalExploreEnd::initBtn() {
    if (IsExploreEnd()) {
        SetActiveObject(BtnNameClose, false, CanvasName);
        SetPushButon(BtnNameExploreEnd, Bind(this, &EpModalExploreEnd::BtnFuncEnd), CanvasName);
        SetPushButon(BtnNameExploreAgain, Bind(this, &EpModalExploreEnd::BtnFuncAgain), CanvasName);
        SetPushButon(BtnNameSaleOk, Bind(this, &EpModalExploreEnd::BtnFuncSaleGo), CanvasName);
        SetPushButon(BtnNameRaidOk, Bind(this, &EpModalExploreEnd::BtnFuncRaidOk), CanvasName);
        SetToggleButon(ToggleItemList, Bind(this, [this](int) { BtnFuncSaleModeOff(); }), 0, PartsCategory);
        SetToggleButon(ToggleItemSale, Bind(this, [this](int) { BtnFuncSaleModeOn(); }), 1, PartsCategory);
        // The board and its animator must be known before ChangeSaleModeData below, which shows,
        // hides or animates them.
        _saleInfo.obj_Borad = GetGameObject(PartsSaleBorad, CanvasName);
        _saleInfo.anim_Borad = GetAnimetorComponent(_saleInfo.obj_Borad, true);
        SetActiveObject(BtnNameRaidOk, false, CanvasName);
        ChangeSaleModeData(false);
        return;
    }
    SetPushButon(BtnNameClose, Bind(this, &EpModalExploreEnd::BtnFuncClose), CanvasName);
    SetActiveObject(BtnNameClose, true, CanvasName);
    for (const char* name :
         {BtnNameExploreEnd, BtnNameExploreAgain, BtnNameSaleOk, PartsSaleBorad, BtnNameRaidOk, PartsCategory}) {
        SetActiveObject(name, false, CanvasName);
    }
    SetCautionText(_textCaution_Watch, _textCaution_Watch2);
}

// Shows one or two caution lines with the same sign on each. A single text goes into the second
// part and hides the first; if it is empty too, both parts are hidden. The signs are set on both
// parts every time, so one from an earlier call does not stay behind.
void EpModalExploreEnd::SetCautionText(const std::string& text1, const std::string& text2, CautionSign sign) {
    for (const char* part : {PartsCaution0, PartsCaution1}) {
        SetActiveObject(CautionWarningSign, sign == CautionSign::Warning, part);
        SetActiveObject(CautionGoodSign, sign == CautionSign::Good, part);
    }
    if (!text2.empty()) {
        SetActiveObject(PartsCaution0, true, CanvasName);
        SetTextMesh(TextNameCaution0, text1, PartsCaution0);
        SetActiveObject(PartsCaution1, true, CanvasName);
        SetTextMesh(TextNameCaution1, text2, PartsCaution1);
        return;
    }
    SetActiveObject(PartsCaution0, false, CanvasName);
    SetTextMesh(TextNameCaution1, text1, PartsCaution1);
    SetActiveObject(PartsCaution1, !text1.empty(), CanvasName);
}

// Builds the gauge from the scene's own parts. A scene without the gauge leaves _isEpGauge unset,
// and ChangeSaleModeData then leaves the gauge alone. It starts hidden and first appears when
// ChangeSaleModeData(false) runs.
void EpModalExploreEnd::_InitialEpGauge() {
    const Handle<SceneObject> top = GetGameObject("EP_Gauge", CanvasName);
    if (!top) return;
    _epGauge = Make<Parts::UI::RecoveryGauge>();
    _epGauge->gaugeTop = top;
    _epGauge->gaugeCurSlider = GetGameObject("EP_bar_01", top);
    _epGauge->gaugeNewSlider = GetGameObject("EP_bar_02", top);
    _epGauge->gaugeSliderText = GetTextComponent("TXM_Time", top);
    _epGauge->gaugeTimeText = GetTextComponent("TX_time", top);
    int cost = 0;
    if (const auto point = GameManager::MasterData->Explores->GetCheckPoint(Manager().BtlInfo()->CheckPointId)) {
        // The reduced cost is rounded down: a useEp of 5 with a factor of 0.5 gives 2.5 and so 2.
        // When the checkpoint is not found the cost stays 0.
        cost = static_cast<int>(
            std::floor(GameManager::UserData->ReduceExploreActionPoint() * static_cast<float>(point->useEp)));
    }
    _epGauge->Setup(UserFarmItemRecovery::Type::EP, {}, true, cost);
    _epGauge->Hide();
    _isEpGauge = true;
    if (const auto frame = GetPart<Graphic>("frame", top)) {
        // The click is registered without a sound because _OnEpGauge plays its own; otherwise two
        // would be heard for one tap.
        _sceneArgument->ExEvMgr->ExploreMgr()->ClickEvents()->AddClick(
            -1, frame, Bind(this, &EpModalExploreEnd::_OnEpGauge), {}, {}, Parts::ClickEvents::NoSound);
    }
}

Routine EpModalExploreEnd::_OnEpGauge() {
    GameManager::PlaySE_OK();
    SetPushEnable(false);
    // The flag takes the result of Create, so when the dialog does not open the wait below ends at
    // once. Otherwise the dialog's end callback clears it, and only then do the buttons work
    // again.
    _recoveryOpen = Parts::UI::ModalItemRecovery::Create(
        UserFarmItemRecovery::Type::EP, nullptr, nullptr, ModalRecoveryOrder,
        Bind(this, [this](const Ref<Scenes::SceneArgument>&) { _recoveryOpen = false; }));
    co_await Until([this] { return !_recoveryOpen; });
    SetPushEnable(true);
}

// Rebuilds all icons from the manager's list for the current mode. The push guard is closed for
// the whole rebuild, since it spans several frames in which icons and finds do not match, and is
// opened at the end. A caller that needs it closed for longer has to close it again.
Routine EpModalExploreEnd::CreateItemList() {
    if (!_itemBase || !_raidItemBase) co_return;
    SetPushEnable(false);
    SetActiveObject(_itemBase, false);
    SetActiveObject(_raidItemTop, false);
    for (const ItemIconInfo& icon : _itemIconList) {
        if (icon.iconObj) icon.iconObj->Destroy();
    }
    _itemIconList.clear();
    co_await NextFrame();

    const Ref<ExploreGetItems>& getItems = _sceneArgument->ExEvMgr->GetItemManager();
    // The item manager makes its list anew according to the sale mode, so an index taken before
    // this call may mean another find afterwards. The reference below is taken after the update.
    getItems->UpdateGetItemList(_saleInfo.SaleMode);
    bool isPost = false;
    const auto& list = getItems->GetItemList();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const Handle<SceneObject> icon = AddItemIcon(*list[i]);
        // The tap point carries the index i, which the touch functions later use on both the find
        // list and the icon list.
        NumberPoint(icon ? GetGameObject(PartsNameIconTap, icon) : nullptr, i);
        // An icon that could not be made is still added, with an empty handle. Skipping it would
        // shift the later icons by one, and the sale marks would land on the wrong finds.
        _itemIconList.push_back({icon, false});
        isPost = isPost || GoesToPost(list[i]->state);
    }
    SetActiveObject(PartsNoItem, list.empty(), CanvasName);
    // An empty list after a sale means the finds went for coins, not that nothing was found.
    const bool anySold = std::ranges::any_of(getItems->ActionExplore()->GetTreasureAllItems(), [](const auto& item) {
        return item->state == ExploreTreasureState::Sold;
    });
    // Sale mode is tested first, so an empty list there gives the NOTSALE text even when something
    // was sold before. The sold text appears only in the normal list.
    const int emptyText = _saleInfo.SaleMode ? TextLabel::EPTEXT_ITEMGET_NOTSALE
                          : anySold          ? TextLabel::EPTEXT_ITEMGET_ALLSOLD
                                             : TextLabel::EPTEXT_ITEMGET_NOTITEM;
    SetTextMesh(TextNoItem, Manager().GetGameText(emptyText), PartsNoItem);
    SetScrollPos(ItemIconMask, 1, PartsTankenReward);
    co_await NextFrame();
    const float height = _itemBase->LocalRect().height;
    if (height < ItemTopSftValue) {
        _itemBase->SetLocalPosition(_itemBase->LocalPosition() + Vec3(0, ItemTopSftValue - height, 0));
    }
    SetActiveObject(_itemBase, true);
    // The raid block was hidden at the start of the rebuild and comes back only when a listed find
    // goes to the post.
    if (isPost) SetActiveObject(_raidItemTop, true);
    SetPushEnable(true);
}

// Makes one icon under the base that fits the find's state. A find without item data still gets an
// icon, only without picture and name. The count is written from 2 upwards: a quantity of 3 reads
// "x3", while a quantity of 1 sets no label.
Handle<SceneObject> EpModalExploreEnd::AddItemIcon(const ExploreTreasureItem& item) {
    if (!_itemIcon) return {};
    const Handle<SceneObject> icon = _itemIcon->Instantiate(GoesToPost(item.state) ? _raidItemBase : _itemBase);
    icon->SetLocalPosition(Vec3(0, 0, 1));
    icon->SetLocalScale(Vec3(1));
    if (const auto data = Utility::GetUtilityItemData(item.type, item.value)) {
        if (!data->Thumbnail.empty()) SetThumnailImage(GetRawImageComponent(ImgNameItemIcon, icon), data->Thumbnail);
        // The name under the picture, so that a find reads without a tap.
        SetTextMesh("TX_itemName", data->Name, icon);
    }
    if (item.quantity > 1) {
        SetTextMesh(PartsIconGetNum, ReplaceTextNum("x#num#", item.quantity), icon);
        SetActiveObject(PartsIconGetNum, true, icon);
    }
    return icon;
}

void EpModalExploreEnd::TouchIconFunc(int no) {
    if (no == TouchPoints::NoPoint) return;
    GameManager::PlaySE_OK();
    ShowItemInfo(no);
}

void EpModalExploreEnd::TouchIconFunc_Clear(int no) {
    if (no == TouchPoints::NoPoint) return;
    // Outside sale mode a tap only opens the details. In sale mode it picks or unpicks the find,
    // and the sound follows the result: OK for a new pick, cancel for an unpick, a full list or an
    // index out of range.
    if (!_saleInfo.SaleMode) {
        ShowItemInfo(no);
        GameManager::PlaySE_OK();
        return;
    }
    if (SetSaleItem(no)) {
        GameManager::PlaySE_OK();
    } else {
        GameManager::PlaySE_Cansel();
    }
}

// Works the same in sale mode, so a find can be looked at there without changing the picks.
void EpModalExploreEnd::LongTouchIconFunc(int no) {
    if (no == TouchPoints::NoPoint) return;
    GameManager::PlaySE_OK();
    ShowItemInfo(no);
}

void EpModalExploreEnd::ShowItemInfo(int no) {
    const auto& list = _sceneArgument->ExEvMgr->GetItemManager()->GetItemList();
    if (no < 0 || no >= static_cast<int>(list.size())) return;
    // The guard is closed only after the index has been checked. An early return would leave it
    // closed, because only the dialog's end, in EndFunc_OnModalClose, opens it again.
    SetPushEnable(false);
    Parts::UI::ModalItemDetail::CreateCommon(Make<TresureInfoData>(*list[no]), ThumbMgr(),
                                             Bind(this, &EpModalExploreEnd::EndFunc_OnModalClose), false,
                                             ModalItemDetailOrder);
}

void EpModalExploreEnd::EndFunc_OnModalClose(const Ref<Scenes::SceneArgument>&) {
    GameManager::PlaySE_OK();
    SetPushEnable(true);
}

void EpModalExploreEnd::BtnFuncSaleModeOn() {
    // The mode is tested before the push guard, so pressing the tab that is already on returns
    // without touching the guard.
    if (_saleInfo.SaleMode || !CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    SetSaleMode_UpdateDlg(true);
}

void EpModalExploreEnd::BtnFuncSaleModeOff() {
    if (!_saleInfo.SaleMode || !CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    SetSaleMode_UpdateDlg(false);
}

void EpModalExploreEnd::SetSaleMode_UpdateDlg(bool on) {
    // The mode must be set before the rebuild starts, since CreateItemList reads it to choose the
    // finds and the text for an empty list.
    _saleInfo.SaleMode = on;
    _listBuild = StartRoutine(this, CreateItemList());
    ChangeSaleModeData(on);
}

// Switches the buttons, board, caution and gauge between the two modes. The sale button is hidden
// either way; ShowSaleMarks brings it out once something is picked.
void EpModalExploreEnd::ChangeSaleModeData(bool on) {
    SetActiveObject(BtnNameExploreAgain, !on, CanvasName);
    SetActiveObject(BtnNameExploreEnd, !on, CanvasName);
    SetActiveObject(BtnNameSaleOk, false, CanvasName);
    SetActiveObject(BtnNameRaidOk, false, CanvasName);
    // The first call sets the board directly, as an out animation would show a board that was
    // never open. Later calls make it active and play in or out; without an animator it is always
    // set directly.
    if (_saleInfo.isFirst || !_saleInfo.anim_Borad) {
        _saleInfo.isFirst = false;
        SetActiveObject(_saleInfo.obj_Borad, on);
    } else {
        SetActiveObject(_saleInfo.obj_Borad, true);
        _saleInfo.anim_Borad->Play(on ? AnimName_BoradIn : AnimName_BoradOut);
    }
    if (on) {
        ShowSaleTotal();
        SetCautionText(_textCaution_Sale, "");
        if (_isEpGauge) _epGauge->Hide();
    } else {
        // A banner at sea goes by while the voyage sails on: the set's reward stays in words where the finds are.
        SetCautionText(_sceneArgument->ExEvMgr->TreasureSetRewardText(), "", CautionSign::Good);
        // Leaving sale mode drops the picks, because their indices belong to the sale list.
        // Entering it again therefore starts with no picks and a total of 0.
        _saleInfo.SaleList.clear();
        if (_isEpGauge) _epGauge->Show();
    }
}

// Picks or unpicks a find and returns true only when it was added. False alone does not tell an
// unpick from a refusal; isFull does. Removal is tested before the limit, so with SaleMax picks a
// chosen find can still be taken out.
bool EpModalExploreEnd::ToggleSale(std::vector<ItemSaleInfo>& list, int index, int quantity, bool& isFull) {
    isFull = false;
    if (std::ranges::find(list, index, &ItemSaleInfo::itemIdx) != list.end()) {
        RemoveSaleList(list, index);
        return false;
    }
    if (static_cast<int>(list.size()) >= SaleMax) {
        isFull = true;
        return false;
    }
    // The order number is the size plus one: with two picks in the list the next one gets 3. This
    // holds only while the numbers run from 1 without gaps, which RemoveSaleList keeps up.
    list.push_back({index, static_cast<int>(list.size()) + 1, quantity});
    return true;
}

void EpModalExploreEnd::RemoveSaleList(std::vector<ItemSaleInfo>& list, int index) {
    const auto chosen = std::ranges::find(list, index, &ItemSaleInfo::itemIdx);
    if (chosen == list.end()) return;
    const int removedNo = chosen->saleNo;
    list.erase(chosen);
    // Closes the gap in the numbers: after removing number 2 from 1, 2, 3, 4, the old 3 and 4
    // become 2 and 3.
    for (ItemSaleInfo& entry : list) {
        if (entry.saleNo > removedNo) --entry.saleNo;
    }
}

bool EpModalExploreEnd::SetSaleItem(int no) {
    const auto& list = _sceneArgument->ExEvMgr->GetItemManager()->GetItemList();
    // Both lists are checked because CreateItemList empties and refills the icons separately from
    // the finds, so their sizes can differ for a while.
    if (no < 0 || no >= static_cast<int>(list.size()) || no >= static_cast<int>(_itemIconList.size())) return false;
    SetPushEnable(false);
    bool isFull = false;
    // The whole quantity of the find goes into the sale; a part of it cannot be chosen here. When
    // the list is full nothing changes, so only the warning is shown and the marks are not
    // redrawn.
    const bool selected = ToggleSale(_saleInfo.SaleList, no, list[no]->quantity, isFull);
    if (isFull) {
        SetCautionText(_textCaution_Full, "", CautionSign::Warning);
    } else {
        _itemIconList[no].select = selected;
        SetCautionText(_textCaution_Sale, "");
        ShowSaleMarks();
    }
    SetPushEnable(true);
    return selected;
}

// Every mark with its order, so that a removal renumbers the rest.
void EpModalExploreEnd::ShowSaleMarks() {
    for (int i = 0; i < static_cast<int>(_itemIconList.size()); ++i) {
        const Handle<SceneObject>& icon = _itemIconList[i].iconObj;
        if (!icon) continue;
        const auto entry = std::ranges::find(_saleInfo.SaleList, i, &ItemSaleInfo::itemIdx);
        const bool isOn = entry != _saleInfo.SaleList.end();
        SetActiveObject(PartsIconSaleMark, isOn, icon);
        // The mark's own count stands in for the found count while it shows, so "x2" is not read twice.
        const auto& finds = _sceneArgument->ExEvMgr->GetItemManager()->GetItemList();
        SetActiveObject(PartsIconGetNum, !isOn && i < CountOf(finds) && finds[i]->quantity > 1, icon);
        if (!isOn) continue;
        SetTextMesh(PartsIconSaleOrder, entry->saleNo, icon);
        SetTextMesh(PartsIconSaleNumr, "x" + std::to_string(entry->saleCount), icon);
    }
    SetActiveObject(BtnNameSaleOk, !_saleInfo.SaleList.empty(), CanvasName);
    ShowSaleTotal();
}

// The sign's coins are what the picked finds fetch, as the sale's question will add them up: a coin plate with no
// figure on it read as a price left blank.
void EpModalExploreEnd::ShowSaleTotal() {
    const auto& list = _sceneArgument->ExEvMgr->GetItemManager()->GetItemList();
    int total = 0;
    for (const ItemSaleInfo& sale : _saleInfo.SaleList) {
        // A pick whose index no longer fits the list is left out of the total, as are finds that
        // are not of the Farm type. The rest add price times count: 3 pieces at 10 and 1 at 25
        // make 55.
        if (sale.itemIdx < 0 || sale.itemIdx >= CountOf(list)) continue;
        const auto& find = *list.at(sale.itemIdx);
        if (find.type != DataType::Farm) continue;
        total += Parts::UI::ModalSaleCheck::UnitPrice({}, Utility::GetItemData(find.value)) * sale.saleCount;
    }
    SetTextMesh(TextNameSaleTotal, Utility::GetNumString(total, std::numeric_limits<int>::max(), true), PartsSaleBorad);
}

void EpModalExploreEnd::BtnFuncSaleGo() {
    if (!CheckPushEnable()) return;
    // With nothing picked there is no question to ask, and the guard has to be opened again for
    // the player to go on.
    if (_saleInfo.SaleList.empty()) return SetPushEnable(true);
    GameManager::PlaySE_OK();
    const auto& list = _sceneArgument->ExEvMgr->GetItemManager()->GetItemList();
    std::vector<Ref<IItemDataData>> entries;
    for (const ItemSaleInfo& sale : _saleInfo.SaleList)
        entries.push_back(Make<TresureInfoData>(*list.at(sale.itemIdx)));
    // The coins are paid when the voyage ends, so the question says so beside the money it will come to.
    Parts::UI::ModalSaleCheck::Create(entries, ThumbMgr(), Bind(this, &EpModalExploreEnd::_OnSaleAnswer),
                                      MessageModalOrder, {}, 0,
                                      Manager().GetGameText(TextLabel::EPTEXT_ITEMGET_SALE_CHECK));
}

void EpModalExploreEnd::_OnSaleAnswer(bool yes) {
    // A no opens the buttons and keeps the picks. After a yes the guard is left to SaleTresure,
    // which opens it on success as well as on failure.
    if (!yes) return SetPushEnable(true);
    StartRoutine(this, SaleTresure());
}

Routine EpModalExploreEnd::SaleTresure() {
    const auto& list = _sceneArgument->ExEvMgr->GetItemManager()->GetItemList();
    // The finds themselves are collected before the wait, not their indices, so the request does
    // not depend on the list keeping its order.
    std::vector<Ref<ExploreTreasureItem>> sold;
    for (const ItemSaleInfo& sale : _saleInfo.SaleList) sold.push_back(list.at(sale.itemIdx));
    const Ref<Parts::ActionExplore> action = _sceneArgument->ExEvMgr->GetActionExplore();
    action->SellItem(sold);
    co_await action->ASyncExecute();
    // On failure the picks and marks stay as they were, so the player can try the same sale again.
    if (!action->Result->IsOk()) {
        ModalCommon::Create(action->Result->Message, {}, false, UISortOrder::MessageOnModal);
        SetPushEnable(true);
        co_return;
    }
    // The picks must go before the rebuild: their indices point into the old list and would mark
    // other finds in the new one. The total is then written again and comes to 0.
    _saleInfo.SaleList.clear();
    ShowSaleTotal();
    co_await CreateItemList();
    SetActiveObject(BtnNameSaleOk, false, CanvasName);
    // The sold finds only leave the list; the line says where their coins went.
    SetCautionText(Manager().GetGameText(TextLabel::EPTEXT_ITEMGET_MSG_SOLD), "", CautionSign::Good);
    SetPushEnable(true);
}

void EpModalExploreEnd::BtnFuncRaidOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    SetTextMesh(TextNameTitle, Manager().GetGameText(TextLabel::EPTEXT_ITEMGET_TTL), CanvasName);
    if (_saleInfo.SaleMode) SetSaleMode_UpdateDlg(false);
    SetPushEnable(true);
}

// Closes the list without ending the voyage: the return to the farm is called only in
// GetItemModalEnd.
void EpModalExploreEnd::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_ThisModal(false);
}

void EpModalExploreEnd::BtnFuncEnd() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // When there is a notice to show, the leaving step is handed over and runs as the notice
    // closes; when there is none, it runs right here. It must not run in both places.
    if (!TellTreasureSetPosted(Bind(this, &EpModalExploreEnd::GetItemModalEnd))) GetItemModalEnd();
}

// Returns true when a notice was opened, which means that the caller must stop and leave the next
// step to the callback. False means nothing was shown and the caller goes on itself.
bool EpModalExploreEnd::TellTreasureSetPosted(const Callback<>& then) {
    // The set's reward was posted while the voyage went on: the player goes on knowing where it is.
    const auto manager = _sceneArgument->ExEvMgr;
    const std::string posted = manager ? manager->TreasureSetPostedText() : std::string();
    if (posted.empty()) return false;
    manager->SetTreasureSetPostedTold();
    SetPushEnable(false);
    // The lambda copies the callback, since the reference belongs to the caller and may be gone by
    // the time the dialog closes.
    ModalCommon::Create(posted, {}, false, UISortOrder::MessageOnModal,
                        Bind(this, [then](const Ref<Scenes::SceneArgument>&) { then(); }));
    return true;
}

void EpModalExploreEnd::GetItemModalEnd() {
    const Handle<ExploreEventManager> manager = _sceneArgument->ExEvMgr;
    // An error dialog's end also comes when the explore scene goes with it: nothing is left to leave.
    if (!manager) return;
    if (_sceneArgument->IsItemEscapeInBattle) {
        // When an item was used to escape from a battle, that battle's data is cleared before the
        // return to the farm is called.
        if (const auto battle = manager->GetUserBattle()) battle->Clear();
    }
    manager->CallExploreReturnFarm(_isTryRestart);
    EndFunc_ThisModal(false);
}

void EpModalExploreEnd::EndFunc_ThisModal(bool isRestart) {
    // The handle is copied because the argument belongs to this scene, while CloseModal is still
    // called after the scene has been deleted.
    const Handle<ExploreEventManager> manager = _sceneArgument->ExEvMgr;
    if (_sceneArgument->BgmNo > 0) manager->EndExploreBGMStop(_sceneArgument->BgmNo, isRestart ? 0.5f : 1.5f);
    GameManager::SceneDelete(SceneName);
    manager->CloseModal();
    IsDisplay = false;
}

// Starts a chain of checks: the posted notice, BP, the party, then the restart. Each step either
// calls the next one or opens a dialog whose answer does, and refusing a question opens the
// buttons again.
void EpModalExploreEnd::BtnFuncAgain() {
    if (!CheckPushEnable()) return;
    if (!TellTreasureSetPosted(Bind(this, &EpModalExploreEnd::CheckRestartBp))) CheckRestartBp();
}

void EpModalExploreEnd::CheckRestartBp() {
    // As at the departure: a raid is fought with BP alone, and without the cheapest attack's worth the trip would
    // spend its EP for nothing.
    if (_sceneArgument->ExEvMgr->IsRaid() &&
        GameManager::UserData->Profile->BpCur() < ExploreEventManager::useBpTbl.front()) {
        ModalCommonYesNo::Create(Localize("BPがありません\nレイドボスへの攻撃にはBPが必要です\nこのまま出発しますか？"),
                                 ButtonData::Type::Green, Localize("出発する"),
                                 Bind(this, &EpModalExploreEnd::CheckRestartParty), ButtonData::Type::Red,
                                 Localize("やめる"), Bind(this, [this] { SetPushEnable(true); }), false,
                                 UISortOrder::MessageOnModal);
        return;
    }
    CheckRestartParty();
}

void EpModalExploreEnd::CheckRestartParty() {
    // After a failed start the party check is passed over, since RestartExplore has already run
    // and only the start request is left to repeat.
    if (!_isTryRestart) {
        using State = ExploreEventManager::RestartState;
        const State state = _sceneArgument->ExEvMgr->CheckRestatPartyState();
        const auto again = Bind(this, [this] { SetPushEnable(true); });
        // Both of these states only ask, and a yes still restarts. NoMember below offers no way
        // on, and any other state restarts without a question.
        if (state == State::Limit || state == State::PartyChange) {
            const int message =
                state == State::Limit ? TextLabel::ISTEXT_RESTART_LIMIT : TextLabel::ISTEXT_RESTART_PARTYCHANGE;
            ModalCommonYesNo::Create(
                GetGameText(message, Scd), ButtonData::Type::Green, GetGameText(TextLabel::ISTEXT_RESTART_YES, Scd),
                Bind(this, &EpModalExploreEnd::CallRestartExplore), ButtonData::Type::Red,
                GetGameText(TextLabel::ISTEXT_RESTART_NO, Scd), again, false, UISortOrder::MessageOnModal);
            return;
        }
        if (state == State::NoMember) {
            ModalCommon::Create(GetGameText(TextLabel::ISTEXT_RESTART_NOMENBER, Scd), again, false,
                                UISortOrder::MessageOnModal);
            return;
        }
    }
    CallRestartExplore();
}

void EpModalExploreEnd::CallRestartExplore() {
    GameManager::PlaySE_OK();
    // Once _isTryRestart is set, the clearing part of RestartExplore is finished and must not run
    // twice, so only the start request is sent again.
    StartRoutine(this, _isTryRestart ? StartExplore_ReCall() : RestartExplore());
}

// Clears the old voyage first and then starts the new one, as two requests. If the first fails,
// the manager handles the error and none of the manager's state is reset for a restart.
Routine EpModalExploreEnd::RestartExplore() {
    const Handle<ExploreEventManager> manager = _sceneArgument->ExEvMgr;
    manager->SetActionExploreClear();
    const auto operation = manager->GetActionExplore()->ASyncExecute();
    co_await operation;
    if (!manager->GetActionExplore()->Result->IsOk()) {
        manager->CheckActionExploreErr(operation, false, "", {});
        co_return;
    }
    co_await manager->ExploreMgr()->Initialize();
    manager->RestartItems_Init();
    manager->ExploreReStart_BforeRestart();
    // The action is initialized between the two requests, so that StartExplore_ReCall does not
    // begin with what the first one left in it.
    manager->GetActionExplore()->Initialize();
    co_await StartExplore_ReCall();
}

Routine EpModalExploreEnd::StartExplore_ReCall() {
    const Handle<ExploreEventManager> manager = _sceneArgument->ExEvMgr;
    const Ref<Parts::ActionExplore> action = manager->GetActionExplore();
    action->StartExplore(manager->BtlInfo()->CheckPointId, manager->BtlInfo()->DeckNo, 0);
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) {
        manager->ExploreReStartOk();
        EndFunc_ThisModal(true);
        co_return;
    }
    // Set for every failed start, whatever the reason. From here on a new try sends only the start
    // request, and GetItemModalEnd passes the flag on when the player goes home instead.
    _isTryRestart = true;
    // Too little EP is the one failure the player can put right here, so it offers recovery. Any
    // other result shows its message and leaves through ErrFunc_EndExplore.
    if (action->Result->ResultCode == MirrelActionResultCode::NgEpShortage) {
        std::string message = GetGameText(TextLabel::ISTEXT_EP_RESTART_ERR, Scd);
        if (message.empty()) message = GetGameText(TextLabel::ISTEXT_EP_ERR, Scd);
        ModalCommonYesNo::Create(message, ButtonData::Type::Green, GetGameText(TextLabel::ISTEXT_EP_ERR_BTN_YES, Scd),
                                 Bind(this, &EpModalExploreEnd::CallRecoverModal), ButtonData::Type::Red,
                                 GetGameText(TextLabel::ISTEXT_EP_ERR_BTN_NO, Scd),
                                 Bind(this, [this] { SetPushEnable(true); }), false, UISortOrder::MessageOnModal);
        co_return;
    }
    ModalCommon::Create(action->Result->Message, {}, false, UISortOrder::MessageOnModal,
                        Bind(this, &EpModalExploreEnd::ErrFunc_EndExplore));
}

// Closing the recovery dialog does not restart by itself: it only opens the buttons, and the
// player has to choose again once more. If the dialog did not open, its callback cannot be counted
// on, so the guard is opened here.
void EpModalExploreEnd::CallRecoverModal() {
    const bool opened = Parts::UI::ModalItemRecovery::Create(
        UserFarmItemRecovery::Type::EP, ThumbMgr(), nullptr, GetNextSortOrder(),
        Bind(this, [this](const Ref<Scenes::SceneArgument>&) { SetPushEnable(true); }));
    if (!opened) SetPushEnable(true);
}

}  // namespace MrlApp::Scenes::Explore
