#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Global {

// The entries of the help table. TopMenu shows the list.
NAMED_ENUM(HelpId, int, TopMenu, Game_MirrelVillage = 101, Game_Environment, Farm_Main, Farm_Operation_Tap,
           Farm_Operation_DayFeed, Farm_Operation_Synthesis, Farm_Produce, Farm_DeadCrop, Farm_Animal, Farm_AnimalType,
           Farm_Fisheries, Farm_Level, Farm_Function, Farm_ItemDetail, Farm_OtomoAndAccessory, Farm_Expansion,
           Farm_Recovery, Farm_FeedRefill, Warehouse_Info, Warehouse_Expansion, Warehouse_ItemSell,
           Warehouse_ItemDetail, Warehouse_ItemFrameColor, MainMenu_, Quest_Main1, Quest_Main2, Quest_Info, Quest_Main3,
           Quest_SupplyAndReward, Process_Info, Process_Recipe, Store_Info, Store_HowToBuy, Shop_Info, Renkin_Info,
           Renkin_Type, Explore_Info, Explore_SeaArea, Explore_TravelToTheIsland, Explore_SelectCheckPoint,
           Explore_Main, Explore_Encount, Explore_Battle, Explore_Capture, Explore_AutoPlay, Explore_OtomoSkill,
           Explore_OtomoLevelup, Explore_Condition, Explore_Special, Explore_DiscoveryItem, Otomo_Info, Otomo_Kyouka,
           Otomo_Kakusei, Otomo_SkillKyouka, Otomo_Hensei, Otomo_Hensei_Raid, Otomo_List, Otomo_Azukari, Post_Info,
           MyHome_Index, MyHome_ChangingClothes, MyHome_Equipment, MyHome_ItemEffect, PiyoHouse_Index, PiyoHouse_Info,
           Guild_BuildOrJoin, Guild_BaseInfo, Guild_Tokuten, Guild_Solicit, Guild_Admin, Guild_Present,
           Guild_VisitBonus, Other_Point, Other_Zukan, Other_UserVisit, RaidEvent_Info, RaidEvent_Check,
           RaidEvent_Challenge, RaidEvent_List, AccountLink, AccountLink_FromDevice, AccountLink_FromPC);

}  // namespace MrlApp::Scenes::Global
