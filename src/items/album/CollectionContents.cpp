/*
 * Shows the album's collections as a paged tab of cards, and supplies the part tiles that the
 * detail dialog fills. CollectionContents loads the record in OnStart, _Filter cuts it down to the
 * current category, and UpdateItems lays one page of that list onto a small pool of reused cards.
 * Page scrolls and tab changes both end in UpdateItems, while a tap on a started card opens
 * ModalAlbumCollectionDetail on the same list. The pool must be filled before UpdateItems runs,
 * and _Filter must run before the page count is taken from its list.
 */
#include "items/album/CollectionContents.h"

#include <utility>

#include "api/LoadUnitActions.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/MarketBuy.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "items/album/ModalAlbumCollectionDetail.h"
#include "platform/base/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Album {

REGISTER_COMPONENT(CollectionItem);
REGISTER_COMPONENT(CollectionParts);
REGISTER_COMPONENT(CollectionContents);

namespace {

constexpr float ColumnWidth = 392, RowHeight = 219;

// Entries run down a column and then on to the next, so index 5 is column 2, row 1, with its
// centre at (980, 328.5). Three columns of 392 make 1176, the width of a page; the two must change
// together. The integer division has to come before the multiplication.
Vec2 CardPosition(int index) {
    return {(index / 2) * ColumnWidth + ColumnWidth / 2, (index % 2) * RowHeight + RowHeight / 2};
}

// Rounds up, so a part-filled page counts: 6 entries give 1 page, 7 give 2, and an empty list
// gives 0.
int PageCount(int entries) {
    return (entries + CollectionContents::PageInMaxNum - 1) / CollectionContents::PageInMaxNum;
}

bool HasNoQuantity(DataType type) { return type == DataType::Deny || type == DataType::Exp; }

}  // namespace

// ---- A card

void CollectionItem::Initialize(const Ref<ThumbnailManager>& thumbMgr,
                                Callback<void(Ref<BookCollectionItem>)> callback) {
    tManager = thumbMgr;
    ClickFunc = std::move(callback);
    // A repeated call renews the manager and the callback but adds no second click handler. The
    // handler reads ClickFunc at the tap, so the newest callback is the one that runs.
    if (std::exchange(_isBound, true)) return;
    if (const auto button = Owner()->GetComponent<Button>())
        button->onClick.Add(this, Bind(this, &CollectionItem::OnClick));
}

void CollectionItem::SetData(const Ref<BookCollectionItem>& item) {
    itemData = item;
    Require<Text>("TX_name")->SetPlainText(item->name);
    // Zero is tested before the comparison with all, so a 0 of 0 collection counts as not started,
    // not as complete. With 3 parts in all, 0 shows the question mark, 2 the plain card and 3 the
    // stamp.
    if (item->num == 0) return SetQuestion();
    item->num == item->all ? SetComplate() : SetCollection();
    const auto reward = Parts::Utility::GetUtilityItemData(item->reward->type, item->reward->value, 1, false);
    if (tManager) tManager->LoadImage(Require<RawImage>("RIMG_Item"), reward->Thumbnail, false);
    const auto quantity = Require<Text>("TXM_num");
    quantity->SetPlainText("x" + std::to_string(item->reward->quantity));
    // Runs after _SetParts, which has just turned the label on for every started card; the other
    // way round, a reward without a quantity would show "x" and a number.
    quantity->Owner()->SetActive(!HasNoQuantity(item->reward->type));
    Require<Text>("TX_num_collection")->SetPlainText(std::to_string(item->num) + "/" + std::to_string(item->all));
    // _SetParts has already hidden the badge, so a reused card does not carry it over from its
    // former entry.
    if (item->isNew) Require("IMG_New")->SetActive(true);
}

void CollectionItem::SetQuestion() { _SetParts(false, false); }
void CollectionItem::SetCollection() { _SetParts(true, false); }
void CollectionItem::SetComplate() { _SetParts(true, true); }

void CollectionItem::_SetParts(bool isStarted, bool isComplete) {
    // The enabled colour marks a collection in progress; both ends, not started and complete, take
    // the other one.
    Require<Image>("IMG_base")->color = isStarted && !isComplete ? EnableColor : DisableColor;
    for (const char* name :
         {"RIMG_Item", "IMG_roundSquare", "IMG_tx_syuusyuuritsu", "IMG_base_item", "TXM_num", "TX_num_collection"})
        Require(name)->SetActive(isStarted);
    Require("IMG_question")->SetActive(!isStarted);
    Require("IMG_stamp_comp")->SetActive(isComplete);
    Require("IMG_New")->SetActive(false);
    Require("TX_name")->SetActive(true);
}

void CollectionItem::OnClick() {
    // Cards not started stay silent, and so does a card that has not had its data yet.
    if (itemData && itemData->num != 0 && ClickFunc) ClickFunc(itemData);
}

// ---- A part of the detail

namespace {

// The market's offer that brings a part (the part itself, or the seeds that grow into it) at the lowest level.
Ref<Types::Master::MarketBuy> MarketOfferOf(int partId) {
    Ref<Types::Master::MarketBuy> found;
    for (const auto& offer : GameManager::MasterData->Markets->Items) {
        const auto item = Parts::Utility::GetItemData(offer->farmItemId);
        if (!item) continue;
        const bool brings = offer->farmItemId == partId || (item->Attribute.isSeed && item->Info.itemKind == partId);
        // The strict comparison keeps the first of several offers at the same level. A seed
        // matches through itemKind, so the offer returned may carry another id than partId.
        if (brings && (!found || offer->OpenCond.farmLevel < found->OpenCond.farmLevel)) found = offer;
    }
    return found;
}

}  // namespace

void CollectionParts::Initialize(const Ref<ThumbnailManager>& thumbMgr, int sortOrder) {
    tManager = thumbMgr;
    _sortOrder = sortOrder;
    Require("cv_item_icon/itemBg")
        ->GetOrAddComponent<Button>()
        ->onClick.Add(this, Bind(this, &CollectionParts::_OnTap));
}

// A part still missing that the market keeps back for a higher level says from which, where a new farm met
// strawberries here that no page of the market showed.
void CollectionParts::_OnTap() {
    if (_part && _part->num <= 0) StartRoutine(this, _SayLevel(_part->id));
}

Routine CollectionParts::_SayLevel(int partId) {
    constexpr auto Market = GameMasterData::LoadType::Market;
    // The market's table is the market screen's, loaded while it is open: borrowed here for the one look.
    const bool wasLoaded = GameManager::MasterData->IsLoaded(Market);
    // wasLoaded decides both ends of the loan: a table already present is neither loaded again
    // here nor removed below.
    if (!wasLoaded) {
        GameManager::MasterData->Load(Market);
        co_await Until([] { return GameManager::MasterData->IsLoaded(Market); });
    }
    const auto offer = MarketOfferOf(partId);
    if (!wasLoaded) GameManager::MasterData->Remove(Market);
    // Nothing is said when no offer brings the part or the farm has reached its level: an offer
    // from level 12 speaks at level 11 and is silent at 12.
    if (!offer || offer->OpenCond.farmLevel <= GameManager::UserData->Profile->level) co_return;
    GameManager::PlaySE(MrlSE::se0000);
    std::string words = Localize("#name#は、レベル#num#からマーケットで買えます。");
    // The name comes from the offer, so for a grown part the player may read the name of the seeds
    // to buy.
    words = Strings::Replace(words, "#name#", Parts::Utility::GetItemData(offer->farmItemId)->Info.CommonName());
    words = Strings::Replace(words, "#num#", std::to_string(offer->OpenCond.farmLevel));
    // At least two above the dialog's own order, so the message is not covered when the dialog
    // itself stands high.
    Parts::UI::UICommonMessage::Create(words, {}, std::max(_sortOrder + 2, UISortOrder::MessageOnModal));
}

// The part is kept for _OnTap, whose test is the reverse of the stamp's: a stamped part says
// nothing when tapped.
void CollectionParts::SetData(const Ref<BookCollectionDetailPart>& part) {
    _part = part;
    // Every part is shown as a farm item, whatever its type.
    const auto data = Parts::Utility::GetUtilityItemData(DataType::Farm, part->id, 1, false);
    Require<Text>("TX_name")->SetPlainText(data->Name);
    Require("IMG_stamp")->SetActive(part->num > 0);
    if (tManager) tManager->LoadImage(Require<RawImage>("cv_item_icon/itemBg/RIMG_item"), data->Thumbnail, false);
}

// ---- The tab

Routine CollectionContents::OnStart(int order) {
    // A tab toggled away and back while the first load is under way must not load again.
    if (isInitialized || std::exchange(_isStarting, true)) co_return;
    _SortOder = order;
    ScrollRect = Require<MrlScrollRectPage>("Scroll View");
    // The first card's name has no number and the others run from (1) to (7). Pool order matters,
    // since UpdateItems finds a card by its position here.
    for (int i = 0; i < PoolNum; ++i) {
        const std::string name = i == 0 ? "collection_comp" : "collection_comp (" + std::to_string(i) + ")";
        const auto card = Require("Scroll View/Viewport/Content/" + name);
        card->SetActive(false);
        CollectionItems.push_back(card->GetOrAddComponent<CollectionItem>());
    }

    const auto action = Make<Parts::ActionBookCollection>();
    Parts::LoadUnitActions::Queue(action);
    co_await Parts::Utility::SyncLoading();
    // A refused request leaves the empty record.
    if (action->Result->IsOk()) _collectionData = action->GetBookCollection();
    _Filter();

    ScrollRect->InitializePage(_ParPageWideth, 0, Bind(this, &CollectionContents::_ScrollPageUpdate),
                               Bind(this, &CollectionContents::_ScrollEndCallback), UISortOrder::FarmOnScenePager,
                               MrlScrollRectPage::UseType::Normal);
    co_await Until([scroll = ScrollRect] { return scroll->IsDone(); });
    ScrollRect->SetPageNum(PageCount(CountOf(*itemDataList)), 0);
    ScrollRect->SetPage(0, -1);

    // All 8 cards are bound, but UpdateItems(0) below turns on at most the first 6; the last two
    // stay hidden until a later page needs them.
    for (int i = 0; i < PoolNum; ++i) {
        CollectionItems[i]->Initialize(_thumbMgr, Bind(this, &CollectionContents::OnOpenCollectionDetail));
        if (i < CountOf(*itemDataList)) CollectionItems[i]->SetData(itemDataList->at(i));
    }
    Require<Button>("BTN_Guide_R")->onClick.Add(this, Bind(this, &CollectionContents::_ActionRight));
    Require<Button>("BTN_Guide_L")->onClick.Add(this, Bind(this, &CollectionContents::_ActionLeft));
    Require<Button>("contents/tab_off/tab01")->onClick.Add(this, Bind(this, &CollectionContents::OnTabNormal));
    Require<Button>("contents/tab_off/tab02")->onClick.Add(this, Bind(this, &CollectionContents::OnTabLimited));
    UpdateItems(0);
    isInitialized = true;
}

void CollectionContents::_Filter() {
    auto list = Make<CollectionList>();
    for (const auto& item : _collectionData->Items) {
        if (item->category == NowCategory) list->push_back(item);
    }
    // Sorting by id fixes the card order; entries with equal ids keep the order they had in the
    // record.
    std::ranges::stable_sort(*list, {}, &BookCollectionItem::id);
    itemDataList = list;
}

void CollectionContents::UpdateItems(int index) {
    for (int idx = index; idx < index + PageInMaxNum; ++idx) {
        // The pool is used as a ring. Page 1 covers entries 6 to 11 and takes cards 6, 7, 0, 1, 2
        // and 3, while cards 4 and 5 keep their page 0 places. A page must not exceed PoolNum, or
        // one card would serve two entries.
        const auto& card = CollectionItems[idx % PoolNum];
        if (idx >= CountOf(*itemDataList)) {
            card->Owner()->SetActive(false);
            continue;
        }
        card->Owner()->SetActive(true);
        card->SetData(itemDataList->at(idx));
        const Vec2 place = CardPosition(idx);
        MrlScrollRect::Place(card->Owner(), place.x, place.y);
    }
    // The index is that of the page's first entry. With 7 entries, page 0 shows only the right
    // arrow (6 < 7) and page 1 only the left (12 is not below 7).
    Require("BTN_Guide_L")->SetActive(index > 0);
    Require("BTN_Guide_R")->SetActive(index + PageInMaxNum < CountOf(*itemDataList));
}

Routine CollectionContents::_ScrollPageUpdate(int hIndex, int) {
    // Reports for the page already shown are dropped, so cards are refilled only when the page
    // changes.
    if (hIndex != _curPage) {
        _curPage = hIndex;
        UpdateItems(hIndex * PageInMaxNum);
    }
    co_return;
}

void CollectionContents::_ActionLeft() {
    GameManager::PlaySE(MrlSE::se0000);
    ScrollRect->AddHScroll(-1, true);
}

void CollectionContents::_ActionRight() {
    GameManager::PlaySE(MrlSE::se0000);
    ScrollRect->AddHScroll(1, true);
}

void CollectionContents::_OnTab(BookCollectionCategory category) {
    GameManager::PlaySE(MrlSE::se0001);
    const bool isNormal = category == BookCollectionCategory::AlWays;
    Require("contents/tab_on/tab01")->SetActive(isNormal);
    Require("contents/tab_on/tab02")->SetActive(!isNormal);
    NowCategory = category;
    _Filter();
    // Set by hand because the list is new even if the page number is not: _ScrollPageUpdate would
    // skip page 0 when already there, so UpdateItems is called directly below.
    _curPage = 0;
    ScrollRect->SetPageNum(PageCount(CountOf(*itemDataList)), 0);
    UpdateItems(0);
    ScrollRect->SetPage(0, -1);
}

void CollectionContents::OnOpenCollectionDetail(Ref<BookCollectionItem> item) {
    GameManager::PlaySE(MrlSE::se0000);
    // The dialog is given a position in the filtered list, not an id, so that its arrows can step
    // through the neighbours in the same tab.
    const auto found = std::ranges::find(*itemDataList, item);
    // Over the hub menu, as the album's other dialogs are: below it the Menu stood bright and took taps over the
    // detail's backdrop.
    ModalAlbumCollectionDetail::Create(Bind(this, &CollectionContents::OnCollectionDetailEnd), UISortOrder::ItemDetail,
                                       itemDataList, static_cast<int>(found - itemDataList->begin()), _thumbMgr);
}

}  // namespace MrlApp::Scenes::Album
