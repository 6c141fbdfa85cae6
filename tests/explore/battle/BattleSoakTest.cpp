/*
 * Plays randomly drawn battles through the battle engine until they end, and checks the state of
 * all units after each accepted command. The setup, the commands and the test seeds share one
 * random source, so a seed settles a whole battle, down to its trace. Control runs in a circle: a
 * command is drawn and executed, its records are applied one by one, counted and traced, and the
 * limits are checked. The explore, the items and the net are replaced for each battle, while the
 * two counters run on over the life of the object. One test compares two runs of the same seed;
 * the other plays many battles and asks that the expected kinds of record came up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "data/response/ExploreRecords.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "explore/battle/BattleTestSupport.h"

namespace {

using namespace Testing;
using Parts::Battle::ActionType;
namespace Random = Platform::Random;

// Random battles drawn from the sample masters: parties, levels, skills, accessories, items, enemies and their
// scripts, and the player's commands.
class RandomBattle {
public:
    // Turns alone can't bound the loop, because a refused command need not move the turn on. Play
    // therefore also stops once it has counted more than 400 * 4 = 1600 commands, refused ones
    // included.
    static constexpr int TurnLimit = 400;

    RandomBattle(UserData& user, GameDataTest& game) : _user(user), _game(game) {}

    // Plays one battle to its end; the trace lists every record of it.
    std::string Play(bool isTraced) {
        // Has to come first: it makes the explore, the units and the item list that the loop
        // reads.
        _Setup();
        std::string trace;
        int commands = 0;
        while (true) {
            // The failure is recorded without an exception, so the trace so far still reaches the
            // caller.
            if (++commands > TurnLimit * 4 || _explore->record->battleProgress->turnNum > TurnLimit) {
                ADD_FAILURE() << "no end after " << commands << " commands";
                return trace;
            }
            try {
                _RandomCommand()->Execute(_explore);
            } catch (const Parts::ActionException&) {
                // A refusal leaves everything as it was.
                EXPECT_TRUE(_explore->work->ResultUnitActions().empty());
                // The check is skipped and a new command is drawn; the refusal still counts
                // towards the limit.
                continue;
            }
            bool isEnd = false;
            // Execute has left its results as records; the units take them on as UpdateBattle
            // runs, in list order. Records after a closing one are applied as well, since the end
            // is looked at only when the loop is over.
            for (const auto& record : _explore->work->ResultUnitActions()) {
                record->UpdateBattle();
                // Leaving by item has to be named here, beside what IsBattleEndAction reports, or
                // the loop would go on commanding a battle that the player has left.
                isEnd |= record->IsBattleEndAction() || record->actionType == ActionType::UseItemReturn;
                ++Tally[record->actionType];
                if (record->atkAction && record->atkAction->Type == Parts::Battle::AtkActionType::Special) ++Specials;
                // Traced after UpdateBattle, so the hit points in the line are those the record
                // leaves behind.
                if (isTraced) trace += _Trace(*record);
            }
            _Check();
            if (isEnd) return trace;
        }
    }

    // Records by kind, over every battle played.
    std::map<ActionType, int> Tally;
    // Kept apart from Tally, whose key is the action type: whether an attack was a special is told
    // by its atkAction, which can be null.
    int Specials = 0;

private:
    // Draws a command by weight out of 100: attack 60, yell 6, tool 8, tool attack 6, capture 6,
    // special 7, form change or return 7. Nothing here asks whether the command is allowed; Play
    // takes a refusal as a normal outcome.
    Ref<Engine> _RandomCommand() {
        const auto& units = _explore->record->battleUnits;
        // Picks among the units of a side that are not Weak. It gives 0 when none is left, which
        // matches no unit, as companions count from 1 and enemies from 101.
        const auto pick = [&](UnitType type) {
            std::vector<int> ids;
            for (const auto& unit : units)
                if (unit->unitType == type && !unit->Condition->IsCondition(OtomoCondition::Weak))
                    ids.push_back(unit->objectId);
            return ids.empty() ? 0 : ids[Random::Range(0, CountOf(ids))];
        };
        // One command in three goes without cover.
        const int cover = Random::Range(0, 3) == 0 ? 0 : pick(UnitType::Otomo);
        const int target = pick(UnitType::Enemy);
        int standing = 0;
        for (const auto& unit : units)
            standing += unit->unitType == UnitType::Enemy && !unit->Condition->IsCondition(OtomoCondition::Weak);
        // The last enemy standing is worth a try with the net.
        const int roll = standing == 1 && Random::Range(0, 3) == 0 ? 80 : Random::Range(0, 100);
        // Needs a list that is not empty; _Setup ensures that by adding the net last.
        const auto asset = [&] { return _items[Random::Range(0, CountOf(_items))]; };
        if (roll < 60) return Make<Engine>(Command::Attack, target, cover, 0, false);
        if (roll < 66) return Make<Engine>(Command::Yell, target, cover, 0, false);
        // Half of the tools go to a companion and half to the enemy target, whatever the item
        // drawn is meant for.
        if (roll < 74)
            return Make<Engine>(Command::Tool, Random::Range(0, 2) ? pick(UnitType::Otomo) : target, cover, asset(),
                                false);
        if (roll < 80) return Make<Engine>(Command::ToolAttack, target, cover, asset(), false);
        // The fixed roll of 80 for a last enemy lands in this band. Three captures in four use the
        // net; the fourth draws from the whole list, which holds the net too.
        if (roll < 86) return Make<Engine>(Command::Capture, 0, cover, Random::Range(0, 4) ? _net : asset(), false);
        if (roll < 93) return Make<Engine>(Command::Special, target, cover, pick(UnitType::Otomo), false);
        return Make<Engine>(Random::Range(0, 2) ? Command::FormChange : Command::FormChangeReturn, target, cover,
                            pick(UnitType::Otomo), false);
    }

    // Builds a new battle over the same user data. The order matters: the master lists are
    // gathered first, units and items are drawn from them, the battle is started, and the unit
    // parameters are worked out once all units are in place.
    void _Setup() {
        _explore = TestExplore::Create();
        // The user data outlives a battle and companions are numbered from 1 each time, so those
        // of the last battle have to go first.
        _user.Otomo->Items.clear();
        _user.Farm->Reset();
        // Asset ids of the last battle must not be drawn once the farm has been reset.
        _items.clear();
        _user.Profile->level = Random::Range(1, 30);
        _user.Profile->recoverHpItemUpRate = 100;

        const auto& tables = *GameManager::MasterData;
        // Whatever the sample masters hold.
        std::vector<int> companionIds;
        // A subset of companionIds: those with a row in the form change master.
        std::vector<int> changers;
        for (const auto& otomo : tables.Otomos->Items) {
            if (!otomo) continue;
            companionIds.push_back(otomo->exploreItemId);
            if (tables.OtomoFormChanges->IsExist(otomo->exploreItemId)) changers.push_back(otomo->exploreItemId);
        }
        std::vector<int> enemyIds;
        for (const auto& enemy : tables.Enemies->Items)
            if (enemy) enemyIds.push_back(enemy->exploreItemId);
        std::vector<int> extraSkills;
        // Lets through types 0 to 12 and 16 to 18: type 12 is taken, 13 to 15 are passed over, 16
        // is taken again.
        for (const auto& skill : tables.OtomoSkills->Items)
            if (skill && skill->type >= 0 && skill->type <= 18 && (skill->type < 13 || skill->type > 15))
                extraSkills.push_back(skill->skillId);
        std::vector<int> specials;
        // A special without ranks is left out because the end of the setup reads Ranks.front().
        for (const auto& special : tables.OtomoSpecials->Items)
            if (special && !special->Ranks.empty()) specials.push_back(special->heroSkillId);
        std::vector<int> charms;
        std::vector<int> supplies;
        for (const auto& item : tables.FarmItems->Items) {
            if (!item) continue;
            const auto accessory = Utility::GetAccessoryData(item);
            if (accessory && !accessory->explorers.empty()) charms.push_back(item->farmItemId);
            const auto use = Utility::GetUseData(item);
            if (use && use->isExplore) supplies.push_back(item->farmItemId);
        }
        // A reference into the record, so each push_back below puts the unit straight into the
        // explore.
        auto& units = _explore->record->battleUnits;
        const int partySize = Random::Range(1, 5);
        for (int i = 1; i <= partySize; ++i) {
            // A party in three leads with one that changes form.
            const bool isChanger = i == 1 && !changers.empty() && Random::Range(0, 3) == 0;
            const int unitId = isChanger ? changers[Random::Range(0, CountOf(changers))]
                                         : companionIds[Random::Range(0, CountOf(companionIds))];
            // The same i becomes the objectId of the battle unit below, which keeps companion and
            // unit paired.
            const auto otomo = Parts::OtomoUtility::CreateOtomo(i, i, unitId);
            otomo->lv = Random::Range(1, 11);
            otomo->rank = static_cast<std::uint8_t>(Random::Range(1, 4));
            for (const auto& skill : otomo->Skills) skill->lv = static_cast<std::int16_t>(Random::Range(1, 6));
            // Adds none, one or two skills. They are drawn independently, so the same skill can
            // come twice, or repeat one the companion already has.
            for (int extra = Random::Range(0, 3); extra > 0; --extra) {
                auto skill = Make<UserSkill>();
                skill->isHave = true;
                skill->skillId = static_cast<std::int16_t>(extraSkills[Random::Range(0, CountOf(extraSkills))]);
                skill->lv = static_cast<std::int16_t>(Random::Range(1, 6));
                skill->mstSkill = tables.OtomoSkills->GetItem(skill->skillId);
                otomo->Skills.push_back(skill);
            }
            _user.Otomo->Add(otomo);
            auto unit = Make<UserBattleOtomo>();
            unit->unitType = UnitType::Otomo;
            unit->objectId = i;
            unit->exploreItemId = unitId;
            unit->IsSetVitFull = true;
            // A charge of 0, 6000 or 12000, so that some companions enter with part of it
            // gathered.
            unit->heroChargeCount = Random::Range(0, 3) * 6000;
            // _Check expects exactly four slots on each unit, enemies included.
            for (int slot = 0; slot < 4; ++slot) unit->Buffs.push_back(Make<UserBattleOtomo::Buff>());
            unit->InitFormChange(Parts::OtomoUtility::IsFormChange(otomo));
            // Set after InitFormChange so that the drawn value, from -1 to 2, is the one that
            // stays; -1 is the lowest that _Check accepts.
            unit->fcCount = static_cast<std::int16_t>(Random::Range(-1, 3));
            units.push_back(unit);
        }
        const int enemyCount = Random::Range(1, 5);
        for (int i = 1; i <= enemyCount; ++i) {
            auto unit = Make<UserBattleOtomo>();
            unit->unitType = UnitType::Enemy;
            // Enemies get 101 to 104, clear of the companions' 1 to 4, since commands and trace
            // name a unit by this number alone.
            unit->objectId = 100 + i;
            unit->exploreItemId = enemyIds[Random::Range(0, CountOf(enemyIds))];
            unit->IsSetVitFull = true;
            for (int slot = 0; slot < 4; ++slot) unit->Buffs.push_back(Make<UserBattleOtomo::Buff>());
            units.push_back(unit);
        }
        std::vector<Ref<Response::BattleAccessory>> accessories;
        for (const int item : charms) {
            if (Random::Range(0, 3) != 0) continue;
            // One entry per effect of the accessory. The doubled braces are fmt's escape for
            // single ones: item 5 with type 2 and value 10 gives {"farm_item_id": 5, "type": 2,
            // "value": 10}.
            for (const auto& effect : Utility::GetAccessoryData(Utility::GetItemData(item))->explorers)
                accessories.push_back(FromJson<Response::BattleAccessory>(fmt::format(
                    R"({{"farm_item_id": {}, "type": {}, "value": {}}})", item, effect->type, effect->value)));
        }
        _explore->accessories->ImportFromExploreResponse(accessories);
        for (const int item : supplies)
            if (Random::Range(0, 2) == 0) _items.push_back(_game.Own(item, Random::Range(1, 4))->assetId);
        // Owned in every battle, unlike the supplies, which each come in one battle of two.
        _net = _game.Own(8501, 3)->assetId;
        _items.push_back(_net);

        const BattleState states[] = {BattleState::Usual, BattleState::FirstAttack, BattleState::SurpriseAttack};
        _explore->StartBattle(states[Random::Range(0, 3)]);
        _explore->record->battleProgress->isBoss = Random::Range(0, 4) == 0;
        Parts::BattleUnitParams::_UpdateBattleUnitOtomos(*_explore, true, 0);
        Parts::BattleUnitParams::_UpdateBattleUnitEnemies(*_explore);
        // Some companions carry a special of the samples.
        for (const auto& unit : units) {
            // About half of the companions get one, at its first rank; the rest keep what they
            // had.
            if (unit->unitType != UnitType::Otomo || Random::Range(0, 2) == 0) continue;
            const auto special = tables.OtomoSpecials->GetItem(specials[Random::Range(0, CountOf(specials))]);
            unit->usrOtomoSpecial = Make<UserOtomoSpecial>(special, special->Ranks.front());
        }
    }

    // Holds the limits that must be true between commands, whatever was drawn. It runs after all
    // records of a command, not between them.
    void _Check() const {
        const auto& progress = *_explore->record->battleProgress;
        EXPECT_LE(progress.remainingYell, 7);
        for (const auto& unit : _explore->record->battleUnits) {
            const auto& vit = *unit->Vit;
            EXPECT_GE(vit.cur, 0);
            EXPECT_LE(vit.cur, vit.Max());
            EXPECT_GE(unit->heroChargeCount, 0);
            EXPECT_LE(unit->heroChargeCount, UserBattleOtomo::HeroChargeCountMax);
            for (const auto& param : {unit->Spd, unit->Atk, unit->Def}) EXPECT_GE(param->cur, 0);
            // Buffs take and leave slots; the list itself must neither grow nor shrink.
            EXPECT_EQ(unit->Buffs.size(), 4u);
            EXPECT_GE(unit->fcCount, -1);
            // Checked in this direction only: a Weak unit must have no hit points left.
            if (unit->Condition->IsCondition(OtomoCondition::Weak)) EXPECT_EQ(vit.cur, 0);
        }
    }

    // One line per record, compared as text between runs. Kind 3 by unit 1 on enemy 101 with base
    // damage 12, skill damage 3, no guard damage and 45 hit points left reads "3 by 1
    // 101:12+3/0=45"; a revival of unit 2 with 30 adds " up 2:30".
    static std::string _Trace(const Parts::Battle::ResultUnitAction& record) {
        std::string line = fmt::format("{}", ToInt(record.actionType));
        if (record.atkAction) line += fmt::format(" by {}", record.atkAction->Unit->objectId);
        for (const auto& [unit, damage] : record.Damages())
            line += fmt::format(" {}:{}+{}/{}={}", unit->objectId, damage->baseDamage, damage->skillDamage,
                                damage->guardDamage, unit->Vit->cur);
        for (const auto& [unit, revive] : record.Revives())
            line += fmt::format(" up {}:{}", unit->objectId, revive->vit);
        return line + "\n";
    }

    UserData& _user;
    GameDataTest& _game;
    Ref<TestExplore> _explore;
    std::vector<int> _items;
    int _net = 0;
};

// The battle member is initialised before the constructor body runs, which works because
// RandomBattle merely stores the two references.
struct BattleSoakTest : GameDataTest {
    BattleSoakTest() { MakeSavable(*user); }
    RandomBattle battle{*user, *this};
};

TEST_F(BattleSoakTest, TheSameSeedPlaysTheSameBattles) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        Random::Seed(seed);
        // Both runs use the same object and user data, so anything that _Setup failed to reset
        // would show up as a difference between the traces.
        const std::string first = battle.Play(true);
        Random::Seed(seed);
        const std::string second = battle.Play(true);
        EXPECT_EQ(first, second);
        // Two empty traces would be equal too.
        EXPECT_FALSE(first.empty());
    }
}

// MIRREL_SOAK_BATTLES sets how many; the suite plays a few hundred.
TEST_F(BattleSoakTest, RandomBattlesEndWithinTheirLimits) {
    // Text that is not a number gives 0 from atoi; no battle is then played and the counts below
    // fail.
    const char* wanted = std::getenv("MIRREL_SOAK_BATTLES");
    const int count = wanted ? std::atoi(wanted) : 300;
    // A fixed seed lets a failing run be repeated exactly.
    Random::Seed(20261229);
    const auto start = std::chrono::steady_clock::now();
    // Stops after the first battle with a failure, so that its messages are not buried under later
    // ones.
    for (int i = 0; i < count && !HasFailure(); ++i) battle.Play(false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d battles in %.2f s: %.0f a second\n", count, seconds, count / std::max(seconds, 1e-9));
    // Every kind of record turns up; the rare ones in a long run.
    using enum ActionType;
    for (const ActionType type : {Attack, UseItemToUnit, UseItemEscape, UseItemReturn, TurnDamage, TurnRecovery,
                                  CommandEnd, BattleWin, BattleEscape})
        EXPECT_GT(battle.Tally[type], 0) << ToInt(type);
    // The default of 300 battles doesn't ask for these kinds; a run of 1000 or more does.
    if (count >= 1000)
        for (const ActionType type :
             {CaptureSuccess, CaptureFailEscape, CaptureFailAttack, FormChange, FormChangeReturn, BattleLose})
            EXPECT_GT(battle.Tally[type], 0) << ToInt(type);
    EXPECT_GT(battle.Specials, 0);
    // Reading Tally with [] above has added each missing kind with 0, so those are printed as
    // well.
    for (const auto& [type, n] : battle.Tally) std::printf("%d:%d ", ToInt(type), n);
    std::printf("\n");
}

}  // namespace
