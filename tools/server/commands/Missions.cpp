// Missions measure what the player's state shows already: a mission is cleared once its measure reaches the
// target, and stays so; collecting it hands over its reward. A daily mission can be collected again the next day.

#include "data/response/QuestReplies.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

enum class Measure { FarmLevel, Coins, DaysPlayed, LoginDays, Stored };

struct MissionRule {
    int id;
    MissionType type;
    const char* title;
    Measure measure;
    int target;
    std::vector<DataTypeValue> rewards;
    // The item that Stored counts.
    int farmItemId = 0;
};

const std::vector<MissionRule>& Rules() {
    using enum DataType;
    static const std::vector<MissionRule> rules{
        {101, MissionType::Special, "Welcome to Mirrel Valley", Measure::FarmLevel, 1, {{Jewel, 1, 20}}},
        {102,
         MissionType::Special,
         "Reach farm level 10",
         Measure::FarmLevel,
         10,
         {{Jewel, 1, 50}, {Farm, 2, 901}, {Deny, 1, 3000}}},
        {201, MissionType::Daily, "Drop by today", Measure::LoginDays, 1, {{Deny, 1, 300}}},
        {202, MissionType::Daily, "Keep 2,000 coins in the purse", Measure::Coins, 2000, {{Farm, 3, 7401}}},
        {301, MissionType::Monthly, "Play for 30 days", Measure::DaysPlayed, 30, {{Jewel, 1, 30}}},
        {401, MissionType::Normal, "Store 5 carrots", Measure::Stored, 5, {{Deny, 1, 500}}, 7001},
        {402, MissionType::Normal, "Reach farm level 5", Measure::FarmLevel, 5, {{Deny, 1, 1000}, {Exp, 1, 50}}},
    };
    return rules;
}

struct MissionBook : Object {
    static constexpr auto PartName = "missions";

    struct Collected {
        int missionId = 0;
        int day = 0;
        FIELDS(missionId, day);
    };

    std::vector<Collected> collected;
    // Those whose measure has reached the target, on that day: a mission reached stays ready to collect though its
    // measure falls again (the carrots handed in), as its count on the farm's button said.
    std::vector<Collected> reached;
    FIELDS(collected, reached);
};

int ProgressOf(const Player& player, const MissionRule& rule) {
    switch (rule.measure) {
        case Measure::FarmLevel: return player.profile.level;
        case Measure::Coins: return player.profile.deny;
        case Measure::DaysPlayed: return player.profile.day;
        case Measure::LoginDays: return std::max(player.profile.loginDays, 1);
        case Measure::Stored: return player.CountInWarehouse(rule.farmItemId);
    }
    return 0;
}

// In that list, for this day if it is a daily one.
bool IsListed(const Player& player, const std::vector<MissionBook::Collected>& list, const MissionRule& rule) {
    const int today = DayOf(player.request.now);
    return std::ranges::any_of(list, [&](const MissionBook::Collected& entry) {
        return entry.missionId == rule.id && (rule.type != MissionType::Daily || entry.day == today);
    });
}

QuestStatus StatusOf(const Player& player, const MissionRule& rule) {
    MissionBook& book = player.Part<MissionBook>();
    if (IsListed(player, book.collected, rule)) return QuestStatus::ClearedReward;
    if (IsListed(player, book.reached, rule)) return QuestStatus::Cleared;
    if (ProgressOf(player, rule) < rule.target) return QuestStatus::Received;
    // An older daily entry is yesterday's.
    std::erase_if(book.reached, [&](const MissionBook::Collected& entry) { return entry.missionId == rule.id; });
    book.reached.push_back({rule.id, DayOf(player.request.now)});
    return QuestStatus::Cleared;
}

Ref<ResponseQuest> Row(const Player& player, const MissionRule& rule) {
    const auto row = Make<ResponseQuest>();
    row->quest_id = rule.id;
    row->mission_type = rule.type;
    row->title = rule.title;
    row->target = rule.target;
    row->status = StatusOf(player, rule);
    // Once reached it stays done, though its measure has fallen since (the carrots sold, the coins spent).
    row->progress =
        row->status != QuestStatus::Received ? rule.target : std::min(ProgressOf(player, rule), rule.target);
    if (rule.type == MissionType::Daily) row->e_time = DayOf(player.request.now, 1) - 1;
    for (const DataTypeValue& reward : rule.rewards) row->reward_fixed.push_back(Replies::Amount(reward));
    return row;
}

std::vector<Ref<ResponseQuest>> List(const Player& player) {
    std::vector<Ref<ResponseQuest>> rows;
    for (const MissionRule& rule : Rules()) rows.push_back(Row(player, rule));
    return rows;
}

Ref<ResponseQuestList> GetMissions(Request& request) {
    const Player player(request);
    const auto reply = Make<ResponseQuestList>();
    reply->quest_list = List(player);
    // The client takes the quest records of this reply as the whole of them.
    reply->quests = player.Part<QuestLog>().quests;
    reply->tasks = player.Part<QuestLog>().Told();
    return reply;
}

Ref<ResponseQuestClear> Collect(Request& request) {
    const Player player(request);
    const int id = request.Int("quest_id");
    const auto rule = std::ranges::find(Rules(), id, &MissionRule::id);
    if (rule == Rules().end()) Refuse(ResponseCode::NgQuestNotExist, "There is no such mission.");
    switch (StatusOf(player, *rule)) {
        case QuestStatus::ClearedReward: Refuse(ResponseCode::NgQuestRewardReceived, "That reward is collected.");
        case QuestStatus::Cleared: break;
        default: Refuse(ResponseCode::NgQuestNotClear, "That mission is not cleared yet.");
    }
    for (const DataTypeValue& reward : rule->rewards) player.Grant(reward, {JewelUsePlace::Quest, rule->title});
    player.Part<MissionBook>().collected.push_back({rule->id, DayOf(request.now)});

    const auto reply = Make<ResponseQuestClear>();
    reply->result = Make<ResponseQuestResult>();
    reply->result->quest_id = rule->id;
    for (const DataTypeValue& reward : rule->rewards) reply->result->reward.push_back(Replies::Amount(reward));
    reply->user_profile = Replies::UserProfile(player);
    Replies::AddItems(reply->warehouse, player.ChangedItems());
    reply->quest_list = List(player);
    reply->quests = player.Part<QuestLog>().quests;
    reply->tasks = player.Part<QuestLog>().Told();
    return reply;
}

// The missions button's count: those cleared whose reward waits.
const ReplyHook MissionCountHook([](Request& request, ResponseBase& reply) {
    const Player player(request);
    const auto waiting = std::ranges::count_if(
        Rules(), [&](const MissionRule& rule) { return StatusOf(player, rule) == QuestStatus::Cleared; });
    player.TellCount(reply, NoticeType::MissionRewardNum, static_cast<int>(waiting));
});

const Command MissionListCommand("sm_mission_list.php", GetMissions);
const Command MissionClearCommand("sm_mission_clear.php", Collect);

}  // namespace

}  // namespace Server
