/*
 * Declares the user records without their members, so headers that merely hold a Ref to one need
 * no full definition and can refer to each other in a circle.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The user records by name.
struct BattleProgress;
struct BuyItem;
struct ExploreProgress;
struct ExploreTreasureItem;
struct IUserUnit;
struct OwnerProfile;
struct OwnerVisitor;
struct PRBanner;
struct UpdateFarmItem;
struct UserAccessory;
struct UserAccount;
struct UserAlbum;
struct UserAlbumCounts;
struct UserAlbums;
struct UserBattleDeck;
struct UserBattleOtomo;
struct UserCollections;
struct UserCostume;
struct UserCostumes;
struct UserData;
struct UserEnemy;
struct UserExplore;
struct UserExterior;
struct UserFarm;
struct UserFarmInfo;
struct UserFarmItem;
struct UserNotice;
struct UserNotices;
struct UserOption;
// UserFarmItem befriends this type by its qualified name, which has to be declared beforehand.
struct UserOtomo;
struct UserOtomoSpecial;
struct UserOtomos;
struct UserPost;
struct UserProfile;
struct UserQuest;
struct UserQuests;
struct UserRaidboss;
struct UserSend;
struct UserSkill;
struct UserTask;
struct UserTutorial;
struct UserVersion;

}  // namespace MrlApp::Types
