#pragma once

#include "common/Prelude.h"
#include "explore/raid/ActionRaid.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// What the raid dialogs ask of the explore director about the raid battle it runs: its records, its damage, and
// the steps that follow a dialog. Each is the director's member of the same name.
namespace RaidDirectorLink {

Ref<Parts::RaidSub::BattleEnterResultEnter> GetRaiInfo_RaidDataEnter(const Handle<ExploreEventManager>& manager);
Ref<Parts::RaidSub::BattleResultResult> GetRaiInfo_RaidDataResult(const Handle<ExploreEventManager>& manager);
Ref<Parts::RaidSub::BattleCallHelpResult> GetRaiInfo_RaidCallHelp(const Handle<ExploreEventManager>& manager);
Ref<UserRaidboss> RaidFunc_GetRaidBossInfo(const Handle<ExploreEventManager>& manager);
// The sum of the boss damage of this battle.
int GetToatalDamage(const Handle<ExploreEventManager>& manager);
// True when it asked the player itself: it then calls back exactly one of the three.
bool CheckRaidBattleAgain(const Handle<ExploreEventManager>& manager, const Callback<>& ok, const Callback<>& no,
                          const Callback<>& close);
void SetExploreQueue_RaidRetry(const Handle<ExploreEventManager>& manager);
void SetExploreQueue_RaidEnd(const Handle<ExploreEventManager>& manager, bool isWin);
Routine CrateSendBattleCallHelpDlg(Handle<ExploreEventManager> manager, Parts::ActionRaid::CallType callType);
Routine RaidConnectFunc_GetRaidDataResult(Handle<ExploreEventManager> manager);
void RaidFunc_OpenTresure(const Handle<ExploreEventManager>& manager);

}  // namespace RaidDirectorLink

}  // namespace MrlApp::Scenes::Explore
