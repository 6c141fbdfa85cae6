#include "common/tween/AlphaTweens.h"
#include "common/tween/GraphicTweens.h"
#include "common/tween/TransformTweens.h"
#include "common/tween/TweenCurve.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Common::Utility::Tween;

class TweenComponent : public EngineTest {
public:
    Ref<Tween::Param> HalfSecond(Tween::LoopType loop = Tween::LoopType::Loop, float delay = 0) {
        return Make<Tween::Param>(delay, Ease::Linear, loop, 1, 0.5f, [this] { ++finishes; });
    }

    Handle<SceneObject> object = SceneObject::Create("moved");
    int finishes = 0;
};

TEST_F(TweenComponent, FinishesAFrameAfterItsLastValueAndRemovesItself) {
    const auto image = object->AddComponent<Image>();
    image->color = {1, 0.5f, 0, 1};
    Tween::CreateImageAlphaTo(image, 0, HalfSecond(Tween::LoopType::Loop, 0.25f));
    Step(15);
    EXPECT_EQ(image->color.a, 1);
    ASSERT_TRUE(StepUntil([&] { return image->color == Color{1, 0.5f, 0, 0}; }, 31));
    EXPECT_EQ(finishes, 0);
    Step();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(object->GetComponent<TweenImage>());
}

TEST_F(TweenComponent, PingPongsPausesAndRestartsBackwards) {
    const auto tween = Tween::CreateTransformPositionTo(object, {60, 0, 0}, HalfSecond(Tween::LoopType::PingPong));
    tween->completeDelete = false;
    Step(16);
    tween->Pause();
    Step(100);
    EXPECT_NEAR(object->LocalPosition().x, 30, 0.01);
    tween->Resume();
    Step(15);
    EXPECT_EQ(object->LocalPosition().x, 60);
    Step(31);
    EXPECT_EQ(object->LocalPosition().x, 0);
    EXPECT_EQ(finishes, 1);

    tween->StartReverseTween();
    Step(10);
    EXPECT_NEAR(object->LocalPosition().x, 40, 0.01);
}

TEST_F(TweenComponent, BezierAndSpriteAlphaWriteTheirTargets) {
    using Bezier = TweenTransformQuadraticBezierCurve;
    const auto sprite = object->AddComponent<SpriteRenderer>();
    sprite->color.a = 0.8f;
    object->AddComponent<Bezier>()->Initialize(object, Bezier::PositionType::LocalPosition, {}, {100, 0, 0},
                                               {50, 80, 0}, HalfSecond());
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
    tween->SyncParamTime();
    tween->StartReverseTween();
    Step(2);
    EXPECT_NEAR(sprite->color.a, 1 / 3.0, 0.001);
}

}  // namespace
}  // namespace Testing
