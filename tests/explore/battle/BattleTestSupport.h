/*
 * Gives battle tests an explore that lives in memory, along with units and skills built without
 * master tables. A test creates the explore, adds units to its record, starts the battle and
 * executes engine commands on it; the results wait in the Work object until Play applies them. The
 * explore and its Work refer to each other, so Create builds them in two steps, and Equip replaces
 * the Work after changing the accessories.
 */
#pragma once

#include <set>
#include "data/response/MirrelException.h"

#include "data/master/Enemy.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/rules/AccessoryManager.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserExplore.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOption.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserVersion.h"
#include "explore/battle/ActionExploreSubBattle.h"
#include "explore/battle/BattleRecords.h"
#include "explore/battle/BattleUnitParams.h"
#include "support/GameDataTest.h"

namespace Testing {

using namespace MrlApp;
using Engine = MrlApp::Parts::ActionExploreSubBattle;
using Command = Engine::CommandType;

// An explore held in a plain record, as the facade's state holder holds it.
class TestExplore : public Parts::Battle::IExploreState {
public:
    // The way to get a usable explore: one built with Make alone has a null work, because Work
    // needs a Ref to an explore that already exists.
    static Ref<TestExplore> Create() {
        auto made = Make<TestExplore>();
        made->work = Make<Parts::Battle::Work>(Ref<Parts::Battle::IExploreState>(made));
        made->accessories->Import({});
        return made;
    }

    // Handed out by reference, so what the engine changes is the record's own list.
    std::vector<Ref<UserBattleOtomo>>& GetUnits() override { return record->battleUnits; }
    Ref<BattleProgress> GetBtProgress() override { return record->battleProgress; }
    Ref<ExploreProgress> GetExProgress() override { return record->exploreProgress; }
    Ref<Parts::AccessoryManager> GetAccessoryMgr() override { return accessories; }
    Ref<Parts::Battle::Work> GetBattleWork() override { return work; }
    std::vector<Ref<UserBattleOtomo>>& GetUpdateOtomos() override { return record->updateUnits; }
    // Keeps one entry per assetId. Using asset 7 three times leaves a single entry with quantity
    // 3, provided its master says isQuantity; otherwise the second use throws before anything has
    // changed.
    void AddUseItem(const Ref<UserFarmItem>& item) override {
        for (const auto& used : record->useItems) {
            if (used->assetId != item->assetId) continue;
            if (!used->MItem || !used->MItem->Attribute.isQuantity)
                throw Parts::ActionException(MirrelActionResultCode::NgInputError, 0, "既に使用されております");
            ++used->quantity;
            return;
        }
        // Works on a copy, since setting the quantity to 1 on the item itself would overwrite the
        // count of the owner's stack.
        const auto copy = Make<UserFarmItem>(*item);
        copy->quantity = 1;
        record->useItems.push_back(copy);
    }
    // A count rather than a flag, so a test can tell one call from several.
    void SetModify() override { ++modified; }

    // Gives the explore the effects of one accessory: (type, value, rate, statuses).
    void Equip(std::vector<std::tuple<int, int, int, std::vector<std::uint8_t>>> effects) {
        const auto accessory = Make<UserAccessory>();
        for (const auto& [type, value, rate, statuses] : effects) {
            const auto effect = Make<UserBattleAccessory>();
            effect->type = static_cast<std::uint8_t>(type);
            // Type and value are stored both on the effect and on its hand-made master, and have
            // to agree; rate and statuses are on the master alone.
            effect->value = value;
            effect->mstExploreAccessory = Make<Accessory::ExploreData>();
            effect->mstExploreAccessory->type = effect->type;
            effect->mstExploreAccessory->rate = static_cast<std::int16_t>(rate);
            effect->mstExploreAccessory->value = value;
            effect->mstExploreAccessory->statuses = statuses;
            accessory->battleAccessories.push_back(effect);
        }
        accessories->Import({accessory});
        // The new Work starts without the records of earlier commands, so call this before the
        // command whose results are wanted.
        work = Make<Parts::Battle::Work>(Ref<Parts::Battle::IExploreState>(this));
    }

    // Applies every record of the latest command, as the scene does.
    void Play() {
        for (const auto& record : work->ResultUnitActions()) record->UpdateBattle();
    }

    // Sets the progress alone and leaves the units untouched, so they may be added before or after
    // it. Turns count from 1.
    void StartBattle(BattleState state = BattleState::Usual) {
        auto& progress = *record->battleProgress;
        progress.enemyPartyId = 1;
        progress.isBattle = true;
        progress.turnNum = 1;
        progress.battleState = state;
        progress.useAttackItemTurn = 0;
    }

    Ref<UserExplore> record = Make<UserExplore>();
    Ref<Parts::AccessoryManager> accessories = Make<Parts::AccessoryManager>();
    Ref<Parts::Battle::Work> work;
    int modified = 0;
};

// A unit made by hand: its attack, defence and speed are its basis, its hit points full, with four free buff slots.
inline Ref<UserBattleOtomo> HandUnit(UnitType type, int objectId, int atk, int def, int spd, int hp) {
    auto unit = Make<UserBattleOtomo>(type, fmt::format("unit {}", objectId), atk, hp, hp);
    unit->objectId = objectId;
    // Basis and current value start equal, so the unit begins with no change in effect; the same
    // holds for speed.
    unit->Def->basis = unit->Def->cur = def;
    unit->Spd->basis = unit->Spd->cur = spd;
    for (int i = 0; i < 4; ++i) unit->Buffs.push_back(Make<UserBattleOtomo::Buff>());
    return unit;
}

// A skill on a master made by hand.
inline Ref<UserSkill> HandSkill(int id, int type, int dir, int value, int param = 0, int turns = 0, int rate = 100) {
    // The master carries just what tells the skill's kind and direction; the figures go on the
    // skill itself through SetManualConversion.
    auto master = Make<OtomoSkill>();
    master->skillId = static_cast<std::int16_t>(id);
    master->type = static_cast<std::int16_t>(type);
    master->targetDir = static_cast<std::uint8_t>(dir);
    auto skill = Make<UserSkill>();
    skill->isHave = true;
    skill->skillId = master->skillId;
    skill->lv = 1;
    skill->mstSkill = master;
    // The order differs from this function's own: rate comes last there but ahead of the value
    // here. HandSkill(1, 2, 0, 30, 5, 3) passes on rate 100, value 30, param 5 and turns 3.
    skill->SetManualConversion("", rate, value, param, turns);
    return skill;
}

// A user data that can be saved whole, as applying a closing record does.
inline void MakeSavable(UserData& user) {
    // Fills in just what is null, so objects a test has set up stay, and a second call changes
    // nothing.
    if (!user.Version) user.Version = Make<UserVersion>();
    if (!user.Option) user.Option = Make<UserOption>();
}

// As a plain int the code can be compared with a number, and gtest prints it readably on failure.
inline int Code(const Parts::ActionException& failure) { return ToInt(failure.ResultCode); }

}  // namespace Testing
