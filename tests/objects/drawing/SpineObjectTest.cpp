/*
 * Tests the playing controls of a skeleton figure, using the cow: speed, pause, end, repeats and
 * listeners. Times are predicted from frames at 60 a second and compared with the track time or
 * with the number of events that arrived.
 */
#include "objects/DrawnObjectTest.h"
#include "objects/drawing/SpineObject.h"

namespace {

using namespace Testing;
using SpineObjectTest = DrawnObjectTest;

// attack1 of the walker lasts 0.7 s, and fires "hit" and "end".
constexpr float AttackSeconds = 0.7f;

TEST_F(SpineObjectTest, SpeedPauseAndUnknownLabels) {
    const auto item = Shown(Create(Define(Cow)));
    const auto figure = item->DrawObject.As<SpineObject>();

    // A negative speed is cut to 0, so a motion cannot run backwards.
    figure->SetTimeScale(-2);
    EXPECT_EQ(figure->TimeScale(), 0);
    figure->SetTimeScale(0.5f);
    figure->PlayAnimation("attack1", false);
    // 30 frames are 0.5 seconds, at half speed 0.25 on the track. The tolerance is a little over
    // one frame.
    Step(30);
    EXPECT_NEAR(figure->GetTrackTime(), 0.25f, 0.02f);

    // A label the figure lacks leaves the running one alone.
    figure->PlayAnimation("no such motion", true);
    EXPECT_EQ(figure->PlayAnimationName(), "attack1");

    // Stopping only pauses: the motion still counts as playing, but its time stands still.
    figure->PlayStop();
    const float stoppedAt = figure->GetTrackTime();
    Step(30);
    EXPECT_TRUE(figure->Pause());
    EXPECT_TRUE(figure->IsPlay());
    EXPECT_EQ(figure->GetTrackTime(), stoppedAt);

    figure->SetPause(false);
    // The half speed outlasts the pause, so the same 30 frames add 0.25 again and leave the track
    // short of its 0.7 seconds.
    Step(30);
    EXPECT_NEAR(figure->GetTrackTime(), stoppedAt + 0.25f, 0.02f);
    EXPECT_FALSE(figure->IsLoop());
    figure->SetTrackEndTime();
    // The jump to the end is noticed with the next frame.
    Step();
    EXPECT_FALSE(figure->IsPlay());
}

TEST_F(SpineObjectTest, PlaysANumberOfTimesAndKeepsOneLabelListener) {
    const auto item = Shown(Create(Define(Cow)));
    const auto figure = item->DrawObject.As<SpineObject>();
    std::vector<std::string> first, second;
    figure->AddCallbackEvent([&](const std::string& label) { first.push_back(label); });
    // The second listener replaces the first, whose list has to stay empty to the end.
    figure->AddCallbackEvent([&](const std::string& label) { second.push_back(label); });
    int ends = 0;
    figure->AddCallbackPlayComplete([&] { ++ends; });

    for (const int count : {1, 3}) {
        SCOPED_TRACE(count);
        ends = 0;
        second.clear();
        figure->PlayAnimationLoopNum("attack1", count);
        // Half a second is added to the playing time, about 72 frames for one turn and 156 for
        // three, to show that no further completion follows.
        Step(static_cast<int>((AttackSeconds * static_cast<float>(count) + 0.5f) * 60));
        // The completion comes with each turn, not just after the last.
        EXPECT_EQ(ends, count);
        EXPECT_EQ(std::ranges::count(second, "hit"), count);
    }
    EXPECT_TRUE(first.empty());

    // Either removal silences the events of both kinds.
    int details = 0;
    figure->AddCallbackEventDetail([&](const std::string&, float) { ++details; });
    figure->RemoveCallbackEvent();
    figure->PlayAnimation("attack1", false);
    Step(60);
    EXPECT_EQ(details, 0);
}

}  // namespace
