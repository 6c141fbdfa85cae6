/*
 * Passes the requests of the raid dialogs on to the explore director after checking that the
 * handle still leads to one. Without a director the getters answer null or 0 and the commands and
 * routines do nothing, so a dialog need not test the handle but must be ready for a null record.
 */
#include "explore/raid/dialogs/RaidDirectorLink.h"

#include "explore/raid/RaidPlayback.h"

namespace MrlApp::Scenes::Explore::RaidDirectorLink {

// A director that has gone leaves nothing to read and nothing to go on with.

Ref<Parts::RaidSub::BattleEnterResultEnter> GetRaiInfo_RaidDataEnter(const Handle<ExploreEventManager>& manager) {
    return manager ? manager->GetRaiInfo_RaidDataEnter() : nullptr;
}

Ref<Parts::RaidSub::BattleResultResult> GetRaiInfo_RaidDataResult(const Handle<ExploreEventManager>& manager) {
    return manager ? manager->GetRaiInfo_RaidDataResult() : nullptr;
}

Ref<Parts::RaidSub::BattleCallHelpResult> GetRaiInfo_RaidCallHelp(const Handle<ExploreEventManager>& manager) {
    return manager ? manager->GetRaiInfo_RaidCallHelp() : nullptr;
}

Ref<UserRaidboss> RaidFunc_GetRaidBossInfo(const Handle<ExploreEventManager>& manager) {
    return manager ? manager->RaidFunc_GetRaidBossInfo() : nullptr;
}

// The sum is kept by the director's raid info, not by the director itself. A 0 can mean no damage
// or no director.
int GetToatalDamage(const Handle<ExploreEventManager>& manager) {
    return manager ? manager->RaidInfo()->GetToatalDamage() : 0;
}

// With no director the answer is false and none of the three callbacks runs, so the caller has to
// go on by itself.
bool CheckRaidBattleAgain(const Handle<ExploreEventManager>& manager, const Callback<>& ok, const Callback<>& no,
                          const Callback<>& close) {
    return manager && manager->CheckRaidBattleAgain(ok, no, close);
}

void SetExploreQueue_RaidRetry(const Handle<ExploreEventManager>& manager) {
    if (manager) manager->SetExploreQueue_RaidRetry();
}

void SetExploreQueue_RaidEnd(const Handle<ExploreEventManager>& manager, bool isWin) {
    if (manager) manager->SetExploreQueue_RaidEnd(isWin);
}

// The handle is taken by value because a coroutine can outlive the caller's argument while it
// waits; a reference could dangle by then.
Routine CrateSendBattleCallHelpDlg(Handle<ExploreEventManager> manager, Parts::ActionRaid::CallType callType) {
    if (manager) co_await manager->CrateSendBattleCallHelpDlg(callType);
}

Routine RaidConnectFunc_GetRaidDataResult(Handle<ExploreEventManager> manager) {
    if (manager) co_await manager->RaidConnectFunc_GetRaidDataResult();
}

void RaidFunc_OpenTresure(const Handle<ExploreEventManager>& manager) {
    if (manager) manager->RaidFunc_OpenTresure();
}

}  // namespace MrlApp::Scenes::Explore::RaidDirectorLink
