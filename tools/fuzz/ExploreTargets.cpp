#include "core/GameManager.h"
#include "data/master/Enemy.h"
#include "data/master/Expression.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/response/ExploreReplies.h"
#include "data/response/MirrelException.h"
#include "data/response/RaidReplies.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserExplore.h"
#include "data/user/UserOption.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserVersion.h"
#include "explore/actions/ActionExplore.h"
#include "explore/actions/ActionExploreSubMove.h"
#include "explore/actions/ActionExploreSubStart.h"
#include "explore/actions/ActionExploreSubUpdateParam.h"
#include "explore/battle/ActionExploreSubBattle.h"
#include "explore/battle/BattleRecords.h"
#include "explore/battle/BattleUnitParams.h"
#include "explore/battle/ExploreEnemyAI.h"
#include "explore/raid/ActionRaid.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GameSetup.h"
#include "fuzz/ReadBack.h"
#include "platform/base/FrameLoop.h"
#include "platform/storage/LocalStore.h"

namespace Fuzz {

namespace {

using namespace MrlApp;
using Engine = Parts::ActionExploreSubBattle;
using Command = Engine::CommandType;
using Parts::ActionExplore;

// The commands one input may play: enough for several rounds of every unit, and a bound on the run's time.
constexpr int CommandLimit = 48;
// The party of the fresh player: its object ids, and the sample companions they are.
constexpr std::array PartyIds{1, 2, 3};
constexpr std::array PartyKinds{1, 6, 21};

// A refusal of the data, as the steps report it, is an answer too. True when the step went through.
template <class Step>
bool Apply(Step step) {
    try {
        step();
        return true;
    } catch (const Platform::DataError&) {
    } catch (const Parts::ActionException&) {
    } catch (const Parts::ActionReloadException&) {
    }
    return false;
}

// A fresh player with the sample party, for one input.
class Player {
public:
    Player() {
        StartGameManagerOnce();
        LocalStore::Close();
        GameManager::UserData = Make<UserData>();
        GameManager::UserData->Version = Make<UserVersion>();
        GameManager::UserData->Option = Make<UserOption>();
        for (std::size_t i = 0; i < PartyIds.size(); ++i) {
            if (!GameManager::MasterData->Otomos->GetItem(PartyKinds[i])) continue;
            GameManager::UserData->Otomo->Add(
                Parts::OtomoUtility::CreateOtomo(PartyIds[i], PartyIds[i], PartyKinds[i]));
        }
    }
    ~Player() {
        facade->ClearExploreData();
        GameManager::UserData = nullptr;
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Queues a step as the facade does, and takes the reply into it, with the steps that this queues behind it.
    template <class Step, class Queue, class Reply>
    void Take(Queue queue, const Ref<Reply>& reply) {
        queue(*facade);
        const Ref<Step> step = facade->SubActions.back().As<Step>();
        Require(step != nullptr, "the facade queues the step asked for");
        facade->SubActions.clear();
        step->Apply(reply);
        RunQueued();
    }

    // The steps that a reply queued behind its own, each to its end, as the execute runs them. Only the rebinding of
    // the units runs on the device alone.
    void RunQueued() {
        const auto queued = std::exchange(facade->SubActions, {});
        for (const auto& each : queued) {
            const auto step = each.As<Parts::ActionExploreSubUpdateParam>();
            if (!step) continue;
            const auto caught = Make<Caught>();
            const auto job = StartRoutine(nullptr, RunStep(step, caught));
            for (int frame = 0; frame < StepFrames && !job->IsDone(); ++frame) FrameLoop::Step();
            Require(job->IsDone(), "a step of the device ends within a few frames");
            if (caught->error) std::rethrow_exception(caught->error);
        }
    }

    const Ref<ActionExplore> facade = Make<ActionExplore>();

private:
    static constexpr int StepFrames = 8;

    struct Caught : Object {
        std::exception_ptr error;
    };

    static Routine RunStep(Ref<ActionExplore::SubExploreAction> step, Ref<Caught> caught) {
        try {
            co_await step->UpdateAction(nullptr);
        } catch (...) {
            caught->error = std::current_exception();
        }
    }
};

std::vector<int> StandingIds(const std::vector<Ref<UserBattleOtomo>>& units, UnitType type) {
    std::vector<int> ids;
    for (const auto& unit : units)
        if (unit && unit->unitType == type && !unit->Condition->IsCondition(OtomoCondition::Weak))
            ids.push_back(unit->objectId);
    return ids;
}

// Plays commands on the explore's battle, the player's choices drawn from the input, and applies every record as
// the scene does, until the battle ends or the commands run out.
void PlayBattle(const Ref<Parts::Battle::IExploreState>& explore, std::string_view input) {
    Platform::Random::Seed(static_cast<std::uint32_t>(std::hash<std::string_view>{}(input)));
    const auto pick = [&](UnitType type) {
        const auto ids = StandingIds(explore->GetUnits(), type);
        return ids.empty() ? 0 : ids[Platform::Random::Range(0, CountOf(ids))];
    };
    for (int played = 0; played < CommandLimit; ++played) {
        const int roll = Platform::Random::Range(0, 100);
        const int target = pick(UnitType::Enemy);
        const int cover = roll % 3 == 0 ? 0 : pick(UnitType::Otomo);
        const Command command = roll < 70   ? Command::Attack
                                : roll < 80 ? Command::Yell
                                : roll < 90 ? Command::Special
                                : roll < 95 ? Command::FormChange
                                            : Command::FormChangeReturn;
        const int user = command == Command::Attack || command == Command::Yell ? 0 : pick(UnitType::Otomo);
        explore->GetBattleWork()->ClearResultUnitActions();
        std::vector<std::pair<Ref<UserBattleOtomo>, int>> before;
        for (const auto& unit : explore->GetUnits()) before.emplace_back(unit, unit->Vit->cur);
        try {
            Make<Engine>(command, target, cover, user, false)->Execute(explore);
        } catch (const Parts::ActionException&) {
            continue;
        }
        bool isEnd = false;
        for (const auto& record : explore->GetBattleWork()->ResultUnitActions()) {
            record->UpdateBattle();
            isEnd |= record->IsBattleEndAction();
        }
        // A reply may bring more than the maximum; a command only heals up to it.
        for (const auto& [unit, was] : before) {
            Require(unit->Vit->cur >= 0 && unit->Vit->cur <= std::max(was, unit->Vit->Max()),
                    "a command leaves hit points between 0 and the maximum");
        }
        if (isEnd) return;
    }
}

// The input is the JSON of explore replies: every explore reply reads it, and a voyage takes the start, the move,
// the battle's start, a battle played on what they brought, its end and its going on, one after the other.
void Voyage(std::string_view input) {
    Player player;
    const Json json = Detail::ParseObject(input);
    namespace Ex = Types::Response::Explore;
    const auto start = ReadBack<Ex::ExploreStart>(json);
    const auto move = ReadBack<Ex::ExploreMove>(json);
    const auto battleIn = ReadBack<Ex::BattleIn>(json);
    const auto battleOut = ReadBack<Ex::BattleOut>(json);
    const auto battleContinue = ReadBack<Ex::BattleContinue>(json);
    ReadBack<Ex::UseItem>(json);
    ReadBack<Ex::ExploreExit>(json);
    ReadBack<Ex::ExploreRetire>(json);

    using namespace Parts::ExploreSub;
    // A failed step fails the execute, and the scene leaves the voyage: nothing after it runs.
    Apply([&] {
        player.Take<ActionExploreSubStart>([](ActionExplore& facade) { facade.StartExplore(1, 1, 0); }, start);
    }) &&
        Apply([&] { player.Take<ActionExploreSubMove>([](ActionExplore& facade) { facade.Go(); }, move); }) &&
        Apply([&] {
            player.Take<ActionExploreSubBattleIn>([](ActionExplore& facade) { facade.BattleApproach(); }, battleIn);
        }) &&
        Apply([&] { PlayBattle(player.facade->ExMan(), input); }) && Apply([&] {
            player.Take<ActionExploreSubBattleOut>([](ActionExplore& facade) { facade.BattleResult(); }, battleOut);
        }) &&
        Apply([&] {
            player.Take<ActionExploreSubBattleContinue>([](ActionExplore& facade) { facade.BattleContinue(); },
                                                        battleContinue);
        });
}

// The input is the JSON of one row of the enemies' master: a battle of the sample party against up to three of
// it, its behaviour script choosing what it does. The row stands in the packed table for the time of the run.
void EnemyScript(std::string_view input) {
    const Player player;
    const auto& enemies = GameManager::MasterData->Enemies;
    if (!enemies || enemies->Items.empty() || !enemies->Items.front()) return;
    const auto row = Make<Master::Enemy>();
    ReadJson(Detail::ParseObject(input), *row);
    row->exploreItemId = enemies->Items.front()->exploreItemId;
    const Ref<Master::Enemy> kept = std::exchange(enemies->Items.front(), row);
    const ScopeExit restore([&] { enemies->Items.front() = kept; });

    const auto explore = ActionExplore::ExploreManager::Create(Make<UserExplore>());
    const ScopeExit clear([&] { explore->Units.clear(); });
    for (const int id : PartyIds) {
        const auto otomo = GameManager::UserData->Otomo->GetOtomo(id);
        if (!otomo) continue;
        auto unit = Make<UserBattleOtomo>();
        unit->unitType = UnitType::Otomo;
        unit->objectId = id;
        unit->exploreItemId = otomo->exploreItemId;
        unit->IsSetVitFull = true;
        explore->Units.push_back(unit);
    }
    const int count = input.empty() ? 1 : static_cast<std::uint8_t>(input.back()) % 3 + 1;
    for (int i = 1; i <= count; ++i) {
        auto unit = Make<UserBattleOtomo>();
        unit->unitType = UnitType::Enemy;
        unit->objectId = 100 + i;
        unit->index = static_cast<std::uint8_t>(i);
        unit->exploreItemId = row->exploreItemId;
        unit->IsSetVitFull = true;
        explore->Units.push_back(unit);
    }
    for (const auto& unit : explore->Units)
        for (int slot = 0; slot < 4; ++slot) unit->Buffs.push_back(Make<UserBattleOtomo::Buff>());
    auto& progress = *explore->BtProgress;
    progress.enemyPartyId = 1;
    progress.isBattle = true;
    progress.turnNum = 1;
    Parts::BattleUnitParams::_UpdateBattleUnitOtomos(*explore, true, 0);
    Parts::BattleUnitParams::_UpdateBattleUnitEnemies(*explore);
    PlayBattle(explore, input);

    // The script alone, at every turn and state the battle may bring it to.
    if (const auto script = Parts::AI::ExploreEnemyAIBase::Create(row->AI.type)) {
        const auto standing = explore->Enemies();
        if (standing.empty()) return;
        const auto& enemy = *standing.front();
        for (const int turn : {0, 1, 2, 3, 5, 8, 30, 32767}) {
            for (const int state : {0, 1, 2}) {
                script->SetParam(enemy, count, 3, turn, row->AI.parameters, state, turn / 2);
                script->Excecute();
                for (const auto slot : script->Skills) Require(slot >= 1, "a script names skill slots from 1");
            }
        }
    }
}

// The input is a line of the number of ids that must match and the listed ids, then the condition of an entry.
void ExploreCondition(std::string_view input) {
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    std::vector<int> ids;
    int condNum = 0;
    bool isFirst = true;
    for (const auto& word : Strings::Split(input.substr(0, lineEnd), ' ')) {
        const int value = Strings::ParseInt(word).value_or(0);
        if (isFirst)
            condNum = value;
        else
            ids.push_back(value);
        isFirst = false;
    }
    Master::Expression condition;
    condition.isEmpty = false;
    condition.body = std::string(input.substr(std::min(lineEnd + 1, input.size())));
    using Parts::ExploreSub::ActionExploreSubStart;
    ActionExploreSubStart::CheckCondition(condition, ids, condNum);
    ActionExploreSubStart::CheckDuplicateCondition(condition, ids);
}

// The input is the JSON of a raid reply: the lists of raids take it as each of their kinds, and entering a raid
// battle takes it, before the battle and after it.
void RaidReplies(std::string_view input) {
    const Player player;
    const Json json = Detail::ParseObject(input);
    using namespace Parts::RaidSub;
    using Types::Response::ResponseRaidBattleEnter;
    using Types::Response::ResponseRaidEntryList;
    using EntryList = Parts::ActionRaid::EntryListType;
    const auto lists = ReadBack<ResponseRaidEntryList>(json);
    for (const EntryList type : {EntryList::Entry, EntryList::End, EntryList::History})
        Apply([&] { Make<ActionRaidSubEntryList>(type)->_ApplyResponse(Make<Parts::MirrelOperation>(), *lists); });
    const auto enter = ReadBack<ResponseRaidBattleEnter>(json);
    Apply([&] {
        Make<ActionRaidSubBattleEnter>(4, Parts::ActionRaid::UseBp::Normal, 1)
            ->_ApplyResponse(Make<Parts::MirrelOperation>(), *enter);
    });
    Apply([&] { Make<ActionRaidSubBattleEnter>(4, 1)->_ApplyResponse(Make<Parts::MirrelOperation>(), *enter); });
}

const FuzzTarget VoyageTarget('V', "voyage", Voyage);
const FuzzTarget EnemyScriptTarget('N', "enemy script", EnemyScript);
const FuzzTarget ExploreConditionTarget('C', "explore condition", ExploreCondition);
const FuzzTarget RaidTarget('D', "raid reply", RaidReplies);

}  // namespace

}  // namespace Fuzz
