#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// Where an owned item is. Farm is the main farm, Farm2 the sub farm.
NAMED_ENUM(UserFarmItemLocate, std::int16_t, Unknown = -1, All, _Post_, Warehouse, Farm, _Purchase_, _Trade_, Equip,
           Exterior, Deposit, Farm2, Farm3, Farm4, Farm5, FarmAll);

// Why an item left the player; None while it is held.
NAMED_ENUM(UserFarmItemDeletedFlg, std::int16_t, Unknown = -1, None, Throw, Harvest, Change, Present, PostThrow,
           MarketSell, ExtendFarm, Attach, ItemUse, ExploreSearch, ExploreBattle, Craft, Quest, Compound, Arousal,
           SkillRankup, TaskSupply, IdChange, ExploreStart, ExploreClear, Gacha, ExploreLimit, OtomoMove,
           S2017030100 = 95, S2017021500, S2016033000, Expire, Manager);

NAMED_ENUM(FarmNo, std::uint8_t, Unknown, Main, Sub, No3, No4, No5, All);

}  // namespace MrlApp::Types

namespace MrlApp::Parts {

// Which store an item or jewels make larger, as the request names it.
NAMED_ENUM(UseItemExtendType, int, Unknown, Warehouse, Exterior, OtomoStore);

// Which gauge an item fills, as the request names it.
NAMED_ENUM(UseItemRecoveryType, int, Unknown, AP, EP, BP, Feed);

}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

// How a farm mode that another screen started ended, for that screen.
NAMED_ENUM(CommonModeReturnType, int, ModeExit, ModeCancel, ModeEnter);
using ModeReturnAction = Callback<void(CommonModeReturnType)>;

// The screen that an accessory put goes back to.
NAMED_ENUM(AccessoryPutFromType, int, Unknown, MyHome, Explore, RaidList);

}  // namespace MrlApp::Scenes::Farm
