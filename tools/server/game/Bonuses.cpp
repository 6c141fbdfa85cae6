/*
 * Works out which gifts a player's login day brings and hands them over once a day. Greet calls
 * Earn, which first brings the attendance up to date and then builds a LoginBonus from it. The
 * constructor changes nothing on the player, so it can name the last earned day's gifts again
 * later.
 */
#include "server/game/Bonuses.h"

namespace Server {

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

int DayNumber(int unixTime) { return static_cast<int>(DateTime::Local(unixTime).UtcToUnix() / SecondsPerDay); }

BonusSeries Cycle(const Setting::Gifts& gifts, int step) {
    // The step wraps round the list: with 7 gifts, step 6 gives index 6 and step 9 gives index 2.
    // An empty list must return first, or the remainder would divide by zero.
    return gifts.empty() ? BonusSeries() : BonusSeries{gifts, step % CountOf(gifts)};
}

void SendGifts(const Player& player, const BonusSeries& series, const std::string& note) {
    for (int i = 0; i < CountOf(series.gifts); ++i) {
        // Without an index, value_or(i) equals i each time, so the whole list is sent.
        if (series.index.value_or(i) == i) player.Send(series.gifts[i].Value(), note);
    }
}

}  // namespace

LoginBonus::LoginBonus(const Player& player) {
    const auto& attendance = player.Part<Attendance>();
    const auto& bonuses = Setting::Get().bonuses;
    const int loginDays = player.profile.loginDays;
    if (attendance.days.empty()) return;

    // Newcomers have a calendar of their own in place of the others.
    if (loginDays <= CountOf(bonuses.regist)) {
        regist = Cycle(bonuses.regist, loginDays - 1);
    } else {
        daily = Cycle(bonuses.daily, DayNumber(attendance.days.back()));
        if (attendance.streak > 1) serial = Cycle(bonuses.serial, attendance.streak - 1);
    }
    if (attendance.randomGift >= 0) random.gifts = {bonuses.random.at(attendance.randomGift)};
    for (const auto& milestone : bonuses.total) {
        if (milestone.days == loginDays) total.gifts = milestone.gifts;
    }
}

void LoginBonus::Earn(const Player& player) {
    auto& attendance = player.Part<Attendance>();
    const auto& bonuses = Setting::Get().bonuses;
    const int today = DayOf(player.request.now);
    const int daysAway = attendance.days.empty() ? 1 : DayNumber(today) - DayNumber(attendance.days.back());
    // Zero means today is already earned, and a negative number means the clock went back.
    if (daysAway < 1) return;

    attendance.days.push_back(today);
    if (attendance.days.size() > bonuses.daily.size() + 1) attendance.days.erase(attendance.days.begin());
    attendance.streak = daysAway == 1 ? attendance.streak + 1 : 1;
    const bool isLuckyDay =
        ++player.profile.loginDays % std::max(bonuses.randomEvery, 1) == 0 && !bonuses.random.empty();
    attendance.randomGift = isLuckyDay ? Random::Range(0, CountOf(bonuses.random)) : -1;
    attendance.isBonusNews = true;

    // Built only now, because it reads the days, streak, random gift and login count set above.
    const LoginBonus bonus(player);
    for (const auto* series : {&bonus.random, &bonus.daily, &bonus.serial, &bonus.total, &bonus.regist})
        SendGifts(player, *series, "Login bonus");
    if (daysAway >= bonuses.comeback.days) {
        SendGifts(player, {bonuses.comeback.gifts}, "Welcome back");
        attendance.isComebackNews = true;
    }
}

void LoginBonus::Greet(const Player& player) {
    // The tutorial asks for the first bonus itself, as its last step.
    if (!player.profile.isTutorialEnd) return;
    Earn(player);
    const auto& attendance = player.Part<Attendance>();
    if (attendance.isBonusNews) player.Notify(NoticeType::LoginBonus);
    if (attendance.isComebackNews) player.Notify(NoticeType::ComeBack);
}

}  // namespace Server
