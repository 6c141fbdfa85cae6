#include "data/response/BonusReplies.h"
#include "server/game/Bonuses.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

Ref<ResponseLoginBonus> SeriesRow(const BonusSeries& series, const Player& player) {
    const auto row = Make<ResponseLoginBonus>();
    if (series.gifts.empty()) return row;
    const int lastDay = player.Part<Attendance>().days.back();
    row->index = series.index.value_or(0);
    row->e_time = DayOf(lastDay, CountOf(series.gifts) - row->index) - 1;
    for (int i = 0; i < CountOf(series.gifts); ++i) {
        const auto day = row->list.emplace_back(Make<ResponseLoginBonusItem>());
        day->item = Replies::Amount(series.gifts[i].Value());
        day->time = DayOf(lastDay, i - row->index);
        day->count = series.index ? i + 1 : player.profile.loginDays;
        day->is_got = i <= series.index.value_or(i);
    }
    return row;
}

Ref<ResponseLoginBonuses> ViewBonus(Request& request) {
    const Player player(request);
    const LoginBonus bonus(player);
    const auto reply = Make<ResponseLoginBonuses>();
    reply->random = SeriesRow(bonus.random, player);
    reply->daily = SeriesRow(bonus.daily, player);
    reply->serial = SeriesRow(bonus.serial, player);
    reply->total = SeriesRow(bonus.total, player);
    reply->regist = SeriesRow(bonus.regist, player);
    // The daily calendar does not wait for anyone.
    for (const auto& day : reply->daily->list)
        day->is_got = std::ranges::count(player.Part<Attendance>().days, day->time) > 0;
    return reply;
}

Ref<ResponseLoginBonuses> GetBonus(Request& request) {
    const Player player(request);
    LoginBonus::Earn(player);
    // Collected here, so the coins and gems are the player's while the dialog shows them; items come with the farm.
    player.DeliverCurrencies();
    const auto reply = ViewBonus(request);
    reply->is_now_get = std::exchange(request.Part<Attendance>().isBonusNews, false);
    return reply;
}

Ref<ResponseComebackBonuse> GetComebackBonus(Request& request) {
    const auto reply = Make<ResponseComebackBonuse>();
    if (!std::exchange(request.Part<Attendance>().isComebackNews, false)) return reply;
    for (const auto& gift : Setting::Get().bonuses.comeback.gifts)
        reply->comeback_items.push_back(Replies::Amount(gift.Value()));
    return reply;
}

const Command GetCommand("sm_login_bonus_get.php", GetBonus);
const Command ViewCommand("sm_login_bonus_view.php", ViewBonus);
// "been-away": the player last earned a login bonus as long ago as a welcome back wants, as after a holiday; nothing
// changes before the first bonus.
void BeenAway(Request& request, const std::vector<std::string>& words) {
    if (!words.empty()) throw DataError("been-away takes no arguments");
    auto& days = request.Part<Attendance>().days;
    if (!days.empty()) days.back() -= Setting::Get().bonuses.comeback.days * 24 * 60 * 60;
}

// "regular DAYS": the player has come every day for that many days, the last of them yesterday, as after a few
// weeks of play: today's login goes on with the daily calendar and the days in a row.
void Regular(Request& request, const std::vector<std::string>& words) {
    const std::optional<int> days = words.size() == 1 ? Strings::ParseInt(words.front()) : std::nullopt;
    if (!days || *days < 1) throw DataError("regular takes a number of days");
    const Player player(request);
    auto& attendance = player.Part<Attendance>();
    player.profile.loginDays = std::max(player.profile.loginDays, *days);
    attendance.streak = *days;
    attendance.days = {DayOf(request.now, -1)};
}

const Command ComebackCommand("sm_comeback_bonus_get.php", GetComebackBonus);
const SetUpAction BeenAwaySetUp("been-away", BeenAway);
const SetUpAction RegularSetUp("regular", Regular);

}  // namespace

}  // namespace Server
