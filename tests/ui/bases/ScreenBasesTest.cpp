/*
 * Taps scene objects and calls the two base screens directly, then reads back what they show. The
 * fixture gives each test a canvas with a ToExploreUI on it; bound handlers append to notes, and
 * the order of the entries is the evidence. A handler's CheckPushEnable closes the guard when it
 * lets a press through, so a round arms it with SetPushEnable(true), taps, arms it again and steps
 * some frames before it compares. The remaining tests read texts and sort orders, feed gauges and
 * light weak-point marks without a touch.
 */
#include "data/master/RaidBoss.h"
#include "data/rules/UserFarmItemRecovery.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserRaidboss.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"
#include "texts/Common.h"
#include "ui/bases/ToExploreUI.h"
#include "ui/bases/ToExploreUIModal.h"

namespace Testing {
namespace {

using namespace MrlApp;
using Scenes::Explore::ToExploreUI;
using Scenes::Explore::ToExploreUIModal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScreenBasesTest : public GlobalSceneTest {
public:
    ScreenBasesTest() {
        root->AddComponent<Canvas>();
        screen->SetSceneName("Screen");
    }

    // Tapped objects are placed at least 200 apart along x, so with a width of 100 none lies under
    // another's tap. Objects that are not tapped keep the default 0.
    Handle<SceneObject> Add(const std::string& name, const Handle<SceneObject>& parent, float x = 0) {
        const auto object = SceneObject::Create(name, parent);
        object->SetSize({100, 60});
        object->SetAnchoredPosition({x, 0});
        return object;
    }

    // Declared before the screen, whose initializer adds a component to it: members are
    // initialized in this order, and the constructor body runs after them.
    Handle<SceneObject> root = SceneObject::Create("Screen");
    Handle<ToExploreUI> screen = root->AddComponent<ToExploreUI>();
    std::vector<std::string> notes;
};

TEST_F(ScreenBasesTest, ThePushGuardLetsOnePressThroughAndHoldsAnothersUntilTheScreenArmsItAgain) {
    for (const auto& [name, x] : {std::pair("BTN_a", -200.f), {"BTN_b", 0.f}, {"BTN_none", 200.f}}) {
        Add(name, root, x)->AddComponent<Button>();
    }
    for (const char* name : {"BTN_a", "BTN_b"}) {
        screen->SetPushButon(name, [this, name] {
            if (screen->CheckPushEnable()) notes.push_back(name);
        });
    }
    // A button may be bound without an action; its click then does nothing.
    EXPECT_TRUE(screen->SetAndGetPushButon("BTN_none", nullptr));

    // A second press of the button that closed the guard acts once.
    screen->SetPushEnable(true);
    // The first tap takes the guard and notes "BTN_a". The second finds it closed and is dropped
    // rather than held, so arming again adds nothing.
    for (const char* name : {"BTN_a", "BTN_a"}) Touches::Tap(name);
    screen->SetPushEnable(true);
    Step(2);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("BTN_a"));

    // Another's waits for the guard to open; a finger that comes down meanwhile takes it back.
    for (const char* name : {"BTN_a", "BTN_b"}) Touches::Tap(name);
    EXPECT_THAT(notes, ElementsAre("BTN_a"));
    screen->SetPushEnable(true);
    Step(2);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("BTN_a", "BTN_b"));
    // BTN_b's late press took the guard in the round before, so this tap of BTN_a is held; the tap
    // of BTN_none then cancels it, and arming finds nothing to run.
    for (const char* name : {"BTN_a", "BTN_none"}) Touches::Tap(name);
    screen->SetPushEnable(true);
    Step(2);
    EXPECT_THAT(notes, IsEmpty());

    // A tab's toggle shows on at once: its action waits for the guard as a button's does.
    const auto tab = Add("TG_tab", root, 400);
    tab->AddComponent<Toggle>();
    // The last argument, 3, reaches the action as no, which gives the entry "TG_tab 3".
    screen->SetToggleButon(
        "TG_tab",
        [this](int no) {
            if (screen->CheckPushEnable()) notes.push_back(fmt::format("TG_tab {}", no));
        },
        3);
    // Drops anything noted while the toggle was bound, so that the taps alone count.
    notes.clear();
    screen->SetPushEnable(true);
    for (const char* name : {"BTN_a", "TG_tab"}) Touches::Tap(name);
    screen->SetPushEnable(true);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("BTN_a", "TG_tab 3"));
}

// A dialog's gauge that opens a refill takes its tap as a bound button does: one that the guard turned away waits.
TEST_F(ScreenBasesTest, AGaugesTapWaitsForTheDialogsPushGuardAsAButtonsDoes) {
    const auto dialogRoot = SceneObject::Create("Dialog", root);
    const auto dialog = dialogRoot->AddComponent<ToExploreUIModal>();
    dialog->SetSceneName("Dialog");
    Add("BTN_a", dialogRoot, -200)->AddComponent<Button>();
    // The handlers ask the dialog's own guard, not the screen's, so it is the dialog that has to
    // be armed below.
    dialog->SetPushButon("BTN_a", [this, dialog] {
        if (dialog->CheckPushEnable()) notes.push_back("BTN_a");
    });
    const auto gauge = Add("Gauge", dialogRoot, 200);
    gauge->AddComponent<Image>();
    gauge->AddComponent<Slider>();
    dialog->SetPushSlider(gauge, [this, dialog] {
        if (dialog->CheckPushEnable()) notes.push_back("Gauge");
    });
    dialog->SetPushEnable(true);
    for (const char* name : {"BTN_a", "Gauge"}) Touches::Tap(name);
    dialog->SetPushEnable(true);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("BTN_a", "Gauge"));
}

TEST_F(ScreenBasesTest, TextsFallBackToTheCommonFileAndOnlyAScreenSaysTapForClick) {
    LoadMastersAndTexts();
    const auto dialogObject = SceneObject::Create("Dialog");
    const auto dialog = dialogObject->AddComponent<ToExploreUIModal>();
    dialog->SetSceneName("Dialog");

    // The second slot is empty, so the common file answers.
    EXPECT_EQ(screen->GetGameText(TextLabel::COMMON_DETAIL_DESC_CLICK, 1), "tap");
    // The same label gave "tap" on the screen, so the wording depends on who asks and not on the
    // stored text.
    EXPECT_EQ(dialog->GetGameText(TextLabel::COMMON_DETAIL_DESC_CLICK, 1), "click");
    EXPECT_EQ(screen->GetGameText(999'999), "");
    EXPECT_EQ(screen->GetGameText(TextLabel::COMMON_DETAIL_DESC_TAP, 7), "tap");

    screen->RemoveGameTextAll();
    EXPECT_FALSE(screen->LoadTextUnit(TextLabel::FILE_COMMON, 0));
    EXPECT_EQ(screen->GetGameText(TextLabel::COMMON_DETAIL_DESC_TAP), "tap");
}

TEST_F(ScreenBasesTest, ADialogOverAScreenTakesTheScreensOrderPlusTwo) {
    // A screen has order 500 before any scene data is set. The next order is derived from the
    // current one: 500 gives 502, and 600 gives 602.
    EXPECT_EQ(screen->GetModalSortOrder(), 500);
    EXPECT_EQ(screen->GetNextSortOrder(), 502);
    Add("CV_screen", root)->AddComponent<Canvas>();
    screen->SetModalSceneData("Screen", "CV_screen", 600);
    EXPECT_EQ(screen->GetModalSortOrder(), 600);
    EXPECT_EQ(screen->GetNextSortOrder(), 602);
    EXPECT_EQ(screen->GetCanvasName(), "CV_screen");
}

// The bases stand below the help list and the recovery dialog, and open them through the hooks that those fill in.
TEST_F(ScreenBasesTest, TheHelpButtonAndAStaminaGaugeOpenTheirDialogsFromBelowThem) {
    LoadMastersAndTexts();
    struct Case {
        std::function<void()> press;
        std::string canvas;
    };
    const std::vector<Case> cases = {
        {[this] { screen->BtnFuncHelp(Scenes::Global::HelpId::TopMenu, {}); }, "CV_modal_help_ui_list"},
        {[this] { screen->CallRecoverModal(ToInt(Parts::UserFarmItemRecovery::Type::AP)); }, "CV_recovery"},
    };
    for (const auto& c : cases) {
        // The press of the case before may have closed the guard, so each case starts by arming
        // it.
        screen->SetPushEnable(true);
        c.press();
        // The dialog's canvas need not be there in the frame of the press, so frames are stepped
        // until it is found active.
        EXPECT_TRUE(StepUntil([canvas = c.canvas] { return static_cast<bool>(Scene::FindActive(canvas)); }))
            << c.canvas;
    }
}

TEST_F(ScreenBasesTest, AGaugeShowsItsValueCappedAndTheTimeToTheNextPoint) {
    const auto gauge = Add("Gauge", root);
    const auto slider = gauge->AddComponent<Slider>();
    for (const char* name : {"TX_num", "TX_time"}) Add(name, gauge)->AddComponent<Text>();
    const auto manager = screen->CreateGaugeManager("Gauge", {}, "TX_num", "TX_time");

    struct Case {
        int cur, max, remainCount;
        const char* number;
        const char* time;
    };
    // 60 of 50 is capped in both the text and the bar. 125 seconds are 2 minutes and 5 seconds,
    // "2:05"; 3600 gives "60:00", as minutes do not roll over into hours.
    for (const Case& row : {Case{35, 50, 125, "35/50", "2:05"}, Case{60, 50, 0, "50/50", "0:00"},
                            Case{0, 50, 59, "0/50", "0:59"}, Case{10, 20, 3600, "10/20", "60:00"}}) {
        manager->updateGauge(row.cur, row.max, row.remainCount);
        EXPECT_EQ(gauge->Find<Text>("TX_num")->GetText(), row.number) << row.cur;
        EXPECT_EQ(gauge->Find<Text>("TX_time")->GetText(), row.time) << row.remainCount;
        EXPECT_EQ(slider->MaxValue(), row.max);
        EXPECT_EQ(slider->Value(), std::min(row.cur, row.max));
    }

    // A gauge without its texts shows only the bar; one without its object draws nothing.
    screen->CreateGaugeManager("Gauge", {}, "", "")->updateGauge(5, 8, 10);
    EXPECT_EQ(slider->Value(), 5);
    // This manager was given no text names, so the number still reads as the last row of the table
    // left it.
    EXPECT_EQ(gauge->Find<Text>("TX_num")->GetText(), "10/20");
    screen->CreateGaugeManager("Missing", {}, "TX_num", "TX_time")->updateGauge(1, 2, 3);
}

TEST_F(ScreenBasesTest, StaminaGaugesFollowTheTickUntilTheScreenIsDisabled) {
    // Filled in before the gauges are created, since a new gauge draws from the profile at once:
    // it reads "3/10" before any tick.
    const Ref<UserProfile> profile = GameManager::UserData->Profile;
    profile->ep = 3;
    profile->epMax = 10;
    profile->epGainLeft = 61;
    std::vector<Handle<Text>> numbers;
    for (const char* name : {"EP_a", "EP_b"}) {
        const auto gauge = Add(name, root);
        gauge->AddComponent<Slider>();
        numbers.push_back(Add("TX_num", gauge)->AddComponent<Text>());
        screen->CreateEpGauge(name, {}, "TX_num", "");
    }
    EXPECT_EQ(numbers[0]->GetText(), "3/10");

    GameManager::EpTimerFunction(4, 10, 30);
    for (const auto& number : numbers) EXPECT_EQ(number->GetText(), "4/10");

    // Disabling the screen empties its list of gauges, which is checked after a step. The tick
    // with 5 then reaches neither gauge, and both texts keep "4/10".
    root->SetActive(false);
    Step();
    EXPECT_TRUE(screen->EpGauge.empty());
    GameManager::EpTimerFunction(5, 10, 30);
    for (const auto& number : numbers) EXPECT_EQ(number->GetText(), "4/10");
}

TEST_F(ScreenBasesTest, ABossShowsTheMarkOfEachWeakPointThatItHas) {
    using State = UserRaidboss::WeakPoint::State;
    const std::vector<std::string> points{"Weak0", "Weak1"};
    const std::vector<std::string> marks{"", "Mark1", "Mark2", "Mark3"};
    for (const std::string& point : points) {
        const auto object = Add(point, root);
        object->AddComponent<Slider>();
        for (const char* part : {"Mark1", "Mark2", "Mark3", "Line"}) Add(part, object);
    }
    // What each point shows: the lit mark, or 0 when it is hidden.
    const auto shown = [&](const std::string& point) {
        // The line tells whether the point is visible; -1 below means visible with no mark lit.
        // Marks are tried from 1 up, so a lower mark left lit by an earlier row would be reported
        // instead of the right one.
        if (!root->Find(point + "/Line")->IsActive()) return 0;
        for (int mark = 1; mark <= 3; ++mark) {
            if (root->Find(point + "/Mark" + std::to_string(mark))->IsActive()) return mark;
        }
        return -1;
    };

    struct Case {
        std::vector<int> values;
        // The instance's points; -1 for one whose master is missing. Without any, there is no instance.
        std::vector<int> states;
        bool hasPoints;
        int first, second;
    };
    // Without an instance, a point with a value shows mark 1. State 4 shows mark 3, the highest
    // there is, and state 0 lights none. A value of -1 hides its point, and so does an instance
    // point without a master. A point past the end of the instance's list shows mark 1, as Weak1
    // does for {30, 40} with {-1}.
    for (const Case& row :
         {Case{{30, 40}, {}, true, 1, 1}, Case{{30}, {4}, true, 3, 0}, Case{{}, {}, false, 0, 0},
          Case{{-1, 50}, {2, 2}, true, 0, 2}, Case{{30, 40}, {-1}, true, 0, 1}, Case{{30, 40}, {0, 3}, true, -1, 3}}) {
        const auto master = Make<RaidBoss>();
        for (const int value : row.values) {
            master->Weaks.push_back(Make<RaidBoss::WeakData>());
            master->Weaks.back()->value = static_cast<std::int16_t>(value);
        }
        Ref<UserRaidboss> instance;
        if (!row.states.empty()) instance = Make<UserRaidboss>();
        for (int i = 0; i < CountOf(row.states); ++i) {
            const auto weak = instance->weaks.emplace_back(Make<UserRaidboss::WeakPoint>());
            // A -1 becomes state 0 here and leaves MstWeakData unset below. Any other state needs
            // a master entry at the same index, so a row must not list such a state past the end
            // of its values.
            weak->state = static_cast<State>(std::max(row.states[i], 0));
            if (row.states[i] >= 0) weak->MstWeakData = master->Weaks.at(i);
        }
        EXPECT_EQ(screen->UpdateWeakMark(*master, instance, root, points, marks, "Line"), row.hasPoints);
        EXPECT_EQ(shown("Weak0"), row.first) << row.values.size() << " " << row.states.size();
        EXPECT_EQ(shown("Weak1"), row.second) << row.values.size() << " " << row.states.size();
    }
    EXPECT_EQ(root->Find<Slider>("Weak1")->Value(), 40);

    screen->ClearWeakMark(points, marks, "Line");
    EXPECT_EQ(shown("Weak0") + shown("Weak1"), 0);
}

}  // namespace
}  // namespace Testing
