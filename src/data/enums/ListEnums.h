/*
 * Numbers the choices by which item lists are filtered and sorted, along with post outcomes,
 * exterior categories and stock limits. Unknown is 0 in some of these enums and -1 in others, so a
 * zeroed value is not always Unknown: in PostSort it means New.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The filters and orders of item lists.
NAMED_ENUM(RestrictPeriod, std::uint8_t, Unknown, All, Normal, Limit);

// How an item came.
NAMED_ENUM(RestrictRoute, std::uint8_t, Unknown, All, Reward, Explore, Raid, Jewel, Present, Farm, Gacha, Loginbonus,
           Manage, Other);

NAMED_ENUM(RestrictCategory, std::uint8_t, Unknown, All, Crop, Animal, Exterior, Material, Recover, Other,
           LimitedQuantity, Food, Feed, Map, Item, MakeEnable, ExchangeEnable, Accessory, Costume, Farm, SubFarm,
           Azukari, Ext_Table, Ext_Chair, Ext_Fence, Ext_Tile, Ext_WaterSide, Ext_Other, Album_Otomo, Album_Enemy,
           Album_Processed, Album_Cattle);

NAMED_ENUM(PostSort, std::int8_t, Unknown = -1, New, Old, Item, ItemDesc, Expire, ExpireDesc);

// What became of a post item.
NAMED_ENUM(PostToUse, std::int16_t, Unknown = -1, Receive, Delete, Sell, Task, Manage = 99);

// Id is 30 and Other is fixed at 90, which leaves room to append orders.
NAMED_ENUM(SortType, std::uint8_t, Unknown, GetNew, GetOld, JapaneseSyllabary, Level, LevelLow, Rank, RankLow,
           NameChangeable, Hp, HpLow, Attack, AttackLow, Defense, DefenseLow, Speed, SpeedLow, CraftNo, CraftMade,
           CraftNotMade, QuestReceived, QuestUnReceived, QuestTimeLimit, ItemNew, ItemOld, Expire, ExpireLater, Item,
           FarmLevel, FarmLevelLow, Id, Other = 90);

// Table is 2 here but Ext_Table is 20 in RestrictCategory, and Other stands at opposite ends, so
// convert by case and not by an offset.
NAMED_ENUM(ExteriorCategory, std::int16_t, Unknown = -1, None, Other, Table, Chair, Fence, Tile, Water);

// Day and Time refill the stock.
NAMED_ENUM(MarketLimitType, int, Unknown = -1, Normal, Day, Time);

}  // namespace MrlApp::Types
