// Timed events. An event runs by the stand-in's clock and the times of its master record; a player takes part once
// they hold one of its quests (or a journey says so), and earns the points that the player's record holds. The
// ranking puts them among the seeded neighbours and a crowd of rivals, whose points follow from their names.

#include "data/master/Event.h"
#include "data/master/PrizePackage.h"
#include "data/master/Quest.h"
#include "data/response/EventReplies.h"
#include "server/game/EventEntries.h"
#include "server/game/Masters.h"
#include "server/game/Raids.h"
#include "server/game/Replies.h"
#include "server/game/Setting.h"
#include "server/game/Village.h"

namespace Server {

namespace {

using Master::Event;
using RewardType = Event::RewardType;

constexpr int RowsPerPage = 10;
constexpr int MostPages = 20;

// Seconds added to the clock for one event of one player, so that journeys can reach its end.
struct EventClocks : Object {
    static constexpr auto PartName = "event_clocks";

    struct Shift {
        int eventId = 0;
        int seconds = 0;
        FIELDS(eventId, seconds);
    };

    std::vector<Shift> shifts;
    FIELDS(shifts);

    int& SecondsOf(int eventId) {
        const auto shift = std::ranges::find(shifts, eventId, &Shift::eventId);
        return (shift != shifts.end() ? *shift : shifts.emplace_back(Shift{.eventId = eventId})).seconds;
    }
};

// Those who are not accounts.
constexpr std::array RivalNames{"Clover", "Daisy", "Fern",   "Holly", "Iris",  "Laurel",
                                "Moss",   "Pansy", "Quince", "Sage",  "Thyme", "Violet"};
constexpr std::array RivalFamilies{"Brook", "Hill", "Meadow", "Orchard", "Stone", "Vale"};

// The alchemy counter that an event leads to; an event without one has none. The counter's item is what it takes.
struct Counter {
    int eventId;
    int shopId;
};
constexpr std::array Counters{Counter{11, 3}};

struct Entrant {
    std::string name;
    std::string guild;
    int level = 0;
    int points = 0;
    bool isPlayer = false;
};

struct RankRow {
    Entrant entrant;
    int rank = 0;
    int vrank = 0;
    // The guild's master, or the player's guild.
    std::string desc;
};

// Tens of points from 0 to 2,990, the same on every run.
int SeededPoints(std::string_view name, int eventId) {
    std::uint32_t hash = 2166136261u ^ static_cast<std::uint32_t>(eventId) * 40503u;
    for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    hash ^= hash >> 15;
    return static_cast<int>(hash % 300) * 10;
}

const Event& EventMaster(int eventId) {
    const auto event = Masters().Events->GetItem(eventId);
    if (!event) Refuse(ResponseCode::Input_data_fault, "There is no such event.");
    return *event;
}

// A raid event calls the player to it until they have met it; once in, to the bosses that wait to be fought, and
// to nothing when every one has been.
EventNotifyStatus RaidNotifyStatus(const Player& player, bool isJoin) {
    if (Raids::UnfoughtCount(player.request, player) > 0) return EventNotifyStatus::Started;
    return isJoin ? EventNotifyStatus::Watched2 : EventNotifyStatus::First;
}

class Standing {
public:
    Standing(Request& request, const Event& event)
        : player(request),
          event(event),
          _entry(EventEntries::Of(request, event.eventId)),
          _shift(player.Part<EventClocks>().SecondsOf(event.eventId)) {
        // Holding one of its quests is taking part. A raid at sea has no quests to take: while it runs, every
        // player takes part, so that its standing, with the raid lobby and the raid party, opens from the farm.
        if (!_entry.isJoin && (_HoldsAQuest() || _IsRaidUnderWay())) _entry.isJoin = true;
    }

    int Clock() const { return player.request.now + _shift; }

    EventStatus Status() const { return EventEntries::StatusOf(event, Clock()); }
    bool IsExist() const { return Status() != EventStatus::Invisible && Status() != EventStatus::Over; }

    bool IsJoined() const { return _entry.isJoin; }
    int Points() const { return IsJoined() ? _entry.points : 0; }
    bool IsGuildEvent() const { return event.joinType == Event::JoinType::Guild; }

    std::vector<RankRow> Ranking(bool isGuild) const { return isGuild ? _Guilds() : _Players(); }

    // Null when the player, or the player's guild, holds no place.
    // Not from a temporary: the row would dangle.
    const RankRow* OwnRow(std::vector<RankRow>&&, bool) const = delete;
    const RankRow* OwnRow(const std::vector<RankRow>& rows, bool isGuild) const {
        for (const RankRow& row : rows) {
            if (isGuild ? row.entrant.name == player.profile.guild && !row.entrant.name.empty() : row.entrant.isPlayer)
                return &row;
        }
        return nullptr;
    }

    // The rank rewards that the final places earn.
    std::vector<Ref<Event::RewardData>> RankRewards() const {
        std::vector<Ref<Event::RewardData>> earned;
        if (!IsJoined() || Status() < EventStatus::End) return earned;
        const auto add = [&](RewardType type, bool isGuild, int minimum) {
            const auto rows = Ranking(isGuild);
            const RankRow* own = OwnRow(rows, isGuild);
            if (!own || own->entrant.points < minimum) return;
            for (const auto& reward : event.GetRewardTypeList(type)) {
                const bool openEnded = reward->valueSecondary < reward->value;
                if (own->vrank >= reward->value && (openEnded || own->vrank <= reward->valueSecondary)) {
                    earned.push_back(reward);
                    return;
                }
            }
        };
        add(RewardType::MyRank, false, event.minimumPoint);
        if (IsGuildEvent()) add(RewardType::GuildRank, true, event.minimumPointGuild);
        return earned;
    }
    bool IsRewardGettable() const {
        return !_entry.isRankRewardTaken && Clock() < event.resultETime && !RankRewards().empty();
    }

    template <class Row>
    void FillProgress(Row& row) const {
        row.event_id = event.eventId;
        row.status = Status();
        row.is_join = IsJoined();
        if (event.eventType == Event::EventType::ExploreRaid) {
            row.notify_status = RaidNotifyStatus(player, IsJoined());
        } else {
            row.notify_status = IsJoined() ? EventNotifyStatus::Started : EventNotifyStatus::None;
        }
        row.is_reward = !RankRewards().empty();
        row.event_point = Points();
        row.event_point_guild = GuildPoints();
        row.raid_point = event.eventType == Event::EventType::ExploreRaid ? player.profile.rp : 0;
        const auto counter = std::ranges::find(Counters, static_cast<int>(event.eventId), &Counter::eventId);
        if (counter == Counters.end()) return;
        const auto& shops = Setting::Get().alchemyShops;
        const auto shop = std::ranges::find(shops, counter->shopId, &Setting::AlchemyShop::id);
        if (shop == shops.end()) return;
        row.gacha_shop_id = shop->id;
        row.farm_item_id = shop->farmItemId;
    }

    int GuildPoints() const {
        if (!IsGuildEvent() || player.profile.guild.empty()) return 0;
        const auto rows = _Guilds();
        const RankRow* own = OwnRow(rows, true);
        return own ? own->entrant.points : 0;
    }

    Ref<ResponseEventStateData> State() const {
        const auto state = Make<ResponseEventStateData>();
        FillProgress(*state);
        state->is_reward_get = IsRewardGettable();
        state->guild_status =
            !player.profile.guild.empty() && IsJoined() ? EventGuildStatus::Entry : EventGuildStatus::None;
        // The rows must outlive the pointer into them.
        const auto players = _Players();
        if (const RankRow* own = OwnRow(players, false)) state->rank = own->vrank;
        if (IsGuildEvent()) {
            const auto guilds = _Guilds();
            if (const RankRow* own = OwnRow(guilds, true)) state->rank_guild = own->vrank;
        }
        _NextReward(RewardType::MyPoint, state->event_point, state->next_evp, state->next_evp_reward);
        _NextReward(RewardType::GuildPoint, state->event_point_guild, state->next_evp_guild,
                    state->next_evp_reward_guild);
        return state;
    }

    std::vector<DataTypeValue> Receive() const {
        if (Status() < EventStatus::End) Refuse(ResponseCode::NgCannnot, "The event is still running.");
        if (_entry.isRankRewardTaken) Refuse(ResponseCode::NgCannnot, "That reward is collected already.");
        if (Clock() >= event.resultETime) Refuse(ResponseCode::NgCannnot, "The time to collect it is over.");
        const auto rewards = RankRewards();
        if (rewards.empty()) Refuse(ResponseCode::NgCannnot, "Your place earns no reward.");
        std::vector<DataTypeValue> given;
        for (const auto& reward : rewards) std::ranges::copy(_Give(*reward), std::back_inserter(given));
        _entry.isRankRewardTaken = true;
        return given;
    }

    // The point rewards that the points have reached and that wait to be collected.
    std::vector<Ref<Event::RewardData>> PointRewardsDue() const {
        std::vector<Ref<Event::RewardData>> due;
        if (!IsJoined() || Clock() >= event.resultETime) return due;
        for (const auto& reward : event.GetRewardTypeList(RewardType::MyPoint)) {
            if (reward->value <= _entry.points && std::ranges::count(_entry.pointRewardsTaken, reward->id) == 0)
                due.push_back(reward);
        }
        return due;
    }

    std::vector<DataTypeValue> ReceivePointReward(int rewardId) const {
        const auto rewards = event.GetRewardTypeList(RewardType::MyPoint);
        const auto reward = std::ranges::find(rewards, rewardId, &Event::RewardData::id);
        if (reward == rewards.end()) Refuse(ResponseCode::Input_data_fault, "The event has no such point reward.");
        if (std::ranges::count(_entry.pointRewardsTaken, rewardId) > 0)
            Refuse(ResponseCode::NgCannnot, "That reward is collected already.");
        if (Clock() >= event.resultETime) Refuse(ResponseCode::NgCannnot, "The time to collect it is over.");
        if (Points() < (*reward)->value) Refuse(ResponseCode::NgCannnot, "Your points have not reached it yet.");
        _entry.pointRewardsTaken.push_back(rewardId);
        return _Give(**reward);
    }

    void Earn(int points) const {
        if (Status() != EventStatus::Started || points <= 0) return;
        _entry.isJoin = true;
        _entry.points += points;
    }

    // As if the point rewards on the way there had been collected, so that a journey starts without their notices.
    void Join(int points) const {
        _entry.isJoin = true;
        _entry.points = points;
        _entry.pointRewardsTaken.clear();
        for (const auto& reward : event.GetRewardTypeList(RewardType::MyPoint))
            if (reward->value <= points) _entry.pointRewardsTaken.push_back(reward->id);
    }
    void EndNow() const {
        _shift = std::max(event.eTime - player.request.now, _shift);
        if (IsRewardGettable()) player.Notify(NoticeType::EventRewardRank, std::to_string(event.eventId));
    }

    const Player player;
    const Event& event;

private:
    std::vector<DataTypeValue> _Give(const Event::RewardData& reward) const {
        std::vector<DataTypeValue> given;
        const auto package = Masters().PrizePackages->GetItem(reward.packageNo);
        if (!package) return given;
        for (const auto& prize : package->Prizes) {
            player.Grant(*prize->PrizeItem, {JewelUsePlace::Quest, event.title});
            given.push_back(*prize->PrizeItem);
        }
        return given;
    }

    std::vector<Entrant> _Entrants() const {
        std::vector<Entrant> entrants;
        // A sample row of the player's own name would read as a second of her beside her own row.
        const std::string& ownName = player.profile.nickname;
        const auto add = [&](Entrant entrant) {
            if (entrant.isPlayer || entrant.name != ownName) entrants.push_back(std::move(entrant));
        };
        for (const Player& farmer : Village::Farmers(player.request)) {
            const Profile& profile = farmer.profile;
            Entrant entrant{profile.nickname, profile.guild, profile.level, 0, false};
            if (farmer.Is(player)) {
                if (!IsJoined()) continue;
                entrant.points = _entry.points;
                entrant.isPlayer = true;
            } else if (Village::IsNeighbour(farmer)) {
                entrant.points = SeededPoints(profile.nickname, event.eventId);
            } else {
                continue;
            }
            add(entrant);
        }
        int n = 0;
        for (const char* family : RivalFamilies) {
            for (const char* name : RivalNames) {
                const std::string full = fmt::format("{} {}", name, family);
                // In none of the village's guilds, whose members Find a guild counts, nor in guilds that it cannot
                // find: the guild ranking holds the guilds that a player can look up, at their own strength.
                add({full, "", 5 + n % 15, SeededPoints(full, event.eventId), false});
                ++n;
            }
        }
        // Three who share a name, for searches.
        for (const char* full : {"Sorrel Brook", "Sorrel Hill"})
            add({full, "", 8, SeededPoints(full, event.eventId), false});
        return entrants;
    }

    static std::vector<RankRow> _Ranked(std::vector<RankRow> rows) {
        std::ranges::stable_sort(rows, std::greater{}, [](const RankRow& row) { return row.entrant.points; });
        for (int i = 0; i < CountOf(rows); ++i) {
            RankRow& row = rows.at(i);
            row.rank = i + 1;
            const bool tied = i > 0 && rows.at(i - 1).entrant.points == row.entrant.points;
            row.vrank = tied ? rows.at(i - 1).vrank : row.rank;
        }
        return rows;
    }

    std::vector<RankRow> _Players() const {
        std::vector<RankRow> rows;
        for (const Entrant& entrant : _Entrants()) rows.push_back({entrant, 0, 0, entrant.guild});
        return _Ranked(std::move(rows));
    }

    std::vector<RankRow> _Guilds() const {
        std::vector<RankRow> guilds;
        for (const RankRow& member : _Players()) {
            const std::string& guild = member.entrant.guild;
            if (guild.empty()) continue;
            auto row = std::ranges::find(guilds, guild, [](const RankRow& r) { return r.entrant.name; });
            // The strongest member leads it: the players' ranking comes in order.
            if (row == guilds.end())
                row = guilds.insert(guilds.end(), RankRow{Entrant{guild, "", 0, 0, false}, 0, 0, member.entrant.name});
            row->entrant.level += 1;
            row->entrant.points += member.entrant.points;
        }
        return _Ranked(std::move(guilds));
    }

    void _NextReward(RewardType type, int points, int& next, std::vector<Ref<ResponseDataTypeValue>>& items) const {
        for (const auto& reward : event.GetRewardTypeList(type)) {
            if (reward->value <= points) continue;
            next = reward->value;
            if (const auto package = Masters().PrizePackages->GetItem(reward->packageNo))
                for (const auto& prize : package->Prizes) items.push_back(Replies::Amount(*prize->PrizeItem));
            return;
        }
    }

    bool _IsRaidUnderWay() const {
        return event.eventType == Event::EventType::ExploreRaid && Status() == EventStatus::Started;
    }

    bool _HoldsAQuest() const {
        return std::ranges::any_of(player.Part<QuestLog>().quests, [this](const auto& quest) {
            const auto master = Masters().Quests->GetItem(quest->quest_id);
            return master && master->eventId == event.eventId;
        });
    }

    EventEntries::Entry& _entry;
    int& _shift;
};

Ref<ResponseEvent> GetEvent(Request& request) {
    const Event& event = EventMaster(request.Int("event_id"));
    const Standing standing(request, event);
    const auto reply = Make<ResponseEvent>();
    reply->ev = Make<ResponseEventData>();
    standing.FillProgress(*reply->ev);
    reply->ev->is_exist = standing.IsExist();
    // The game answers this with the player's standing in a joined event of quests or of a raid, and with what
    // the event is otherwise.
    const bool hasStanding =
        event.eventType == Event::EventType::Quest || event.eventType == Event::EventType::ExploreRaid;
    if (!(hasStanding && reply->ev->is_exist && standing.IsJoined()))
        EventEntries::Of(request, event.eventId).isAboutShown = true;
    return reply;
}

Ref<ResponseEventState> GetState(Request& request) {
    const auto reply = Make<ResponseEventState>();
    reply->evs = Standing(request, EventMaster(request.Int("event_id"))).State();
    return reply;
}

Ref<ResponseEventReward> RewardReply(const Standing& standing, const std::vector<DataTypeValue>& given) {
    const auto reply = Make<ResponseEventReward>();
    for (const DataTypeValue& prize : given) reply->reward.push_back(Replies::Amount(prize));
    reply->user = Replies::ShortProfile(standing.player);
    Replies::AddItems(reply->warehouse, standing.player.ChangedItems());
    reply->evs = standing.State();
    return reply;
}

Ref<ResponseEventReward> ReceiveRankReward(Request& request) {
    const Standing standing(request, EventMaster(request.Int("event_id")));
    return RewardReply(standing, standing.Receive());
}

Ref<ResponseEventReward> ReceivePointReward(Request& request) {
    const Standing standing(request, EventMaster(request.Int("event_id")));
    return RewardReply(standing, standing.ReceivePointReward(request.Int("event_reward_id")));
}

// Page 0 asks for the window around the player's own place; a search for the one around its first hit.
Ref<ResponseEventRanking> GetRanking(Request& request) {
    const Standing standing(request, EventMaster(request.Int("event_id")));
    const int type = request.Int("type");
    const int page = request.Int("page");
    const int num = request.Int("num");
    if (type != 1 && type != 2) Refuse(ResponseCode::Input_data_fault, "There is no such ranking.");
    if (page < 0 || num < 1 || num > MostPages) Refuse(ResponseCode::Input_data_fault, "That window cannot be shown.");
    const bool isGuild = type == 2;
    const int searchRank = request.IntOr("rank", 0);
    const std::string searchName = Strings::ToLower(request.TextOr("name"));

    const auto rows = standing.Ranking(isGuild);
    const auto pageOf = [](int position) { return position / RowsPerPage + 1; };
    const auto ranking = Make<ResponseEventRankingData>();
    ranking->event_id = standing.event.eventId;
    ranking->is_join = standing.IsJoined();
    ranking->minimum_point = standing.event.minimumPoint;
    ranking->minimum_point_guild = standing.event.minimumPointGuild;
    // The totals are made now, so they are as of now.
    ranking->update_time = request.now;
    ranking->rank_all_num = CountOf(rows);
    const RankRow* own = standing.OwnRow(rows, isGuild);
    if (own) {
        ranking->myrank = own->rank;
        ranking->myvrank = own->vrank;
    }

    for (int i = 0; i < CountOf(rows); ++i) {
        const RankRow& row = rows.at(i);
        const bool hit = searchRank > 0 ? row.vrank == searchRank
                                        : !searchName.empty() &&
                                              Strings::ToLower(row.entrant.name).find(searchName) != std::string::npos;
        if (!hit) continue;
        const auto item = ranking->search_list.emplace_back(Make<ResponseEventRankSearchItem>());
        item->search_index = CountOf(ranking->search_list) - 1;
        item->rank = row.rank;
        item->vrank = row.vrank;
        item->page = pageOf(i);
    }

    int first = page;
    if (!ranking->search_list.empty()) {
        const int index = std::clamp(request.IntOr("search_index", 0), 0, CountOf(ranking->search_list) - 1);
        ranking->search_index = index;
        first = ranking->search_list.at(index)->page;
    } else if (page == 0) {
        first = own ? pageOf(own->rank - 1) : 1;
    }
    ranking->page = first;
    // In 64 bits: a page far past the end would wrap into the rows, or before them.
    const std::int64_t start = std::min<std::int64_t>((std::int64_t{first} - 1) * RowsPerPage, CountOf(rows));
    const int end = static_cast<int>(std::min<std::int64_t>(start + std::int64_t{num} * RowsPerPage, CountOf(rows)));
    for (int i = static_cast<int>(start); i < end; ++i) {
        const RankRow& row = rows.at(i);
        const auto item = ranking->rank_list.emplace_back(Make<ResponseEventRankItem>());
        item->rank = row.rank;
        item->vrank = row.vrank;
        item->level = row.entrant.level;
        item->point = row.entrant.points;
        item->title = row.entrant.name;
        item->desc = row.desc;
    }
    ranking->num = (end - static_cast<int>(start) + RowsPerPage - 1) / RowsPerPage;

    const auto reply = Make<ResponseEventRanking>();
    reply->ranking = ranking;
    return reply;
}

int EventOf(const std::vector<std::string>& words, std::size_t count, const char* usage) {
    const std::optional<int> id = words.size() >= 1 ? Strings::ParseInt(words.front()) : std::nullopt;
    if (!id || words.size() > count || !Masters().Events->GetItem(*id)) throw DataError(usage);
    return *id;
}

// For journeys: "event-join ID [POINTS]" makes the player take part with so many points.
void JoinEvent(Request& request, const std::vector<std::string>& words) {
    const int id = EventOf(words, 2, "event-join takes an event and its points");
    const std::optional<int> points = words.size() == 2 ? Strings::ParseInt(words.at(1)) : 0;
    if (!points || *points < 0) throw DataError("event-join takes points from 0");
    Standing(request, EventMaster(id)).Join(*points);
}

// For journeys: "event-end ID" moves that event's clock to its end, which raises the end notice of a player whose
// place earns a reward.
void EndEvent(Request& request, const std::vector<std::string>& words) {
    Standing(request, EventMaster(EventOf(words, 1, "event-end takes an event"))).EndNow();
}

// A point reward stands until it is collected, so that a reply that went astray loses nothing.
void RaisePointRewards(Request& request, ResponseBase& reply) {
    for (const auto& entry : std::vector(request.Part<EventEntries>().entries)) {
        const auto event = Masters().Events->GetItem(entry.eventId);
        if (!event || !entry.isJoin) continue;
        const Standing standing(request, *event);
        for (const auto& reward : standing.PointRewardsDue()) {
            const std::string data = fmt::format("{},{}", event->eventId, reward->id);
            const bool waiting = std::ranges::any_of(reply.notices, [&](const auto& notice) {
                return notice->type == NoticeType::EventRewardPoint && notice->data == data;
            });
            if (waiting) continue;
            const auto notice = reply.notices.emplace_back(Make<Notice>());
            notice->type = NoticeType::EventRewardPoint;
            notice->data = data;
            notice->time = request.now;
        }
    }
}

const Command EventCommand("sm_event.php", GetEvent);
const Command EventStateCommand("sm_event_state.php", GetState);
const Command EventRewardRankCommand("sm_event_reward_rank.php", ReceiveRankReward);
const Command EventRankCommand("sm_event_rank.php", GetRanking);
const Command EventRewardPointCommand("sm_event_reward_point.php", ReceivePointReward);
const ReplyHook PointRewardHook(RaisePointRewards);
const SetUpAction EventJoinSetUp("event-join", JoinEvent);
const SetUpAction EventEndSetUp("event-end", EndEvent);

}  // namespace

void EventEntries::Earn(Request& request, int eventId, int points) {
    if (const auto event = Masters().Events->GetItem(eventId)) Standing(request, *event).Earn(points);
}

std::vector<Ref<ResponseProfileEvent>> EventEntries::RaidStandings(const Player& player) {
    std::vector<Ref<ResponseProfileEvent>> rows;
    const auto& shifts = player.Part<EventClocks>().shifts;
    const auto& entries = player.Part<EventEntries>().entries;
    for (const auto& event : Masters().Events->Items) {
        if (event->eventType != Event::EventType::ExploreRaid) continue;
        const auto shift = std::ranges::find(shifts, static_cast<int>(event->eventId), &EventClocks::Shift::eventId);
        const EventStatus status = StatusOf(*event, player.request.now + (shift != shifts.end() ? shift->seconds : 0));
        if (status == EventStatus::Invisible || status == EventStatus::Over) continue;
        // Only read: a standing made here would join the player to a raid under way.
        const auto entry = std::ranges::find(entries, static_cast<int>(event->eventId), &Entry::eventId);
        const bool isJoin = entry != entries.end() && entry->isJoin;
        const auto row = rows.emplace_back(Make<ResponseProfileEvent>());
        row->event_id = event->eventId;
        row->evp = isJoin ? entry->points : 0;
        row->rp = player.profile.rp;
        row->notify_status = ToInt(RaidNotifyStatus(player, isJoin));
        row->status = ToInt(status);
    }
    return rows;
}

bool EventEntries::IsRankRewardDue(Request& request, const Master::Event& event) {
    const Entry entry = Find(request, event.eventId);
    if (!entry.isJoin || entry.isRankRewardTaken || StatusOf(event, request.now) != EventStatus::Result) return false;
    return !Standing(request, event).RankRewards().empty();
}

}  // namespace Server
