// Receiving and selling. A receive is checked here first, against the warehouse and the tickets, and asked about
// when a time-limited item would start to run out; the server then decides.

#include "actions/PostActions.h"
#include "actions/ProfileActions.h"
#include "api/LoadUnitActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonWarn.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserPost.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "items/post/ModalReceiveCategory.h"
#include "items/post/ModalReceiveItem.h"
#include "items/post/PostItem.h"
#include "items/post/ScenePost.h"
#include "texts/Post.h"
#include "ui/lists/RefineData.h"

namespace MrlApp::Scenes::Post {

using namespace UI;

namespace {

// Item keys are page * PageItemNum plus the place on the page, so this has to equal the
// PageGrid::PerPage the pages are built with. Otherwise a selection would pick up boxes of other
// pages.
constexpr int PageItemNum = 10;
constexpr int TicketMax = 999;

void HoldNotices(bool isWait) {
    if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(isWait);
}

// Notices wait while a sale runs, on every way out.
struct NoticeHold {
    NoticeHold() { HoldNotices(true); }
    // A copy would lift the wait in its own destructor while the first holder still needs it.
    NoticeHold(const NoticeHold&) = delete;
    ~NoticeHold() { HoldNotices(false); }
};

std::vector<int> PostIds(const std::vector<Ref<PostItem>>& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item->GetPostId());
    return ids;
}

}  // namespace

// Works only on what it is handed. Each entry counts as one place or one ticket; entries with a
// negative id and farm items without master data are passed over. The order of the tests decides
// what the player hears: a full warehouse comes before too many tickets, and the question about
// expiry is reached only when everything fits.
ScenePost::CheckResult ScenePost::CheckReceiveOverflow(const UserProfile& profile,
                                                       const std::vector<const IItemDataData*>& entries) {
    int wh = 0, timed = 0, tickets = 0;
    for (const IItemDataData* entry : entries) {
        if (entry->GetId() < 0) continue;
        if (entry->GetDataType() == DataType::GachaTicket) ++tickets;
        if (entry->GetDataType() != DataType::Farm) continue;
        const Ref<FarmItem> master = Utility::GetItemData(entry->GetId());
        if (!master) continue;
        // Items marked isExclusion take no warehouse place, but they can still bring up the
        // question about expiry.
        if (!master->Attribute.isExclusion) ++wh;
        if (master->Info.expirationMinute > 0) ++timed;
    }
    // With 98 of 100 places taken, two items fit and a third gives 101 and is refused. The test
    // for wh lets a receive that stores nothing through even when the warehouse is already over
    // its limit.
    if (wh > 0 && profile.warehouseNum + wh > profile.warehouseMax) return CheckResult::WarehouseOverflow;
    // 998 tickets and one more make 999 and pass; 999 and one more do not.
    if (tickets >= 1 && tickets + profile.gachaTicket > TicketMax) return CheckResult::TicketOverflow;
    return timed > 0 ? CheckResult::StartExpireCount : CheckResult::Ok;
}

// With an item, only that one is checked; with null, the whole of _tmpList is. An item without
// Data leaves the list empty, which comes out as Ok. The raw pointers are borrowed and must not be
// kept beyond this call.
ScenePost::CheckResult ScenePost::_CheckReceiveOverflow(const Ref<PostItem>& item) const {
    std::vector<const IItemDataData*> entries;
    if (item) {
        // A ticket alone asks only whether it fits.
        if (item->Data) entries.push_back(item.Get());
    } else {
        for (const auto& entry : _tmpList) entries.push_back(entry.Get());
    }
    return CheckReceiveOverflow(*GameManager::UserData->Profile, entries);
}

// Starts afresh on each call, so choices from an earlier tap do not linger. On page 2 it looks at
// keys 20 to 29; keys without a box are skipped. Selections on other pages are left out.
void ScenePost::_CreatePageItemSelectedList() {
    _tmpList.clear();
    for (int key = _curPage * PageItemNum; key < (_curPage + 1) * PageItemNum; ++key) {
        if (const auto item = _dicItems.Get(key); item && _IsSelected(*item)) _tmpList.push_back(item);
    }
}

void ScenePost::_ActionReceive(Ref<PostItem> item) {
    GameManager::PlaySE(MrlSE::se0000);
    _Receive(item);
}

void ScenePost::_Receive(const Ref<PostItem>& item) {
    if (!item) return;
    switch (_CheckReceiveOverflow(item)) {
        case CheckResult::Ok: return __Receive(item);
        case CheckResult::WarehouseOverflow: return _CreateReceivingRejectedModal();
        case CheckResult::TicketOverflow: return _CreateTicketOverModal();
        case CheckResult::StartExpireCount:
            // The parameter is a reference, so the lambda takes its own copy of the Ref; the
            // player may answer long after this call has returned.
            return _CreateStartExpireCountModal(Bind(this, [this, item] { __Receive(item); }));
    }
}

void ScenePost::__Receive(Ref<PostItem> item) { StartRoutine(this, _Blocked(_ConnectReceive(item))); }

// One button serves three cases. In sell mode it sells the selection and does nothing without one.
// Otherwise a selection is checked here and then confirmed, while no selection means everything,
// or everything the filter passes. That last case has no check beforehand, so a full warehouse or
// too many tickets shows up only in the server's result code.
void ScenePost::_ActionReceiveAll() {
    const bool isSelected = _IsCurrentPageItemSelected();
    if (_isSellMode) {
        if (!isSelected) return;
        _CreatePageItemSelectedList();
        return _Sell();
    }
    if (!isSelected) {
        const bool isFilter = _refineData && _refineData->IsRefine();
        ModalCommonWarn::Create(
            _textList->Get(isFilter ? TextLabel::POST_RECEIVE_REFINE_YN : TextLabel::POST_RECEIVE_ALL_YN), "",
            _textList->Get(TextLabel::POST_RECEIVE_WARN), Bind(this, &ScenePost::_CallConnectReceiveAll), {}, true,
            UISortOrder::ItemDetail);
        return;
    }
    _CreatePageItemSelectedList();
    switch (_CheckReceiveOverflow(nullptr)) {
        case CheckResult::Ok: return __ReceiveSelectAll();
        case CheckResult::WarehouseOverflow: return _CreateReceivingRejectedModal();
        case CheckResult::TicketOverflow: return _CreateTicketOverModal();
        case CheckResult::StartExpireCount:
            return _CreateStartExpireCountModal(Bind(this, &ScenePost::__ReceiveSelectAll));
    }
}

// The window gets a copy of the list. _tmpList itself must stay as it is until the answer, because
// _ConnectReceiveWith reads it once the player agrees.
void ScenePost::__ReceiveSelectAll() {
    ModalReceiveItem::CreateConfirmation({_tmpList.begin(), _tmpList.end()},
                                         Bind(this, &ScenePost::_ActionConfirmationSelect), _textList);
}

void ScenePost::_ActionConfirmationSelect(bool isReceive) {
    if (isReceive) StartRoutine(this, _Blocked(_ConnectReceiveSelect()));
}

void ScenePost::_CallConnectReceiveAll() { StartRoutine(this, _Blocked(_ConnectReceiveAll())); }

// The block is a local of this coroutine, so touches stay off until the inner routine has
// finished, its waits included. The routine comes by value and is moved, since a reference could
// outlive the caller's temporary.
Routine ScenePost::_Blocked(Routine routine) {
    const TouchBlock block(UISortOrder::ItemDetailBack);
    co_await std::move(routine);
}

Routine ScenePost::_ConnectReceive(Ref<PostItem> item) { return _ConnectReceiveWith(item, false); }
Routine ScenePost::_ConnectReceiveSelect() { return _ConnectReceiveWith(nullptr, false); }
Routine ScenePost::_ConnectReceiveAll() { return _ConnectReceiveWith(nullptr, true); }

// Three requests share this path: everything when isAll is set, one item when item is given, and
// otherwise the items in _tmpList. Item is taken by value because the coroutine goes on after its
// caller has returned.
Routine ScenePost::_ConnectReceiveWith(Ref<PostItem> item, bool isAll) {
    if (!isAll && !item && _tmpList.empty()) co_return;
    // The same items are needed for the request and, after the wait, for the result window, so
    // they are copied before the first suspension.
    const std::vector<Ref<PostItem>> chosen = item ? std::vector{item} : _tmpList;
    // A level the reply brought is told once the box is drawn again, so Farm tapped while it was fetched is kept and
    // carried out first, where the level-up came over Farm and the tap was dropped.
    const NoticeHold hold;
    const bool isFilter = _refineData && _refineData->IsRefine();
    // Receiving everything without a filter sends All for each restriction, so nothing is held
    // back by the scene's own settings; with a filter those settings go along. For chosen items
    // the reply is asked to bring the block around the current page, ready for the redraw.
    const auto action =
        isAll ? Make<ActionUserPostReceive>(std::vector<int>{}, true, 0, _LoadPageNum + 1, _RequestSort(),
                                            isFilter ? _RequestPeriod() : RestrictPeriod::All,
                                            isFilter ? _GetCategory() : RestrictCategory::All,
                                            isFilter ? _RequestRoute() : RestrictRoute::All)
              : Make<ActionUserPostReceive>(PostIds(chosen), false, _CalcReadMinPage(), _LoadPageNum + 2,
                                            _RequestSort(), _RequestPeriod(), _GetCategory(), _RequestRoute());
    // Taken before the request, because the comparison below needs the points as they stood before
    // the reply.
    const int pointsBefore = GameManager::UserData->Profile->point;
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();

    // A refusal ends here: the reason is shown and the boxes stay as they were, without a redraw.
    switch (action->Result->ResultCode) {
        case MirrelActionResultCode::Ok: break;
        case MirrelActionResultCode::NgGachaTicketOver: _CreateTicketOverModal(); co_return _ReceiveErrorEndAction();
        case MirrelActionResultCode::NgWarehouseFull:
            _CreateReceivingRejectedModal();
            co_return _ReceiveErrorEndAction();
        default: _CreateResultMessageModal(action->Result->Message); co_return _ReceiveErrorEndAction();
    }
    // Exchange points open the exchange, which the short profile of this reply cannot say: the menu would keep it
    // grey beside the points.
    bool exchangeOpened = false;
    if (const auto& profile = *GameManager::UserData->Profile;
        !profile.isExchangeOpen && profile.point > pointsBefore) {
        // The full profile is fetched only when points have grown while the exchange still reads
        // as closed. The flag is then read anew through GameManager, as the reference was taken
        // before the wait.
        co_await Make<ActionUserProfileGet>()->ASyncExecute();
        exchangeOpened = GameManager::UserData->Profile->isExchangeOpen;
    }
    // Set before the window is created, because its end action clears it. Set afterwards, it could
    // overwrite an early close and the wait below would not end.
    _isModalWait = true;
    const auto ended = Bind(this, &ScenePost::_ReceiveModalEndAction);
    if (isAll) {
        ModalReceiveCategory::Create(action->GetReceiveInfo(), ended);
    } else {
        ModalReceiveItem::CreateResult({chosen.begin(), chosen.end()}, _textList, ended);
    }
    // The redraw waits for the player to close the result, so the list does not change behind it.
    co_await Until([this] { return !_isModalWait; });
    // The Menu's Exchange only turns bright, out of sight behind the post: say once that the points opened it.
    if (exchangeOpened && !IsDestroyed())
        UICommonMessage::Create(
            Localize("ポイント交換が開きました。メニューの「ポイント交換」でポイントをアイテムと交換できます。"), {},
            UISortOrder::ItemDetail);
    // Receiving everything brings the first block; a page beyond it needs its own.
    if (isAll && _curPage < _postData->pageAll && !_IsCurrentPageFetched())
        co_await _ConnectActionUserPost(_CalcReadMinPage());
    // Comes after the possible second fetch, so the page count and the boxes are taken from the
    // block that holds the current page.
    _RedrawAfterReply();
}

void ScenePost::_RedrawAfterReply() {
    // Marks the list as not built. The next _ScrollPageUpdate then builds from the data held, even
    // for the same page, instead of returning early or asking the server again.
    _firstPage = -1;
    // When the last page has emptied, the view falls back: with three pages left, page 3 becomes
    // 2. An empty box gives page 0.
    if (_curPage >= _postData->pageAll) _curPage = std::max(0, _postData->pageAll - 1);
    _ReloadPage(false, true);
}

// The flag is cleared last, so the farm update and the tutorial come before the waiting routine
// goes on to redraw.
void ScenePost::_ReceiveModalEndAction(Ref<SceneArgument>) {
    if (IsDestroyed()) return;
    Farm::UpdateFarmExtendAreaObjs(false);
    StartTutorial(Tutorial::SceneNo::Post);
    _isModalWait = false;
}

void ScenePost::_ReceiveErrorEndAction() { Farm::UpdateFarmExtendAreaObjs(false); }

void ScenePost::_Sell() {
    ModalSaleCheck::Create({_tmpList.begin(), _tmpList.end()}, _thumbMgr,
                           Bind(this, &ScenePost::_ActionSaleCheckSelect), UISortOrder::ItemDetail, {}, 0);
}

void ScenePost::_ActionSaleCheckSelect(bool isOk) {
    if (isOk) StartRoutine(this, _Blocked(_ConnectSellSelect()));
}

Routine ScenePost::_ConnectSellSelect() {
    // Taking the list out leaves _tmpList empty, so a second run finds nothing to sell and returns
    // without a request.
    const std::vector<Ref<PostItem>> chosen = std::exchange(_tmpList, {});
    if (chosen.empty()) co_return;
    const NoticeHold hold;
    // The maximum from before the sale is held until _ReleaseStockMax. That is called at once when
    // the sale is refused, and otherwise when the message about the sale is closed.
    _heldStockMax = GameManager::UserData->Profile->warehouseMax;
    const int coinsBefore = GameManager::UserData->Profile->deny;
    const auto action =
        Make<ActionUserPostSell>(GameManager::UserData->Profile, PostIds(chosen), false, _CalcReadMinPage(),
                                 _LoadPageNum + 2, _RequestSort(), _RequestPeriod(), _GetCategory(), _RequestRoute());
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    if (!action->Result->IsOk()) {
        _ReleaseStockMax();
        co_return _CreateResultMessageModal(action->Result->Message);
    }
    // A level that comes with the sale waits for its word, which its window would cover.
    HoldNotices(true);
    // The post shows no coins, so the word says what the sale brought, as the warehouse's does.
    std::string words = _textList->Get(TextLabel::POST_SOLD);
    // Coins are counted as the difference in deny: 1200 before and 1500 after tell of 300. If the
    // count did not rise, the line is left out.
    if (const int earned = GameManager::UserData->Profile->deny - coinsBefore; earned > 0)
        words += "\n" + Strings::Replace(Localize("#num#コインを手に入れました。"), "#num#", Format::Grouped(earned));
    UICommonMessage::Create(
        words,
        [scene = Handle<ScenePost>(this)](Ref<SceneArgument>) {
            HoldNotices(false);
            if (scene) scene->_ReleaseStockMax();
        },
        UISortOrder::ItemDetail);
    _RedrawAfterReply();
}

void ScenePost::_ActionMoveWarehouse() {
    // The argument is marked before the scene is deleted, so the wish to go on to the warehouse is
    // already recorded when the scene closes.
    _sceneArg->SetCallWarehouse();
    _SceneDelete();
}

void ScenePost::_CreateReceivingRejectedModal() {
    GameManager::PlaySE(MrlSE::se0003);
    // OK has no action and merely closes the question; the second button is the one that leaves
    // for the warehouse.
    ModalCommonYesNo::Create(_textList->Get(TextLabel::POST_ERROR_WAREHOUSE_OVERFLOW), ButtonData::Type::Green, "OK",
                             {}, ButtonData::Type::Yellow, _textList->Get(TextLabel::POST_BTN_WAREHOUSE),
                             Bind(this, &ScenePost::_ActionMoveWarehouse), true, UISortOrder::ItemDetail, {}, false);
}

void ScenePost::_CreateTicketOverModal() {
    GameManager::PlaySE(MrlSE::se0003);
    ModalCommon::Create(_textList->Get(TextLabel::POST_ERROR_TICKET_OVERFLOW), {}, true, UISortOrder::ItemDetail);
}

// Only the receive button carries a callback. Cancel has none, so nothing is sent and the
// selection stays.
void ScenePost::_CreateStartExpireCountModal(Callback<> selectYes) {
    ModalCommonYesNo::Create(_textList->Get(TextLabel::POST_RECEIVE_EXPIRE_YN), ButtonData::Type::Green,
                             _textList->Get(TextLabel::POST_BTN_RECEIVE), selectYes, ButtonData::Type::Red,
                             _textList->Get(TextLabel::POST_BTN_CANCEL), {}, true, 0);
}

void ScenePost::_CreateResultMessageModal(const std::string& message) {
    GameManager::PlaySE(MrlSE::se0003);
    ModalCommon::Create(message, {}, true, UISortOrder::ItemDetail);
}

}  // namespace MrlApp::Scenes::Post
