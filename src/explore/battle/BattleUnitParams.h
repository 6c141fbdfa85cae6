#pragma once

#include "common/Prelude.h"
#include "data/enums/OtomoEnums.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserFwd.h"
#include "explore/battle/IExploreState.h"

namespace MrlApp::Parts {

// Rebuilds battle units from their sources: the player's companions and the master enemies. The unit parameter step
// of the explore family runs the two halves; a form change rebuilds one unit.
// A unit whose companion or master is missing throws ActionException with NgDataError; a skill without a master is
// left out; a skill of an unknown type throws with NgParameterError.
class BattleUnitParams {
public:
    using CharactersTable = OrderedMap<int, std::vector<Ref<OtomoCharacter>>>;
    using UnitsTable = OrderedMap<int, Ref<UserBattleOtomo>>;

    // Indexed by skill type: the order in which a unit's skills roll, highest first.
    static constexpr std::array<int, 19> _skillTypeToPriorities{5, 10,  32, 100, 0, 25, 0,  35, 42, 30,
                                                                1, 200, 0,  0,   0, 0,  40, 37, 0};
    // Accessories of one group do not add up: only the strongest counts.
    static constexpr std::array<std::array<int, 5>, 2> _SpAbilityUpFunctionIds{
        {{431, 432, 433, 434, 435}, {546, 547, 548, 549, 550}}};

    // The companions of the explore. The covering companion is 0 when none guards (and on the first build).
    static void _UpdateBattleUnitOtomos(Battle::IExploreState& explore, bool isExploreFirst, int coveringObjectId);
    static void _UpdateBattleUnitEnemies(Battle::IExploreState& explore);

    static CharactersTable GetOtomoCharactersTable(const UnitsTable& units);
    // Without a traits table it is made from the units; without accessories no bonus comes from them.
    static void UpdateBattleUnitFromOtomo(const Ref<UserBattleOtomo>& item, OtomoDeckType deckType,
                                          const UnitsTable& units, const CharactersTable* otomoCharacters,
                                          const std::vector<Ref<UserBattleAccessory>>* battleAccessories,
                                          bool isExploreFirst);
    static Ref<UserEnemy> CreateUserEnemy(int exploreItemId);
    static void SetupBattleOtomoCharacterManage(UserBattleOtomo& unit, const CharactersTable& otomoCharacters);
    static void SetupBattleSkill(UserBattleOtomo& unit);
    static void CheckSkillType(const std::vector<Ref<UserSkill>>& skills);
    // The level is divided by the parameter's maximum: the balance relies on it.
    static int _CalcEnemyParam(int iniLv, int iniLvMax, int iniParam, int iniParamMax);
    static bool SkillReverseCompare(const Ref<UserSkill>& a, const Ref<UserSkill>& b);
};

}  // namespace MrlApp::Parts
