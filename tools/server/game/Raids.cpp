/*
 * Runs the life of the raid bosses that all players share, from the find over the blows to the
 * points earned. World is the way in to the stored bosses: it settles those whose escape time has
 * passed before handing them out, so the lookups and counts work on current outcomes. Each boss
 * keeps its players as entrants, which Row, RankOf and RewardOf read. Bosses and entrants sit in
 * vectors, so a reference to one holds only until its vector grows.
 */
#include "server/game/Raids.h"

#include <algorithm>

#include "data/master/Event.h"
#include "data/master/GameMasterData.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "server/game/Masters.h"
#include "server/game/Village.h"

namespace Server {

const Master::RaidBoss& RaidBossState::Master() const {
    const auto master = Masters().RaidBosses->GetItem(bossId);
    if (!master) Refuse(ResponseCode::NgNotFound, fmt::format("There is no raid boss {}.", bossId));
    return *master;
}

// Never below 1, even when the level has no row or a zero HP: RankOf divides by it, and a new boss
// must not start out at 0.
int RaidBossState::MaxHp() const {
    const auto level = Master().GetLevel(this->level);
    return level ? std::max(level->hp, 1) : 1;
}

RaidBossState::Entrant* RaidBossState::EntrantOf(int account) {
    const auto at = std::ranges::find(entrants, account, &Entrant::account);
    return at == entrants.end() ? nullptr : &*at;
}

const RaidBossState::Entrant* RaidBossState::EntrantOf(int account) const {
    const auto at = std::ranges::find(entrants, account, &Entrant::account);
    return at == entrants.end() ? nullptr : &*at;
}

// An account has one entry at most: a player already there is returned with their damage and
// attacks kept.
RaidBossState::Entrant& RaidBossState::Join(int account) {
    if (Entrant* entrant = EntrantOf(account)) return *entrant;
    return entrants.emplace_back(Entrant{.account = account});
}

// Leaves hp, lastBlowBy and the outcome to the caller, as in OthersAttack. A blow of 0 still
// counts as an attack, and an equal blow does not displace the first.
void RaidBossState::NoteAttack(int account, int dealt) {
    auto& entrant = Join(account);
    entrant.damage += dealt;
    ++entrant.attacks;
    // An attack's damage, as the outcome dialogs show each player their own: not one turn's.
    if (dealt > biggestBlow) {
        biggestBlow = dealt;
        biggestBlowBy = account;
    }
}

int RaidBossState::FighterCount() const {
    return static_cast<int>(std::ranges::count_if(entrants, [](const Entrant& each) { return each.attacks > 0; }));
}

namespace Raids {

namespace {

// The picture a raid from the lobby is fought before, by its own name: the reef, where the giants are met.
constexpr auto RaidBackground = "battle_bg_4_00";

// The escape time is reached without a win.
void Settle(RaidBossState& boss, int now) {
    if (boss.outcome == RaidBossState::Alive && boss.escapeTime <= now) {
        boss.outcome = RaidBossState::Escaped;
        // Stamped with the escape time, not now: settling waits for the next call of World, which
        // can come long after.
        boss.log.push_back({"The boss slipped away.", boss.escapeTime, {}});
    }
}

// 1 not yet open, 3 opened by the viewer, 4 by someone else.
int WeakStateFor(const RaidBossState::WeakPoint& weak, int viewer) {
    if (!weak.isOpen) return 1;
    return weak.openedBy == viewer ? 3 : 4;
}

}  // namespace

RaidWorld& World(Request& request) {
    auto& world = request.store.World().Part<RaidWorld>();
    for (auto& boss : world.bosses) Settle(boss, request.now);
    return world;
}

RaidBossState& Find(Request& request, int memberId) {
    auto& bosses = World(request).bosses;
    const auto at = std::ranges::find(bosses, memberId, &RaidBossState::memberId);
    if (at == bosses.end()) Refuse(ResponseCode::Ng_no_raiddata, "There is no such raid boss.");
    return *at;
}

RaidBossState& Alive(Request& request, int memberId) {
    RaidBossState& boss = Find(request, memberId);
    // World has settled the boss by now, so a passed escape time already shows as Escaped and
    // needs no check of its own.
    if (boss.outcome == RaidBossState::Won)
        Refuse(ResponseCode::Ng_already_raid_subdue, "Someone has beaten it already.");
    if (boss.outcome == RaidBossState::Escaped) Refuse(ResponseCode::Ng_time_over, "The raid boss has escaped.");
    if (boss.eventId > 0) {
        // An event missing from the master data counts as ended; a boss with eventId 0 belongs to
        // none and skips this.
        const auto event = Masters().Events->GetItem(boss.eventId);
        if (!event || !event->IsOpening(request.now))
            Refuse(ResponseCode::Ng_event_end_explore_kick, "The raid event has ended.");
    }
    return boss;
}

int OwnCount(Request& request, const Player& player) {
    int count = 0;
    for (const auto& boss : World(request).bosses)
        if (boss.finder == player.account.Id() && !boss.IsOver(request.now)) ++count;
    return count;
}

int UnfoughtCount(Request& request, const Player& player) {
    const int me = player.account.Id();
    return static_cast<int>(std::ranges::count_if(World(request).bosses, [&](const RaidBossState& boss) {
        // Null for a player with no part in it. The finder's calledAs is 0, so the finder is
        // tested apart from the called.
        const auto* entrant = boss.EntrantOf(me);
        return !boss.IsOver(request.now) && entrant && !entrant->isPassed && entrant->attacks == 0 &&
               (boss.finder == me || entrant->calledAs > 0);
    }));
}

int NextKind(const Player& player) {
    Request& request = player.request;
    const auto& world = World(request);
    // Only looks: the forced kind stays set here, and it is named even when the player has no
    // room. A rolled kind is not remembered, so Discover must be given the id to bring the same
    // one.
    if (world.forcedBossId > 0) return world.forcedBossId;
    const auto& masters = Masters().RaidBosses->Items;
    if (OwnCount(request, player) >= RaidWorld::DiscoveryMax || masters.empty()) return 0;
    return masters.at(Random::Range(0, CountOf(masters)))->raidbossId;
}

RaidBossState* OwnStanding(const Player& player, int bossId) {
    Request& request = player.request;
    for (auto& boss : World(request).bosses)
        if (boss.bossId == bossId && boss.finder == player.account.Id() && !boss.IsOver(request.now)) return &boss;
    return nullptr;
}

RaidBossState* Discover(const Player& player, int bossId) {
    Request& request = player.request;
    auto& world = World(request);
    // Checked before the forced kind is taken below, so that a find without room does not use it
    // up.
    if (OwnCount(request, player) >= RaidWorld::DiscoveryMax) return nullptr;
    const auto& masters = Masters().RaidBosses->Items;
    if (masters.empty()) return nullptr;
    // Only a find without a given kind takes the forced one and clears it; with none set, 0
    // remains and the next line rolls.
    if (bossId == 0) bossId = std::exchange(world.forcedBossId, 0);
    const auto master =
        bossId > 0 ? Masters().RaidBosses->GetItem(bossId) : masters.at(Random::Range(0, CountOf(masters)));
    if (!master) Refuse(ResponseCode::NgNotFound, fmt::format("There is no raid boss {}.", bossId));

    RaidBossState& boss = world.bosses.emplace_back();
    boss.memberId = ++world.lastId;
    boss.bossId = master->raidbossId;
    boss.level = master->iniLevel;
    // MaxHp reads bossId and level, so both are set first.
    boss.hp = boss.MaxHp();
    boss.finder = player.account.Id();
    boss.foundTime = request.now;
    // A boss stays for at least a minute, even if its master row says less.
    boss.escapeTime = request.now + std::max(master->limitTime, 60);
    // A boss found while a raid event runs belongs to it.
    for (const auto& event : Masters().Events->Items) {
        if (event->eventType == Master::Event::EventType::ExploreRaid && event->IsOpening(request.now)) {
            boss.eventId = event->eventId;
            break;
        }
    }
    // One for each of the master's, in the same order: Row pairs them by index.
    boss.weaks.resize(master->Weaks.size());
    // With no attacks yet, so UnfoughtCount counts the new boss as waiting for its finder.
    boss.Join(boss.finder);
    boss.log.push_back({fmt::format("{} found {}.", player.profile.nickname, master->name), request.now, {}});
    return &boss;
}

Ref<Response::UserRaidboss> Row(const Player& viewer, const RaidBossState& boss) {
    const auto& master = boss.Master();
    const int me = viewer.account.Id();
    const auto row = Make<Response::UserRaidboss>();
    row->member_raid_boss_data_id = boss.memberId;
    row->raidboss_name = master.name;
    row->event_id = boss.eventId;
    row->raidboss_cur_hp = std::max(boss.hp, 0);
    row->raidboss_id = master.raidbossId;
    row->raidboss_level = static_cast<std::int16_t>(boss.level);
    const auto* entrant = boss.EntrantOf(me);
    // 0 for the finder and for one who attacked uncalled, 1 or 2 as called, and 1 for a viewer
    // with no part in it.
    row->discovery_state = static_cast<std::uint8_t>(boss.finder == me ? 0 : entrant ? entrant->calledAs : 1);
    row->discover_nickname = NameOf(viewer.request, boss.finder);
    row->combo_last_nickname = boss.lastBlowBy ? NameOf(viewer.request, boss.lastBlowBy) : "";
    row->cp_bg_name = RaidBackground;
    row->entry_num = static_cast<std::int16_t>(boss.FighterCount());
    row->empty_call_num = static_cast<std::int16_t>(3 - CountOf(boss.callTypesUsed));
    for (int i = 0; i < CountOf(boss.weaks); ++i) {
        const auto point = row->weak_points.emplace_back(Make<Response::UserRaidboss::WeakPoint>());
        point->no = static_cast<std::uint8_t>(i + 1);
        point->state = static_cast<std::uint8_t>(WeakStateFor(boss.weaks[i], me));
        const auto& treasures = master.Weaks.at(i)->FixTreasures;
        if (!treasures.empty()) {
            point->type = static_cast<std::uint8_t>(treasures.front()->Item->type);
            point->value = treasures.front()->Item->value;
            point->quantity = treasures.front()->Item->quantity;
        }
    }
    row->unix_expect_escape_time = boss.escapeTime;
    row->unix_discover_time = boss.foundTime;
    if (!master.Treasures.empty()) {
        const auto box = row->treasure_box.emplace_back(Make<RewardData>());
        box->type = static_cast<std::uint8_t>(master.Treasures.front()->Item->type);
        box->value = master.Treasures.front()->Item->value;
        box->quantity = master.Treasures.front()->Item->quantity;
    }
    row->is_attack = entrant && entrant->attacks > 0;
    row->result = static_cast<std::uint8_t>(boss.outcome);
    return row;
}

void OthersAttack(Request& request, int damage, int chancePercent, int sparedMemberId) {
    auto& world = World(request);
    auto farmers = Village::Farmers(request);
    if (farmers.empty()) return;
    for (auto& boss : world.bosses) {
        if (boss.IsOver(request.now)) continue;
        // With a damage given there is no roll for whether the boss is struck; only 0 leaves it to
        // chance.
        if (damage == 0 && Random::Range(0, 100) >= chancePercent) continue;
        std::vector<const Player*> others;
        for (const Player& farmer : farmers)
            if (farmer.account.Id() != boss.finder) others.push_back(&farmer);
        if (others.empty()) continue;
        const Player& other = *others.at(Random::Range(0, CountOf(others)));
        // About 5 to 10 percent of the full HP, and at least 1. Range leaves out its upper bound,
        // as the index above relies on, so 1000 HP gives 50 to 100; 10 HP gives 0, raised to 1.
        const int blow = damage > 0 ? damage : std::max(1, boss.MaxHp() / 20 + Random::Range(0, boss.MaxHp() / 20 + 1));
        // Its blow is rolled all the same, so that sparing it leaves the dice of what follows as they were.
        if (boss.memberId == sparedMemberId) continue;
        // Before hp is lowered, as the credit stops at what is left: with 30 HP, a blow of 80
        // credits 30.
        boss.NoteAttack(other.account.Id(), std::min(blow, boss.hp));
        boss.hp = std::max(boss.hp - blow, 0);
        boss.lastBlowBy = other.account.Id();
        boss.log.push_back({fmt::format("{} attacked.", other.profile.nickname),
                            request.now,
                            {fmt::format("{} damage", Format::Grouped(blow))}});
        if (boss.hp == 0) {
            // Set at once: from here IsOver holds, and Settle can no longer turn the win into an
            // escape.
            boss.outcome = RaidBossState::Won;
            boss.log.push_back({fmt::format("{} beat the boss!", other.profile.nickname), request.now, {}});
        }
    }
}

int RankOf(const RaidBossState& boss, const RaidBossState::Entrant& entrant) {
    if (entrant.attacks == 0) return 0;
    // In 64 bits, since the product can outgrow an int. The division drops the rest: 299 of 1000
    // is 29 percent and ranks 2.
    const int percent = static_cast<int>(std::int64_t{entrant.damage} * 100 / boss.MaxHp());
    if (percent >= 30) return 1;
    if (percent >= 15) return 2;
    if (percent >= 5) return 3;
    return 4;
}

Points RewardOf(const RaidBossState& boss, const RaidBossState::Entrant& entrant) {
    Points points;
    points.rank = RankOf(boss, entrant);
    const auto& master = boss.Master();
    const auto level = master.GetLevel(boss.level);
    // Rank 0 must not get in, as the tables are read at rank - 1: rank 2 takes the second entry,
    // the A points.
    if (boss.outcome == RaidBossState::Won && level && points.rank > 0) {
        const int evps[] = {level->rewardEvpS, level->rewardEvpA, level->rewardEvpB, level->rewardEvpC};
        const int rps[] = {level->rewardRpS, level->rewardRpA, level->rewardRpB, level->rewardRpC};
        points.evp = evps[points.rank - 1];
        points.rp = rps[points.rank - 1];
    } else if (boss.outcome != RaidBossState::Won) {
        // Escaped: a little for the trouble.
        points.rp = master.fixedRp;
    }
    // A maxRp of 0 sets no cap; otherwise it holds for beaten and escaped bosses alike. The evp is
    // not capped.
    if (master.maxRp > 0) points.rp = std::min(points.rp, master.maxRp);
    return points;
}

std::string NameOf(Request& request, int account) {
    const auto found = request.store.FindAccount(account);
    return found ? Player(request, *found).profile.nickname : "";
}

}  // namespace Raids

}  // namespace Server
