#include "data/response/ProfileReplies.h"
#include "server/Command.h"
#include "server/Request.h"

namespace Server {

namespace {

constexpr int Week = 7 * 24 * 60 * 60;

// The places the player reached in past weekly rankings, newest first. The stand-in holds no ranking of its
// own: a journey writes them.
struct RankBook : Object {
    static constexpr auto PartName = "rank_history";

    std::vector<Ref<ResponseRankHistory>> weeks;
    FIELDS(weeks);
};

Ref<ResponseUserProfileRankHistoryGet> GetRankHistory(Request& request) {
    const auto reply = Make<ResponseUserProfileRankHistoryGet>();
    reply->rank_history = request.Part<RankBook>().weeks;
    return reply;
}

// For journeys: "ranks PLACE..." gives the player these places, one a week, the last of them in the week that
// has just ended.
void WriteRanks(Request& request, const std::vector<std::string>& words) {
    if (words.empty()) throw DataError("ranks takes one place or more");
    auto& weeks = request.Part<RankBook>().weeks;
    weeks.clear();
    const auto end = static_cast<int>(request.now - request.now % Week);
    for (int i = 0; i < CountOf(words); ++i) {
        const auto week = Make<ResponseRankHistory>();
        const std::optional<int> place = Strings::ParseInt(words.at(CountOf(words) - 1 - i));
        if (!place || *place < 1) throw DataError("a place counts from 1");
        week->rank = *place;
        week->e_time = end - i * Week - 1;
        week->s_time = end - (i + 1) * Week;
        weeks.push_back(week);
    }
}

const Command RankHistoryCommand("sm_user_profile_rank_history.php", GetRankHistory);
const SetUpAction RanksSetUp("ranks", WriteRanks);

}  // namespace

}  // namespace Server
