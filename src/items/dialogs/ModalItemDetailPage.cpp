/*
 * Fills the dialog for the entry on show: name, text, picture, count, icons, time limit and the
 * state of the buttons. _UpdatePage sets the paging arrows and goes on to _UpdateContents, which
 * sends farm items through _UpdatePageFarm and other entries through _UpdatePageOther; both paths
 * end in _UpdatePageButton. The same scene objects serve one entry after another, so a part shown
 * for one has to be hidden again for the next. _isEveryUpdate is shared by these steps and depends
 * on the order in which they run.
 */
#include "common/Localize.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/ItemFunction.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "items/dialogs/ItemDetailRules.h"
#include "items/dialogs/ItemDetailText.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Parts::UI {

using Master::FarmItemType;

// Paging does not wrap round. With three entries, index 0 shows the right arrow, 1 shows both and
// 2 the left one; a single entry shows neither.
void ModalItemDetail::_UpdatePage() {
    _Show("BTN_Guide_L", _index > 0);
    _Show("BTN_Guide_R", _index < CountOf(_sceneArg->DataList) - 1);
    _UpdateContents();
}

void ModalItemDetail::_UpdateContents() {
    // Cleared before the page is filled. _UpdatePageOther leaves the flag alone, so without this
    // an entry with no countdown would inherit it from the farm item shown before.
    _isEveryUpdate = false;
    const bool isFarmItem = _Entry()->GetDataType() == DataType::Farm;
    // Filled for farm items alone, so for other entries they are hidden to keep the last farm
    // item's icons and limit off the page. _ShowLimit decides on Erase_limit once more.
    for (const auto* part : {"icons", "spec_buttons", "Erase_limit"}) _Show(part, isFarmItem);
    _Show("new_mark", false);
    if (!isFarmItem) {
        _UpdatePageOther();
        _UpdatePageButton(nullptr, nullptr);
        return;
    }
    const auto owned = _Entry()->GetUserFarmItem();
    // An owned item brings its master data along; the lookup by id serves entries that have no
    // owned item behind them.
    const auto master = owned ? owned->MItem : Utility::GetItemData(_Entry()->GetId());
    _UpdatePageFarm(master, owned);
    _UpdatePageButton(master, owned);
}

void ModalItemDetail::_UpdatePageFarm(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned) {
    Require<Text>("TX_itemName")->SetPlainText(owned ? owned->Name() : master->Info.CommonName());

    ItemDetailText description(_sceneArg->DispType, _Entry(), master, owned);
    Require<Text>("TX_text")->SetText(description.Build());
    // Assigned rather than added to, so it must stay ahead of _ShowLimit, which can only raise the
    // flag. The other way round, a running time limit would lose its updates whenever the
    // description has no countdown.
    _isEveryUpdate = description.HasCountdown();

    // The season is taken from an owned item. Without one the lookup is made with Season::Unknown.
    const auto resource = Utility::GetItemResourceData(master, owned ? Utility::GetItemSeason(owned) : Season::Unknown);
    _thumbMgr->LoadImage(Require<RawImage>("RIMG_item"), resource ? resource->thumbnail : "");

    _ShowPossession(_sceneArg->DispType != DispType::ItemFunction);
    _ShowIcons(master, owned);
    _ShowSpecButtons(master, owned);
    _ShowLimit(ItemDetailRules::TimeLimit(master, owned));
}

void ModalItemDetail::_UpdatePageOther() {
    const auto& entry = _Entry();
    const auto item = Utility::GetUtilityItemData(entry->GetDataType(), entry->GetId(), entry->GetQuantitiy(), true);
    Require<Text>("TX_itemName")->SetPlainText(item->Name);
    Require<Text>("TX_text")->SetText(item->Desc);
    _thumbMgr->LoadImage(Require<RawImage>("RIMG_item"), item->Thumbnail);
    // The count shows only if IsAddNum is off and the entry is no costume; either one is enough to
    // hide it.
    _ShowPossession(!item->IsAddNum && entry->GetDataType() != DataType::Costume);
}

void ModalItemDetail::_UpdatePageButton(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned) {
    const DispType display = _sceneArg->DispType;
    // Exactly one of these two shows: putting out for an item that is not placed, taking in for
    // one that is.
    _Show("BTN_puton", !IsPlaced(display));
    _Show("BTN_strage", IsPlaced(display));
    // A voyage only ever uses an item: the warehouse's own actions would stand there greyed.
    for (const char* name : {"BTN_delete", "BTN_sale", "BTN_mix", "BTN_move"})
        _Show(name, display != DispType::Explore);

    // Being shown and being allowed are separate matters: a button can be on show and still be
    // grey. With no master the rules are not asked and a default Actions decides.
    const auto allowed =
        master ? ItemDetailRules{_isMyFarm, _isSubFarm}.Allowed(display, master, owned) : ItemDetailRules::Actions{};
    Require<Button>("BTN_puton")->SetInteractable(allowed.put);
    Require<Button>("BTN_strage")->SetInteractable(allowed.receive);
    Require<Button>("BTN_use")->SetInteractable(allowed.use);
    Require<Button>("BTN_move")->SetInteractable(allowed.move);
    Require<Button>("BTN_delete")->SetInteractable(allowed.discard);
    Require<Button>("BTN_sale")->SetInteractable(allowed.sell);
    Require<Button>("BTN_mix")->SetInteractable(allowed.attach);
}

void ModalItemDetail::_ShowPossession(bool isShown) {
    _Show("possession", isShown);
    // On a voyage this is the first entry's quantity; otherwise the warehouse is asked by the id
    // of the entry on show. The text is written even while the part is hidden.
    const int count = _sceneArg->IsExplore ? _sceneArg->DataList.front()->GetQuantitiy()
                                           : GameManager::UserData->Farm->GetWarehouseItemHaveNum(_Entry()->GetId());
    Require<Text>("TX_haveNum")->SetText(std::to_string(count));
    // Named as the warehouse list names it, on a voyage too: what she carries there is the warehouse's, less what
    // the voyage has used.
    // In the Chick House "Stored" read as its own stock, which this count is not.
    Require<Text>("TX_have")->SetText(_sceneArg->DispType == DispType::PiyoHouse
                                          ? Localize("倉庫に")
                                          : Utility::GetCommonText(TextLabel::COMMON_THUMBNAIL_INFO_WAREHOUSE));
}

// Most icons tell what holds for the kind of item and come from the master data. The present icon
// differs: an owned item answers for itself, and the master's `give` attribute counts only when
// there is none.
void ModalItemDetail::_ShowIcons(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned) {
    const auto& attribute = master->Attribute;
    const auto accessory = Utility::GetAccessoryData(master);
    _Show("IMG_icn_warehouse_on", attribute.isStoreHouse);
    _Show("IMG_icn_piyolhouse_on", attribute.exterior == FarmItemType::AttrStorehouseExterior);
    _Show("IMG_icn_trainStation_on", attribute.exterior == FarmItemType::AttrStorehouseOtomo);
    _Show("IMG_icn_noCount_on", attribute.isExclusion);
    // `accessory` can be null, so it is tested before its limit is read. A limit of 0 counts as
    // none and shows no icon.
    _Show("IMG_icn_noOverlap_on", accessory && accessory->overlapLimit > 0);
    _Show("IMG_icn_raidEvent_on", Utility::IsBpItem(master));
    _Show("IMG_icn_sale_on", master->Market.IsNowSell());
    _Show("IMG_icn_present_on", owned ? owned->IsPresent() : attribute.give != FarmItemType::AttrGiveNo);
}

void ModalItemDetail::_ShowSpecButtons(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned) {
    constexpr std::uint8_t EquipTypeExterior = 2;
    const DispType display = _sceneArg->DispType;
    // Both detail buttons need an owned item that is not marked isOther, seen on the farm or in
    // the warehouse. Opened as Common or Explore, the dialog shows neither.
    const bool hasDetail = (IsPlaced(display) || display == DispType::Warehouse) && owned && !owned->isOther;
    const auto accessory = Utility::GetAccessoryData(master);
    _Show("BTN_otomo_spec", hasDetail && owned->IsOtomo());
    _Show("BTN_accesary_spec", hasDetail && accessory && accessory->equipType != EquipTypeExterior);
}

// `limit` is a Unix time, and 0 or less means that there is none. The early return then leaves the
// old texts in place, which is harmless as their parent is hidden.
void ModalItemDetail::_ShowLimit(std::int64_t limit) {
    _Show("Erase_limit", limit > 0);
    if (limit <= 0) return;
    Require<Text>("TX_limit")
        ->SetText(Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_UNTIL), "#time#",
                                   Utility::UnixTimeToDateAndTime(limit)));
    Require<Text>("TX_time")->SetText(ItemDetailText::TimeLeft(limit));
    // A limit already past stays on show but needs no further updates. The flag is only raised
    // here, never lowered, to keep a countdown found in the description.
    if (limit > Utility::NowUT()) _isEveryUpdate = true;
}

}  // namespace MrlApp::Parts::UI
