/*
 * Turns raid commands into queued steps, runs the queue and reads typed results out of the
 * finished operation. A command only stores its arguments in a step; the work starts with the
 * execute routine. That routine first flushes pending updates, then makes sure the raid master
 * data is loaded, and only then lets the base run the steps. The readers share one template, which
 * looks for the wanted result class in the operation.
 */
#include "explore/raid/ActionRaid.h"

#include "actions/Command.h"
#include "api/UserDataResponse.h"
#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserRaidboss.h"

namespace MrlApp::Parts {

using namespace RaidSub;

void ActionRaid::EntryList(EntryListType type) { _AddSubAction(Make<ActionRaidSubEntryList>(type)); }

// Uses the list step again. Its two-argument constructor fixes the type to Entry, which is why
// GetHelpCancelResult reads the same class as GetEntryListResult.
void ActionRaid::HelpCancel(int memberRaidbossId, bool isFree) {
    _AddSubAction(Make<ActionRaidSubEntryList>(memberRaidbossId, isFree));
}

void ActionRaid::BattleReady(int memberRaidbossId) { _AddSubAction(Make<ActionRaidSubBattleReady>(memberRaidbossId)); }

void ActionRaid::BattleEnter(int memberRaidbossId, UseBp useBp, int deckNo) {
    _AddSubAction(Make<ActionRaidSubBattleEnter>(memberRaidbossId, useBp, deckNo));
}

// Queues the same step class as BattleEnter, but through the constructor without a UseBp. The
// number of arguments alone chooses between the two.
void ActionRaid::BattleAfter(int memberRaidbossId, int deckNo) {
    _AddSubAction(Make<ActionRaidSubBattleEnter>(memberRaidbossId, deckNo));
}

void ActionRaid::BattleCallHelp(int memberRaidbossId, CallType callType) {
    _AddSubAction(Make<ActionRaidSubBattleCallHelp>(memberRaidbossId, callType));
}

void ActionRaid::BattleResult(int memberRaidbossId) {
    _AddSubAction(Make<ActionRaidSubBattleResult>(memberRaidbossId));
}

// The step keeps its own copy of the ids, so the caller may change or drop its vector before the
// execute.
void ActionRaid::MultpleResult(const std::vector<int>& memberRaidbossIds) {
    _AddSubAction(Make<ActionRaidSubMultpleResult>(memberRaidbossIds));
}

void ActionRaid::BattleReport(int memberRaidbossId) {
    _AddSubAction(Make<ActionRaidSubBattleReport>(memberRaidbossId));
}

Ref<EntryListResultEntry> ActionRaid::GetEntryListResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<EntryListResultEntry>(operation);
}
Ref<EntryListResultEnd> ActionRaid::GetEndListResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<EntryListResultEnd>(operation);
}
Ref<EntryListResultHistory> ActionRaid::GetHistoryListResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<EntryListResultHistory>(operation);
}
Ref<EntryListResultEntry> ActionRaid::GetHelpCancelResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<EntryListResultEntry>(operation);
}
Ref<BattleReadyResult> ActionRaid::GetBattleReadyResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<BattleReadyResult>(operation);
}
Ref<BattleEnterResultEnter> ActionRaid::GetBattleEnterResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<BattleEnterResultEnter>(operation);
}
Ref<BattleEnterResultAfter> ActionRaid::GetBattleAfterResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<BattleEnterResultAfter>(operation);
}
Ref<BattleCallHelpResult> ActionRaid::GetBattleCallHelpResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<BattleCallHelpResult>(operation);
}
Ref<BattleResultResult> ActionRaid::GetBattleResultResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<BattleResultResult>(operation);
}
Ref<MultpleResultResult> ActionRaid::GetMultpleResultResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<MultpleResultResult>(operation);
}
Ref<BattleReportResult> ActionRaid::GetBattleReportResult(const Ref<MirrelOperation>& operation) {
    return _SafeActionResult<BattleReportResult>(operation);
}

// Builds a new form at each call and reads the key at that moment, so a form never carries a key
// from before an account change. The user data and its account must exist by then.
WebForm ActionRaid::InstanceForm() {
    WebForm form;
    form.AddField("svkey", GameManager::UserData->Account->svkey);
    return form;
}

// A null profile means there is nothing to apply: the stored profile keeps its values and is not
// marked.
void ActionRaid::UpdateProfile(const Ref<Response::ResponseUserProfile>& profile) {
    if (!profile) return;
    UserDataResponse::SetResponse(GameManager::UserData->Profile, profile);
    GameManager::UserData->Profile->SetModify();
}

// A failed flush keeps the queue, so that the next execute sends the steps; a failed step empties it (the base's
// failure callback), lest a refused attack go out again with the next request and spend BP.
Routine ActionRaid::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    // Both names point to one new record, so the outcome of an earlier run cannot be mistaken for
    // this one's.
    Result = operation->Result = Make<ActionResult>();
    // Copied before the flush, because a failure there can empty SubActions. The copy holds Refs,
    // so the same step objects go back into the queue.
    const std::vector<Ref<SubAction>> queued = SubActions;
    co_await _ASyncUpdateExecuteCoroutine(operation);
    if (IsFailed(operation->Result)) {
        SubActions = queued;
        // The flush may have put another record into the operation; the action has to show that
        // one, with its failure.
        Result = operation->Result;
        co_return;
    }
    // The flush leaves its own record; the family's starts unexecuted.
    operation->Result = Make<ActionResult>();
    // Loaded on first need; later runs skip this. The wait is needed because Load may return
    // before the data is in, and the steps must not start earlier.
    if (!GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Raid)) {
        GameManager::MasterData->Load(GameMasterData::LoadType::Raid);
        co_await Until([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Raid); });
    }
    co_await MirrelActionMany::_ASyncExecuteCoroutine(operation);
    // The base may leave no record, and the next line reads through the pointer.
    if (!operation->Result) operation->Result = Make<ActionResult>();
    // Unexecuted here means that no step set a code, so the run counts as a success. A code that
    // was set, such as a failure, stays as it is.
    if (operation->Result->ResultCode == MirrelActionResultCode::Unexecuted)
        operation->Result->Set(MirrelActionResultCode::Ok, "OK.");
}

}  // namespace MrlApp::Parts
