/*
 * Lists the master data's items, apart from companions, on the shared modal list and opens the
 * common dialogs from buttons. OnStart first fills _items, then sets up the thumbnails, sorting
 * and paging, whose overrides read that list by index. Presses on items toggle a numbered
 * selection, and dialog answers add words to a note line.
 */
#include "debug/ShelfGallery.h"

#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonWarn.h"
#include "core/dialogs/ModalCommonWarn2.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/ModalCommonYesNoMedium.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "ui/thumbnails/ItemBase.h"
#include "ui/thumbnails/ItemThumbnail00.h"

namespace MrlApp::Tests {

using namespace UI;

REGISTER_COMPONENT(ShelfGallery);

Routine ShelfGallery::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, "CV_shelf", 0);
    for (const Ref<FarmItem>& master : GameManager::MasterData->FarmItems->Items) {
        // Empty rows, ids of zero or less and companions are left out.
        if (!master || master->farmItemId <= 0 || master->IsOtomo()) continue;
        // These are made up from the master record alone and are not the player's own stock. The
        // list parts work on user items, so each master needs one.
        const auto item = Make<UserFarmItem>();
        item->assetId = item->farmItemId = master->farmItemId;
        item->MItem = master;
        _items.push_back(Make<ItemBase>(item));
    }

    initComBuf(ToInt(ItemThumbnailCom::ThumnailType::com));
    co_await LoadDropDownText("post");
    InitPagerBtn();
    co_await _SetupScrollView(Bind(this, &ShelfGallery::_ScrollPageUpdate), MrlScrollRectPage::UseType::Modal);
    SetDropDownFunc();
    _BindDialogs();
    SetPushButon("BTN_empty", Bind(this, [this] {
                     // Emptied before the refresh, because GetListCount reads the size of _items.
                     _items.clear();
                     RemoveDisplayList();
                     UpdateScrollView();
                 }));
    SetPushButon("BTN_leave", Bind(this, [this] { _SceneDelete(false, 0); }));
}

void ShelfGallery::InitDDSortOption() { _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::Post); }

// Both arguments are ignored: the saved option decides. Keys 3, 1, 2 become 1, 2, 3 with an even
// option index and 3, 2, 1 with an odd one.
void ShelfGallery::SetSortTypeToList(int, bool) {
    std::ranges::sort(_items, {}, &IItemDataData::GetKey);
    if (_sortOpt->index % 2 == 1) std::ranges::reverse(_items);
    // The selection holds positions in the list, and after sorting those would point to other
    // items.
    _selected.clear();
}

void ShelfGallery::AddIconToPage(int index, int page, int itemNo) {
    AddItemThumnail(_items.at(index), index, page, itemNo);
}

Ref<ShelfGallery::DisplayItemData> ShelfGallery::SetListModalThumnail(const Handle<SceneObject>& itemObj,
                                                                      const Ref<IItemDataData>& itemData, int index) {
    const auto thumbnail = Make<ItemThumbnail00>(itemObj, ThumbMgr(), Bind(this, &ShelfGallery::_OnItem), nullptr);
    thumbnail->SetWarehouseData(itemData->GetUserFarmItem(), index + 1);
    // The index is the key that a press hands to _OnItem, while the number given to
    // SetWarehouseData above starts at 1.
    thumbnail->SetItemKey(index);
    thumbnail->SetPrice(true, true, itemData->GetUserFarmItem()->MItem->Market.addDeny);
    return Make<DisplayItemData>(itemData->GetKey(), thumbnail);
}

void ShelfGallery::_OnItem(int key) {
    // Erasing doubles as the test: nothing removed means the item was not selected and is now
    // added. With 4 and 7 selected, pressing 7 switches it off and leaves a count of 1; pressing 9
    // instead switches it on with a count of 3.
    const bool isOn = std::erase(_selected, key) == 0;
    if (isOn) _selected.push_back(key);
    DicItems.at(key)->Thumbnail->SetSelectFrame(isOn, CountOf(_selected), 1);
}

Callback<> ShelfGallery::_Note(std::string word) {
    // Words pile up in the order of events, so a "yes" followed by an "end" shows both. The word
    // is held by value, since the callback runs after this function has returned.
    return Bind(this, [this, word] { SetTextMesh("TX_notes", _notes += word + " "); });
}

void ShelfGallery::_BindDialogs() {
    const Callback<> yes = _Note("yes");
    const Callback<> no = _Note("no");
    // Drops the scene argument so that the same kind of note can serve dialogs that report their
    // end with one.
    const SceneArgument::Handler end = [note = _Note("end")](Ref<SceneArgument>) { note(); };
    // Taken once while binding, so the dialogs that use it get the same order at every press.
    const int order = GetNextSortOrder();

    // One press creates two dialogs in a row, the second without waiting for an answer to the
    // first. The handlers copy the callbacks, as these locals are gone by the time a button is
    // pressed.
    SetPushButon("BTN_stack", [=] {
        ModalCommonYesNoMedium::Create("The harvest is in.\nShall we take it to market?", yes, no);
        ModalCommonYesNo::Create("Sell 3 turnips for <color=#b8860b>120</color> coins?", ButtonData::Type::Yellow,
                                 "Sell", yes, ButtonData::Type::Red, "Keep", no, true, 0, end);
    });
    SetPushButon("BTN_notice", [=] { ModalCommon::Create("The warehouse is full.", yes); });
    SetPushButon("BTN_warn", [=] {
        ModalCommonWarn::Create("Throw the old fence away?", "This cannot be undone.", "", yes, no, true, order);
    });
    SetPushButon("BTN_warn2",
                 [=] { ModalCommonWarn2::Create("The hens are hungry.", "Refill the feed.", {}, order, end); });
    SetPushButon("BTN_message", [=] {
        // Two messages are requested in the same press, and each is given the end note.
        for (const char* text : {"Sold!", "Dropped"}) UICommonMessage::Create(text, end, UISortOrder::ItemDetail);
    });
}

}  // namespace MrlApp::Tests
