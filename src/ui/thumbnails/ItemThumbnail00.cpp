/*
 * Fills the full item card for the warehouse, market, crafting, exploration and companion lists.
 * Most setters store the item key, show a blank and stop when there is no data, and otherwise fill
 * in the name, picture and counts. Presses arrive either through the card's own gestures or
 * through a click layer, depending on the constructor, and SetItemKey keeps both supplied with the
 * current key. A setter touches just the parts its list uses, so the others keep their state when
 * a card is reused.
 */
#include "ui/thumbnails/ItemThumbnail00.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/StoreBuyData.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/master/MarketBuy.h"
#include "data/rules/Utility.h"
#include "data/user/UserCraft.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "platform/anim/Animator.h"
#include "platform/input/Gestures.h"
#include "platform/ui/Graphic.h"
#include "texts/Common.h"
#include "ui/lists/SlotData.h"

namespace MrlApp::Parts {

// A null master and a missing resource both give an empty name.
std::string ItemThumbnail00::_ThumbnailOf(const Ref<FarmItem>& master, Season season) {
    const auto resource = master ? Utility::GetItemResourceData(master, season) : nullptr;
    return resource ? resource->thumbnail : "";
}

int ItemThumbnail00::_StoredCount(int farmItemId) {
    return GameManager::UserData->Farm->GetWarehouseItemHaveNum(farmItemId);
}

Routine ItemThumbnail00::LoadPrefab(Callback<void(Ref<Template>)> action) {
    return ItemThumbnailCom::LoadPrefab(ToInt(ThumnailType::com), std::move(action));
}

ItemThumbnail00::ItemThumbnail00(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, KeyAction actionTap,
                                 KeyAction actionPress, KeyAction actionTagPress)
    : ItemThumbnailCard(go, std::move(thumbMgr)) {
    ItemKey = 0;
    InitTouch(go->Require("ItemBg"), std::move(actionTap), std::move(actionPress), std::move(actionTagPress));
}

// InitTouch is not called here, so the base's own actions stay empty and presses reach the click
// layer alone. A negative `clickLayerNo` stands for the layer that is current now. It is read
// through the member `_clickEvents`, which is declared earlier and so already set, because the
// parameter has been moved from.
ItemThumbnail00::ItemThumbnail00(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr,
                                 Ref<ClickEvents> clickEvents, int clickLayerNo,
                                 const ClickEvents::PressRoutine& tapCoroutine,
                                 const ClickEvents::PressRoutine& pressCoroutine, const std::any& coroutineArg,
                                 const ClickEvents::PressRoutine& pressTagCoroutine)
    : ItemThumbnailCard(go, std::move(thumbMgr)),
      _clickEvents(std::move(clickEvents)),
      _clickLayerNo(clickLayerNo < 0 ? _clickEvents->CurrentLayer() : clickLayerNo) {
    ItemKey = 0;
    const auto add = [&](const Handle<Component>& target, const ClickEvents::PressRoutine& routine) {
        // The target is kept as well, since SetItemKey later has to replace the argument of each
        // one.
        _clickEvents->AddClick(_clickLayerNo, _clickTargets.emplace_back(target), routine, {}, coroutineArg);
    };
    add(go->Require<LongPressGesture>("ItemBg"), pressCoroutine);
    add(go->Require<TapGesture>("ItemBg"), tapCoroutine);
    if (pressTagCoroutine.start) {
        // The count's bar is of the same green tag: a tap on its number opens the count too, where it reached
        // the card beneath and un-picked the pile.
        for (const char* part : {"plate", "count_bar"}) {
            go->Require<Graphic>(part)->raycastTarget = true;
            add(go->Require(part)->GetOrAddComponent<TapGesture>(), pressTagCoroutine);
            add(go->Require(part)->GetOrAddComponent<LongPressGesture>(), pressTagCoroutine);
        }
    }
}

// The gesture handlers of the base land here. An active card plays the sound even when `action` is
// empty; a dimmed one stays silent, as the base drops its press.
void ItemThumbnail00::OnPressed(const KeyAction& action) {
    if (IsActive()) GameManager::PlaySE_OK();
    ItemThumbnailCard::OnPressed(action);
}

void ItemThumbnail00::SetItemKey(int key) {
    ItemKey = key;
    // Without a click layer the stored ItemKey is enough, because the card's own handlers read it
    // at press time.
    if (const auto layer = _clickEvents ? _clickEvents->GetClickEvent(_clickLayerNo) : nullptr) {
        for (const Handle<Component>& target : _clickTargets) layer->SetCoroutineArgument(target, key);
    }
}

void ItemThumbnail00::SetWarehouseData(const Ref<Scenes::Warehouse::SlotData>& data) {
    data ? _SetWarehouseData(data->GetFirstItem(), data->GetQuantitiy(), data->GetKey())
         : _SetWarehouseData(nullptr, 0, 0);
}

void ItemThumbnail00::_SetWarehouseData(const Ref<UserFarmItem>& data, int quantitiy, int itemKey) {
    // Set before the null test, so that an emptied card does not keep the key of its former item.
    SetItemKey(itemKey);
    if (!data) return SetNullData();
    _UpdateBg(data->MItem);
    _ShowStored(data, quantitiy);
}

void ItemThumbnail00::SetStoreData(const Ref<Scenes::Store::StoreBuyData>& data, bool isDeny) {
    SetItemKey(data ? data->GetKey() : 0);
    const Ref<FarmItem> master = data ? Utility::GetItemData(data->GetId()) : nullptr;
    if (!master) return SetNullData();

    const UserMarketItem& offer = *data->Data;
    const auto& offers = GameManager::MasterData->Markets;
    // The offer's key, stored in ItemKey just above, also finds its entry in the market master.
    const Ref<MarketBuy> entry = offers ? offers->GetItem(ItemKey) : nullptr;
    Fill(master->Info.CommonName());
    _UpdateBg(master);
    // A picture given for the offer wins over the item's own.
    _UpdateThumbnail(entry && !entry->thumbnail.empty() ? entry->thumbnail : _ThumbnailOf(master));
    SetIconNew(offer.isNew);
    SetPrice(true, isDeny, offer.price);
    if (offer.IsLimited()) SetLimitNum(offer.StockLeft());
    SetHaveNum(_StoredCount(offer.farmItemId));
    // Named for where it counts: a companion resting in the deposit, or one on the farm, is not in it.
    SetText("TX_Have", Localize("倉庫"));
    ShowQuantity(TextLabel::COMMON_FMT_NUM, offer.quantity);
}

// Unlike SetWarehouseData, this touches neither ItemKey nor the ground.
void ItemThumbnail00::SetDeleteData(const Ref<UserFarmItem>& data, int quantitiy) {
    if (data) return _ShowStored(data, quantitiy);
    ShowEmpty();
    // ShowEmpty switches off just the picture and the name, so the icons of the former item are
    // hidden here.
    SetIconPresent(false);
    SetIconLimit(false);
}

// Callers must have ruled out null. The ground is left to them too.
void ItemThumbnail00::_ShowStored(const Ref<UserFarmItem>& data, int quantitiy) {
    Fill(data->Name());
    // The season comes from the owned item, not from the player's profile as in ShowItemPicture.
    _UpdateThumbnail(_ThumbnailOf(data->MItem, Utility::GetItemSeason(data)));
    SetIconPresent(data->IsPresent());
    SetIconLimit(data->expireTime > 0);
    // Has to precede SetNumInfoNum, which writes with the format stored here. It also hides the
    // count, which the next call shows again.
    _SetNumInfoFormat(TextLabel::COMMON_THUMBNAIL_INFO_WAREHOUSE, TextLabel::COMMON_QUANTITIY_PIECE);
    SetNumInfoNum(quantitiy, true);
}

void ItemThumbnail00::SetProcessData(int key, const Ref<UserCraftItem>& data) {
    SetItemKey(key);
    if (!data) return ShowEmpty();
    const auto product = Utility::GetUtilityItemData(data->type, data->id);
    Fill(product->Name);
    _UpdateThumbnail(product->Thumbnail);
    ShowTimesLeft(*data);
    // The price line shows how many are in the warehouse.
    SetText("TX_PriceNum", std::to_string(_StoredCount(data->id)));
    Show("Price/DennyIcon", false);
    Show("Price/Process_WarehouseIcon", true);
    // Shown directly, because SetPrice would hide the line at 0, and a stored count of 0 is worth
    // showing.
    Show("Price", true);
    ShowQuantity(TextLabel::COMMON_FMT_NUM, data->quantity);
    SetIconNew(data->isNew);
}

void ItemThumbnail00::CloseProcessData() {
    SetItemKey(0);
    ShowEmpty();
    // Drops the tap, long press, plate and dimmed tap actions, so the card's own gestures no
    // longer report anything.
    ClearActions();
    SetText("TX_ItemName", {});
    for (const char* name : {"NumInfo", "Price", "TXM_ItemNum"}) Show(name, false);
}

// The common start of the exploration and companion cards. The result tells the caller whether it
// may go on to read `data`.
bool ItemThumbnail00::_ShowPlain(int key, const Ref<UserFarmItem>& data) {
    SetItemKey(key);
    if (!data) {
        ShowEmpty();
        return false;
    }
    Fill(data->Name());
    _UpdateThumbnail(_ThumbnailOf(data->MItem));
    Show("NumInfo", false);
    return true;
}

void ItemThumbnail00::SetExploreItemData(int key, const Ref<UserFarmItem>& data) {
    if (!_ShowPlain(key, data)) return;
    Show("ProcessStore_PossessionInfo", false);
    ShowQuantity(TextLabel::COMMON_FMT_NUM2, data->quantity);
}

void ItemThumbnail00::SetOtomoItemData(int key, const Ref<UserFarmItem>& data, int info) {
    if (!_ShowPlain(key, data)) return;
    ShowCompanion(data);
    // The stat line and the gauge take each other's place: with `info` 2 the attack is written and
    // the method ends here, while 0 goes on to gauge and location.
    if (info != 0) return _SetOtomoBottomInfo(DescribeStat(*data->UserOtomo(), info));
    ShowHpGauge(*data->UserOtomo());
    ShowLocation(data);
}

// At a price of 0 or less the base hides the whole line, whichever icon is chosen here.
void ItemThumbnail00::SetPrice(bool isOn, bool isDeny, int price) {
    SetPrice(isOn, price);
    Show("Price/DennyIcon", isDeny);
    Show("Price/Shop_RavedaravoIcon", !isDeny);
}

void ItemThumbnail00::SetSelectFrame(bool isOn, int index, int quantitiy) {
    ItemThumbnailCard::SetSelectFrame(isOn, index, quantitiy);
    // Comes after the base call, which is what switches the tag on.
    if (isOn) _goTag->GetComponent<Animator>()->Play("tag_set");
}

}  // namespace MrlApp::Parts
