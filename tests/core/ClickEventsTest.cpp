/*
 * Taps buttons and toggles registered with ClickEvents and checks which presses run, which are
 * dropped and which are held for later. AddClick ties a control to a numbered layer, with an
 * optional routine that keeps the layer busy and an optional callback for its end. The helpers
 * build controls on one canvas and give them routines and callbacks that write into notes, so the
 * order of the notes is the order in which presses took effect. A tap starts its press at once,
 * while ends and held presses need a Step.
 */
#include "core/ClickEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HeldPress.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"

namespace Testing {
namespace {

using namespace MrlApp;
using ::testing::ElementsAre;

class ClickEventsTest : public GlobalSceneTest {
public:
    ClickEventsTest() { canvas->AddComponent<Canvas>(); }

    // A table's next case: no controls, a fresh click layer, nothing noted.
    void StartAgain() {
        for (const auto& child : canvas->Children()) child->Destroy();
        clicks = Make<ClickEvents>();
        // The Step comes before the notes are cleared, so that nothing set off by the destroyed
        // controls is counted in the next case.
        Step();
        notes.clear();
    }

    // Controls are 100 wide, so those at -200, 0 and 200 do not overlap and a tap on one cannot
    // land on its neighbour.
    template <class T>
    Handle<T> Add(const std::string& name, float x) {
        const auto object = SceneObject::Create(name, canvas);
        object->SetSize({100, 100});
        object->SetAnchoredPosition({x, 0});
        object->AddComponent<Image>();
        return object->AddComponent<T>();
    }

    Callback<> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    // A new Work routine is started for every press, so one registration can be pressed
    // repeatedly.
    ClickEvents::PressRoutine Long(std::string what) {
        return [note = Note(std::move(what))] { return Work(note); };
    }

    // Notes at once, then keeps its layer busy for a second. The callback is taken by value, so
    // the coroutine holds its own copy and does not refer back to the lambda that started it.
    static Routine Work(Callback<> note) {
        note();
        co_await Seconds(1);
    }
    static Routine Wait(double seconds) { co_await Seconds(seconds); }
    static Routine Now(Callback<> note) {
        note();
        // With nothing to wait for, this statement is what makes the function a coroutine.
        co_return;
    }

    Handle<SceneObject> canvas = SceneObject::Create("Screen");
    Ref<ClickEvents> clicks = Make<ClickEvents>();
    std::vector<std::string> notes;
};

TEST_F(ClickEventsTest, OnlyTheCurrentLayerReactsAndAPressWithoutARoutineEndsOnTheNextFrame) {
    clicks->AddClick(0, Add<Button>("Screen0", -200), nullptr, Note("screen"));
    // Made while layer 0 is current, so it waits until its own number is.
    clicks->AddClick(10, Add<Button>("Dialog10", 200), nullptr, Note("dialog"));
    EXPECT_FALSE(clicks->GetClickEvent(10)->IsLayerActive);
    EXPECT_FALSE(clicks->GetClickEvent(11));

    // This tap comes while layer 0 is current and must leave no note, just as the one on Screen0
    // must leave none once layer 10 is current. That is why only two notes are expected from four
    // taps.
    Touches::Tap("Dialog10");
    clicks->SetCurrentLayer(10);
    Touches::Tap("Screen0");
    Touches::Tap("Dialog10");
    // Even a press without a routine marks its layer busy until the next frame, which is why a
    // Step follows before the layer is used again.
    EXPECT_TRUE(clicks->GetClickEvent(10)->IsBusy);
    Step();
    EXPECT_FALSE(clicks->GetClickEvent(10)->IsBusy);
    clicks->SetCurrentLayer(0);
    Touches::Tap("Screen0");
    Step();
    EXPECT_THAT(notes, ElementsAre("dialog", "screen"));
}

TEST_F(ClickEventsTest, AToggleThatIsOnPressesAtOnceAndSwitchingItOffDoesNothing) {
    const auto toggle = Add<Toggle>("Toggle", 0);
    toggle->SetIsOn(true);
    clicks->AddClick(0, toggle, nullptr, Note("on"));
    Step();
    toggle->SetIsOn(false);
    Step();
    toggle->SetIsOn(true);
    Step();
    // The first note comes from registering a toggle that was already on, the second from
    // switching it on again; switching it off in between adds none.
    EXPECT_THAT(notes, ElementsAre("on", "on"));
}

TEST_F(ClickEventsTest, ASwitchedOffButtonIsGreyedAndDropsItsPresses) {
    const auto button = Add<Button>("Button", 0);
    clicks->AddClick(0, button, nullptr, Note("press"));
    const auto behavior = clicks->GetClickEvent(0)->GetBehavior(button);
    behavior->SetIsOn(false);
    EXPECT_FALSE(button->IsInteractable());
    // This tap is dropped and not held: the single note belongs to the tap made after the button
    // is switched on again.
    Touches::Tap("Button");
    behavior->SetIsOn(true);
    Touches::Tap("Button");
    Step();
    EXPECT_THAT(notes, ElementsAre("press"));
}

TEST_F(ClickEventsTest, RemovingAPressThatRunsStopsItWithoutItsEndAndFreesTheLayer) {
    const auto first = Add<Button>("First", -200);
    clicks->AddClick(0, first, Long("first"), Note("first end"));
    clicks->AddClick(0, Add<Button>("Second", 200), nullptr, Note("second"));
    Touches::Tap("First");
    // The routine is in its one-second wait here. Removing its click stops it, so the end callback
    // does not run, and the layer is free for the tap on Second.
    clicks->RemoveClick(0, first);
    Touches::Tap("Second");
    // 90 frames outlast the routine's second, so an end callback that was still pending would have
    // shown up in the notes.
    Step(90);
    EXPECT_THAT(notes, ElementsAre("first", "second"));

    // The last one takes its layer with it; a new one makes a fresh layer.
    clicks->RemoveClick(0, canvas->Find<Button>("Second"));
    EXPECT_FALSE(clicks->GetClickEvent(0));
    notes.clear();
    clicks->AddClick(0, first, Long("again"));
    EXPECT_FALSE(clicks->GetClickEvent(0)->IsBusy);
    Touches::Tap("First");
    EXPECT_THAT(notes, ElementsAre("again"));
}

// Two fingers lift together from a dialog's buttons: the first closes it, and the second must not act on what it
// showed.
TEST_F(ClickEventsTest, ALayerThatAPressRemovesDropsThePressesThatFollowInTheSameFrame) {
    clicks->AddClick(0, Add<Button>("Close", -200), [this] {
        return Now([this] {
            notes.push_back("close");
            clicks->RemoveLayers(0);
        });
    });
    clicks->AddClick(0, Add<Button>("Delete", 200), nullptr, Note("delete"));
    // No Step separates the taps, so the second arrives in the same frame, after the first press
    // has already removed the layer. The two frames that follow would reveal a press that had been
    // held instead of dropped.
    Touches::Tap("Close");
    Touches::Tap("Delete");
    Step(2);
    EXPECT_THAT(notes, ElementsAre("close"));
}

// A slow reply keeps the layer busy past what the player sees: the next button is shown and enabled, and its tap
// must not be lost. A second tap of the one at work still acts once.
TEST_F(ClickEventsTest, APressOfAnotherButtonWhileTheLayerIsBusyRunsOnceTheLayerIsFree) {
    const auto first = Add<Button>("First", -200);
    clicks->AddClick(0, first, Long("first"));
    clicks->AddClick(0, Add<Button>("Second", 200), nullptr, Note("second"));
    Touches::Tap("First");
    Touches::Tap("First");
    Step(90);
    EXPECT_THAT(notes, ElementsAre("first"));
    Touches::Tap("First");
    Touches::Tap("Second");
    // Second's tap has been taken but not run, since First is at work. Its note follows only after
    // the 90 frames that let First's second pass.
    EXPECT_THAT(notes, ElementsAre("first", "first"));
    Step(90);
    EXPECT_THAT(notes, ElementsAre("first", "first", "second"));
}

TEST_F(ClickEventsTest, AHeldPressGoesUnrunWhenThePlayerHasMovedOnOrItsButtonNoLongerTakesIt) {
    struct Case {
        std::string name;
        double workSeconds;
        Callback<void(ClickEventsTest&)> meanwhile;
    };
    // Only the first case lets the held press run. The others change one thing between the tap and
    // the moment the layer is free; in the last, First works for half a second longer than a press
    // may be held.
    const Case cases[] = {
        {"held", 1, {}},
        {"another finger came down", 1, [](ClickEventsTest&) { Touches::Tap("Elsewhere"); }},
        {"disabled", 1, [](ClickEventsTest& test) { test.canvas->Find<Button>("Second")->SetInteractable(false); }},
        {"hidden", 1, [](ClickEventsTest& test) { test.canvas->Find("Second")->SetActive(false); }},
        {"too long ago", HeldPress::MostSeconds + 0.5, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StartAgain();
        // This object has no click registered, so a tap on it matters only as a newer touch.
        const auto elsewhere = SceneObject::Create("Elsewhere", canvas);
        elsewhere->SetSize({100, 100});
        elsewhere->SetAnchoredPosition({0, 250});
        clicks->AddClick(0, Add<Button>("First", -200), [seconds = test.workSeconds] { return Wait(seconds); });
        clicks->AddClick(0, Add<Button>("Second", 200), nullptr, Note("second"));
        Touches::Tap("First");
        Touches::Tap("Second");
        test.meanwhile.CallIfSet(*this);
        Step(150);
        EXPECT_EQ(notes.size(), test.name == "held" ? 1u : 0u);
    }
}

// A toggle's press is its coming on. Whatever code did to it while the layer was busy is checked again when its
// held press runs.
TEST_F(ClickEventsTest, AHeldToggleRunsOnlyIfItIsStillOnEnabledAndInItsGroup) {
    struct Case {
        std::string name;
        Callback<void(Toggle&, ToggleGroup&)> meanwhile;
    };
    const Case cases[] = {
        {"still on", {}},
        {"switched off", [](Toggle& toggle, ToggleGroup&) { toggle.SetIsOn(false); }},
        {"another of its group on",
         [](Toggle&, ToggleGroup& group) { group.Owner()->Find<Toggle>("Other")->SetIsOn(true); }},
        {"disabled", [](Toggle& toggle, ToggleGroup&) { toggle.SetInteractable(false); }},
        {"moved to another group",
         [](Toggle& toggle, ToggleGroup& group) {
             toggle.group = group.Owner()->Find("Elsewhere")->AddComponent<ToggleGroup>();
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StartAgain();
        // StartAgain destroys the canvas's children but not its components, so the group made by
        // the first case is found again by the later ones.
        const auto group = canvas->GetOrAddComponent<ToggleGroup>();
        SceneObject::Create("Elsewhere", canvas);
        clicks->AddClick(0, Add<Button>("Work", -200), [] { return Wait(1); });
        const auto other = Add<Toggle>("Other", 0);
        other->SetIsOn(true);
        const auto toggle = Add<Toggle>("Toggle", 200);
        clicks->AddClick(0, toggle, nullptr, Note("toggle"));
        Touches::Tap("Work");
        Touches::Tap("Toggle");
        // The toggle comes on with the tap although its press is still held, so its state can
        // change again before the press runs.
        ASSERT_TRUE(toggle->IsOn());
        test.meanwhile.CallIfSet(*toggle, *group);
        Step(150);
        EXPECT_EQ(notes.size(), test.name == "still on" ? 1u : 0u);
    }
}

}  // namespace
}  // namespace Testing
