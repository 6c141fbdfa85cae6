/*
 * Feeds formulas as text to MrlEvaluate and pins the results, first as strings, then converted to
 * the type asked for, and last the errors that malformed input raises.
 */
#include "common/MrlEvaluate.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

using Common::MrlEvaluate;
using MrlEvaluateTest = EngineTest;

TEST_F(MrlEvaluateTest, FormulasKeepTheOdditiesThatTheDataReliesOn) {
    // The date case depends on this zone: nine o'clock and one second on 2 January is one second
    // past midnight UTC, so 86400 + 1.
    Clock::SetZone(9 * 3600);
    // Several results differ from ordinary arithmetic and must stay so: "3 * -2" gives -2 and
    // needs parentheses to give -6. A date without a time is a subtraction, 2024 - 1 - 1 = 2022,
    // and ^ is exclusive or, so 5 ^ 1 is 4.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3", "7"},
        {"2 * 3 + 4 * 5", "26"},
        {"10 - 4 - 3", "3"},
        {"7 / 2", "3.5"},
        {"1 / 3 * 3", "0.9999999"},
        {"0.1 + 0.2", "0.3"},
        {"40000000 / 2", "2E+07"},
        {"5 / 0", "Infinity"},
        {"5 % 0", "5"},
        {"-5 + 2", "-3"},
        {"3 * -2", "-2"},
        {"3 * (-2)", "-6"},
        {"5--3", "2"},
        {"int(7 / 2) * 2", "6"},
        {"print(2.9) x", "2"},
        {"1 < 10 - 2 * 3 - 4", "True"},
        {"2 < 1 ? 10 : 1 < 2 ? 30 : 40", "30"},
        {"1 ? 10 : 1 ? 30 : 40", "30"},
        {"1 ? (0 ? 5 : 6) : 7", "6"},
        {"0 ? 1 < 2 ? 5 : 6 : 7", "6"},
        {"5 ^ 1", "4"},
        {"true & false", "False"},
        {"true == 1", "True"},
        {"3 > 2 > 1", "False"},
        {R"("a\x41" + "\n\101")", "aA\nA"},
        {R"("a" == "b")", "True"},
        {R"("alone")", ""},
        {R"(("1,2" + 3) * 2)", "246"},
        {"1970-01-02 09:00:01", "86401"},
        {"2024-01-01", "2022"},
        {"1.0", "1"},
        {"1 + 2)", "1"},
        {"2147483647 + 1", "-2147483648"},
    };
    for (const auto& [formula, text] : cases) EXPECT_EQ(MrlEvaluate::Evaluate<std::string>(formula), text) << formula;
}

TEST_F(MrlEvaluateTest, ResultsConvertToTheTypeAskedFor) {
    EXPECT_EQ(MrlEvaluate::Evaluate<int>("7 / 2"), 3);
    // Infinity becomes the smallest int, while the finite 4000000000 of the next line stops at the
    // largest.
    EXPECT_EQ(MrlEvaluate::Evaluate<int>("5 / 0"), std::numeric_limits<int>::min());
    EXPECT_EQ(MrlEvaluate::Evaluate<int>("2000000000.0 * 2"), std::numeric_limits<int>::max());
    EXPECT_EQ(MrlEvaluate::Evaluate<int>("0 / 0"), 0);
    // Wraps to a byte: 257 - 256 = 1.
    EXPECT_EQ(MrlEvaluate::Evaluate<std::uint8_t>("257"), 1);
    EXPECT_EQ(MrlEvaluate::Evaluate<float>("float(7) / 2"), 3.5f);
    EXPECT_TRUE(MrlEvaluate::Evaluate<bool>("1 == 1"));
    // A number does not pass for a truth value; a comparison does.
    EXPECT_THROW(MrlEvaluate::Evaluate<bool>("1"), DataError);
}

TEST_F(MrlEvaluateTest, MalformedFormulasAreCatchable) {
    for (const char* formula : {"", "(1 + 2", "()", "1 ? 1 ? 5 : 6 : 7", "2147483648", "\"text\"",
                                "2099-01-01 00:00:00", "2020-13-01 00:00:00"}) {
        EXPECT_THROW(MrlEvaluate::Evaluate<int>(formula), std::exception) << formula;
    }
    EXPECT_THROW(MrlEvaluate::Evaluate<std::string>(R"("\q" + "")"), std::invalid_argument);
    // Extreme length must also end in an exception that the caller can catch.
    EXPECT_THROW(MrlEvaluate::Evaluate<int>(std::string(1'000'000, '+')), DataError);
}

}  // namespace
}  // namespace Testing
