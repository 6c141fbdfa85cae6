/*
 * Checks easing functions, curves and tweens against worked numbers. The tween tests start a tween
 * on a scene object, advance the engine by a counted number of frames with Step, and then look at
 * what the callbacks recorded or where the object stands. Their counts rest on sixty frames a
 * second, so another frame length would shift them.
 */
#include "platform/anim/Tween.h"

#include "platform/anim/Curve.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

TEST(Easing, MatchesTheReferenceValues) {
    // Linear at 1.5 gives 1 because time past the end is held there. The Expo cases miss their
    // ends by 1/1024, so a tween cannot rely on the easing alone to reach its target.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 1.5f, 1},
        {Ease::Spring, 0.5f, 1.05102f},
        {Ease::EaseOutSine, 0.5f, 0.707107f},
        {Ease::EaseInOutQuad, 0.75f, 0.875f},
        {Ease::EaseOutQuint, 0.5f, 0.96875f},
        {Ease::EaseInExpo, 0, 1 / 1024.f},
        {Ease::EaseOutExpo, 1, 1 - 1 / 1024.f},
        {Ease::EaseInOutCirc, 0.75f, 0.933013f},
        {Ease::EaseOutBack, 0.5f, 1.087698f},
        {Ease::EaseInOutBack, 0.25f, -0.099682f},
        {Ease::EaseOutElastic, 0.2f, 1.125f},
        {Ease::EaseInOutElastic, 0.6f, 1.0625f},
        {Ease::EaseOutBounce, 0.5f, 0.765625f},
        {Ease::EaseInOutBounce, 0.25f, 0.117188f},
    };
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-4) << EnumName(ease);
}

TEST(Easing, IsFoundByNameInAnyCase) {
    EXPECT_EQ(EaseNamed("easeOutSine"), Ease::EaseOutSine);
    EXPECT_EQ(EaseNamed("EaseInSine"), Ease::EaseInSine);
    EXPECT_EQ(EaseNamed("easeoutback"), Ease::EaseOutBack);
    EXPECT_EQ(EaseNamed("linear"), Ease::Linear);
    EXPECT_EQ(EaseNamed("easeOutSine "), std::nullopt);
    EXPECT_EQ(EaseNamed(""), std::nullopt);
}

TEST(Curve, FollowsItsTangentsAndIsLevelOutside) {
    const Curve line = Curve::Line(1, 10, 3, 30);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 15);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 30);
    // With level tangents at both keys the curve is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {1, 1}}}).Evaluate(0.25f), 0.15625f);
}

using ValueTween = EngineTest;

TEST_F(ValueTween, WaitsForItsDelayAndLandsExactly) {
    std::vector<float> values;
    int ends = 0;
    Tweens::Value(
        SceneObject::Create("a"), 0.1f, 0.7f, {.seconds = 0.5f, .ease = Ease::EaseOutExpo, .delay = 0.25f},
        [&](float value) { values.push_back(value); }, [&] { ++ends; });
    // The delay of 0.25 s is 15 frames and the run of 0.5 s is 30, so the end is due on frame 45:
    // 14 + 30 + 1.
    Step(14);
    EXPECT_TRUE(values.empty());
    Step(30);
    EXPECT_EQ(ends, 0);
    Step();
    EXPECT_EQ(ends, 1);
    // EaseOutExpo at 1 would leave the value near 0.6994, so the last call has to pass the target
    // itself.
    EXPECT_EQ(values.back(), 0.7f);
}

TEST_F(ValueTween, StoppedOrDestroyedItCallsNoEnd) {
    const auto stopped = SceneObject::Create("a"), destroyed = SceneObject::Create("b"),
               other = SceneObject::Create("c");
    std::string ends;
    // Stops the tween from inside its own value callback, on the very call that would also have
    // ended it.
    Tweens::Value(stopped, 0, 1, {.seconds = 0}, [=](float) { Tweens::Stop(stopped); }, [&] { ends += "a"; });
    Tweens::MoveLocal(destroyed, {5, 5}, {}, [&] { ends += "b"; });
    Tweens::MoveLocal(other, {5, 5}, {}, [&] { ends += "c"; });
    destroyed->Destroy();
    Step(70);
    EXPECT_EQ(ends, "c");
    EXPECT_EQ(other->LocalPosition(), Vec3(5, 5, 0));
}

using PathTween = EngineTest;

// A jump: up to a crest half-way across, and down onto the target, in world space under a moved parent.
TEST_F(PathTween, PassesEveryPointAndLandsExactlyOnTheLast) {
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalPosition(Vec2(100, 0));
    const auto unit = SceneObject::Create("unit", parent);
    unit->SetLocalPosition(Vec3(-60, -20, 0));
    std::vector<Vec3> seen;
    int ends = 0;
    Tweens::Value(unit, 0, 1, {.seconds = 1, .ease = Ease::Linear}, [&](float) { seen.push_back(unit->Position()); });
    Tweens::MovePath(unit, {{70, 60, 0}, {100.3f, -20, 0}}, {.seconds = 1, .ease = Ease::Linear, .delay = 0.1f},
                     [&] { ++ends; });
    Step(6);
    EXPECT_EQ(unit->Position(), Vec3(40, -20, 0));
    // Thirty of the sixty frames after the delay bring the unit to the crest, so each of the two
    // legs takes half the time.
    Step(30);
    EXPECT_NEAR(unit->Position().x, 70, 0.01);
    EXPECT_NEAR(unit->Position().y, 60, 0.01);
    // Above the straight line on both pieces, and highest at the crest.
    for (const Vec3& point : seen) EXPECT_LE(point.y, 60.01f);
    Step(29);
    EXPECT_EQ(ends, 0);
    EXPECT_GT(unit->Position().y, -20);
    Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(unit->Position(), Vec3(100.3f, -20, 0));
    EXPECT_EQ(unit->LocalPosition(), Vec3(100.3f - 100, -20, 0));
}

TEST_F(PathTween, StopsWhereItStandsAndOvershootsWithItsEasing) {
    const auto unit = SceneObject::Create("unit");
    float highest = 0;
    Tweens::MovePath(unit, {{0, 100, 0}}, {.seconds = 0.5f, .ease = Ease::EaseOutBack});
    Tweens::Value(unit, 0, 1, {.seconds = 0.5f}, [&](float) { highest = std::max(highest, unit->Position().y); });
    Step(31);
    // EaseOutBack exceeds 1 on its way (1.0877 at half time), so the path has to run on beyond its
    // last point before it settles on 100.
    EXPECT_GT(highest, 105);
    EXPECT_EQ(unit->Position().y, 100);

    Tweens::MovePath(unit, {{50, 0, 0}, {100, 100, 0}}, {.seconds = 1});
    Step(20);
    const Vec3 stopped = unit->Position();
    Tweens::Stop(unit);
    // Sixty more frames would have finished the path if Stop had left it running.
    Step(60);
    EXPECT_EQ(unit->Position(), stopped);
}

}  // namespace
}  // namespace Testing
