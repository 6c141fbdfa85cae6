/*
 * Builds a small sign with an animator from JSON, advances it by whole frames and checks the pose
 * or the state reached. Sixty frames make a second, so times in the tracks turn into frame counts.
 * The tests cover the tracks, the moves between states, what switching the object off does, and
 * keys that cannot be read.
 */
#include "platform/anim/Animator.h"

#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

// Wraps the given states in an object that rests at (100, 0) with a child named Arrow. Malformed
// tracks throw from here.
Handle<Animator> Build(const std::string& states) {
    const Json tree = Json::Parse(R"({"name": "Sign", "position": [100, 0], "children": [{"name": "Arrow"}],
        "components": [{"type": "Animator", "fields": {"states": [)" +
                                  states + "]}}]}");
    return Make<Template>(tree, nullptr)->Instantiate()->GetComponent<Animator>();
}

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, PlaysItsTracksAndThenLetsGo) {
    const auto animator = Build(R"({"name": "in", "tracks": [
        {"offset": "0: 0 -40; 0.5: 0 0 Linear", "alpha": "0: 0; 0.5: 1"},
        {"target": "Arrow", "scale": "2", "active": "0: true; 0.4: false"}]})");
    const auto sign = animator->Owner(), arrow = sign->Child(0);
    // No frame has run yet: the first state poses the object at once. The offset is added to the
    // resting place.
    EXPECT_EQ(sign->AnchoredPosition(), Vec2(100, -40));
    EXPECT_EQ(arrow->LocalScale(), Vec3(2, 2, 1));

    // 15 frames are 0.25 seconds, half of the track.
    Step(15);
    EXPECT_NEAR(sign->AnchoredPosition().y, -20, 0.01);
    // The tree declares no CanvasGroup, so the alpha track has to supply one.
    EXPECT_NEAR(sign->GetComponent<CanvasGroup>()->alpha, 0.5, 0.01);
    Step(15);
    EXPECT_EQ(animator->NormalizedTime(), 1);
    EXPECT_EQ(sign->AnchoredPosition(), Vec2(100, 0));
    EXPECT_FALSE(arrow->IsActive());

    // Once the state has ended, a position set from outside stays. Playing again takes it as the
    // new base: 7 - 40 = -33.
    sign->SetAnchoredPosition({7, 7});
    Step();
    animator->Play("in");
    EXPECT_EQ(sign->AnchoredPosition(), Vec2(7, -33));
}

TEST_F(AnimatorTest, FollowsBoolsTriggersAndEnds) {
    const auto animator = Build(R"({"name": "off", "next": "in", "when": "start"},
        {"name": "in", "length": 0.5, "next": "idle"},
        {"name": "idle", "transitions": [{"when": "hide", "to": "off"}]},
        {"name": "shake", "trigger": "hit"})");
    Step(5);
    EXPECT_EQ(animator->StateName(), "off");
    animator->SetBool("start", true);
    Step(31);
    EXPECT_EQ(animator->StateName(), "in");

    // A trigger waits for the state that can use it.
    animator->SetBool("start", false);
    // The state "in" has no use for this trigger. It is held while that state ends, and is spent
    // one frame after "idle" begins.
    animator->SetTrigger("hide");
    Step();
    EXPECT_EQ(animator->StateName(), "idle");
    Step();
    EXPECT_EQ(animator->StateName(), "off");

    // "shake" is reached by its own trigger although no transition leads to it. Playing an unknown
    // name changes nothing and does not lose the trigger.
    animator->SetTrigger("hit");
    animator->Play("unknown");
    Step();
    EXPECT_EQ(animator->StateName(), "shake");
}

TEST_F(AnimatorTest, KeepsItsStateWhileInactiveOnlyWhenAsked) {
    for (const bool keeps : {false, true}) {
        const auto animator = Build(R"({"name": "a"}, {"name": "b"}, {"name": "c", "trigger": "go"})");
        // Without the flag, switching off returns to the first state. In neither case does the
        // trigger set while inactive have an effect, or "c" would follow.
        animator->keepStateWhileInactive = keeps;
        animator->Play("b");
        animator->Owner()->SetActive(false);
        animator->SetTrigger("go");
        animator->Owner()->SetActive(true);
        Step();
        EXPECT_EQ(animator->StateName(), keeps ? "b" : "a");
    }
}

TEST_F(AnimatorTest, RefusesMalformedKeys) {
    // In turn: times that run backwards, a time that is no number, an unknown easing, and a key
    // without a value.
    for (const std::string keys : {"1: 0; 0: 1", "soon: 1", "0: 1 Wobbly", "0:"}) {
        EXPECT_THROW(Build(R"({"tracks": [{"angle": ")" + keys + R"("}]})"), DataError) << keys;
    }
}

}  // namespace
}  // namespace Testing
