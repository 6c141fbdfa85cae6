/*
 * Reads, receives and sells entries of the post box, and reads the history of earlier post.
 * Receiving and selling combine their choice of entries with the page filters in one request, and
 * the reply brings both the outcome and the page to show next. SetPost copies that page into the
 * user data's Post, while the history and the receive summary stay in objects owned by the action.
 * Receiving also updates the profile, warehouse and companions, and then saves them.
 */
#include "actions/PostActions.h"

#include "actions/Command.h"
#include "data/response/PostReplies.h"

namespace MrlApp::Parts {

namespace {

// With isAll set, the ids are ignored and "0" is sent in their place, so the flag alone makes the
// choice.
FormFields ChoiceFields(const std::vector<int>& ids, bool isAll) {
    return {{"ids", isAll ? "0" : JoinIds(ids)}, {"is_all", isAll}};
}

// A template, because post and history use different row and item types that share these field
// names. The row's `value` becomes itemId.
template <class Item, class Row>
void FillParcel(Item& item, const Row& row) {
    item.id = row.id;
    item.type = row.type;
    item.itemId = row.value;
    item.quantity = row.quantity;
    item.route = row.route;
    item.sender = row.sender;
}

// Adds the fields that only waiting post has, among them its expiry.
void FillPostItem(UserPostItem& item, const Response::UserPost& row) {
    FillParcel(item, row);
    item.registPlace = row.regist_place;
    item.registTime = row.regist_time;
    item.expireTime = row.expire_time;
}

// Adds what only past entries have: the use and the time of the update.
void FillHistoryItem(UserPostHistoryItem& item, const Response::PostHistoryItem& row) {
    FillParcel(item, row);
    item.use = row.use;
    item.updateTime = row.update_time;
}

}  // namespace

ActionUserPost::ActionUserPost(const Ref<UserProfile>& inUser, int inPage, int inPageNum, PostSort inSort,
                               RestrictPeriod inPeriod, RestrictCategory inCategory, RestrictRoute inRoute)
    : MirrelAction(inUser),
      page(inPage),
      pageNum(inPageNum),
      sort(inSort),
      period(inPeriod),
      category(inCategory),
      route(inRoute) {}

// Appends to its own copy of the list, so the caller's fields stay in front. An empty list yields
// just the page and filters.
FormFields ActionUserPost::_WithPage(FormFields fields) const {
    fields.insert(fields.end(), {{"page", page},
                                 {"num", pageNum},
                                 {"period", period},
                                 {"category", category},
                                 {"route", route},
                                 {"sort", sort}});
    return fields;
}

// Page and filters are taken from the reply, not from the action, so Post describes the page that
// the server really returned. A missing page leaves the previous one untouched.
void ActionUserPost::SetPost(const Ref<Response::ResponsePostInfo>& info) {
    if (!info) return;
    UserPost& post = *GameManager::UserData->Post;
    post.warehouseMax = info->warehouse_max;
    post.warehouseNum = info->warehouse_num;
    post.ExpireWarningNum = info->expire_warning_num;
    post.ExpireWarningMPNum = info->expire_warning_mp_num;
    post.numAll = info->num_all;
    post.num = info->num;
    post.pageAll = info->page_all;
    post.page = info->page;
    post.pageNum = info->page_num;
    post.period = info->period;
    post.category = info->category;
    post.route = info->route;
    post.sort = info->sort;
    // Emptied first, so that entries of the last page do not linger. Items is then rebuilt from
    // the same map, and the two views hold the same entries.
    post.ditems.clear();
    for (const auto& item : FillEach(info->posts, FillPostItem)) post.ditems.TryAdd(item->id, item);
    post.Items = post.ditems.Values();
}

Routine ActionUserPost::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    // No choice of entries goes along, so _WithPage starts from an empty list.
    const auto reply = co_await Send<Response::ResponsePost>("sm_post.php", _WithPage({}));
    checkError(reply);
    SetPost(reply->post);
    Result->SetOk();
}

// Takes no user argument: the request is made for the current player's profile.
ActionUserPostReceive::ActionUserPostReceive(std::vector<int> inIds, bool inIsAll, int inPage, int inPageNum,
                                             PostSort inSort, RestrictPeriod inPeriod, RestrictCategory inCategory,
                                             RestrictRoute inRoute)
    : ActionUserPost(GameManager::UserData->Profile, inPage, inPageNum, inSort, inPeriod, inCategory, inRoute),
      ids(std::move(inIds)),
      isAll(inIsAll) {}

Routine ActionUserPostReceive::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply =
        co_await Send<Response::ResponsePostReceive>("sm_post_receive.php", _WithPage(ChoiceFields(ids, isAll)));
    checkError(reply);
    // A blank stands in for a missing summary, since SetReceiveInfo takes a reference.
    SetReceiveInfo(*OrBlank(reply->receive_info));
    // The page in the same reply already reflects the receipt, so no second request is needed to
    // redraw the list.
    SetPost(reply->post);
    UserDataResponse::SetUserProfile(reply->user);
    UserDataResponse::SetUserWarehouse(reply->warehouse_insert_items);
    UserDataResponse::SetUserOtomoAdd(reply->otomos);
    // The saves come after all the updates above. Moved up, they would store the state from before
    // the receipt.
    SaveProfile();
    SaveFarm();
    SaveOtomos();
    Result->SetOk();
}

// Fills the object made with the action, so a caller that fetched it before the run sees the
// entries too. Only the number 1 counts as having received everything.
void ActionUserPostReceive::SetReceiveInfo(const Response::ResponsePostReceiveInfo& received) {
    info->isAllReceive = received.is_all_receive == 1;
    for (const auto* row : NonNull(received.receive_items))
        info->items.push_back(Make<UserPostReceiveItem>(row->type, row->quantity));
}

// The ids are moved into the action, which keeps them until the coroutine sends them.
ActionUserPostSell::ActionUserPostSell(const Ref<UserProfile>& inUser, std::vector<int> inIds, bool inIsAll, int inPage,
                                       int inPageNum, PostSort inSort, RestrictPeriod inPeriod,
                                       RestrictCategory inCategory, RestrictRoute inRoute)
    : ActionUserPost(inUser, inPage, inPageNum, inSort, inPeriod, inCategory, inRoute),
      ids(std::move(inIds)),
      isAll(inIsAll) {}

Routine ActionUserPostSell::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply =
        co_await Send<Response::ResponsePostSell>("sm_post_sell.php", _WithPage(ChoiceFields(ids, isAll)));
    checkError(reply);
    // The profile is taken whole from the reply. No proceeds are worked out on this side.
    UserDataResponse::SetUserProfile(reply->user);
    SetPost(reply->post);
    Result->SetOk();
}

Routine ActionUserPostHistory::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    // The history has no filters, so the two page fields are written out here instead of through
    // _WithPage.
    const auto reply =
        co_await Send<Response::ResponsePostHistory>("sm_post_history.php", {{"page", page}, {"num", pageNum}});
    checkError(reply);
    SetPostHistory(*reply);
    Result->SetOk();
}

// Writes into the existing object instead of replacing it, so a reference from GetUserPostHistory
// stays valid. The items are replaced as a whole and do not pile up.
void ActionUserPostHistory::SetPostHistory(const Response::ResponsePostHistory& reply) {
    userPostHistory->page = reply.page;
    userPostHistory->pageNum = reply.page_num;
    userPostHistory->pageAll = reply.page_all;
    userPostHistory->Items = FillEach(reply.histories, FillHistoryItem);
}

}  // namespace MrlApp::Parts
