/*
 * Tests the debug tools: the on-screen log and its day files, the frame rate line, the item
 * viewer, paging, the sliding menu, the raid deck choice and the step harness. Pure helpers are
 * checked with tables of inputs and results, while the menu and harness live on scene objects and
 * need frames stepped before their state settles. Log text, volatility data and the two counters
 * outlive a single call, so the tests reset or remove them before relying on them.
 */
#include <filesystem>

#include "core/GameManager.h"
#include "core/Logs.h"
#include "core/scenes/SceneChanger.h"
#include "core/scenes/SceneId.h"
#include "data/VolatilityKey.h"
#include "debug/DebugDispMemory.h"
#include "debug/DebugUIMenu.h"
#include "debug/TestHarness.h"
#include "debug/TestScene132ItemViewer.h"
#include "debug/TestScene132Raid.h"
#include "debug/TestScene132UserSearch.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/EngineTest.h"
#include "support/GlobalSceneTest.h"

namespace Testing {
namespace {

using Common::Debug::DebugDispMemory;
using Common::Debug::Logs;
using MrlApp::Tests::TestScene132ItemViewer;
using MrlApp::Tests::TestScene132UserSearch;

// The log text is static and shared, and gtest builds a new fixture for each test, so clearing it
// here gives each one an empty log.
class DebugLogTest : public EngineTest {
protected:
    DebugLogTest() { Logs::log().clear(); }
};

// The log heading names the calling function and its namespace, so renaming or moving this one
// changes the text expected below.
void LogFunctionName() { Logs::Console(std::string("hello"), Logs::Color::White, true, true); }

TEST_F(DebugLogTest, ColoursCutsAndKeepsTheViewLog) {
    Logs::Console(std::string(600, 'x'), Logs::Color::Lime);
    const std::string line = Logs::log().substr(0, Logs::log().find('\n'));
    // The opening tag counts towards the limit: its 12 characters and the x's fill ViewLineMax,
    // then " ..." adds 4. The closing tag is cut off with the rest.
    EXPECT_EQ(Utf8::Length(line), Logs::ViewLineMax + 4);
    EXPECT_TRUE(line.starts_with("<color=Lime>xxx")) << line;
    EXPECT_TRUE(line.ends_with("x ...")) << line;

    // Taken before the calls, because neither a number nor an empty std::any may raise the count.
    const int count = Logs::LogCount;
    Logs::Console(42);
    Logs::Console(std::any());
    EXPECT_EQ(Logs::LogCount, count);

    EXPECT_EQ(Logs::ColorTag("a", Logs::Color::Error), "<color=#ff4080>a</color>");
    EXPECT_EQ(Logs::ColorTag("a", Logs::Color::System), "<color=#66dd44>a</color>");
    EXPECT_EQ(Logs::ColorTag("a", Logs::Color::Grey), "<color=Grey>a</color>");

    // Emptied again so that starts_with meets the new entry and not the earlier ones.
    Logs::log().clear();
    LogFunctionName();
    EXPECT_TRUE(Logs::log().starts_with("<color=White>[<color=#7cfc00>Testing . LogFunctionName</color>]\nhello"))
        << Logs::log();

    Logs::Assert(true, "quiet");
    Logs::AssertFormat(false, "{0} hens, {1} eggs", {"3", "5"});
    EXPECT_TRUE(Logs::log().ends_with("3 hens, 5 eggs\n"));
}

TEST_F(DebugLogTest, ShowsTheTailFromALineStart) {
    // Three digits, a space and 95 letters make 99 characters, 100 with the newline. The zero
    // padding keeps the lines equally long.
    for (int i = 0; i < 200; ++i) Logs::_AddViewLog(fmt::format("{:03} {}", i, std::string(95, 'o')));
    // Without more text than the view holds, nothing would be cut and the checks below would prove
    // little.
    ASSERT_GT(Utf8::Length(Logs::log()), Logs::ViewLogMax);
    const std::string shown = Logs::GetLastLog();
    EXPECT_LE(Utf8::Length(shown), Logs::ViewLogMax);
    EXPECT_TRUE(shown.ends_with("199 " + std::string(95, 'o') + "\n"));
    // Finding the shown text right after a newline proves that the cut dropped whole lines.
    EXPECT_TRUE(Logs::log().find("\n" + shown) != std::string::npos) << "it starts at a line";
    Logs::log() = "short\n";
    EXPECT_EQ(Logs::GetLastLog(), "short\n");
}

TEST_F(DebugLogTest, AppendsADayToItsFile) {
    Logs::WriteFile("first");
    Logs::WriteFile("second");
    // Worked out before the clock moves, so the last read still opens the first day's file.
    const std::string today =
        Logs::_OutputPath() + "Log" + DateTime::Local(Clock::UnixSeconds()).Format("yyyyMMdd") + ".txt";
    EXPECT_EQ(Files::Read(today).value_or(""), "first\nsecond\n");
    Time::Skip(24 * 3600);
    Logs::WriteFile("third");
    EXPECT_EQ(Files::Read(today).value_or(""), "first\nsecond\n");
    // Writing appends, so a file left behind would add to the text expected in a later run.
    std::filesystem::remove_all(Logs::_OutputPath());
}

TEST(DebugDispMemoryTest, WritesTheFrameRateAndHeap) {
    // 1/60 of a second gives 60.0. The heap is 3072 kb and 100 bytes; the odd bytes vanish in the
    // division, and 3072 of 4096 is 75.0%.
    EXPECT_EQ(DebugDispMemory::FpsMemoryLine(1.0 / 60, 3 * 1024 * 1024 + 100, 4 * 1024 * 1024),
              "fps 60.0fps memory: 3072/4096 kb(75.0%)");
    EXPECT_TRUE(DebugDispMemory::FpsMemoryLine().starts_with("fps "));
}

TEST(ItemViewerTest, StepsResourceIds) {
    // The flag is true for a step up. A leading letter is kept while the number moves by one; an
    // empty id gives m30001 even on a step down. Letters after the prefix count as 0, and nothing
    // stops at zero, so both mabc and m0 step down to m-1.
    const std::pair<const char*, std::pair<bool, const char*>> cases[] = {
        {"m30001", {true, "m30002"}}, {"p100", {true, "p101"}}, {"123", {false, "122"}},
        {"", {false, "m30001"}},      {"mabc", {false, "m-1"}}, {"m0", {false, "m-1"}},
    };
    for (const auto& [id, step] : cases) {
        EXPECT_EQ(TestScene132ItemViewer::_ResourceIdAddCount(id, step.first), step.second) << id;
    }
}

TEST(ItemViewerTest, OrdersAnimationsByTheKnownList) {
    // The input has the kinds out of order; standby comes before walk and walk before attack, with
    // dance and sleep after them.
    EXPECT_THAT(TestScene132ItemViewer::SortAnimations({"dance", "walk1", "attack3", "standby1", "sleep", "standby2"}),
                ::testing::ElementsAre("standby1", "standby2", "walk1", "attack3", "dance", "sleep"));
}

TEST(UserSearchPagingTest, FavouritesFromOneRankingsFromTheOwnPage) {
    TestScene132UserSearch::Page favourites;
    // With no total known yet, the answer stays at page 1 however often it is asked.
    EXPECT_EQ(TestScene132UserSearch::NextFavoritePage(favourites), 1);
    EXPECT_EQ(TestScene132UserSearch::NextFavoritePage(favourites), 1);
    favourites.totalPage = 3;
    std::vector<int> walked;
    // Each call moves the page on. From page 1 of 3, four calls pass the end once: 2, 3, 1, 2.
    for (int i = 0; i < 4; ++i) walked.push_back(TestScene132UserSearch::NextFavoritePage(favourites));
    EXPECT_THAT(walked, ::testing::ElementsAre(2, 3, 1, 2));

    TestScene132UserSearch::Page ranking;
    // Page 0 stands for a ranking not loaded yet; once pages are known, the step past the last
    // goes to 1, not 0.
    EXPECT_EQ(TestScene132UserSearch::NextRankingPage(ranking), 0);
    EXPECT_EQ(TestScene132UserSearch::NextRankingPage(ranking), 0);
    ranking.curPage = 3;
    ranking.totalPage = 3;
    EXPECT_EQ(TestScene132UserSearch::NextRankingPage(ranking), 1);
}

TEST(DeveloperScenesTest, TheSceneChangerLeadsToNone) {
    using MrlApp::Scenes::Global::SceneChanger;
    const char* scenes[] = {"SceneDebugLauncher",     "SceneDebugLog",           "TestScene132ItemViewer",
                            "TestScene132Oceans",     "TestScene132Explore",     "TestScene132Otomo",
                            "TestScene132Guild",      "TestScene132User",        "TestScene132Raid",
                            "TestScene341FarmAction", "TestScene132HelloWorld2", "Test157Scene"};
    for (const char* scene : scenes) EXPECT_FALSE(SceneChanger::IsApprovalScene(scene)) << scene;
    // Guards against a check that refuses every name, which would satisfy the loop above.
    EXPECT_TRUE(SceneChanger::IsApprovalScene("SceneTitle"));
}

using DebugUIMenuTest = EngineTest;

// A plain function pointer cannot capture, so the presses are counted outside the test.
int menuPresses = 0;
void PressMenu() { ++menuPresses; }

TEST_F(DebugUIMenuTest, SlidesInAndActsOnlyWhileOpen) {
    using Common::Debug::DebugUIMenu;
    const auto object = SceneObject::Create("menu");
    const auto menu = object->AddComponent<DebugUIMenu>();
    // The menu builds its children after AddComponent returns, so they are awaited before being
    // looked up.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(object->Find<SceneObject>("DebugUIMenuBase")); }));
    const auto base = object->Require<SceneObject>("DebugUIMenuBase");
    const auto panel = base->Require<SceneObject>("Panel");

    menuPresses = 0;
    const auto button = menu->CreateButton("Water all", &PressMenu);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Owner()->Require<Text>("Text")->GetText(), "Water all");
    button->onClick();
    EXPECT_EQ(menuPresses, 0) << "closed, it does nothing";

    menu->SetIsOpen(true);
    // One second of frames for the slide, and two more to let it settle on its end values.
    Step(Time::FramesPerSecond + 2);
    EXPECT_FLOAT_EQ(base->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, 0);
    button->onClick();
    EXPECT_EQ(menuPresses, 1);

    menu->SetIsOpen(false);
    Step(Time::FramesPerSecond + 2);
    EXPECT_FLOAT_EQ(base->GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, -DebugUIMenu::SlideWidth);

    const auto first = menu->CreateRadioButton("Day", true, nullptr, [](bool) {});
    const auto second = menu->CreateRadioButton("Night", false, first, [](bool) {});
    // The group must exist, or two null groups would compare equal below.
    ASSERT_TRUE(first && second && first->group);
    EXPECT_EQ(second->group, first->group);
    EXPECT_TRUE(menu->CreateLabel("Hens"));
    object->Destroy();
}

using RaidSceneTest = GlobalSceneTest;

TEST_F(RaidSceneTest, FightsWithARaidPartyAlways) {
    using MrlApp::GameManager;
    using MrlApp::VolatilityKey;
    // 11, 13 and 15 are sent as chosen; 0, 3 and 16 lie outside the raid decks and fall back to
    // 11.
    const std::pair<int, int> cases[] = {{0, 11}, {3, 11}, {11, 11}, {13, 13}, {15, 15}, {16, 11}};
    for (const auto& [chosen, sent] : cases) {
        GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ExpRaidDeckNo, static_cast<std::int16_t>(chosen));
        EXPECT_EQ(MrlApp::Tests::TestScene132Raid::RaidDeckNo(), sent) << chosen;
    }
    // The loop leaves 16 stored, so the key is removed to test a missing choice.
    GameManager::RemoveVolatilityData(VolatilityKey::ExpRaidDeckNo);
    EXPECT_EQ(MrlApp::Tests::TestScene132Raid::RaidDeckNo(), 11);
}

// A harness whose steps are given by the test.
class Harness : public MrlApp::Tests::TestHarness {
public:
    // Takes a factory rather than a started routine, so a dropped press never runs its step.
    void Press(StepFactory step) { _wakeupCoroutine(std::move(step)); }
};

using HarnessTest = EngineTest;

int slowRuns = 0;

Routine Slow() {
    // Counted before the first wait, so a press shows in the count without any frame being
    // stepped.
    ++slowRuns;
    co_await Frames(5);
}

Routine Failing() {
    // Waiting first makes the throw come from a later frame, not from inside the press.
    co_await NextFrame();
    throw std::runtime_error("the step broke");
}

TEST_F(HarnessTest, RunsOneStepAndNeverStaysBusy) {
    const auto object = SceneObject::Create("harness");
    const auto harness = object->AddComponent<Harness>();
    slowRuns = 0;
    harness->Press(&Slow);
    harness->Press(&Slow);
    EXPECT_EQ(slowRuns, 1) << "the second press is dropped";
    EXPECT_TRUE(harness->_IsBusy());
    ASSERT_TRUE(StepUntil([&] { return !harness->_IsBusy(); }));
    harness->Press(&Slow);
    EXPECT_EQ(slowRuns, 2);
    // The harness must be free again, or the failing step would be dropped as a second press.
    ASSERT_TRUE(StepUntil([&] { return !harness->_IsBusy(); }));

    harness->Press(&Failing);
    Step(3);
    EXPECT_FALSE(harness->_IsBusy()) << "a failure frees the buttons";
    EXPECT_EQ(TakeExceptions().size(), 1u);
    object->Destroy();
}

}  // namespace
}  // namespace Testing
