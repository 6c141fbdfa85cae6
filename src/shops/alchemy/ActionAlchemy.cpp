/*
 * Carries out the alchemy requests, the top fetch and the draw, as steps that Top and Lottery
 * queue and _ASyncExecuteCoroutine runs. A step sends its request, stops at a refused reply,
 * updates the user's profile and leaves its records in operation->Result. The draw also takes
 * spent items off the farm and saves the user data. Callers then read the outcome through
 * GetTopResult or GetLotteryResult.
 */
#include "shops/alchemy/ActionAlchemy.h"

#include "actions/Command.h"
#include "api/UserDataResponse.h"
#include "core/GameManager.h"
#include "data/response/AlchemyReplies.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace AlchemySub {

namespace {

using Response::Alchemy::ResponseAlchemyLottery;
using Response::Alchemy::ResponseAlchemyTop;

// Null rows are dropped and the order is kept, so {a, null, b} gives two records and an index into
// one list need not fit the other.
template <class Record, class Row>
std::vector<Ref<Record>> Convert(const std::vector<Ref<Row>>& rows) {
    std::vector<Ref<Record>> records;
    for (const auto& row : rows) {
        if (row) records.push_back(Make<Record>(*row));
    }
    return records;
}

// Takes the base result, so the draw fills its refreshed shops through the same code as the top
// fetch. A reply without alchemy leaves the defaults: zero points and empty lists.
void ReadAlchemy(const Ref<Response::Alchemy::Alchemy>& alchemy, TopResult& result) {
    if (!alchemy) return;
    result.Icon = static_cast<Alchemy::AlchemyIcon>(alchemy->alchemy_icon_no);
    result.RP = alchemy->raid_point;
    result.Shops = Convert<Alchemy::Shop>(alchemy->shops);
    result.Events = Convert<Alchemy::RPEvent>(alchemy->events);
}

// The rows carry what was spent, not what is left.
void TakeSpentItems(const std::vector<Ref<Response::UserFarmItemUpdateShort>>& rows) {
    // A draw that cost no items does not mark the farm as modified.
    if (rows.empty()) return;
    UserFarm& farm = *GameManager::UserData->Farm;
    for (const auto& row : rows) {
        const auto item = row ? farm.GetItem(row->id) : nullptr;
        // Null rows, items the farm does not hold and items already flagged as deleted are passed
        // over.
        if (!item || item->deletedFlg != UserFarmItemDeletedFlg::None) continue;
        // With 5 held, a row of 3 leaves 2 and the item stays; a row of 5 leaves 0, and the item
        // is flagged and removed.
        item->quantity = static_cast<std::int16_t>(item->quantity - row->quantity);
        if (item->quantity > 0) continue;
        item->deletedFlg = row->deleted_flg;
        farm.Remove(row->id);
    }
    farm.SetModify();
}

}  // namespace

Routine ActionAlchemySubTop::UpdateAction(Ref<MirrelOperation> operation) {
    const auto reply = co_await Send<ResponseAlchemyTop>("sm_alchemy_top.php", {{"option", "{}"}});
    // Comes before any use of the reply, so a refused one changes neither the profile nor the
    // result.
    ThrowIfRefused(reply);
    ActionAlchemy::UpdateProfile(reply->user_profile);
    const auto result = Make<Result>();
    ReadAlchemy(reply->alchemy, *result);
    operation->Result = result;
}

std::string ActionAlchemySubLottery::RequestData() const {
    // Doubled braces are fmt's escape for single ones: price 12 with count 10 gives
    // {"gacha_price_id":12,"num":10}.
    return fmt::format(R"({{"gacha_price_id":{},"num":{}}})", _gachaPriceId, _num);
}

Routine ActionAlchemySubLottery::UpdateAction(Ref<MirrelOperation> operation) {
    const auto reply = co_await Send<ResponseAlchemyLottery>("sm_alchemy_lottery.php", {{"option", RequestData()}});
    ThrowIfRefused(reply);
    ActionAlchemy::UpdateProfile(reply->user_profile);
    const auto result = Make<Result>();
    ReadAlchemy(reply->alchemy, *result);
    result->Lotteries = Convert<Alchemy::PrizeLottery>(reply->get_items);
    for (const auto& reward : reply->add_items) {
        if (reward) result->Rewards.push_back(Make<DataTypeValue>(*reward));
    }
    // The prizes go to the post box; only what the draw cost leaves the farm here.
    TakeSpentItems(reply->del_items);
    operation->Result = result;
    // Saved last, so the stored data has both the new profile and the reduced item counts.
    GameManager::SaveUserData();
}

}  // namespace AlchemySub

// Only queues the step; the request goes out when the action is run.
void ActionAlchemy::Top() { _AddSubAction(Make<AlchemySub::ActionAlchemySubTop>()); }

void ActionAlchemy::Lottery(int gachaPriceId, int num) {
    _AddSubAction(Make<AlchemySub::ActionAlchemySubLottery>(gachaPriceId, num));
}

Ref<AlchemySub::TopResult> ActionAlchemy::GetTopResult(const Ref<MirrelOperation>& operation) {
    return operation->GetResultOrEmpty<AlchemySub::TopResult>();
}

Ref<AlchemySub::LotteryResult> ActionAlchemy::GetLotteryResult(const Ref<MirrelOperation>& operation) {
    return operation->GetResultOrEmpty<AlchemySub::LotteryResult>();
}

void ActionAlchemy::UpdateProfile(const Ref<Response::ResponseUserProfile>& profile) {
    UserDataResponse::SetResponse(GameManager::UserData->Profile, profile);
    GameManager::UserData->Profile->SetModify();
}

// The flush first: a failed one ends the run before any alchemy command, and the base empties the queue, so the
// queued draw cannot go out with the next run.
Routine ActionAlchemy::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    // Both names start on one record, so the flush has a result to report in before any step makes
    // its own.
    Result = operation->Result = Make<ActionResult>();
    co_await _ASyncUpdateExecuteCoroutine(operation);
    if (IsFailed(operation->Result)) {
        SubActions.clear();
        Result = operation->Result;
        co_return;
    }
    // Marks the record as not yet run. If that code still stands after the commands it becomes Ok
    // below, while any other code is kept.
    operation->Result->Set(MirrelActionResultCode::Unexecuted, {});
    co_await MirrelActionMany::_ASyncExecuteCoroutine(operation);
    if (!operation->Result) operation->Result = Make<ActionResult>();
    if (operation->Result->ResultCode == MirrelActionResultCode::Unexecuted)
        operation->Result->Set(MirrelActionResultCode::Ok, "OK.");
}

}  // namespace MrlApp::Parts
