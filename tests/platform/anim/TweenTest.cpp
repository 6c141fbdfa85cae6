#include "platform/anim/Tween.h"

#include "platform/anim/Curve.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

TEST(Easing, MatchesTheReferenceValues) {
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

TEST(Curve, FollowsItsTangentsAndIsLevelOutside) {
    const Curve line = Curve::Line(1, 10, 3, 30);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 15);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 30);
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {1, 1}}}).Evaluate(0.25f), 0.15625f);
}

using ValueTween = EngineTest;

TEST_F(ValueTween, WaitsForItsDelayAndLandsExactly) {
    std::vector<float> values;
    int ends = 0;
    Tweens::Value(
        SceneObject::Create("a"), 0.1f, 0.7f, {.seconds = 0.5f, .ease = Ease::EaseOutExpo, .delay = 0.25f},
        [&](float value) { values.push_back(value); }, [&] { ++ends; });
    Step(14);
    EXPECT_TRUE(values.empty());
    Step(30);
    EXPECT_EQ(ends, 0);
    Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(values.back(), 0.7f);
}

TEST_F(ValueTween, StoppedOrDestroyedItCallsNoEnd) {
    const auto stopped = SceneObject::Create("a"), destroyed = SceneObject::Create("b"),
               other = SceneObject::Create("c");
    std::string ends;
    Tweens::Value(stopped, 0, 1, {.seconds = 0}, [=](float) { Tweens::Stop(stopped); }, [&] { ends += "a"; });
    Tweens::MoveLocal(destroyed, {5, 5}, {}, [&] { ends += "b"; });
    Tweens::MoveLocal(other, {5, 5}, {}, [&] { ends += "c"; });
    destroyed->Destroy();
    Step(70);
    EXPECT_EQ(ends, "c");
    EXPECT_EQ(other->LocalPosition(), Vec3(5, 5, 0));
}

}  // namespace
}  // namespace Testing
