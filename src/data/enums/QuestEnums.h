/*
 * Numbers the states and kinds of quests, tasks and missions.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The order is not one of progress: PreCleared is 9, above Failed at 8, so test for single states
// and not for a range.
NAMED_ENUM(QuestStatus, int, Unknown = -1, None, Invisible, Locked, Open, Received, Cleared, ClearedReward, TimeOver,
           Failed, PreCleared, PreReward, DeleteManage = 98, Other);

// Not interchangeable with QuestStatus: Received is 2 here but 4 there, and Cleared is 3 here but
// 5 there.
NAMED_ENUM(TaskStatus, int, Unknown, Pre, Received, Cleared, Failed, Checked, UnClearedEnd, PreCleared,
           DeleteManage = 98, Other);

// EventPoint is 13 and RaidBossFind is fixed at 17, so 14 to 16 are no type. Other is -1 although
// it stands last, so a new type goes before it and continues the count.
NAMED_ENUM(TaskType, int, Unknown, Item, ItemGet, Grow, Change, Attach, Visit, Care, ExploreClear, ExplorePointClear,
           ExploreTreasure, ExploreBattleWin, Quest, EventPoint, RaidBossFind = 17, RaidBossWin, Craft, Gacha,
           SetFarmItem, ItemGetDel, ItemGetSelf, ItemGetDelSelf, ItemSupply, EventPointGet, FarmLevel, RaidBossWinSelf,
           Task, Mission, MissionTask, QuestClearNum, QuestClearNumLimited, MissionClearNumDaily,
           MissionClearNumMonthly, MissionClearNumSp, Deny, FarmExp, LoginNum, CraftNumNormal, CraftNumLimited,
           CraftNumSp, CpClearNumNormal, CpClearNumEvent, OtomoLevelup, OtomoLevelupNum, OtomoCompound,
           OtomoSkillRankUp, OtomoArousal, OtomoArousalNum, OceanArea_numEvent, ItemHarvest, CraftNum, RaidBossMvp,
           RaidBoss_killNum, ExploreBattleWin2, ItemUse, OceanAreaComplete, Other = -1);

NAMED_ENUM(TaskTargetType, int, None, Kind, Id, PrizePackage);

NAMED_ENUM(MissionType, int, Unknown, Normal, Daily, Monthly, Special, Other = 90);

}  // namespace MrlApp::Types
