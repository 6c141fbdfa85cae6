/*
 * Plays touches, typed text and keys into a small scene of interface parts, then checks which
 * callbacks ran, where parts landed and what was drawn. The fixture makes one canvas, Add hangs a
 * sized part under a parent, and callbacks made by Note append words to one shared list that is
 * compared in order. Input sent directly needs a Step before its result is read, while Tap and
 * Swipe are read straight after. Phases within a test build on the scene left by the phase before,
 * so their order matters.
 */
#include "platform/base/ScopeExit.h"
#include "platform/base/Screen.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HeldPress.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PressCover.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiQuery.h"
#include "support/EngineTest.h"
#include "support/Touches.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Touches::Swipe;

// Half of 1334 by 750, so a part put on the canvas at {0, 0} is centred here: a 100 by 100 button
// covers x 617 to 717 and y 325 to 425, with y growing upwards.
const Vec2 Middle(667, 375);

class UiTest : public EngineTest {
public:
    UiTest() { canvas->AddComponent<Canvas>(); }

    // Returns the component, not the object that carries it; callers reach the object through
    // Owner().
    template <class T>
    Handle<T> Add(const Handle<SceneObject>& parent, Vec2 size, Vec2 at = {0, 0}) {
        const auto object = SceneObject::Create("Part", parent);
        object->SetSize(size);
        object->SetAnchoredPosition(at);
        return object->AddComponent<T>();
    }

    // The callback copies the text but holds the fixture's address, so it must not be run after
    // the test has ended.
    Callback<> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    // Hands over the list and leaves it empty, so the next check sees only what was noted since.
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    // A swipe of no distance lasting 1; with 50 in its place the same call makes a long press in
    // OneGestureWinsATouch.
    static void Tap(Vec2 point) { Swipe(point, {0, 0}, 1); }

    Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    std::vector<std::string> notes;
};

TEST_F(UiTest, ATouchGoesToTheFrontAndNeverThroughTheInterface) {
    struct Hole : HitFilter {
        bool TakesTouch(Vec2 point) const override { return point.x < Middle.x; }
    };
    Add<Button>(canvas, {100, 100})->onClick.Add(Note("button"));
    const auto world = SceneObject::Create("World")->AddComponent<TapGesture>();
    world->isScreenWide = true;
    world->onTapped.Add(Note("world"));
    Tap(Middle);
    Tap({5, 5});
    // Starts on the button but ends at x 867, past its edge at 717, so neither the button nor the
    // world notes anything.
    Swipe(Middle, {200, 0}, 5);
    EXPECT_THAT(TakeNotes(), ElementsAre("button", "world"));

    const auto cover = Add<Image>(canvas, {100, 100})->Owner();
    // As first sibling the cover would lie behind the button, but its own canvas with order 1 puts
    // it in front. The tap then reaches neither the button nor the world.
    cover->SetSiblingIndex(0);
    cover->AddComponent<Canvas>()->sortingOrder = 1;
    Tap(Middle);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // The filter takes points left of x 667 only: the tap at 657 stops at the cover, the one at
    // 677 passes through to the button.
    cover->AddComponent<Hole>();
    Tap(Middle - Vec2(10, 0));
    Tap(Middle + Vec2(10, 0));
    // An inert group silences the button but does not let the tap fall to the world, so the one
    // note comes from the tap before.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap(Middle + Vec2(10, 0));
    EXPECT_THAT(TakeNotes(), ElementsAre("button"));
}

// A curtain or a wait's cover turns touches away while the button shows through it, enabled: the tap is kept for
// the button, and acts once when the cover has gone, unless the player has moved on.
TEST_F(UiTest, ATapOnACoverActsOnceOnTheButtonBeneathWhenTheCoverGoes) {
    // The meanwhile step runs between the tap and the cover's going; clicks is the total expected
    // afterwards.
    struct Case {
        std::string_view name;
        float coverAlpha;
        Callback<void(const Handle<Button>&)> meanwhile;
        int clicks;
    };
    const auto nothing = [](const Handle<Button>&) {};
    // What counts is how much of the button still shows: at alpha 0.85 about 15 percent does and
    // the tap is kept, at 0.95 about 5 percent and it is dropped. The long wait runs 5 steps past
    // MostSeconds, at 60 steps a second.
    const Case cases[] = {
        {"the cover goes", 0.3f, nothing, 1},
        {"tapped twice", 0.3f, [](const Handle<Button>&) { Tap(Middle); }, 1},
        {"hidden more than half, still seen", 0.6f, nothing, 1},
        {"faint through the last of a fade", 0.85f, nothing, 1},
        {"hidden all but a little", 0.95f, nothing, 0},
        {"another finger came down", 0.3f, [](const Handle<Button>&) { Tap({5, 5}); }, 0},
        {"disabled", 0.3f, [](const Handle<Button>& button) { button->SetInteractable(false); }, 0},
        {"covered by another", 0.3f,
         [this](const Handle<Button>& button) { Add<Image>(button->Owner()->Parent(), {100, 100}); }, 0},
        {"cover up too long", 0.3f, [](const Handle<Button>&) { Step(RoundToInt(HeldPress::MostSeconds * 60) + 5); },
         0},
        {"its row shows another item", 0.3f,
         [](const Handle<Button>& button) { PressCover::Forget(button->Owner()->Parent()); }, 0},
        {"another row shows another item", 0.3f,
         [](const Handle<Button>& button) {
             // The new object is a sibling of the button's screen, not its ancestor, so forgetting
             // it leaves the kept tap alone.
             PressCover::Forget(SceneObject::Create("Other", button->Owner()->Parent()->Parent()));
         },
         1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto screen = Add<Image>(canvas, {400, 400})->Owner();
        const auto button = Add<Button>(screen, {100, 100});
        int clicks = 0;
        button->onClick.Add([&clicks] { ++clicks; });
        const auto cover = Add<Image>(canvas, {1334, 750})->Owner();
        cover->GetComponent<Image>()->color.a = test.coverAlpha;
        cover->AddComponent<Canvas>()->sortingOrder = 1;
        cover->AddComponent<PressCover>();
        Tap(Middle);
        test.meanwhile(button);
        // Nothing may act while the cover is still up, whatever happened meanwhile.
        EXPECT_EQ(clicks, 0);
        cover->SetActive(false);
        Step(2);
        EXPECT_EQ(clicks, test.clicks);
        screen->Destroy();
        cover->Destroy();
        Step();
    }

    // The work under the cover may fill the button's row with another item before the finger lifts.
    {
        const auto row = Add<Image>(canvas, {400, 400})->Owner();
        int clicks = 0;
        Add<Button>(row, {100, 100})->onClick.Add([&clicks] { ++clicks; });
        const auto cover = Add<Image>(canvas, {1334, 750})->Owner();
        cover->GetComponent<Image>()->color.a = 0;
        cover->AddComponent<Canvas>()->sortingOrder = 1;
        cover->AddComponent<PressCover>();
        // Down and up are sent apart because Tap would finish the press before Forget could run. A
        // press still in progress has to be dropped too, not just one already kept.
        Input::PointerDown({0, Middle});
        Step();
        PressCover::Forget(row);
        Input::PointerUp({0, Middle});
        Step();
        cover->SetActive(false);
        Step(2);
        EXPECT_EQ(clicks, 0);
        row->Destroy();
        cover->Destroy();
        Step();
    }

    // The button clicked last most likely raised the cover: a second tap on it is not kept.
    const auto button = Add<Button>(canvas, {100, 100});
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    // This tap reaches the button directly and is the one click expected. The next meets a fully
    // clear cover, so poor visibility cannot be why it is dropped.
    Tap(Middle);
    const auto cover = Add<Image>(canvas, {1334, 750})->Owner();
    cover->GetComponent<Image>()->color.a = 0;
    cover->AddComponent<Canvas>()->sortingOrder = 1;
    cover->AddComponent<PressCover>();
    Tap(Middle);
    cover->SetActive(false);
    Step(2);
    EXPECT_EQ(clicks, 1);
}

// A disabled button with a disabled sprite shows that one, tinted as its state says, and its own again once enabled.
TEST_F(UiTest, ADisabledButtonShowsItsDisabledSprite) {
    // One colour throughout, so a single pixel from the middle of the screen tells which sprite
    // was drawn.
    const auto solid = [](Pixel pixel) { return Make<Sprite>(Make<Texture>(Bitmap(4, 4, pixel))); };
    const Pixel red{200, 40, 40, 255}, grey{180, 170, 160, 255};
    const auto image = Add<Image>(canvas, {100, 100});
    image->sprite = solid(red);
    const auto own = image->sprite;
    const auto button = image->Owner()->AddComponent<Button>();
    button->disabledSprite = solid(grey);
    // A white tint leaves the sprite's colours unchanged, which lets the grey be compared exactly.
    button->disabledColor = Color::White();
    const auto middle = [] { return Window(Window::Kind::Headless, "").Capture().At(667, 375); };
    EXPECT_EQ(middle(), red);
    button->SetInteractable(false);
    EXPECT_EQ(middle(), grey);
    // Only the drawing changes: the image keeps its own sprite while the disabled one is shown.
    EXPECT_EQ(image->sprite, own);
    button->SetInteractable(true);
    EXPECT_EQ(middle(), red);
}

// The scales are 667 / 1334 = 0.5 and 500 / 750 = 0.67. The smaller one applies, so the full width
// fits and the height grows to 500 / 0.5 = 1000. The corner image shrinks to 50 by 25 with its
// right and top edges at 667 and 500.
TEST_F(UiTest, TheCanvasExpandsToTheScreen) {
    const auto corner = Add<Image>(canvas, {100, 50})->Owner();
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    Screen::SetSize(667, 500);
    Step();
    EXPECT_EQ(canvas->Size(), Vec2(1334, 1000));
    EXPECT_EQ(UiQuery::ScreenRect(*corner), (Rect{617, 475, 50, 25}));
}

// Observe reports the present value at once, which gives the first two notes. The first tap turns
// 0 off before 1 on; the second lands on the toggle that is already on and adds nothing.
TEST_F(UiTest, AGroupReportsOffBeforeOnAndKeepsOneOn) {
    canvas->AddComponent<ToggleGroup>();
    for (const int index : {0, 1}) {
        const auto toggle = Add<Toggle>(canvas, {50, 50}, {100 * index, 0});
        toggle->SetIsOn(index == 0);
        toggle->Observe(canvas, [this, index](bool isOn) { notes.push_back(fmt::format("{}:{}", index, isOn)); });
    }
    Tap(Middle + Vec2(100, 0));
    Tap(Middle + Vec2(100, 0));
    EXPECT_THAT(notes, ElementsAre("0:true", "1:false", "0:false", "1:true"));
}

// The view spans y 275 to 475. Content 1000 high, centred 400 lower, has its top at 475 as well,
// so the list starts at its top, position 1.
TEST_F(UiTest, AListScrollsByItsButtonsCoastsAndSpringsBack) {
    const auto view = Add<ScrollView>(canvas, {200, 200});
    view->Owner()->AddComponent<RectMask>();
    const auto content = Add<Button>(view->Owner(), {200, 1000}, {0, -400});
    content->onClick.Add(Note("click"));
    view->content = content->Owner();

    // At y 225 the button is there but the mask cuts it off, so the tap must not click.
    Tap(Middle - Vec2(0, 150));
    // Pulling down at the top overshoots 1; the steps that follow let it spring back.
    Swipe(Middle, {0, -80}, 10);
    EXPECT_GT(view->NormalizedPosition().y, 1);
    Step(60);
    EXPECT_NEAR(view->NormalizedPosition().y, 1, 1e-3);

    // The content can travel 1000 - 200 = 800, so a drag of 80 moves the position by 0.1, with no
    // coasting after it.
    Swipe(Middle, {0, 80}, 10, 30);
    EXPECT_NEAR(view->NormalizedPosition().y, 0.9f, 1e-3);
    // The drag alone would reach 0.8; falling below 0.6 takes at least 160 more of coasting. No
    // drag may click the button it began on.
    Swipe(Middle, {0, 80}, 4);
    Step(200);
    EXPECT_LT(view->NormalizedPosition().y, 0.6f);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(UiTest, OneGestureWinsATouch) {
    const auto object = Add<Image>(canvas, {600, 600})->Owner();
    object->AddComponent<TapGesture>()->onTapped.Add(Note("tap"));
    object->AddComponent<LongPressGesture>()->onLongPressed.Add(Note("long"));
    object->AddComponent<FlickGesture>()->onFlicked.Add(Note("flick"));
    Tap(Middle);
    Swipe(Middle, {0, 0}, 50);
    Swipe(Middle, {200, 0}, 4);
    // Travelling 200 rules out a tap and a long press, and taking 50 over it is too slow for a
    // flick, so nothing is noted.
    Swipe(Middle, {200, 0}, 50, 20);
    EXPECT_THAT(TakeNotes(), ElementsAre("tap", "long", "flick"));

    // Once this gesture is present it wins the drag: the same quick 200 that was a flick now notes
    // only "end".
    const auto transform = object->AddComponent<TransformGesture>();
    Vec2 moved{0, 0};
    float scale = 1;
    transform->onTransformCompleted.Add(Note("end"));
    transform->onTransformed.Add([&] {
        moved += transform->DeltaPosition();
        scale *= transform->DeltaScale();
    });
    Swipe(Middle, {200, 0}, 4);
    EXPECT_EQ(moved, Vec2(200, 0));
    // One finger rests at x 567 while the other goes from 667 to 767, so the gap grows from 100 to
    // 200. Each delta is a ratio to the one before, so their product is 2.
    Input::PointerDown({1, Middle - Vec2(100, 0)});
    Swipe(Middle, {100, 0}, 4);
    Input::PointerUp({1, Middle - Vec2(100, 0)});
    Step();
    EXPECT_FLOAT_EQ(scale, 2);
    EXPECT_THAT(notes, ElementsAre("end", "end"));
}

TEST_F(UiTest, AnInputFieldEditsCharactersAndShowsNoMarkup) {
    const auto field = Add<InputField>(canvas, {300, 50});
    field->textComponent = Add<Text>(field->Owner(), {300, 50});
    field->characterLimit = 6;
    field->onEndEdit.Add([this](const std::string& text) { notes.push_back(text); });
    Tap(Middle);
    // A field of one line drops the line break and goes on editing. The tag stays as plain
    // characters, and the composed text is shown after them before it is committed.
    Input::TypeText("<b>畑\n");
    Input::Compose("ひよ");
    Step();
    EXPECT_EQ(field->textComponent->ShownText(), "<b>畑ひよ");

    // The limit counts characters, not bytes: four are there, so two of these three fit. Backspace
    // leaves one of them, Left with the flag selects it, Cut takes it, and Home and Paste put it
    // in front.
    Input::TypeText("ひよこ");
    Input::PressKey(Key::Backspace);
    Input::PressKey(Key::Left, true);
    Input::PressKey(Key::Cut);
    Input::PressKey(Key::Home);
    Input::PressKey(Key::Paste);
    // A tap elsewhere ends the edit, so the "x" typed next is ignored.
    Tap({5, 5});
    Input::TypeText("x");
    Step();
    EXPECT_THAT(notes, ElementsAre("ひ<b>畑"));
    EXPECT_EQ(field->GetText(), "ひ<b>畑");
}

// A wrapped line keeps the space it broke at, which hangs past the box: the caret after it, as a player types the next
// word, leaves every line where it stands, where they slid left under the box's edge and lost their first letters.
TEST_F(UiTest, TypingAtTheEndOfAWrappedLineLeavesTheLinesInPlace) {
    // Exactly as wide as the words without the trailing space, so the space has to hang past the
    // box.
    const float width = TextLayout("fresh corn", {}, {}).PreferredWidth();
    const auto field = Add<InputField>(canvas, {width, 100});
    field->textComponent = Add<Text>(field->Owner(), {width, 100});
    field->multiLine = true;
    // Finds the left edge of everything the text draws, starting from the screen's width as an
    // upper bound.
    const auto leftmost = [&] {
        DrawList list;
        list.Begin({1334, 750});
        field->textComponent->Draw(list, Color::White());
        float x = 1334;
        for (const auto& vertex : list.Vertices()) x = std::min(x, vertex.position.x);
        return x;
    };
    Tap(Middle);
    Input::TypeText("fresh corn ");
    Step();
    const float typing = leftmost();
    // Plain Enter ends the edit without adding a line, so the second measurement is of the same
    // text with no caret to follow.
    Input::PressKey(Key::Enter);
    Step();
    EXPECT_EQ(field->GetText(), "fresh corn ");
    EXPECT_FLOAT_EQ(typing, leftmost());
}

TEST_F(UiTest, EnterEndsAnEditAndEscapePressesTheFrontDialogsCloseButton) {
    // Order is preference: "BTN_Close" is pressed before "BTN_back", although the dialog adds its
    // back button first.
    EscapeKey::SetButtonNames({"BTN_Close", "BTN_back"});
    // Told only where the key found nothing to press, and not while a field is edited.
    const Ref<Job> unanswered = EscapeKey::onUnanswered.Add(Note("unanswered"));
    // The event is static and outlives the fixture that the callback points to, so the
    // subscription must stop on every way out of the test.
    ScopeExit stop([&unanswered] { unanswered->Stop(); });
    const auto named = [this](const Handle<SceneObject>& parent, std::string name, Vec2 at, std::string note) {
        const auto button = Add<Button>(parent, {100, 60}, at);
        button->Owner()->name = std::move(name);
        button->onClick.Add(Note(std::move(note)));
    };
    named(canvas, "BTN_Close", {-300, 0}, "farm closed");
    const auto dialog = SceneObject::Create("Dialog");
    dialog->AddComponent<Canvas>()->sortingOrder = 10;
    Add<Image>(dialog, Screen::Size());
    named(dialog, "BTN_back", {200, 0}, "dialog back");
    named(dialog, "BTN_Close", {300, 0}, "dialog closed");
    const auto field = Add<InputField>(dialog, {300, 50});
    field->textComponent = Add<Text>(field->Owner(), {300, 50});
    field->multiLine = true;
    field->onEndEdit.Add([this](const std::string& text) { notes.push_back(text); });

    Tap(Middle);
    Input::TypeText("a");
    // With the flag, Enter adds a line break; without it, Enter ends the edit even in a field of
    // many lines, so "c" goes nowhere.
    Input::PressKey(Key::Enter, true);
    Input::TypeText("b");
    Input::PressKey(Key::Enter);
    Input::TypeText("c");
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("a\nb"));
    // Editing, Escape only ends the edit.
    Tap(Middle);
    Input::PressKey(Key::Escape);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("a\nb"));

    Input::PressKey(Key::Escape);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("dialog closed"));
    dialog->Find("BTN_Close")->SetActive(false);
    Input::PressKey(Key::Escape);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("dialog back"));
    // A dialog without one takes the key, and what it covers is not pressed.
    dialog->Find("BTN_back")->SetActive(false);
    Input::PressKey(Key::Escape);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("unanswered"));
    dialog->SetActive(false);
    Input::PressKey(Key::Escape);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("farm closed"));
}

// A form's field submits on Enter alone, once its edit has ended; a field of many lines never does.
TEST_F(UiTest, EnterInAFieldOfOneLineSubmitsIt) {
    const auto field = Add<InputField>(canvas, {300, 50});
    field->textComponent = Add<Text>(field->Owner(), {300, 50});
    field->onEndEdit.Add([this](const std::string& text) { notes.push_back("ended " + text); });
    field->onSubmit.Add(Note("submitted"));
    // The text survives between edits, so typing "5" again gives "55". Neither key submits.
    for (const Key ending : {Key::Escape, Key::Tab}) {
        Tap(Middle);
        Input::TypeText("5");
        Input::PressKey(ending);
        Step();
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("ended 5", "ended 55"));
    Tap(Middle);
    Input::PressKey(Key::Enter);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("ended 55", "submitted"));

    field->multiLine = true;
    Tap(Middle);
    Input::PressKey(Key::Enter);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("ended 55"));
}

// Three active pictures fill two grid rows of 100, so the column is 10 + 200 + 5 + 30 + 10 = 255
// high. The inactive one takes no cell, which puts child 3 first in the second row. The flexible
// part gets the 200 - 50 = 150 left in its row.
TEST_F(UiTest, LayoutsNestWithinOneFrame) {
    const auto column = Add<VerticalLayout>(canvas, {220, 0});
    column->padding = {10};
    column->spacing = 5;
    column->stretch = true;
    column->Owner()->AddComponent<ContentFitter>()->vertical = true;

    const auto grid = Add<GridLayout>(column->Owner(), {0, 0})->Owner();
    grid->AddComponent<ContentFitter>()->vertical = true;
    for (int i = 0; i < 4; ++i) Add<Image>(grid, {0, 0})->Owner()->SetActive(i != 1);
    const auto row = Add<HorizontalLayout>(column->Owner(), {0, 30})->Owner();
    Add<Image>(row, {50, 30});
    const auto rest = Add<LayoutElement>(row, {0, 10});
    rest->flexible = 1;
    Step();

    EXPECT_EQ(column->Owner()->Size(), Vec2(220, 255));
    EXPECT_EQ(grid->Child(3)->WorldRect(), (Rect{567, 292.5f, 100, 100}));
    EXPECT_EQ(rest->Owner()->WorldRect(), (Rect{617, 267.5f, 150, 10}));
}

// A ribbon's fitter: as wide as it was made while its title is short, wider once the title needs more.
TEST_F(UiTest, FitterGrowsPastItsMinimumOnly) {
    const auto row = Add<HorizontalLayout>(canvas, {480, 80});
    // The 90 counts on both sides: 120 + 180 = 300 stays under the minimum of 480, while 400 + 180
    // = 580 exceeds it.
    row->padding = {0, 90};
    const auto fitter = row->Owner()->AddComponent<ContentFitter>();
    fitter->horizontal = true;
    fitter->minimum = {480, 0};
    const auto title = Add<Image>(row->Owner(), {120, 50})->Owner();
    Step();
    EXPECT_EQ(row->Owner()->Size(), Vec2(480, 80));
    title->SetSize({400, 50});
    Step();
    EXPECT_EQ(row->Owner()->Size(), Vec2(580, 80));
    title->SetSize({120, 50});
    Step();
    EXPECT_EQ(row->Owner()->Size(), Vec2(480, 80));
}

}  // namespace
}  // namespace Testing
