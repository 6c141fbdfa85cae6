#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The server's table that a change-log row belongs to.
NAMED_ENUM(UpdateTable, int, Unknown, User, UserAlbum, UserChallenge, UserCloset, UserClosetSet, UserCraftNotify,
           UserCraftOpusMake, UserEvent, UserEventReward, UserExploreBattleInfo, UserExploreIsland,
           UserExploreIslandCheckpoint, UserExploreIslandProgress, UserExploreItem, UserExploreOceanArea, UserExtend,
           UserExterior, UserFarm, UserFarm_area, UserFarmItem, UserFunction, UserInfo, UserLogin, UserLoginReward,
           UserMarketBuy, UserMarketBuyUnlock, UserNotify, UserOtomoDeck, UserOtomoSkill, UserPictureRecord,
           UserPostbox, UserPostedHistory, UserQuest, UserQuestNotify, UserRaidBattle, UserRaidBattleCallHelp,
           UserRaidbossLevel, UserSetting, UserTask, UserTutorial, LogAccess, LogAction, LogAp, LogAsset, LogBp,
           LogChangeGuildMaster, LogChangeGuildName, LogDeny, LogEp, LogError, LogEvent, LogEvent_reward, LogExplore,
           LogExploreAp, LogExploreBattle, LogFarmItem, LogFood, LogFpts, LogFunction, LogGacha, LogGachaTicket,
           LogItemUse, LogMoveDay, LogOtomoArousal, LogOtomoCompound, LogOtomoOverlimit, LogOtomoSkillRankup, LogPoint,
           LogPresentCampaign, LogQuest, LogRp, LogStone, LogTask, LogUser);

}  // namespace MrlApp::Types
