/*
 * Drives the raid commands from a row of buttons, one handler for each. A handler loads a request
 * into the shared `_action`, awaits `_Run`, then takes the typed result out of `_operation`, so
 * the getter has to match the request that was just sent. Commands that need a boss first read a
 * list in the same way and draw a boss from it at random. Since `_operation` is overwritten by the
 * next run, a handler keeps an earlier reply in a local or in `_entries` before it sends again.
 */
#include "debug/TestScene132Raid.h"

#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "data/VolatilityKey.h"
#include "data/enums/OtomoEnums.h"
#include "data/user/UserData.h"
#include "data/user/UserRaidboss.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132Raid);

using Common::GameExtention::RandomElement;
using Common::GameExtention::Shuffle;

namespace {

// Goes through the list and discards each record. Records are not dereferenced, so a null entry
// passes without harm.
template <class List>
void Walk(const List& list) {
    for (const auto& record : list) std::ignore = record;
}

// Builds a new list, so the reply in `_entries` keeps its two lists apart. A boss found in both
// would appear twice and be drawn twice as often.
std::vector<Ref<UserRaidboss>> OwnAndHelped(const RaidSub::EntryListResultEntry& entries) {
    std::vector<Ref<UserRaidboss>> bosses = entries.myList;
    bosses.insert(bosses.end(), entries.helpList.begin(), entries.helpList.end());
    return bosses;
}

}  // namespace

// The stored number may belong to a deck outside the raid range, hence the check on both ends.
// With nothing stored, the default 0 fails it and gives 11; a stored 13 is returned as it is, and
// 16 gives 11 again.
int TestScene132Raid::RaidDeckNo() {
    const int chosen = GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ExpRaidDeckNo, 0);
    const bool isRaidDeck = chosen >= ToInt(OtomoDeckNoType::Raid1) && chosen <= ToInt(OtomoDeckNoType::Raid5);
    return isRaidDeck ? chosen : ToInt(OtomoDeckNoType::Raid1);
}

void TestScene132Raid::_DumpRaidbossList(const std::vector<Ref<UserRaidboss>>& list) {
    for (const auto& boss : list) _DumpRaidboss(boss);
}

// Accepts null, so callers can pass list entries and single results unchecked. At most two weak
// points are read: a list of three stops after index 1, and an empty one skips the loop.
void TestScene132Raid::_DumpRaidboss(const Ref<UserRaidboss>& raidboss) {
    if (!raidboss) return;
    for (int i = 0; i < std::min(2, CountOf(raidboss->weaks)); ++i) {
        if (raidboss->weaks[i]) std::ignore = EnumName(raidboss->weaks[i]->state);
    }
}

void TestScene132Raid::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene132Raid::_Start() {
    co_await GameManager::Ready();
    _SetIsBusy(true);
    // Made after the wait because it needs the loaded profile, and before the buttons are bound
    // because the handlers use `_action` without checking it.
    _action = Make<ActionRaid>(GameManager::UserData->Profile);
    using T = TestScene132Raid;
    _BindButtons(Owner()->Require<SceneObject>("CV_Raid")->Require<SceneObject>("RaidGroup"),
                 {{"EntryList", Bind(this, &T::_EntryList)},
                  {"EndList", Bind(this, &T::_EndList)},
                  {"HistoryList", Bind(this, &T::_HistoryList)},
                  {"HelpCancel", Bind(this, &T::_HelpCancel)},
                  {"BattleReady", Bind(this, &T::_BattleReady)},
                  {"BattleEnter", Bind(this, &T::_BattleEnter)},
                  {"BattleAfter", Bind(this, &T::_BattleAfter)},
                  {"BattleResult", Bind(this, &T::_BattleResult)},
                  {"MultiResult", Bind(this, &T::_MultpleResult)},
                  {"BattleReport", Bind(this, &T::_BattleReport)},
                  {"BattleCallHelp", Bind(this, &T::_BattleCallHelp)}});
    _SetIsBusy(false);
}

// The operation goes into a member since a routine hands no value back to its caller. Read the
// result before the next `_Run`, which replaces it.
Routine TestScene132Raid::_Run() {
    _operation = _action->ASyncExecute();
    co_await _operation;
}

Routine TestScene132Raid::_ReadEntryList() {
    _action->EntryList(ActionRaid::EntryListType::Entry);
    co_await _Run();
    const auto result = ActionRaid::GetEntryListResult(_operation);
    // A failed read clears `_entries`, so that a handler can't go on with bosses from an earlier
    // press. Callers test it right after the await.
    _entries = result && result->IsOk() ? result : nullptr;
}

Routine TestScene132Raid::_EntryList() {
    co_await _ReadEntryList();
    if (!_entries) co_return;
    _DumpRaidbossList(_entries->myList);
    _DumpRaidbossList(_entries->helpList);
}

Routine TestScene132Raid::_EndList() {
    // The entry, end and history lists share one command and differ in the type passed. The getter
    // below must be the one for the same type.
    _action->EntryList(ActionRaid::EntryListType::End);
    co_await _Run();
    const auto result = ActionRaid::GetEndListResult(_operation);
    if (result->IsOk()) _DumpRaidbossList(result->list);
}

Routine TestScene132Raid::_HistoryList() {
    _action->EntryList(ActionRaid::EntryListType::History);
    co_await _Run();
    const auto result = ActionRaid::GetHistoryListResult(_operation);
    if (result->IsOk()) _DumpRaidbossList(result->list);
}

Routine TestScene132Raid::_HelpCancel() {
    co_await _ReadEntryList();
    if (!_entries) co_return;
    const auto boss = RandomElement(OwnAndHelped(*_entries));
    if (!boss) co_return;
    // Both arguments come from the list read just above: the drawn boss, and the cancel state of
    // the free pass in that same reply.
    _action->HelpCancel(boss->memberRaidBossId, _entries->freePass->IsCancel());
    co_await _Run();
    const auto result = ActionRaid::GetHelpCancelResult(_operation);
    if (!result->IsOk()) co_return;
    co_await NextFrame();
    _DumpRaidbossList(result->myList);
    _DumpRaidbossList(result->helpList);
}

Routine TestScene132Raid::_BattleReady() {
    co_await _ReadEntryList();
    if (!_entries) co_return;
    const auto boss = RandomElement(OwnAndHelped(*_entries));
    // When the draw yields no boss the handler ends here, before a command is sent.
    if (!boss) co_return;
    _action->BattleReady(boss->memberRaidBossId);
    co_await _Run();
    const auto result = ActionRaid::GetBattleReadyResult(_operation);
    if (result->IsOk()) _DumpRaidboss(result->raidboss);
}

Routine TestScene132Raid::_BattleEnter() {
    co_await _ReadEntryList();
    if (!_entries) co_return;
    const auto boss = RandomElement(OwnAndHelped(*_entries));
    if (!boss) co_return;
    constexpr std::array costs = {ActionRaid::UseBp::Normal, ActionRaid::UseBp::More, ActionRaid::UseBp::Best};
    // `Range` leaves out its upper bound, so the index is 0, 1 or 2 and stays inside the array. A
    // cost added to `costs` joins the draw without a change here.
    _action->BattleEnter(boss->memberRaidBossId, costs[Random::Range(0, CountOf(costs))], RaidDeckNo());
    co_await _Run();
    std::ignore = ActionRaid::GetBattleEnterResult(_operation)->IsOk();
    co_await NextFrame();
}

Routine TestScene132Raid::_BattleAfter() {
    co_await _ReadEntryList();
    if (!_entries) co_return;
    const auto boss = RandomElement(OwnAndHelped(*_entries));
    if (!boss) co_return;
    // Sends the same deck number as `_BattleEnter` would, as both ask `RaidDeckNo` at the time of
    // the press.
    _action->BattleAfter(boss->memberRaidBossId, RaidDeckNo());
    co_await _Run();
    std::ignore = ActionRaid::GetBattleAfterResult(_operation)->IsOk();
    co_await NextFrame();
}

Routine TestScene132Raid::_BattleResult() {
    _action->EntryList(ActionRaid::EntryListType::End);
    co_await _Run();
    // Held in a local because the second `_Run` below replaces `_operation`. The boss comes from
    // the ended list here, not from the entry list.
    const auto ended = ActionRaid::GetEndListResult(_operation);
    if (!ended->IsOk()) co_return;
    const auto boss = RandomElement(ended->list);
    if (!boss) co_return;
    _action->BattleResult(boss->memberRaidBossId);
    co_await _Run();
    const auto result = ActionRaid::GetBattleResultResult(_operation);
    if (!result->IsOk()) co_return;
    co_await NextFrame();
    _DumpRaidboss(result->raidboss);
    if (result->resultPoint.IsValid()) std::ignore = result->resultPoint;
}

Routine TestScene132Raid::_MultpleResult() {
    _action->EntryList(ActionRaid::EntryListType::End);
    co_await _Run();
    const auto ended = ActionRaid::GetEndListResult(_operation);
    if (!ended->IsOk()) co_return;
    // Gives 2 to 5, the upper bound being left out.
    const int count = Random::Range(2, 6);
    std::vector<int> ids;
    // Taking from the front of a shuffled list can't pick the same entry twice, as repeated random
    // draws could. The count is an upper limit: with 5 wanted and 3 ended bosses, the loop runs
    // out and 3 ids are sent.
    for (const auto& boss : Shuffle(ended->list)) {
        if (CountOf(ids) == count) break;
        ids.push_back(boss->memberRaidBossId);
    }
    // Sent also when there is none.
    _action->MultpleResult(ids);
    co_await _Run();
    const auto result = ActionRaid::GetMultpleResultResult(_operation);
    if (!result->IsOk()) co_return;
    co_await NextFrame();
    if (result->resultPoint.IsValid()) Walk(result->treasureBoxes);
}

Routine TestScene132Raid::_BattleReport() {
    _action->EntryList(ActionRaid::EntryListType::History);
    co_await _Run();
    const auto history = ActionRaid::GetHistoryListResult(_operation);
    if (!history->IsOk()) co_return;
    // Reports are asked for bosses of the history list, so that list is read first.
    const auto boss = RandomElement(history->list);
    if (!boss) co_return;
    _action->BattleReport(boss->memberRaidBossId);
    co_await _Run();
    const auto result = ActionRaid::GetBattleReportResult(_operation);
    if (!result->IsOk()) co_return;
    _DumpRaidboss(result->raidboss);
    for (const auto& line : result->reports) Walk(line->SubTexts);
}

Routine TestScene132Raid::_BattleCallHelp() {
    co_await _ReadEntryList();
    if (!_entries) co_return;
    // Draws from the player's own bosses alone, unlike the battle handlers, which add those of
    // `helpList`.
    const auto boss = RandomElement(_entries->myList);
    if (!boss) co_return;
    const auto callType = Random::Range(0, 2) == 0 ? ActionRaid::CallType::All : ActionRaid::CallType::Guild;
    _action->BattleCallHelp(boss->memberRaidBossId, callType);
    co_await _Run();
    const auto result = ActionRaid::GetBattleCallHelpResult(_operation);
    if (result->IsOk()) Walk(result->members);
}

}  // namespace MrlApp::Tests
