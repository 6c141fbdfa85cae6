/*
 * Checks how CameraCtrl fits an orthographic camera to the screen and how it fades a blur in and
 * out. The blur is measured from the draw commands of the next picture, so the tests see what
 * would be drawn and not just the state of the components.
 */
#include "core/camera/CameraCtrl.h"

#include "core/graph/GaussEffect.h"
#include "platform/base/Screen.h"
#include "platform/render/DrawList.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Common::Graph::Effects::GaussEffect;
using MrlApp::Parts::CameraCtrl;
using EffectType = CameraCtrl::ImageEffectType;

class CameraCtrlTest : public EngineTest {
protected:
    // The blur levels of the next picture, added up.
    static int BlurLevel() {
        DrawList list;
        Camera::DrawScreen(list);
        int level = 0;
        // Levels are added up, so two effects at work together would give 20 where one gives 10.
        for (const auto& command : list.Commands()) level += command.blurShrink;
        return level;
    }

    Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Handle<CameraCtrl> control = camera->Owner()->AddComponent<CameraCtrl>();
};

TEST_F(CameraCtrlTest, KeepsTheWorldWidthUnlessZoomed) {
    EXPECT_NEAR(camera->orthographicSize, 375, 0.01);
    Screen::SetSize(1024, 768);
    Step();
    // Half the world width stays 667: 667 * 768 / 1024 = 500.25, and after the reset below 667 *
    // 1000 / 2000 = 333.5.
    EXPECT_NEAR(camera->orthographicSize, 500.25, 0.01);
    // A size set from outside counts as a zoom and survives a change of screen until
    // ResetPosition.
    camera->orthographicSize = 220;
    Screen::SetSize(2000, 1000);
    Step();
    EXPECT_EQ(camera->orthographicSize, 220);
    control->ResetPosition();
    EXPECT_NEAR(camera->orthographicSize, 333.5, 0.01);
    EXPECT_EQ(camera->Owner()->LocalPosition(), Vec3(0, -10, 0));
}

TEST_F(CameraCtrlTest, BlursAtOnceAndClearsByForce) {
    control->OffImageEffect(true);
    control->customImageEffectTime = 0;
    control->OnImageEffect(EffectType::Gauss);
    EXPECT_EQ(BlurLevel(), 10);
    control->OffImageEffect(true);
    EXPECT_EQ(BlurLevel(), 0);
}

TEST_F(CameraCtrlTest, OverlappingRequestsLeaveOneEffect) {
    control->OnImageEffect(EffectType::Gauss);
    Step(30);
    control->OnImageEffect(EffectType::Gauss);
    control->OnImageEffect(EffectType::Gauss);
    Step(60);
    EXPECT_EQ(BlurLevel(), 10);
    control->OffImageEffect(false);
    Step(11);
    // Part of the way through the fade the level is half of 10; 20 frames later the component
    // itself is gone.
    EXPECT_EQ(BlurLevel(), 5);
    Step(20);
    EXPECT_FALSE(camera->GetComponent<GaussEffect>());
}

TEST_F(CameraCtrlTest, APartialFadeTakesPartOfTheTime) {
    const auto effect = camera->Owner()->AddComponent<GaussEffect>();
    effect->fadeValue = 0.09f;
    EXPECT_EQ(BlurLevel(), 0);
    // A quarter of the fade is already done, so 0.75 of the one second remains: 45 frames at 60 a
    // second, hence still off after 43 and on after 46.
    effect->fadeValue = 0.25f;
    effect->On(1);
    Step(43);
    EXPECT_FALSE(effect->isOn);
    Step(3);
    EXPECT_TRUE(effect->isOn);
}

}  // namespace
}  // namespace Testing
