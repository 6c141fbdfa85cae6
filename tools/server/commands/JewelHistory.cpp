// Nothing is sold for real money here, so every gem is a free one, and none expires.

#include "data/response/JewelReplies.h"
#include "server/game/Social.h"

namespace Server {

namespace {

void SetAmount(ResponseJewelHistoryIncomeItem& row, int amount) { row.use_free = amount; }
// Spending is negative in the ledger but positive in the reply: an entry of -30 gives a use_point
// of 30.
void SetAmount(ResponseJewelHistoryOutgoItem& row, int amount) { row.use_point = -amount; }

// One body for both histories: isIncome picks the sign of the entries, and the type of Row picks
// the SetAmount overload.
template <class Reply, class Row, bool isIncome>
Ref<Reply> GetHistory(Request& request) {
    const auto& entries = request.Part<Ledger>().entries;
    std::vector<Ref<Row>> rows;
    // Runs from the last entry to the first. The id is the entry's place in the whole ledger
    // counted from 1, so three entries get 3, 2 and 1, and an id stays the same whichever entries
    // are filtered out.
    for (int id = CountOf(entries); id > 0; --id) {
        const Ledger::Entry& entry = entries[id - 1];
        // An entry of 0 is not above 0, so it is listed with the spending.
        if ((entry.amount > 0) != isIncome) continue;
        const auto row = rows.emplace_back(Make<Row>());
        row->id = id;
        row->use_place = ToInt(entry.place);
        row->regist_time = entry.time;
        row->note = entry.note;
        SetAmount(*row, entry.amount);
    }
    const auto reply = Make<Reply>();
    reply->free_balance = request.Part<Profile>().jewel;
    // Counted before the slice is cut, so it covers all matching rows and not just those sent.
    reply->count_all = CountOf(rows);
    reply->items = AskedSlice(rows, request);
    return reply;
}

// No gem expires, so the list is always empty.
Ref<ResponseJewelExpireList> GetExpiring(Request& request) {
    const auto reply = Make<ResponseJewelExpireList>();
    reply->free_balance = request.Part<Profile>().jewel;
    return reply;
}

const Command IncomeCommand("sm_jewel_history_income.php",
                            GetHistory<ResponseJewelHistoryIncome, ResponseJewelHistoryIncomeItem, true>);
const Command OutgoCommand("sm_jewel_history_outgo.php",
                           GetHistory<ResponseJewelHistoryOutgo, ResponseJewelHistoryOutgoItem, false>);
const Command ExpireCommand("sm_jewel_expire_list.php", GetExpiring);

}  // namespace

}  // namespace Server
