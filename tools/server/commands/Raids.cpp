// Raids: the lists, a look at one boss, the help call, the rewards and the log. The battle is in RaidsBattle.cpp.

#include <ranges>

#include "data/master/RaidBoss.h"
#include "data/response/RaidReplies.h"
#include "platform/base/Random.h"
#include "server/Command.h"
#include "server/game/EventEntries.h"
#include "server/game/Masters.h"
#include "server/game/PostBoxState.h"
#include "server/game/Raids.h"
#include "server/game/Replies.h"
#include "server/game/Village.h"

namespace Server {

namespace {

using Boss = RaidBossState;

// One request can do two things: name the list to show and, before that, pass a call.
struct ListAsk : Object {
    // An id of 0, the default, means that no call is to be passed.
    struct Cancel {
        int member_raidboss_id = 0;
        bool is_free = false;
        FIELDS(member_raidboss_id, is_free);
    };

    // One of ListType. The default of 0 is none of them, so a request without it is refused.
    int update_type = 0;
    Cancel cancel;
    FIELDS(update_type, cancel);
};

struct BossAsk : Object {
    int member_raidboss_id = 0;
    FIELDS(member_raidboss_id);
};

// calll_target takes a value of CallTarget, and if it is left out it means All.
struct HelpAsk : Object {
    int member_raidboss_id = 0;
    int calll_target = 0;
    FIELDS(member_raidboss_id, calll_target);
};

struct ManyAsk : Object {
    std::vector<int> member_raidboss_ids;
    FIELDS(member_raidboss_ids);
};

// Entry is for raids still running, End for those over with a reward to collect, History for those
// collected. EntryList checks the range by the first and the last, so a new value must lie between
// them or move that check.
enum ListType { Entry = 1, End = 2, History = 3 };
// Guild and Guild2 both call guild mates, but each is noted under its own number in callTypesUsed.
enum CallTarget { All = 0, Guild = 1, Guild2 = 2 };
// Limits how many are called, not merely how many are shown: CallHelp stops calling when its reply
// holds this many.
constexpr int CallsShown = 6;

// The raid requests handled here carry their fields in one record of this name; the type asked for
// decides which of them are read.
template <class Ask>
Ref<Ask> Asked(Request& request) {
    return request.Record<Ask>("raid_battle");
}

// The bosses a player is in: found, called to and not passed, or attacked.
bool IsIn(const Boss& boss, int account) {
    // Having an entry is not enough. A passed call shuts the player out whatever else the entry
    // says, and an entry with no call and no attack counts only for the finder.
    const auto* entrant = boss.EntrantOf(account);
    return entrant && !entrant->isPassed && (boss.finder == account || entrant->calledAs > 0 || entrant->attacks > 0);
}

bool IsClaimable(const Boss& boss, int account, int now) {
    // The outcome does not matter here, so a raid that was not won can be claimed too. The player
    // must have struck at least once, and can claim once.
    const auto* entrant = boss.EntrantOf(account);
    return boss.IsOver(now) && entrant && entrant->attacks > 0 && !entrant->isClaimed;
}

// A neighbour's find, to which the player is called: what a new player's lobby first shows.
void CallFromNeighbours(const Player& player) {
    // Gives the player up to two calls, once in the player's life.
    auto& pass = player.Part<RaidPass>();
    if (pass.isCalled) return;
    // Set before the search, so it is not repeated even if no neighbour's boss turns up.
    pass.isCalled = true;
    const auto farmers = Village::Farmers(player.request);
    int calls = 0;
    for (const Player& farmer : farmers) {
        if (farmer.Is(player) || calls == 2) continue;
        // The first call is asked for with 1 and the second with 2. A farmer who yields no boss
        // does not use up a call, so the next one is asked with the same number.
        Boss* boss = Raids::Discover(farmer, calls == 0 ? 1 : 2);
        if (!boss) continue;
        // calledAs tells the kind of call: 2 from a guild mate, 1 from anyone else, 0 for not
        // called.
        boss->Join(player.account.Id()).calledAs = player.IsGuildMateOf(farmer) ? 2 : 1;
        ++calls;
    }
}

// ---- Lists

void Pass(const Player& player, const ListAsk::Cancel& cancel) {
    // Turns down a call for good. The finder cannot pass a raid this way unless also called to it,
    // as calledAs is required.
    Boss& boss = Raids::Find(player.request, cancel.member_raidboss_id);
    auto* entrant = boss.EntrantOf(player.account.Id());
    if (!entrant || entrant->calledAs == 0 || entrant->isPassed)
        Refuse(ResponseCode::NgRequestInvalid, "You were not called to that raid.");
    auto& pass = player.Part<RaidPass>();
    // Only the free pass is accepted, and only when its waiting time is over. Both checks come
    // before the two changes below, so a refusal does not start the wait anew.
    if (!cancel.is_free || pass.nextFreeTime > player.request.now)
        Refuse(ResponseCode::NgRequestInvalid, "The free pass is not ready yet.");
    pass.nextFreeTime = player.request.now + RaidPass::FreeEverySeconds;
    // The entry is marked, not removed, so IsIn turns false while CallHelp still finds the entry
    // and does not call this player again.
    entrant->isPassed = true;
}

Ref<ResponseRaidEntryList> EntryList(Request& request) {
    const Player player(request);
    const auto ask = Asked<ListAsk>(request);
    if (ask->update_type < Entry || ask->update_type > History) Refuse(ResponseCode::NgRequestInvalid, "No such list.");
    // Comes before the lists are built, so the passed raid is already missing from this reply.
    if (ask->cancel.member_raidboss_id > 0) Pass(player, ask->cancel);
    // New calls and the others' attacks are also dealt with first, so that the lists and counts
    // below take them in.
    CallFromNeighbours(player);
    Raids::OthersAttack(request);

    const int me = player.account.Id();
    const auto reply = Make<ResponseRaidEntryList>();
    const auto entries = reply->entries = Make<ResponseRaidEntryList::Entries>();
    const auto& pass = player.Part<RaidPass>();
    entries->free_cancel_call = Make<ResponseRaidEntryList::FreeCancelCall>();
    entries->free_cancel_call->is_cancel = pass.nextFreeTime <= request.now;
    entries->free_cancel_call->cancel_time = pass.nextFreeTime;
    const auto entry = entries->entry = Make<ResponseRaidEntryList::Entry>();
    entries->end = Make<ResponseRaidEntryList::End>();
    entries->history = Make<ResponseRaidEntryList::History>();
    // One walk fills the asked list and counts the running raids. The counts do not depend on
    // update_type, so they are right whichever list is shown; the other lists are sent empty.
    for (const Boss& boss : Raids::World(request).bosses) {
        if (!IsIn(boss, me)) continue;
        // Cannot be null here, since IsIn has found the entry.
        const auto* entrant = boss.EntrantOf(me);
        if (!boss.IsOver(request.now)) {
            if (ask->update_type == Entry) entry->list.push_back(Raids::Row(player, boss));
            if (boss.finder == me) {
                ++entry->discovery_num;
            } else {
                ++entry->called_num;
            }
        } else if (entrant->attacks > 0) {
            // Raids that are over and that the player never struck get no row in any list. The
            // rest go by whether the reward was taken, and the row is built only if that list was
            // asked for.
            auto& list = entrant->isClaimed ? entries->history->list : entries->end->list;
            if (ask->update_type == (entrant->isClaimed ? History : End)) list.push_back(Raids::Row(player, boss));
        }
    }
    entry->discovery_max = RaidWorld::DiscoveryMax;
    entry->called_max = RaidWorld::CalledMax;
    // A player without a guild can get no guild calls, so the limit shown is 0.
    entry->guild_called_max = player.profile.guild.empty() ? 0 : RaidWorld::CalledMax;
    // Stands before the profile is built, here and in the other handlers, so that the profile
    // takes in whatever the delivery changes.
    player.DeliverCurrencies();
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

// ---- One boss

Ref<ResponseRaidBattleReady> Ready(Request& request) {
    const Player player(request);
    Boss& boss = Raids::Alive(request, Asked<BossAsk>(request)->member_raidboss_id);
    // A player who passed the call is refused as well, since IsIn no longer holds.
    if (!IsIn(boss, player.account.Id())) Refuse(ResponseCode::NgRequestInvalid, "You are not in that raid.");
    const auto reply = Make<ResponseRaidBattleReady>();
    reply->raidboss = Raids::Row(player, boss);
    player.DeliverCurrencies();
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

// ---- Help: the finder calls others, by the boss's call type, once each way

Ref<ResponseRaidBattleCallhelp> CallHelp(Request& request) {
    // Makes others entrants of the finder's boss and reports who was called.
    const Player player(request);
    const auto ask = Asked<HelpAsk>(request);
    Boss& boss = Raids::Alive(request, ask->member_raidboss_id);
    if (boss.finder != player.account.Id()) Refuse(ResponseCode::NgRequestInvalid, "Only its finder calls for help.");
    const int callType = boss.Master().callType;
    // By call type, 0 and 1 allow only other players to be called, 2 only the guild, and 3 both;
    // above 3 nothing is allowed. So a guild call on a boss of type 1 is refused, as is a general
    // call on one of type 2.
    const bool isGuild = ask->calll_target == Guild || ask->calll_target == Guild2;
    if (ask->calll_target < All || ask->calll_target > Guild2 || (isGuild ? callType < 2 : callType == 2) ||
        callType > 3)
        Refuse(ResponseCode::NgRequestInvalid, "That boss cannot be helped so.");
    if (isGuild && player.profile.guild.empty()) Refuse(ResponseCode::Ng_no_guild, "You are in no guild.");
    if (std::ranges::count(boss.callTypesUsed, ask->calll_target) > 0)
        Refuse(ResponseCode::NgRequestInvalid,
               isGuild ? "Your guild was asked for help already." : "Other players were asked for help already.");
    // Its room is for those who fight, as the game counts it: the called who never struck take none.
    if (boss.FighterCount() >= boss.Master().maxEntryNum && boss.Master().maxEntryNum > 0)
        Refuse(ResponseCode::NgRequestInvalid, "The raid is full.");
    // The way counts as used from here on, even if the loop below finds nobody to call.
    boss.callTypesUsed.push_back(ask->calll_target);

    const auto reply = Make<ResponseRaidBattleCallhelp>();
    for (const Player& farmer : Village::Farmers(request)) {
        if (CountOf(reply->call_members) == CallsShown) break;
        // A guild call takes guild mates only, and a general call takes only players who are not.
        // Anyone with an entry is left out, whether fighting, called already or passed.
        if (farmer.Is(player) || player.IsGuildMateOf(farmer) != isGuild || boss.EntrantOf(farmer.account.Id()))
            continue;
        boss.Join(farmer.account.Id()).calledAs = isGuild ? 2 : 1;
        const auto member = reply->call_members.emplace_back(Make<ResponseRaidBattleCallhelp::Member>());
        member->is_guild = isGuild;
        member->nickname = farmer.profile.nickname;
        member->farm_level = static_cast<std::int16_t>(farmer.profile.level);
    }
    boss.log.push_back({fmt::format("{} called for help.", player.profile.nickname), request.now, {}});
    player.DeliverCurrencies();
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

// ---- Rewards: by the rank of the player's damage, the treasure to the post box once the boss is beaten

struct Claim {
    int rank = 0;
    int addEvp = 0;
    int addRp = 0;
    std::vector<DataTypeValue> treasure;
};

// Pays one player's reward for one boss. The player must have an entry, which is not checked here;
// both callers go through Claimable first.
Claim TakeReward(const Player& player, Boss& boss) {
    auto& entrant = *boss.EntrantOf(player.account.Id());
    // This mark makes Claimable refuse the same raid from now on, and moves it from End to History
    // in the lists.
    entrant.isClaimed = true;
    const auto points = Raids::RewardOf(boss, entrant);
    Claim claim{points.rank, points.evp, points.rp, {}};
    const auto& master = boss.Master();
    // Points are paid whatever the outcome, but treasure needs a win and a level that the master
    // knows.
    if (boss.outcome == Boss::Won && master.GetLevel(boss.level)) {
        for (const auto& box : master.Treasures) {
            const auto& item = *box->Item;
            // Each box is rolled by itself, so a raid may give several or none. With a rate of 30,
            // a roll of 29 gives the box and a roll of 30 does not.
            if (Random::Range(0, 100) >= item.rate) continue;
            claim.treasure.push_back({item.type, item.quantity, item.value});
        }
    }
    // Event points go to two places, the profile's sum and the standing in the boss's event. The
    // raid points below go to the profile alone.
    player.profile.evp += claim.addEvp;
    EventEntries::Earn(player.request, boss.eventId, claim.addEvp);
    player.profile.rp += claim.addRp;
    for (const auto& thing : claim.treasure) PostTo(player, thing, RestrictRoute::Raid, master.name);
    return claim;
}

// The gate before TakeReward: the raid must be over, struck by this player and not yet claimed. It
// returns the world's own boss, so that the claim is marked there.
Boss& Claimable(Request& request, const Player& player, int memberId) {
    Boss& boss = Raids::Find(request, memberId);
    if (!IsClaimable(boss, player.account.Id(), request.now))
        Refuse(ResponseCode::NgRequestInvalid, "There is nothing to receive for that raid.");
    return boss;
}

Ref<ResponseRaidBattleResult> Result(Request& request) {
    const Player player(request);
    Boss& boss = Claimable(request, player, Asked<BossAsk>(request)->member_raidboss_id);
    const auto info = Make<ResponseRaidBattleResult::ResultInfo>();
    // The boss's event's points, as its standing shows them.
    info->before_evp = EventEntries::Find(request, boss.eventId).points;
    // Both values from before must be read ahead of TakeReward, which changes them.
    info->before_rp = player.profile.rp;
    const Claim claim = TakeReward(player, boss);
    info->rank = claim.rank;
    info->add_evp = claim.addEvp;
    info->add_rp = claim.addRp;
    info->after_evp = EventEntries::Find(request, boss.eventId).points;
    info->after_rp = player.profile.rp;
    info->total_cp = boss.EntrantOf(player.account.Id())->damage;
    const auto reply = Make<ResponseRaidBattleResult>();
    reply->raidboss = Raids::Row(player, boss);
    reply->result_info = info;
    player.DeliverCurrencies();
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

Ref<ResponseRaidBattleMultipleResult> MultipleResult(Request& request) {
    const Player player(request);
    const auto ask = Asked<ManyAsk>(request);
    if (ask->member_raidboss_ids.empty()) Refuse(ResponseCode::NgRequestInvalid, "No raid was named.");
    const auto reply = Make<ResponseRaidBattleMultipleResult>();
    const auto info = reply->result_info = Make<ResponseRaidBattleMultipleResult::ResultInfo>();
    // The points before and after are those of the bosses' events, as their standings show them, not the profile's
    // sum over every event, the village requests' among them.
    std::vector<int> events;
    // Each event is noted once, so its points are not added twice. Bosses of events 4, 4 and 7
    // give the events 4 and 7.
    for (const int id : ask->member_raidboss_ids) {
        const int event = Raids::Find(request, id).eventId;
        if (std::ranges::count(events, event) == 0) events.push_back(event);
    }
    const auto eventPoints = [&] {
        int points = 0;
        for (const int event : events) points += EventEntries::Find(request, event).points;
        return points;
    };
    // A single event can be named; for several the id is 0 and the points are their sum.
    info->event_id = events.size() == 1 ? events.front() : 0;
    info->before_evp = eventPoints();
    info->before_rp = player.profile.rp;
    // Each raid passes Claimable just before it is paid. An id named twice is therefore refused at
    // its second turn, as the first has marked it claimed.
    for (const int id : ask->member_raidboss_ids) {
        const Claim claim = TakeReward(player, Claimable(request, player, id));
        info->add_evp += claim.addEvp;
        info->add_rp += claim.addRp;
        // The boxes of all the raids go into one list, and equal things are not merged.
        for (const auto& thing : claim.treasure) {
            const auto box = reply->treasure_boxes.emplace_back(Make<RewardData>());
            box->type = ToInt(thing.type);
            box->value = thing.value;
            box->quantity = thing.quantity;
        }
    }
    info->after_evp = eventPoints();
    info->after_rp = player.profile.rp;
    player.DeliverCurrencies();
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

// ---- The log

Ref<ResponseRaidBattleReport> Report(Request& request) {
    // Needs no more than an entry, so a player who passed the call can still read the report.
    const Player player(request);
    Boss& boss = Raids::Find(request, Asked<BossAsk>(request)->member_raidboss_id);
    const int me = player.account.Id();
    if (!boss.EntrantOf(me)) Refuse(ResponseCode::NgRequestInvalid, "You are not in that raid.");
    const auto info = Make<ResponseRaidBattleReport::Info>();
    info->result = boss.outcome;
    info->farm_item_id = boss.Master().farmItemId;
    info->discovery_name = Raids::NameOf(request, boss.finder);
    // Kept at 0 once the escape time has gone by, not negative.
    info->remain_time = std::max(boss.escapeTime - request.now, 0);
    const Boss::Entrant* best = nullptr;
    for (const auto& entrant : boss.entrants) {
        // Those who were called but never struck are neither counted as joined nor considered for
        // the most damage.
        if (entrant.attacks == 0) continue;
        ++info->join_num;
        // Strictly more is needed, so in a tie the earlier entrant keeps the place. The pointer
        // stays good because nothing adds entrants during this walk.
        if (!best || entrant.damage > best->damage) best = &entrant;
    }
    info->max_join_num = boss.Master().maxEntryNum;
    info->rank = Raids::RankOf(boss, *boss.EntrantOf(me));
    // The name is left empty if nobody has struck yet.
    info->mvp_user = best ? Raids::NameOf(request, best->account) : "";
    info->max_damage_user = boss.biggestBlowBy ? Raids::NameOf(request, boss.biggestBlowBy) : "";
    info->max_damage_num = boss.biggestBlow;
    const auto reply = Make<ResponseRaidBattleReport>();
    reply->raidboss = Raids::Row(player, boss);
    reply->battle_report_info = info;
    // Newest first.
    for (const auto& line : boss.log | std::views::reverse) {
        const auto row = reply->battle_report_lines.emplace_back(Make<ResponseRaidBattleReport::Line>());
        row->text = line.text;
        row->time = line.time;
        row->sub_texts = line.subTexts;
    }
    player.DeliverCurrencies();
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

// The raid button's badges: the calls for help that wait to be fought or passed, and of them those of the guild.
const ReplyHook CallCountHook([](Request& request, ResponseBase& reply) {
    // Counted afresh for each reply. A call leaves the count when the player passes it or strikes
    // once, or when the raid is over; the player's own finds are not calls.
    const Player player(request);
    const int me = player.account.Id();
    int calls = 0;
    int guildCalls = 0;
    for (const Boss& boss : Raids::World(request).bosses) {
        const auto* entrant = boss.EntrantOf(me);
        if (boss.IsOver(request.now) || boss.finder == me || !entrant || entrant->calledAs == 0 || entrant->isPassed ||
            entrant->attacks > 0)
            continue;
        ++calls;
        // Guild calls are in both numbers: three calls, one of them from the guild, are told as 1
        // and 3.
        if (entrant->calledAs == 2) ++guildCalls;
    }
    player.TellCount(reply, NoticeType::RaidRequest, guildCalls);
    player.TellCount(reply, NoticeType::RaidBattleExist, calls);
});

const Command EntryListCommand("sm_raid_entry_list.php", EntryList);
const Command ReadyCommand("sm_raid_battle_ready.php", Ready);
const Command CallHelpCommand("sm_raid_battle_help.php", CallHelp);
const Command ResultCommand("sm_raid_battle_result.php", Result);
const Command MultipleResultCommand("sm_raid_multiple_result.php", MultipleResult);
const Command ReportCommand("sm_raid_battle_report.php", Report);

}  // namespace

}  // namespace Server
