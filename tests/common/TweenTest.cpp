/*
 * Runs tweens frame by frame and checks the values they write, when they report their finish and
 * whether their component stays. HalfSecond supplies the usual parameters and counts finishes in
 * the fixture. The expected numbers rest on sixty frames a second, so a pass of half a second
 * takes thirty. A tween that starts by itself needs one more step, which shows its first value;
 * one started by hand does not.
 */
#include "common/tween/AlphaTweens.h"
#include "common/tween/GraphicTweens.h"
#include "common/tween/TransformTweens.h"
#include "common/tween/TweenCurve.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Common::Utility::Tween;

class TweenComponent : public EngineTest {
public:
    // One pass, linear, so that the value at a given frame can be worked out by proportion.
    Ref<Tween::Param> HalfSecond(Tween::LoopType loop = Tween::LoopType::Loop, float delay = 0) {
        return Make<Tween::Param>(delay, Ease::Linear, loop, 1, 0.5f, [this] { ++finishes; });
    }

    Handle<SceneObject> object = SceneObject::Create("moved");
    int finishes = 0;
};

TEST_F(TweenComponent, FinishesAFrameAfterItsLastValueAndRemovesItself) {
    const auto image = object->AddComponent<Image>();
    image->color = {1, 0.5f, 0, 1};
    // The delay of 0.25 s is fifteen frames, during which the image keeps its alpha of 1.
    Tween::CreateImageAlphaTo(image, 0, HalfSecond(Tween::LoopType::Loop, 0.25f));
    Step(15);
    EXPECT_EQ(image->color.a, 1);
    ASSERT_TRUE(StepUntil([&] { return image->color == Color{1, 0.5f, 0, 0}; }, 31));
    // The last value is already written here, but the finish is reported, and the component
    // removed, only on the next frame.
    EXPECT_EQ(finishes, 0);
    Step();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(object->GetComponent<TweenImage>());
}

TEST_F(TweenComponent, PassesOfNoLengthOrWithoutEndAndKeptTweens) {
    struct Case {
        const char* name;
        float tweenTime;
        int repeatCount;
        bool isBlocked;
        int frames;
        int finishes;
        bool isKept;
    };
    // A repeat count of 0 runs without end: 600 frames hold a hundred passes of 0.1 s and still
    // bring no finish. The blocked tween does finish, but its component stays.
    const Case cases[] = {
        {"no length", 0, 1, false, 2, 1, false},
        {"no end", 0.1f, 0, false, 600, 0, true},
        {"blocked", 0.1f, 1, true, 20, 1, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        finishes = 0;
        const auto moved = SceneObject::Create(one.name);
        const auto param = Make<Tween::Param>(0, Ease::Linear, Tween::LoopType::Loop, one.repeatCount, one.tweenTime,
                                              [this] { ++finishes; });
        // This switch is shared by the tweens, so it is put back right after the steps.
        TweenBase::forceDeleteBlock = one.isBlocked;
        const auto tween = Tween::CreateTransformPositionTo(moved, {10, 0, 0}, param);
        Step(one.frames);
        TweenBase::forceDeleteBlock = false;
        EXPECT_EQ(finishes, one.finishes);
        // The handle turns false once its component is gone.
        EXPECT_EQ(static_cast<bool>(tween), one.isKept);
        // The endless tween is somewhere within a pass, so its position is not compared.
        if (one.finishes > 0) EXPECT_EQ(moved->LocalPosition().x, 10);
    }
}

TEST_F(TweenComponent, PingPongsPausesAndRestartsBackwards) {
    const auto tween = Tween::CreateTransformPositionTo(object, {60, 0, 0}, HalfSecond(Tween::LoopType::PingPong));
    // Without this the tween would remove itself at its finish and could not be started again
    // below.
    tween->completeDelete = false;
    // One step for the first value and fifteen of thirty frames: 60 * 15 / 30 = 30.
    Step(16);
    tween->Pause();
    Step(100);
    EXPECT_NEAR(object->LocalPosition().x, 30, 0.01);
    tween->Resume();
    Step(15);
    EXPECT_EQ(object->LocalPosition().x, 60);
    // The way there and the way back together make up the single repeat, so the finish is counted
    // once.
    Step(31);
    EXPECT_EQ(object->LocalPosition().x, 0);
    EXPECT_EQ(finishes, 1);

    tween->StartReverseTween();
    // Ten of thirty frames from the far end: 60 - 60 * 10 / 30 = 40.
    Step(10);
    EXPECT_NEAR(object->LocalPosition().x, 40, 0.01);
}

TEST_F(TweenComponent, AStartPutsTheFirstValueOnlyWhereItShould) {
    const auto fade = object->AddComponent<TweenTransformAlphaChildren>([](TweenTransformAlphaChildren& tween) {
        tween.startSoon = false;
        tween.FromAlpha = 0.2f;
        tween.ToAlpha = 1;
        tween.SetDelay(0.5f);
    });
    // With startSoon off, this frame leaves the group's alpha at 1 instead of putting FromAlpha
    // there.
    Step();
    const auto group = object->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha, 1);
    // The first value is written at once, although the delay of thirty frames has only begun.
    fade->StartTween();
    EXPECT_EQ(group->alpha, 0.2f);
    Step(20);
    EXPECT_EQ(group->alpha, 0.2f);

    const auto target = SceneObject::Create("target");
    const auto scale = object->AddComponent<TweenTransformScale>([&](TweenTransformScale& tween) {
        tween.Initialize(target, Vec3(2), Vec3(4), HalfSecond());
        tween.startSoon = false;
    });
    Step();
    scale->StartTween();
    Step(15);
    // The component's own object holds the first value, while the frames write to target: halfway
    // from 2 to 4 is 3.
    EXPECT_EQ(object->LocalScale(), Vec3(2));
    EXPECT_NEAR(target->LocalScale().x, 3, 0.01);

    // A relative move counts from where the object stands at each start.
    const auto walker = SceneObject::Create("walker");
    walker->SetLocalPosition({100, 0, 0});
    const auto move = walker->AddComponent<TweenTransformPosition>([&](TweenTransformPosition& tween) {
        tween.IsRelative = true;
        tween.startSoon = false;
        tween.Initialize(walker, {10, 0, 0}, {20, 0, 0}, HalfSecond());
        // The same tween is started twice below, so it must outlive its first finish.
        tween.completeDelete = false;
    });
    Step();
    // The first value is put here even with startSoon off: 100 + 10.
    EXPECT_EQ(walker->LocalPosition().x, 110);
    for (const float end : {130.f, 140.f}) {
        move->StartTween();
        // Forty steps outlast the thirty frames of the pass, so the end value is reached.
        Step(40);
        EXPECT_EQ(walker->LocalPosition().x, end);
    }
}

TEST_F(TweenComponent, BezierAndSpriteAlphaWriteTheirTargets) {
    using Bezier = TweenTransformQuadraticBezierCurve;
    const auto sprite = object->AddComponent<SpriteRenderer>();
    sprite->color.a = 0.8f;
    // Halfway along the curve the middle point weighs 2 * 0.5 * 0.5 = 0.5, which gives a height of
    // 80 * 0.5 = 40.
    object->AddComponent<Bezier>()->Initialize(object, Bezier::PositionType::LocalPosition, {}, {100, 0, 0},
                                               {50, 80, 0}, HalfSecond());
    // The tween's alpha multiplies the sprite's own: 0.5 * 0.8 = 0.4.
    object->AddComponent<TweenTransformSpriteAlphaChildren>()->Initialize(object, 1, 0, HalfSecond());
    Step(16);
    EXPECT_NEAR(object->LocalPosition().y, 40, 0.01);
    EXPECT_NEAR(sprite->color.a, 0.4, 0.001);
}

TEST_F(TweenComponent, ACurveIsFittedToItsPassAndAlwaysPlaysForwards) {
    const auto sprite = object->AddComponent<SpriteRenderer>();
    const auto tween = object->AddComponent<TweenCurve>();
    tween->targetObject = object;
    tween->SetDelay(0);
    tween->SetTweenTime(0.05f);
    // Called once the delay and the length are set.
    tween->SyncParamTime();
    // Even a start in reverse runs the curve forwards. The pass of 0.05 s is three frames, and two
    // of them leave an alpha of 1/3.
    tween->StartReverseTween();
    Step(2);
    EXPECT_NEAR(sprite->color.a, 1 / 3.0, 0.001);
}

}  // namespace
}  // namespace Testing
