
/*
 * Keeps the game's clock and formats times for display. SetServerTime stores the gap between
 * server and device, and NowUT adds it to the device clock, so the remaining times and the start
 * of today follow the server once it has been set. Dates and clock times are shown in local time.
 * The remaining-time texts reduce a target time to seconds left before they format it.
 */
#include "common/Localize.h"
#include "data/GameType.h"
#include "data/rules/Utility.h"
#include "texts/Common.h"

namespace MrlApp::Parts {

namespace {

constexpr int Minute = GameType::MinSeconds;
constexpr int Hour = GameType::HourSeconds;
constexpr int Day = GameType::DaySeconds;

// Zero until the first SetServerTime, so NowUT gives the plain device time up to then.
int serverClientDiffTime = 0;

std::string ClockText(int seconds, int hourDigits) {
    return fmt::format("{:0{}}:{:02}:{:02}", seconds / Hour, hourDigits, seconds % Hour / Minute, seconds % Minute);
}

}  // namespace

int Utility::NowUT() { return static_cast<int>(Clock::UnixSeconds() + serverClientDiffTime); }

void Utility::SetServerTime(int nowUT) { serverClientDiffTime = static_cast<int>(nowUT - Clock::UnixSeconds()); }

int Utility::TodayStartUT() { return static_cast<int>(DateTime::Local(NowUT()).Midnight().LocalToUnix()); }

std::string Utility::DateTimeToDate(const DateTime& time) { return time.Format("yyyy/MM/dd"); }

std::string Utility::DateTimeToTime(const DateTime& time) { return time.Format("HH:mm"); }

std::string Utility::UnixTimeToDate(std::int64_t unixTime) { return DateTimeToDate(DateTime::Local(unixTime)); }

std::string Utility::UnixTimeToTime(std::int64_t unixTime) { return DateTimeToTime(DateTime::Local(unixTime)); }

std::string Utility::UnixTimeToDateAndTime(std::int64_t unixTime) {
    return UnixTimeToDate(unixTime) + " " + UnixTimeToTime(unixTime);
}

std::string Utility::UnixTimeToYear(std::int64_t unixTime) { return DateTime::Local(unixTime).Format("yyyy"); }

std::string Utility::UnixTimeToMonth(std::int64_t unixTime) { return DateTime::Local(unixTime).Format("MM"); }

std::string Utility::UnixTimeToDay(std::int64_t unixTime) { return DateTime::Local(unixTime).Format("dd"); }

// A negative nowUT stands for the current time. The result is negative once unixTime has passed.
int Utility::CalcRemainingTime(std::int64_t unixTime, int nowUT) {
    return static_cast<int>(unixTime - (nowUT < 0 ? NowUT() : nowUT));
}

std::string Utility::GetRemainingTime(std::int64_t unixTime) {
    return GetRemainingTime(CalcRemainingTime(unixTime), true, 2, true);
}

// With isDay set, hourLen and isHourZero play no part. Otherwise hourLen picks the layout: above
// zero it shows hours, at zero or below minutes and seconds alone. Past times count as zero.
std::string Utility::GetRemainingTime(int remainingTime, bool isDay, int hourLen, bool isHourZero) {
    int seconds = std::max(remainingTime, 0);
    if (isDay)
        return (seconds >= Day ? fmt::format(fmt::runtime(Localize("{}日 ")), seconds / Day) : "") +
               ClockText(seconds % Day, 2);

    if (hourLen >= 4) hourLen = 2;
    // Caps the time at what the layout can hold: hourLen 2 stops at 99:59:59, and hourLen 0 at
    // 59:59.
    seconds = std::min(seconds, RoundToInt(std::pow(10, hourLen) * Hour) - 1);
    // Zero is padded in full even without isHourZero: with hourLen 2 it reads "00:00:00", while
    // one second reads "0:00:01".
    if (hourLen > 0) return ClockText(seconds, isHourZero || seconds == 0 ? hourLen : 1);
    if (seconds < 1) return hourLen == 0 ? "00:00" : "";
    return fmt::format("{}:{:02}", seconds / Minute, seconds % Minute);
}

std::string Utility::GetExpireToRemainingTimeForItemDesc(int expireTime) {
    return GetRemainToRemainingTimeForItemDesc(expireTime - NowUT());
}

// Under a minute the text shows seconds, with negative values as zero; from a minute on, seconds
// are dropped. Hours are not split into days, so 25 hours stay 25.
std::string Utility::GetRemainToRemainingTimeForItemDesc(int remainingTime) {
    const auto counted = [](int count, int unit) { return std::to_string(count) + GetCommonText(unit); };
    if (remainingTime < Minute) return counted(std::max(remainingTime, 0), TextLabel::COMMON_SEC);
    const std::string minutes = counted(remainingTime % Hour / Minute, TextLabel::COMMON_MIN);
    return remainingTime < Hour ? minutes : counted(remainingTime / Hour, TextLabel::COMMON_HOUR) + minutes;
}

std::string Utility::GetAccessTime(int lastLoginTime) {
    using namespace TextLabel;
    static constexpr std::pair<int, int> Spans[] = {{Day, COMMON_LASTLOGIN_TIME_1DAY},
                                                    {3 * Day, COMMON_LASTLOGIN_TIME_3DAY},
                                                    {7 * Day, COMMON_LASTLOGIN_TIME_1WEEK},
                                                    {14 * Day, COMMON_LASTLOGIN_TIME_2WEEK},
                                                    {GameType::MonthSeconds, COMMON_LASTLOGIN_TIME_1MONTH}};
    const int elapsed = NowUT() - lastLoginTime;
    // The first span longer than the elapsed time wins, so the table must stay in ascending order.
    // Exactly one day already takes the three-day label.
    for (const auto& [span, label] : Spans) {
        if (elapsed < span) return GetCommonText(label);
    }
    return GetCommonText(COMMON_LASTLOGIN_TIME_1MONTH_OVER);
}

}  // namespace MrlApp::Parts
