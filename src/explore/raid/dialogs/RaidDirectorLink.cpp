#include "explore/raid/dialogs/RaidDirectorLink.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore::RaidDirectorLink {

// The director's raid steps are not written yet: it opens none of these dialogs, and what reaches here ends as
// cancelled.

Ref<Parts::RaidSub::BattleEnterResultEnter> GetRaiInfo_RaidDataEnter(const Handle<ExploreEventManager>&) {
    NotYet("RaidPlayback");
    return nullptr;
}

Ref<Parts::RaidSub::BattleResultResult> GetRaiInfo_RaidDataResult(const Handle<ExploreEventManager>&) {
    NotYet("RaidPlayback");
    return nullptr;
}

Ref<Parts::RaidSub::BattleCallHelpResult> GetRaiInfo_RaidCallHelp(const Handle<ExploreEventManager>&) {
    NotYet("RaidPlayback");
    return nullptr;
}

Ref<UserRaidboss> RaidFunc_GetRaidBossInfo(const Handle<ExploreEventManager>&) {
    NotYet("RaidPlayback");
    return nullptr;
}

int GetToatalDamage(const Handle<ExploreEventManager>&) {
    NotYet("RaidPlayback");
    return 0;
}

bool CheckRaidBattleAgain(const Handle<ExploreEventManager>&, const Callback<>&, const Callback<>&,
                          const Callback<>& close) {
    NotYet("RaidPlayback");
    close.CallIfSet();
    return true;
}

void SetExploreQueue_RaidRetry(const Handle<ExploreEventManager>&) { NotYet("RaidPlayback"); }

void SetExploreQueue_RaidEnd(const Handle<ExploreEventManager>&, bool) { NotYet("RaidPlayback"); }

Routine CrateSendBattleCallHelpDlg(Handle<ExploreEventManager>, Parts::ActionRaid::CallType) {
    NotYet("RaidPlayback");
    co_return;
}

Routine RaidConnectFunc_GetRaidDataResult(Handle<ExploreEventManager>) {
    NotYet("RaidPlayback");
    co_return;
}

void RaidFunc_OpenTresure(const Handle<ExploreEventManager>&) { NotYet("RaidPlayback"); }

}  // namespace MrlApp::Scenes::Explore::RaidDirectorLink
