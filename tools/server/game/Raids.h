#pragma once

#include "data/master/RaidBoss.h"
#include "data/response/ExploreRecords.h"
#include "server/game/Player.h"

// Raid bosses: found at sea by one player, who may call others; everyone attacks the same boss with BP, until it is
// beaten or escapes. The bosses belong to the world, so that a boss can fall to others.
namespace Server {

struct RaidBossState {
    enum Outcome { Alive = 0, Won = 1, Escaped = 2 };

    // One player's part in it.
    struct Entrant {
        int account = 0;
        // Called by the finder: 1 anyone, 2 a guild mate; 0 for the finder and for those who only attacked.
        int calledAs = 0;
        int damage = 0;
        int attacks = 0;
        bool isClaimed = false;
        // Left the call without fighting.
        bool isPassed = false;
        FIELDS(account, calledAs, damage, attacks, isClaimed, isPassed);
    };

    struct WeakPoint {
        bool isOpen = false;
        int openedBy = 0;
        FIELDS(isOpen, openedBy);
    };

    struct LogLine {
        std::string text;
        int time = 0;
        std::vector<std::string> subTexts;
        FIELDS(text, time, subTexts);
    };

    int memberId = 0;
    int bossId = 0;
    // The raid event it came in, if any: it ends with it.
    int eventId = 0;
    int level = 1;
    int hp = 0;
    int outcome = Alive;
    int finder = 0;
    int foundTime = 0;
    int escapeTime = 0;
    // The last to attack it, whom its card names.
    int lastBlowBy = 0;
    int biggestBlow = 0;
    int biggestBlowBy = 0;
    std::vector<int> callTypesUsed;
    std::vector<WeakPoint> weaks;
    std::vector<Entrant> entrants;
    std::vector<LogLine> log;
    FIELDS(memberId, bossId, eventId, level, hp, outcome, finder, foundTime, escapeTime, lastBlowBy, biggestBlow,
           biggestBlowBy, callTypesUsed, weaks, entrants, log);

    const Master::RaidBoss& Master() const;
    int MaxHp() const;
    // Its outcome once the escape time has passed.
    bool IsOver(int now) const { return outcome != Alive || escapeTime <= now; }
    Entrant* EntrantOf(int account);
    const Entrant* EntrantOf(int account) const;
    Entrant& Join(int account);
    // One attack of that player's, which dealt so much: their part, and the raid's top damage.
    void NoteAttack(int account, int dealt);
    // Those who have struck it: the entry count the game shows against its room.
    int FighterCount() const;
};

struct RaidWorld : Object {
    static constexpr auto PartName = "raids";
    // Own finds a player may hold at once, and calls.
    static constexpr int DiscoveryMax = 3, CalledMax = 10;

    int lastId = 0;
    std::vector<RaidBossState> bosses;
    // For journeys: the boss that the next raid event brings.
    int forcedBossId = 0;
    FIELDS(lastId, bosses, forcedBossId);
};

// A player's BP and points live in the profile; the free pass of a call here.
struct RaidPass : Object {
    static constexpr auto PartName = "raid_pass";
    static constexpr int FreeEverySeconds = 60 * 60;

    int nextFreeTime = 0;
    // The neighbours' first calls have come.
    bool isCalled = false;
    FIELDS(nextFreeTime, isCalled);
};

namespace Raids {

RaidWorld& World(Request& request);
// Refuses an unknown one; 11012 once it escaped, 11022 once its event has ended, 11024 once beaten.
RaidBossState& Alive(Request& request, int memberId);
RaidBossState& Find(Request& request, int memberId);

// Those the player found and that still stand.
int OwnCount(Request& request, const Player& player);
// A new boss found by the player, or null when the player holds as many as allowed.
RaidBossState* Discover(const Player& player, int bossId = 0);
// The kind of boss the player's next find would be: the one a journey asked for, else any while the player has
// room for a find; 0 when none comes.
int NextKind(const Player& player);
// A boss of that kind that the player found and that still stands, or null.
RaidBossState* OwnStanding(const Player& player, int bossId);
// The standing bosses that the player found or was called to and has not struck yet: the raids that wait.
int UnfoughtCount(Request& request, const Player& player);
// The boss as this player sees it.
Ref<Response::UserRaidboss> Row(const Player& viewer, const RaidBossState& boss);

// Seeded players attack the standing bosses now and then; `damage` 0 rolls a small blow. The boss that the player
// attacks in this request is spared: it stands as the player was last shown it.
void OthersAttack(Request& request, int damage = 0, int chancePercent = 25, int sparedMemberId = 0);

std::string NameOf(Request& request, int account);
// By the share of the boss's HP that the player took: 1 S to 4 C, 0 without an attack.
int RankOf(const RaidBossState& boss, const RaidBossState::Entrant& entrant);
// The points that the player's part earns when claimed: by rank once beaten, the fixed raid points once escaped.
struct Points {
    int rank = 0;
    int evp = 0;
    int rp = 0;
};
Points RewardOf(const RaidBossState& boss, const RaidBossState::Entrant& entrant);

}  // namespace Raids

}  // namespace Server
