#pragma once

#include "server/game/Setting.h"

namespace Server {

struct Attendance : Object {
    static constexpr auto PartName = "attendance";

    // The latest days on which the login bonus was earned, oldest first.
    std::vector<int> days;
    // Days in a row, the last one included.
    int streak = 0;
    // Which of the random gifts the last day brought, or negative.
    int randomGift = -1;
    // Earned, but not yet shown.
    bool isBonusNews = false;
    bool isComebackNews = false;
    FIELDS(days, streak, randomGift, isBonusNews, isComebackNews);
};

// Where one series of the login bonus stands on the last day that was earned.
struct BonusSeries {
    // Empty when the series does not run.
    Setting::Gifts gifts;
    // The day's gift; without one, all of them are.
    std::optional<int> index{};
};

struct LoginBonus {
    explicit LoginBonus(const Player& player);

    // Sends the day's gifts, unless that has been done.
    static void Earn(const Player& player);
    // The bonus commands' replies cannot carry rewards. So the farm's reply brings them, with the notices that make
    // the client ask what they were.
    static void Greet(const Player& player);

    BonusSeries random, daily, serial, total, regist;
};

}  // namespace Server
