/*
 * Pins down the value helpers at their edges: number formats, UTF-8 with bad bytes, integer
 * arithmetic, relative paths and local time. Only the clock test needs the engine fixture, to move
 * game time.
 */
#include "platform/base/Files.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

TEST(FormatTest, NumbersAndPlaceholders) {
    // F0 prints 3 for 2.5, while RoundToInt(2.5) further down gives 2: formatting and rounding
    // treat this half differently.
    const std::pair<std::string, std::string> cases[] = {
        {Format::Grouped(-1234567), "-1,234,567"},
        {Format::Float(1.5f), "1.5"},
        {Format::Float(1.f / 3), "0.3333333"},
        {Format::Float(1e7f), "1E+07"},
        {Format::Fill("{0:#,0} {1:#,0} {2:00}:{2,3}", 1200, 0, 5), "1,200 0 05:  5"},
        {Format::Fill("{0:0.0#} {0:F0} {1:N1} {2:D3}", 2.5, -1234.56, 7), "2.5 3 -1,234.6 007"},
        {Format::Fill("{{{1}}} {0}", "a", LogType::Assert), "{Assert} a"},
        {Format::Fill("{0:F2}% {1:F2}%", 33.3333f, 100), "33.33% 100.00%"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    for (const char* bad : {"{1}", "{", "{x}", "{0,999999}"}) EXPECT_THROW(Format::Fill(bad, 1), DataError) << bad;
}

TEST(Utf8Test, CountsCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(Utf8::Length("a畑🐔"), 3);
    // The last character lies beyond U+FFFF and takes two UTF-16 units, so 1 + 1 + 2 makes 4.
    EXPECT_EQ(Utf8::Utf16Length("a畑🐔"), 4);
    EXPECT_EQ(Utf8::Substring("a畑🐔", 1, 9), "畑🐔");
    // Each byte that belongs to no whole character becomes one U+FFFD, so the cut-off pair at the
    // end gives two.
    EXPECT_EQ(Utf8::Decode("\xc0\xafz\xe7\x95"), U"\ufffd\ufffdz\ufffd\ufffd");
}

TEST(MathTest, WhatWouldBeUndefinedIsNot) {
    constexpr int Lowest = std::numeric_limits<int>::min();
    EXPECT_THROW(Divide(1, 0), std::domain_error);
    // The true quotient, 2147483648, is one more than an int holds, so the result wraps back to
    // Lowest.
    EXPECT_EQ(Divide(Lowest, -1), Lowest);
    EXPECT_EQ(Remainder(Lowest, -1), 0);
    EXPECT_EQ(TruncateToInt(std::nan("")), Lowest);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(FilesTest, RelativePathsStayInTheirFolder) {
    EXPECT_TRUE(Files::IsSafeRelativePath("a/b..c.ab"));
    using namespace std::string_view_literals;
    // A NUL would end the name where the system reads it, after the check.
    for (const std::string_view bad : {""sv, "/a"sv, ".."sv, "a/../b"sv, "a\\b"sv, "a.ab\0.png"sv})
        EXPECT_FALSE(Files::IsSafeRelativePath(bad)) << bad;
}

using ClockTest = EngineTest;

TEST_F(ClockTest, TheVirtualClockFollowsGameTimeInItsZone) {
    Clock::SetZone(9 * 3600);
    Step(60);
    Time::Skip(3 * 3600);
    const DateTime now = DateTime::Local(Clock::UnixSeconds());
    EXPECT_EQ(now.Format("yyyy MM/dd HH:mm:ss"), "2025 06/16 00:00:01");
    // The sixty frames made the one second past midnight; Midnight drops it, which leaves just the
    // three skipped hours.
    EXPECT_EQ(now.Midnight().LocalToUnix(), StartTime + 3 * 3600);
    EXPECT_EQ(now.DayOfWeek(), 1);
}

}  // namespace
}  // namespace Testing
