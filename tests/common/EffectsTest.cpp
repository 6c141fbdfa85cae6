/*
 * Steps the interface effects frame by frame and reads the colour, alpha or position that they
 * leave. The tests share a panel with an image and add the component they try to it; durations are
 * in seconds, at 60 frames each.
 */
#include "common/CanvasFadeCtrl.h"
#include "common/effects/ChildColorChangeButton.h"
#include "common/effects/ImageEffects.h"
#include "common/effects/SwipeGesture.h"
#include "common/effects/TurnPage.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Common::UI;

class UiEffects : public EngineTest {
public:
    // Must stay above image, whose initialiser adds a component to it.
    Handle<SceneObject> object = SceneObject::Create("panel");
    Handle<Image> image = object->AddComponent<Image>();
};

TEST_F(UiEffects, ANewFadeTakesOverFromTheRunningOne) {
    const auto fade = object->AddComponent<CanvasFadeCtrl>();
    std::string ends;
    fade->FadeOut(1, [&] { ends += "out"; });
    Step(30);
    // Half a second in, the fade turns back from an alpha near 0.5 without a jump. FadeOut raises
    // the alpha and FadeIn lowers it to 0 and hides the object. The replaced fade never runs its
    // end action, so ends holds "in" alone.
    fade->FadeIn(1, [&] { ends += "in"; });
    EXPECT_NEAR(fade->CanvasGroup()->alpha, 0.5, 0.02);
    Step(62);
    EXPECT_EQ(ends, "in");
    EXPECT_EQ(fade->Alpha(), 0);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(UiEffects, AFadeBegunByAnEndActionStaysVisibleAndCanBeCancelled) {
    const auto fade = object->AddComponent<CanvasFadeCtrl>();
    fade->FadeIn(1, [&] { fade->FadeOut(1); });
    EXPECT_TRUE(object->IsActive());
    Step(10);
    // A fade of no length must also stop the FadeOut that the end action began, or the alpha would
    // have grown again ten frames later.
    fade->FadeIn(0);
    Step(10);
    EXPECT_EQ(fade->Alpha(), 0);
}

TEST_F(UiEffects, ImageEffectsStepByFrames) {
    const auto fade = object->AddComponent<PartsFadeImage>();
    fade->FadeStart(0.25f);
    Step(4);
    EXPECT_TRUE(fade->IsDone());
    EXPECT_EQ(image->color.a, 0.25f);

    const auto shine = object->AddComponent<PartsShine>();
    shine->ShineStart(0, -0.5f, 0.5f, 0.25f);
    std::vector<float> alphas;
    while (alphas.size() < 8) {
        Step();
        alphas.push_back(image->color.a);
    }
    // The alpha climbs to the upper bound, falls, and rests at 0 for three frames before it rises
    // again; the lower bound of -0.5 never shows in the colour.
    EXPECT_THAT(alphas, testing::ElementsAre(0, 0.25, 0.5, 0.25, 0, 0, 0, 0.25));
}

TEST_F(UiEffects, ADisabledButtonGreysItsChildren) {
    const auto button = object->AddComponent<ChildColorChangeButton>();
    // Disabled comes first, so that the second turn shows the colour coming back.
    for (const bool isInteractable : {false, true}) {
        button->SetInteractable(isInteractable);
        Step();
        EXPECT_EQ(image->color.r, isInteractable ? 1 : 0.431f);
    }
}

TEST_F(UiEffects, OnlyAQuickSwipeTurnsAPageAndOnlyOne) {
    for (int page = 0; page < 3; ++page) SceneObject::Create("page", object);
    const auto gesture = object->AddComponent<SwipeGesture>();
    object->AddComponent<TurnPage>();
    const auto swipe = [&](float distance, int frames) {
        PointerEvent event;
        event.dragged = object;
        gesture->OnBeginDrag(event);
        Step(frames);
        event.position.x = distance;
        gesture->OnEndDrag(event);
    };

    // None of these turns the page: the first goes right from the first page, the second is too
    // short, and the third takes 61 frames, which is too slow.
    swipe(50, 1);
    swipe(-9, 1);
    swipe(-50, 61);
    Step(61);
    EXPECT_EQ(object->LocalPosition().x, 0);

    // The second swipe comes while the page is still turning and is ignored: the panel stops one
    // page along, at -1080, and not at -2160.
    swipe(-50, 1);
    swipe(-50, 1);
    Step(130);
    EXPECT_EQ(object->LocalPosition().x, -1080);
}

}  // namespace
}  // namespace Testing
