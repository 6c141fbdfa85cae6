/*
 * Reads one page of income, outgo or expiring jewels, with both balances and the overall count.
 * The three actions run the same _Read template and differ in the command and the reply type; the
 * row type then selects the FillItem overload. A new kind of page needs an overload and a caller
 * here.
 */
#include "actions/JewelActions.h"

#include "actions/Command.h"
#include "data/response/JewelReplies.h"

namespace MrlApp::Parts {

using namespace Response;

namespace {

void FillItem(JewelHistoryIncomeItem& item, const ResponseJewelHistoryIncomeItem& row) {
    item.id = row.id;
    // The cast accepts numbers that JewelUsePlace does not name, so a switch over it needs a
    // default.
    item.usePlace = static_cast<JewelUsePlace>(row.use_place);
    item.usePay = row.use_pay;
    item.useExtra = row.use_extra;
    item.useFree = row.use_free;
    item.note = row.note;
    item.registTime = row.regist_time;
    item.expireTime = row.expire_time;
}

void FillItem(JewelHistoryOutgoItem& item, const ResponseJewelHistoryOutgoItem& row) {
    item.id = row.id;
    item.usePlace = static_cast<JewelUsePlace>(row.use_place);
    item.usePoint = row.use_point;
    item.note = row.note;
    item.registTime = row.regist_time;
}

void FillItem(JewelExpireListItem& item, const ResponseJewelExpireItem& row) {
    item.id = row.id;
    item.type = row.point_type;
    item.issue = row.point_issue;
    item.point = row.point;
    item.registTime = row.regist_time;
    item.expireTime = row.expire_time;
}

}  // namespace

// The command is taken by value so that it outlives the caller's temporary while the coroutine
// waits.
template <class Item>
template <class Reply>
Routine ActionJewelPage<Item>::_Read(std::string command) {
    const auto reply = co_await Send<Reply>(command, {{"start", start}, {"count", count}});
    checkError(reply);
    balance = reply->pay_balance;
    balanceFree = reply->free_balance;
    countAll = reply->count_all;
    // FillItem is passed by name, not called, so only overloads declared above the template can be
    // found.
    Items = FillEach<Item>(reply->items, FillItem);
    Result->SetOk();
}

// Returns _Read's routine directly and is no coroutine itself.
Routine ActionJewelHistoryIncome::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    return _Read<ResponseJewelHistoryIncome>("sm_jewel_history_income.php");
}

Routine ActionJewelHistoryOutgo::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    return _Read<ResponseJewelHistoryOutgo>("sm_jewel_history_outgo.php");
}

Routine ActionJewelExpireList::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    return _Read<ResponseJewelExpireList>("sm_jewel_expire_list.php");
}

}  // namespace MrlApp::Parts
