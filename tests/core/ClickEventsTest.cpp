#include "core/ClickEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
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

    ClickEvents::PressRoutine Long(std::string what) {
        return [note = Note(std::move(what))] { return Work(note); };
    }

    static Routine Work(Callback<> note) {
        note();
        co_await Seconds(1);
    }
    static Routine Now(Callback<> note) {
        note();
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

    Touches::Tap("Dialog10");
    clicks->SetCurrentLayer(10);
    Touches::Tap("Screen0");
    Touches::Tap("Dialog10");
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
    EXPECT_THAT(notes, ElementsAre("on", "on"));
}

TEST_F(ClickEventsTest, ASwitchedOffButtonIsGreyedAndDropsItsPresses) {
    const auto button = Add<Button>("Button", 0);
    clicks->AddClick(0, button, nullptr, Note("press"));
    const auto behavior = clicks->GetClickEvent(0)->GetBehavior(button);
    behavior->SetIsOn(false);
    EXPECT_FALSE(button->IsInteractable());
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
    clicks->RemoveClick(0, first);
    Touches::Tap("Second");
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
    Touches::Tap("Close");
    Touches::Tap("Delete");
    Step(2);
    EXPECT_THAT(notes, ElementsAre("close"));
}

}  // namespace
}  // namespace Testing
