#include "core/ClickEvents.h"
#include "data/GameResource.h"
#include "data/ThumbnailName.h"
#include "platform/base/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"
#include "ui/DownloadImage.h"
#include "ui/bases/TouchPoints.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace Testing {
namespace {

using namespace MrlApp;
using Scenes::Explore::ScreenOperations;
using Scenes::Explore::ToExploreUIwithTouch;
using ::testing::ElementsAre;

class ScreenPartsTest : public GlobalSceneTest {
public:
    ScreenPartsTest() { canvas->AddComponent<Canvas>(); }

    template <class T>
    Handle<T> Add(const std::string& name, float x = 0) {
        const auto object = SceneObject::Create(name, canvas);
        object->SetSize({100, 100});
        object->SetAnchoredPosition({x, 0});
        return object->AddComponent<T>();
    }

    // A case of a table starts on an empty canvas, with no notes, and a map screen of its own.
    Handle<ToExploreUIwithTouch> FreshMap() {
        for (const auto& child : canvas->Children()) child->Destroy();
        Step();
        notes.clear();
        const auto screen = SceneObject::Create("Map", canvas)->AddComponent<ToExploreUIwithTouch>();
        screen->SetSceneName("Screen");
        return screen;
    }

    Callback<> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    Handle<SceneObject> canvas = SceneObject::Create("Screen");
    std::vector<std::string> notes;
};

Routine Work(Callback<> note) {
    note();
    co_await Seconds(1);
}

TEST_F(ScreenPartsTest, AClickLayerRunsOnePressAtATimeAndIsFreedWhenItsButtonGoes) {
    const auto clicks = Make<ClickEvents>();
    const auto first = Add<Button>("First");
    clicks->AddClick(0, first, [note = Note("first")] { return Work(note); }, Note("end"));
    clicks->AddClick(0, Add<Button>("Second", 200), nullptr, Note("second"));
    // The second press of the first is dropped, the other's held until the layer is free.
    for (const char* name : {"First", "First", "Second"}) Touches::Tap(name);
    Step(60);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("first", "end", "second"));

    Touches::Tap("First");
    first->Owner()->Destroy();
    Step();
    clicks->SetCurrentLayer(-1);
    Touches::Tap("Second");
    clicks->SetCurrentLayer(0);
    Touches::Tap("Second");
    Step(90);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(ScreenPartsTest, TouchPointsTellTapsHoldsAndFlicksAndFollowThePushGuard) {
    const auto screen = canvas->AddComponent<ToExploreUIwithTouch>();
    screen->SetSceneName("Screen");
    Add<Image>("Point");
    screen->SetTouchImg("Point");
    ASSERT_TRUE(screen->SetTouchDataNo("Point", 3));
    screen->SetTouchAction_All([this](int no) { notes.push_back(fmt::format("tap {}", no)); },
                               [this](int no) { notes.push_back(fmt::format("hold {}", no)); },
                               [this](bool plus) { notes.push_back(plus ? "left" : "right"); });
    const Vec2 point = Touches::PointOf("Point");
    Touches::Tap("Point");
    screen->SetPushEnable(true);
    Touches::Tap("Point");
    Touches::Swipe(point, {0, 0}, 50);
    Touches::Swipe(point, {-Screen::Width() / 4, 0}, 5);
    Touches::Swipe(point, {1 - Screen::Width() / 4, 0}, 5);
    EXPECT_TRUE(screen->CheckPushEnable());
    EXPECT_FALSE(screen->CheckPushEnable());
    Touches::Tap("Point");
    EXPECT_THAT(notes, ElementsAre("tap 3", "hold 3", "left"));
}

// Tapping the chosen point again means "go": a tap held while the screen is busy follows a button's rules, so that
// it never sets out a second time, and is checked again when it runs.
TEST_F(ScreenPartsTest, APointTappedWhileTheScreenIsBusyRunsOnceItIsFreeOnAButtonsRules) {
    struct Case {
        std::string name;
        std::string tapped;
        Callback<void(ScreenPartsTest&)> meanwhile;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"held", "Other", {}, {"go 1", "go 2"}},
        {"the point at work", "Chosen", {}, {"go 1"}},
        {"another finger came down", "Other", [](ScreenPartsTest&) { Touches::Tap("Elsewhere"); }, {"go 1"}},
        {"hidden", "Other", [](ScreenPartsTest& test) { test.canvas->Find("Other")->SetActive(false); }, {"go 1"}},
        {"no longer a point",
         "Other",
         [](ScreenPartsTest& test) {
             test.canvas->Find<ToExploreUIwithTouch>("Map")->SetTouchDataNo("Other", ToExploreUIwithTouch::NoPoint);
         },
         {"go 1"}},
        {"too long ago", "Other", [](ScreenPartsTest&) { Step(100); }, {"go 1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto screen = FreshMap();
        for (const auto& [name, x, no] : {std::tuple("Chosen", -200.f, 1), {"Other", 200.f, 2}}) {
            Add<Image>(name, x);
            screen->SetTouchImg(name);
            screen->SetTouchDataNo(name, no);
        }
        Add<Image>("Elsewhere", 0)->Owner()->SetAnchoredPosition({0, 250});
        screen->SetTouchAction_Push([this, screen](int no) {
            if (screen->CheckPushEnable()) notes.push_back(fmt::format("go {}", no));
        });
        screen->SetPushEnable(true);
        Touches::Tap("Chosen");
        Touches::Tap(test.tapped);
        test.meanwhile.CallIfSet(*this);
        screen->SetPushEnable(true);
        Step(2);
        EXPECT_EQ(notes, test.expected);
    }
}

// A dialog over the map has a canvas of its own: a tap on it is the dialog's, whatever lies beneath.
TEST_F(ScreenPartsTest, APointUnderADialogTakesNoTapThatTheScreenHeld) {
    const auto screen = canvas->AddComponent<ToExploreUIwithTouch>();
    screen->SetSceneName("Screen");
    Add<Image>("Point");
    screen->SetTouchImg("Point");
    screen->SetTouchDataNo("Point", 1);
    screen->SetTouchAction_Push([this, screen](int no) {
        if (screen->CheckPushEnable()) notes.push_back(fmt::format("go {}", no));
    });
    const auto dialog = SceneObject::Create("Dialog", canvas);
    dialog->AddComponent<Canvas>()->sortingOrder = 10;
    const auto panel = SceneObject::Create("Panel", dialog);
    panel->SetSize({300, 300});
    panel->AddComponent<Image>();
    Touches::Tap("Point");
    dialog->SetActive(false);
    screen->SetPushEnable(true);
    Step(2);
    EXPECT_THAT(notes, ::testing::IsEmpty());
    Touches::Tap("Point");
    EXPECT_THAT(notes, ElementsAre("go 1"));
}

// The guard may close between a finger's press and its lift, as when the press held from a busy moment before runs
// under it. A button's tap is kept then and runs once the guard opens; a point's is kept on the same rules, and a
// long press that began while free does not come after the lift.
TEST_F(ScreenPartsTest, ATapPressedWhileFreeAndReleasedWhileBusyRunsOnceOnAButtonsRules) {
    struct Case {
        std::string name;
        std::string tapped;
        // Frames between the press and the lift, the guard closing after the first.
        int downFrames;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a button", "Button", 2, {"button"}},
        {"a point", "Point", 2, {"go 1"}},
        {"a point held long", "Point", 50, {"hold 1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto screen = FreshMap();
        Add<Image>("Point", -200);
        screen->SetTouchImg("Point");
        screen->SetTouchDataNo("Point", 1);
        screen->SetTouchAction_PushAndLong(
            [this, screen](int no) {
                if (screen->CheckPushEnable()) notes.push_back(fmt::format("go {}", no));
            },
            [this](int no) { notes.push_back(fmt::format("hold {}", no)); });
        Add<Button>("Button", 200)->Owner()->SetParent(screen->Owner());
        screen->SetPushButon("Button", [this, screen] {
            if (screen->CheckPushEnable()) notes.push_back("button");
        });
        screen->SetPushEnable(true);
        const Vec2 at = Touches::PointOf(test.tapped);
        Input::PointerDown({0, at});
        Step();
        ASSERT_TRUE(screen->CheckPushEnable());
        Step(test.downFrames - 1);
        Input::PointerUp({0, at});
        Step();
        // Nothing runs under the closed guard but the long press, which came before the lift.
        if (test.downFrames < 10) EXPECT_THAT(notes, ::testing::IsEmpty());
        screen->SetPushEnable(true);
        Step(60);
        EXPECT_EQ(notes, test.expected);
    }
}

// A list's cell meets the push guard of the screen that holds it as a button does: a tap that the guard turned away
// runs once it opens, unless the cell shows another item by then.
TEST_F(ScreenPartsTest, ACellTappedWhileItsScreenIsBusyRunsOnceItIsFreeUnlessItShowsAnotherItem) {
    const auto screen = canvas->AddComponent<ToExploreUIwithTouch>();
    screen->SetSceneName("Screen");
    Add<Button>("Work", -200);
    screen->SetPushButon("Work", [this, screen] {
        if (screen->CheckPushEnable()) notes.push_back("work");
    });
    const auto cell = Add<Image>("Cell", 200)->Owner();
    const Callback<void(int)> tap = [this, screen](int key) {
        if (screen->CheckPushEnable()) notes.push_back(fmt::format("cell {}", key));
    };
    ScreenOperations::AddImgTouch(cell, 1, tap);
    screen->SetPushEnable(true);
    Touches::Tap("Work");
    Touches::Tap("Cell");
    screen->SetPushEnable(true);
    Step(2);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("work", "cell 1"));

    screen->SetPushEnable(true);
    Touches::Tap("Work");
    Touches::Tap("Cell");
    ScreenOperations::AddImgTouch(cell, 2, tap);
    screen->SetPushEnable(true);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("work"));
}

TEST(ScreenTextsTest, PlaceholdersAndNumberedNames) {
    EXPECT_EQ(ScreenOperations::ReplaceTextNumAddx("x#num#", 500, DataType::Deny), "500");
    EXPECT_EQ(ScreenOperations::ReplaceTextNumAddx("x#num#", 500, DataType::Farm), "x500");
    const std::pair<const char*, int> names[] = {
        {"icon_3.png", 2}, {"icon_b", 1}, {"icon_9", 0}, {"icon_0", 0}, {"x_z", 0}};
    for (const auto& [name, index] : names) EXPECT_EQ(ScreenOperations::GetNameToIndex(name, 5), index) << name;
}

TEST_F(ScreenPartsTest, TheLastIconAskedForWinsAndBadNamesLeaveABlank) {
    const auto manager = Make<ThumbnailManager>();
    const auto image = Add<RawImage>("Icon");
    manager->LoadImage(image, ThumbnailName::Deny);
    manager->LoadImage(image, ThumbnailName::Jewel, true);
    Settle();
    Step(20);
    EXPECT_EQ(image->texture->name, ThumbnailName::Jewel);
    EXPECT_EQ(image->color, (Color{0, 0, 0, 0.25f}));

    for (const char* name : {"", "m", "x12345.png", "m../../x", "m99999.png", "m70099.png"}) {
        manager->LoadImage(image, name);
        Settle();
        EXPECT_FALSE(image->texture) << name;
    }
}

TEST_F(ScreenPartsTest, LeavingWhileIconsLoadTakesNoReference) {
    const auto manager = Make<ThumbnailManager>();
    const auto image = Add<RawImage>("Icon");
    manager->LoadImage(image, ThumbnailName::Deny);
    manager->Dispose();
    Settle();
    Step(20);
    EXPECT_FALSE(image->texture);
    EXPECT_FALSE(GameManager::GameResource->IsExist(ThumbnailName::Deny));
}

TEST_F(ScreenPartsTest, AWebPictureShowsOnlyWhenItArrivesWhole) {
    const std::string png = Bitmap(4, 4).EncodePng();
    server.Answer("good.png", png);
    server.Answer("cut.png", png.substr(0, png.size() / 2));
    const auto image = Add<RawImage>("Picture");
    for (const std::string& url :
         {server.Url() + "cut.png", server.Url() + "none.png", std::string("file:///etc/passwd")}) {
        Finish(DownloadImage::LoadImage(image, url));
        EXPECT_FALSE(image->Owner()->IsActive()) << url;
    }
    Finish(DownloadImage::LoadImage(image, server.Url() + "good.png"));
    EXPECT_TRUE(image->Owner()->IsActive());
    EXPECT_FALSE(DownloadImage::LoadImage(image, server.Url() + "good.png"));
}

}  // namespace
}  // namespace Testing
