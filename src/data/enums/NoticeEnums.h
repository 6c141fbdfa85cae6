/*
 * Numbers the kinds of notice and announcement that the player can be shown.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The numbers have gaps that must stay: QuestAutoTake is 51 and the next is 53, LoginBonus is 63
// and its variants start at 240, and the Sp kinds start at 250. A kind put in the middle would
// shift those after it up to the next fixed number. The type holds at most 255, so after SpNotice
// at 252 only three numbers are left.
NAMED_ENUM(NoticeType, std::uint8_t, Unknown, LevelUp, MarketNew, CraftNew, QuestNew, QuestComplete, AlbumNew,
           AlbumComplete, CollectNew, CollectComplete, PresentReceive, InviteRegist, InviteAchieve, ExpiredFarmItems,
           ExpiredPostItems, ExpiredFuncItems, TaskComplete, PresentFromManage, FeatureEnabled, FarmConditionBad,
           PutNewPostbox, JoinGuild, LeaveGuild, ExpelledGuild, EventRewardPoint, InviteFarmLevel, InviteQuestComplete,
           QuestNum, PostItemNum, FarmBoardUnreadNum, FarmBoardUnreadMsgNum, InviteGuild, RaidRequest, RaidBattle,
           GuildBoardUnreadNum, CreateGuild, JizenPresent, RaidBattleExist, PartnerMovingPresent, Announce, Info,
           Makiba, CollaboFirstPresent, CollaboPresent, Distribute, EventRewardRank, ExpireJewelSoon, ExpiredJewel,
           AddFavoriteInvite, ComeBack, RequestGuild, QuestAutoTake, FarmConditionBadAnimal = 53, FarmConditionBadFarm,
           ExploreLimitNum, PostboxExpireWarning, PointExchangeNew, MissionComplete, MissionRewardNum, MissionAutoTake,
           GuildDissolution, ShopNew, LoginBonus, LoginBonusRandom = 240, LoginBonusDaily, LoginBonusSerial,
           LoginBonusTotal, LoginBonusRegist, LoginBonusComeBack, SpComeVisitors = 250, SpVisitBonus, SpNotice);

NAMED_ENUM(AnnounceType, int, Unknown, Default, Info, Farm, Num);

}  // namespace MrlApp::Types
