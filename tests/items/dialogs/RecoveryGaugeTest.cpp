/*
 * Checks the recovery gauge without a window: the fixture builds two bars and two texts by hand
 * and hands them to the gauge. Setup draws the user's value together with the planned gain or
 * cost, and afterwards the timer functions of GameManager are called directly to play the part of
 * passing time. The state reached comes back through State() and through the callback, which the
 * tests collect in `reports`.
 */
#include "items/dialogs/RecoveryGauge.h"

#include <gtest/gtest.h>

#include "data/rules/Utility.h"
#include "data/user/UserProfile.h"
#include "support/UserDataTest.h"

namespace Testing {
namespace {

using namespace MrlApp;
using namespace MrlApp::Parts::UI;
using State = RecoveryGauge::GaugeState;

constexpr float BarWidth = 200;

class RecoveryGaugeTest : public UserDataTest {
public:
    RecoveryGaugeTest() {
        // Must agree with the 10'000 in SetEp, since the time shown is worked out from the
        // difference between the two.
        Utility::SetServerTime(10'000);
        gauge->gaugeCurSlider = Bar("Current");
        gauge->gaugeNewSlider = Bar("Planned");
        gauge->gaugeSliderText = SceneObject::Create("Value")->AddComponent<Text>();
        gauge->gaugeTimeText = SceneObject::Create("Time")->AddComponent<Text>();
    }
    // The timers belong to GameManager and not to this fixture, and the callbacks capture `this`.
    // The gauge therefore has to let go of them before the fixture's members are destroyed.
    ~RecoveryGaugeTest() override { gauge->Dispose(); }

    static Handle<SceneObject> Bar(const std::string& name) {
        const auto bar = SceneObject::Create(name);
        bar->SetSize({BarWidth, 20});
        return bar;
    }
    // EP of `cur` out of `max`, the next point in 90 seconds unless full.
    void SetEp(int cur, int max) {
        UserProfile& profile = *user->Profile;
        profile.ep = cur;
        profile.epMax = max;
        profile.epGainSpan = 300;
        // Of a span of 300 seconds 210 have passed, which leaves 90, shown as "1:30".
        profile.epRecoveryTime = 10'000 - 210;
    }
    int Width(const Handle<SceneObject>& bar) const { return RoundToInt(bar->Size().x); }

    const Ref<RecoveryGauge> gauge = Make<RecoveryGauge>();
    std::vector<State> reports;
};

TEST_F(RecoveryGaugeTest, DrawsWhatThereIsAndWhatIsPlanned) {
    // Bars are 200 wide for a maximum of 100, so one point is two units. Without a cost, 30 + 50
    // gives 60 for the current bar and 160 for the planned one; 90 + 50 is cut to 100. With a
    // cost, the planned bar shows the value before it and the current bar what remains: 60 + 10 -
    // 40 gives 140 and 60. A cost above the value leaves an empty bar, not a negative one.
    const struct {
        int cur, add, minus;
        int current, planned;
        const char* value;
        const char* time;
        State state;
    } cases[] = {
        {30, 50, 0, 60, 160, "80/100", "1:30", State::Normal},
        {90, 50, 0, 180, 200, "100/100", "1:30", State::AddMax},
        {100, 0, 0, 200, 200, "100/100", "00:00", State::CurMax},
        {30, 0, 40, 0, 60, "30(-40)/100", "1:30", State::Normal},
        {60, 10, 40, 60, 140, "70(-40)/100", "1:30", State::Normal},
    };
    for (const auto& row : cases) {
        SetEp(row.cur, 100);
        gauge->AddParam = row.add;
        gauge->Setup(UserFarmItemRecovery::Type::EP, {}, row.minus > 0, row.minus);
        EXPECT_EQ(Width(gauge->gaugeCurSlider), row.current) << row.value;
        EXPECT_EQ(Width(gauge->gaugeNewSlider), row.planned) << row.value;
        EXPECT_EQ(gauge->gaugeSliderText->GetText(), row.value);
        EXPECT_EQ(gauge->gaugeTimeText->GetText(), row.time) << row.value;
        EXPECT_EQ(gauge->State(), row.state) << row.value;
        // The widths are read once, from the bars as the scene has them.
        for (const auto& bar : {gauge->gaugeCurSlider, gauge->gaugeNewSlider}) bar->SetSize({BarWidth, 20});
    }
}

TEST_F(RecoveryGaugeTest, TheTickReportsOnlyAFullGaugeAndAFullBarWaitsForNothing) {
    SetEp(30, 100);
    gauge->AddParam = 20;
    gauge->Setup(UserFarmItemRecovery::Type::EP, [this](State state) { reports.push_back(state); });
    // The arguments are the new value, the maximum and the seconds left. AddParam still counts on
    // each tick: 40 + 20 reads "60/100" and is not reported, 85 + 20 passes the maximum and gives
    // AddMax, and 100 alone gives CurMax.
    GameManager::EpTimerFunction(40, 100, 80);
    EXPECT_EQ(gauge->gaugeSliderText->GetText(), "60/100");
    EXPECT_EQ(gauge->gaugeTimeText->GetText(), "1:20");
    GameManager::EpTimerFunction(85, 100, 60);
    GameManager::EpTimerFunction(100, 100, 60);
    EXPECT_EQ(gauge->gaugeTimeText->GetText(), "00:00");
    EXPECT_EQ(reports, (std::vector{State::AddMax, State::CurMax}));

    // A second set-up follows the meter once, and Dispose leaves it.
    gauge->Setup(UserFarmItemRecovery::Type::EP, [this](State state) { reports.push_back(state); });
    GameManager::EpTimerFunction(100, 100, 0);
    gauge->Dispose();
    GameManager::EpTimerFunction(100, 100, 0);
    // Two reports from before and one from the tick that followed the second set-up. A gauge that
    // followed the timer twice would have made it four, and so would one still listening after
    // Dispose.
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(RecoveryGaugeTest, TheFeedFollowsNoTimer) {
    user->Profile->food = 120;
    gauge->Setup(UserFarmItemRecovery::Type::Feed, [this](State state) { reports.push_back(state); });
    EXPECT_EQ(gauge->gaugeTimeText->GetText(), "00:00");
    // A full meter is what a following gauge would report, so silence on both timers shows that
    // the feed is tied to neither.
    GameManager::EpTimerFunction(100, 100, 0);
    GameManager::ApTimerFunction(100, 100, 0);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace Testing
