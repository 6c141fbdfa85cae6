// A raid attack, fought here: the client only plays back the turns. Each attack starts with the raid party whole,
// so a raid never hurts the companions at home; the boss keeps what it lost.

#include "data/enums/OtomoEnums.h"
#include "data/response/RaidReplies.h"
#include "data/user/RecordLists.h"
#include "data/user/UserFarmItem.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "server/Command.h"
#include "server/game/EventEntries.h"
#include "server/game/Masters.h"
#include "server/game/PostBoxState.h"
#include "server/game/Raids.h"
#include "server/game/Replies.h"
#include "server/game/Village.h"
#include "server/game/Voyage.h"

namespace Server {

namespace {

using Boss = RaidBossState;
using Enter = ResponseRaidBattleEnter;

struct EnterAsk : Object {
    int member_raidboss_id = 0;
    int use_bp = 0;
    int deck_no = 0;
    bool is_after = false;
    FIELDS(member_raidboss_id, use_bp, deck_no, is_after);
};

constexpr int MaxTurns = 3;
// A raid boss has thousands of HP: a party's blow counts ten times.
constexpr int BlowScale = 10;

// The BP of an attack, and how much harder it hits: the buttons read x1, x4 and x9.
int PowerOf(int useBp) {
    switch (useBp) {
        case 1: return 1;
        case 3: return 4;
        case 6: return 9;
        default: Refuse(ResponseCode::NgRequestInvalid, "An attack costs 1, 3 or 6 BP.");
    }
}

struct Fighter {
    Ref<Companion> companion;
    int hp = 0;
};

// The raid deck's companions that can fight: on a farm, not weak or hurt, with HP.
std::vector<Fighter> PartyOf(const Player& player, int deckNo) {
    if (deckNo < ToInt(OtomoDeckNoType::Raid1) || deckNo > ToInt(OtomoDeckNoType::Raid5))
        Refuse(ResponseCode::NgRequestInvalid, "That is no raid party.");
    const auto deck =
        Master::Lookup::First(player.Decks()->raids, &OtomoDeck::deck_no, static_cast<std::uint8_t>(deckNo));
    std::vector<Fighter> party;
    for (const auto* slot : deck ? NonNull(deck->decks) : std::vector<OtomoDeckUnit*>{}) {
        const auto companion = slot->object_id ? player.FindCompanion(slot->object_id) : nullptr;
        if (!companion || companion->vit_max <= 0) continue;
        const auto condition = static_cast<OtomoCondition>(companion->condition_state);
        if (condition == OtomoCondition::Weak || condition == OtomoCondition::Trauma) continue;
        party.push_back({companion, companion->vit_max});
    }
    if (party.empty()) Refuse(ResponseCode::Ng_no_otomo_data, "No companion of that party can fight.");
    return party;
}

Ref<UserRaidParams> SumsOf(const std::vector<Fighter>& party) {
    const auto sums = Make<UserRaidParams>();
    for (const Fighter& fighter : party) {
        sums->sum_hp += fighter.companion->vit_max;
        sums->sum_atk += fighter.companion->atk_cur;
        sums->sum_def += fighter.companion->def_cur;
    }
    sums->base_vit = sums->sum_hp;
    sums->base_atk = sums->sum_atk;
    sums->base_def = sums->sum_def;
    return sums;
}

Ref<Response::UserBattleOtomo> UnitOf(const Fighter& fighter, int slot) {
    const auto unit = Make<Response::UserBattleOtomo>();
    unit->object_id = fighter.companion->object_id;
    unit->explore_item_id = fighter.companion->explore_item_id;
    unit->no = static_cast<std::int16_t>(slot);
    unit->lv = fighter.companion->lvl_cur;
    unit->vit_cur = fighter.hp;
    return unit;
}

// The companions take the boss's blows front first.
void TakeBlow(std::vector<Fighter>& party, int blow) {
    for (Fighter& fighter : party) {
        const int taken = std::min(fighter.hp, blow);
        fighter.hp -= taken;
        blow -= taken;
        if (blow == 0) return;
    }
}

int PartyHp(const std::vector<Fighter>& party) {
    int hp = 0;
    for (const Fighter& fighter : party) hp += fighter.hp;
    return hp;
}

// Opens the weak points that the bar fell past, with their treasure for the one who opened them.
void OpenWeakPoints(const Player& player, Boss& boss, Enter::Turn& turn) {
    const auto& master = boss.Master();
    for (int i = 0; i < CountOf(boss.weaks) && i < 2; ++i) {
        auto& weak = boss.weaks[i];
        const int place = master.Weaks.at(i)->value;
        if (weak.isOpen || place < 0 || std::int64_t{boss.hp} * 100 > std::int64_t{boss.MaxHp()} * place) continue;
        weak.isOpen = true;
        weak.openedBy = player.account.Id();
        (i == 0 ? turn.is_weak_point1 : turn.is_weak_point2) = true;
        for (const auto& box : master.Weaks.at(i)->FixTreasures)
            PostTo(player, {box->Item->type, box->Item->quantity, box->Item->value}, RestrictRoute::Raid, master.name);
        boss.log.push_back(
            {fmt::format("{} broke a weak point: {}", player.profile.nickname, master.Weaks.at(i)->dispText),
             player.request.now,
             {}});
    }
}

void Fight(const Player& player, Boss& boss, std::vector<Fighter>& party, int power, Enter& reply) {
    const auto& master = boss.Master();
    const auto level = master.GetLevel(boss.level);
    const int bossAtk = level ? level->atk : 1;
    const int bossDef = level ? level->def : 0;
    const auto sums = SumsOf(party);
    auto& entrant = boss.Join(player.account.Id());
    int dealt = 0;
    for (int number = 1; number <= MaxTurns; ++number) {
        const auto turn = reply.turns.emplace_back(Make<Enter::Turn>());
        turn->turn = static_cast<std::int16_t>(number);
        turn->otomo_hp_before = PartyHp(party);
        turn->raid_hp_before = boss.hp;
        const int blow = std::min(std::max(1, (sums->sum_atk * BlowScale - bossDef) * power), boss.hp);
        boss.hp -= blow;
        dealt += blow;
        OpenWeakPoints(player, boss, *turn);
        // A beaten boss strikes no more.
        if (boss.hp > 0) TakeBlow(party, std::max(1, bossAtk / 2 - sums->sum_def / 4));
        turn->raid_hp_after = boss.hp;
        turn->otomo_hp_after = PartyHp(party);
        for (const Fighter& fighter : party)
            if (fighter.hp > 0) turn->alive_otomos.push_back(fighter.companion->object_id);
        if (boss.hp == 0 || turn->otomo_hp_after == 0) break;
    }
    boss.NoteAttack(player.account.Id(), dealt);
    boss.lastBlowBy = player.account.Id();
    boss.log.push_back({fmt::format("{} attacked.", player.profile.nickname),
                        player.request.now,
                        {fmt::format("{} damage", Format::Grouped(dealt))}});
    if (boss.hp == 0) {
        boss.outcome = Boss::Won;
        boss.log.push_back({fmt::format("{} beat the boss!", player.profile.nickname), player.request.now, {}});
    }

    // Event points for each attack, by its damage (before and after); the reward's points, which the claim of a
    // beaten boss adds, come apart so that the rewards dialog shows what the claim will give.
    const auto points = reply.points_info = Make<Enter::PointInfo>();
    // The points before and after are the boss's event's, as its standing shows them, not the profile's sum over
    // every event.
    points->before_evp = EventEntries::Find(player.request, boss.eventId).points;
    points->before_cp = entrant.damage - dealt;
    const int attackPoints = dealt / 100 + 1;
    player.profile.evp += attackPoints;
    EventEntries::Earn(player.request, boss.eventId, attackPoints);
    points->after_evp = EventEntries::Find(player.request, boss.eventId).points;
    points->after_cp = points->total_cp = entrant.damage;
    const auto reward = Raids::RewardOf(boss, entrant);
    points->rank = reward.rank;
    if (boss.outcome == Boss::Won) {
        points->event_point = reward.evp;
        points->raid_point = reward.rp;
    }
    reply.is_reward_after = boss.outcome == Boss::Won;
}

// The voyage that met this boss goes on after it, beaten or left standing.
void EndEncounter(const Player& player, const Boss& boss, Enter& reply) {
    auto& log = player.Part<VoyageLog>();
    if (!log.isExplore || log.raidMemberId != boss.memberId) return;
    log.raidMemberId = 0;
    if (boss.outcome != Boss::Won) log.isRaidBossLeft = true;
    reply.is_explore = true;
    reply.explore_progress = Voyage(player.request).Progress();
}

Ref<Enter> BattleEnter(Request& request) {
    const Player player(request);
    const auto ask = request.Record<EnterAsk>("raid_battle");
    // A neighbour's blow landing in the moment of the attack would end a boss that the player saw standing.
    Raids::OthersAttack(request, 0, 25, ask->member_raidboss_id);
    Boss& boss = Raids::Alive(request, ask->member_raidboss_id);
    const auto* entrant = boss.EntrantOf(player.account.Id());
    if (!entrant || entrant->isPassed) Refuse(ResponseCode::NgRequestInvalid, "You are not in that raid.");
    auto party = PartyOf(player, ask->deck_no);

    const auto reply = Make<Enter>();
    reply->sum_info = SumsOf(party);
    if (ask->is_after) {
        EndEncounter(player, boss, *reply);
    } else {
        const int power = PowerOf(ask->use_bp);
        if (player.GaugeOf(GaugeKind::Bp).value < ask->use_bp) Refuse(ResponseCode::Ng_bp_shortage, "Not enough BP.");
        player.SpendGauge(GaugeKind::Bp, ask->use_bp);
        reply->beforeRaidboss = Raids::Row(player, boss);
        for (int i = 0; i < CountOf(party); ++i) reply->otomos.push_back(UnitOf(party[i], i + 1));
        Fight(player, boss, party, power, *reply);
        reply->afterRaidboss = Raids::Row(player, boss);
        reply->is_call_help = boss.finder == player.account.Id() && CountOf(boss.callTypesUsed) < 3;
        if (boss.outcome == Boss::Won) EndEncounter(player, boss, *reply);
    }
    player.DeliverCurrencies();
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

const Command BattleEnterCommand("sm_raid_battle_enter.php", BattleEnter);

// ---- For journeys: "raid-boss ID" brings that boss with the next raid event; "raid-find ID" has the player find
// it now, as a voyage would; "raid-others DAMAGE" has a neighbour strike every standing boss; "raid-ready" readies a
// player who has never sailed for a raid; "raid-called" has every neighbour called to the player's standing finds
// already, so that a call for help reaches nobody new.

int NumberOf(const std::vector<std::string>& words, std::size_t at) {
    const auto number = at < words.size() ? Strings::ParseInt(words[at]) : std::nullopt;
    if (!number || *number <= 0) throw DataError(fmt::format("argument {} must be a positive number", at + 1));
    return *number;
}

void ForceBoss(Request& request, const std::vector<std::string>& words) {
    const int bossId = NumberOf(words, 0);
    if (!Masters().RaidBosses->GetItem(bossId)) throw DataError(fmt::format("there is no raid boss {}", bossId));
    Raids::World(request).forcedBossId = bossId;
}

void FindBoss(Request& request, const std::vector<std::string>& words) {
    const int bossId = NumberOf(words, 0);
    if (!Masters().RaidBosses->GetItem(bossId)) throw DataError(fmt::format("there is no raid boss {}", bossId));
    const Player player(request);
    if (!Raids::Discover(player, bossId)) throw DataError("the player holds as many raid bosses as they may");
}

void OthersStrike(Request& request, const std::vector<std::string>& words) {
    Raids::OthersAttack(request, NumberOf(words, 0));
}

// A boss of the player's own while they hold fewer than they may, and a first raid party of the main farm's
// companions while it has nobody. It asks for nothing, so that the monkey may call it whatever the player holds.
void ReadyForRaid(Request& request, const std::vector<std::string>& words) {
    if (!words.empty()) throw DataError("raid-ready takes no arguments");
    const Player player(request);
    Raids::Discover(player);
    const auto deck = Master::Lookup::First(player.Decks()->raids, &OtomoDeck::deck_no,
                                            static_cast<std::uint8_t>(ToInt(OtomoDeckNoType::Raid1)));
    if (!deck || std::ranges::any_of(NonNull(deck->decks), [](const auto* slot) { return slot->object_id != 0; }))
        return;
    std::size_t place = 0;
    for (const auto& item : player.ItemsAt(UserFarmItemLocate::Farm)) {
        if (place == deck->decks.size()) break;
        if (const auto companion = player.FindCompanion(item->objectId))
            deck->decks[place++]->object_id = companion->object_id;
    }
}

void AllCalled(Request& request, const std::vector<std::string>& words) {
    if (!words.empty()) throw DataError("raid-called takes no arguments");
    const Player player(request);
    for (RaidBossState& boss : Raids::World(request).bosses) {
        if (boss.finder != player.account.Id() || boss.IsOver(request.now)) continue;
        for (const Player& farmer : Village::Farmers(request)) {
            if (farmer.Is(player)) continue;
            auto& entrant = boss.Join(farmer.account.Id());
            if (entrant.calledAs == 0) entrant.calledAs = player.IsGuildMateOf(farmer) ? 2 : 1;
        }
    }
}

const SetUpAction ForceBossAction("raid-boss", ForceBoss);
const SetUpAction CalledAction("raid-called", AllCalled);
const SetUpAction FindBossAction("raid-find", FindBoss);
const SetUpAction OthersStrikeAction("raid-others", OthersStrike);
const SetUpAction ReadyAction("raid-ready", ReadyForRaid);

}  // namespace

}  // namespace Server
