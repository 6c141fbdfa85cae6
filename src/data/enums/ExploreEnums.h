#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// Where a continued explore resumes.
NAMED_ENUM(ExploreStartSkipType, std::uint8_t, None, Battle, Clear, RaidBattle);

NAMED_ENUM(ExploreClearFlagType, std::uint8_t, Normal, Clear, End);

// Where a continued battle resumes.
NAMED_ENUM(BattleInSkipState, std::uint8_t, Start, Process, Continue, Result);

NAMED_ENUM(BattleState, std::uint8_t, Usual, FirstAttack, SurpriseAttack, UseBattleItem, UseHeroSkill, CaptureFail,
           FormChange, FormChangeReturn);

NAMED_ENUM(BattleResultState, std::uint8_t, None, Win, Lose, Escape, GameOver = 3, Retire);

// How an item is aimed while exploring.
NAMED_ENUM(ExploreItemUseTargetType, std::int8_t, Unkown = -1, NoTarget, ToOtomo, ToEnemy);

NAMED_ENUM(ExploreTreasureState, std::uint8_t, Normal, Post, Sold, NotSale = 4, NotSaleAndPost);

// The answer to a battle event.
NAMED_ENUM(ExploreBattleInSelect, std::uint8_t, Approach = 1, Avoid);

}  // namespace MrlApp::Types
