/*
 * Checks the game-wide services of GameManager: the touch blocker, the restart to the title, the
 * error dialog, requests, pause and resume, camera captures and shutdown. Most of this state is
 * static and shared, so a test sets up what it needs, triggers one event such as RestartToTitle or
 * a pause, and then reads what is left. Work that takes several frames is carried on by Step,
 * Settle, Finish or StepUntil before the results are read.
 */
#include "api/GameAPIOperation.h"
#include "api/SceneSystemErrorConfirm.h"
#include "common/loader/LoaderMain.h"
#include "core/scenes/SceneInit.h"
#include "data/GameText.h"
#include "data/response/ResponseBase.h"
#include "data/rules/Utility.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "platform/base/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/device/LocalServices.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiQuery.h"
#include "support/GlobalSceneTest.h"
#include "texts/Common.h"

namespace {

using namespace MrlApp;
using Scenes::Init::SceneInit;
using testing::ElementsAre;
using testing::HasSubstr;

struct GameManagerTest : Testing::GlobalSceneTest {
    static bool IsBlocked() { return GameManager::TouchDisableObject()->IsActive(); }
    static std::string ErrorText() {
        // The argument is null while no error dialog has been asked for, which reads as an empty
        // text.
        const auto dialog = SceneSystemErrorConfirm::UrgentSceneArgument;
        return dialog ? dialog->Strings.Get(SceneSystemErrorConfirm::KindType::Body) : "";
    }
    static bool ReachTitle() {
        // The scene alone is not enough: the restart must also have finished, or the checks could
        // run in the middle of it.
        return StepUntil([] { return Scene::Named("SceneTitle") && !GameManager::IsTitleRestarting; });
    }
};

TEST_F(GameManagerTest, TheTouchBlockerIsCountedAndAnOldHoldCannotReleaseANewOne) {
    // A release with nothing held must not take the count below zero. At -1, the hold on the next
    // line would only bring it to 0, and the screen would be free once the inner block had ended.
    GameManager::SetTouchDisable(false);
    GameManager::SetTouchDisable(true);
    {
        TouchBlock block(999);
        EXPECT_EQ(GameManager::TouchDisableObject()->GetComponent<Canvas>()->sortingOrder, 999);
    }
    EXPECT_TRUE(IsBlocked());
    {
        TouchBlock old;
        // This drops all holds, including the one that old still stands for. When old ends after
        // the new hold was taken, its release must not be charged to that hold.
        GameManager::RemoveTouchDisable();
        GameManager::SetTouchDisable(true);
    }
    EXPECT_TRUE(IsBlocked());
    GameManager::SetTouchDisable(false);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(GameManagerTest, TheTouchBlockerGoesBackToTheOrderOfTheHoldsStillUp) {
    const auto order = [] { return GameManager::TouchDisableObject()->GetComponent<Canvas>()->sortingOrder; };
    {
        // The nested scopes end in reverse order: the order rises from 902 to TouchDisableOrder
        // and has to fall back to 902, not to a default, while the outer hold lasts.
        TouchBlock underDialog(902);
        {
            TouchBlock everything(GameManager::TouchDisableOrder);
            EXPECT_EQ(order(), GameManager::TouchDisableOrder);
        }
        EXPECT_EQ(order(), 902);
        // A pair that names another order on release gives back its own hold, the latest.
        GameManager::SetTouchDisable(true, 999);
        GameManager::SetTouchDisable(false, GameManager::TouchDisableOrder);
        EXPECT_EQ(order(), 902);
        EXPECT_TRUE(IsBlocked());
    }
    EXPECT_FALSE(IsBlocked());
}

// A voyage's error hides the canvas of these panels; the next scene that starts must still hold taps off the one
// beneath, or a tap there can close that screen while its dialog is still on its way.
TEST_F(GameManagerTest, AScenesStartPanelBlocksAgainAfterAnErrorHidItsCanvas) {
    GameManager::ClearSystemTouchDisable();
    GameManager::ForefrontObject2()->SetActive(false);
    const auto panel = GameManager::AddSystemTouchDisable("modal");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsActive());
    // The ray proves that a tap at this point would hit the panel, which its being active does not
    // show by itself.
    EXPECT_EQ(UiQuery::Raycast({56, 706}), panel);
    GameManager::ClearSystemTouchDisable();
}

TEST_F(GameManagerTest, ARestartAfterTheStartUpLoadBeginsAfresh) {
    GameManager::GameText->Load(TextLabel::FILE_COMMON);
    Settle();
    // With this flag set, the restart counts as coming after the start-up load and replaces the
    // loader as well; the next test does not set it and keeps its loader.
    SceneInit::IsInitialize = true;
    GameManager::SetVolatilityData<int>("page", 3);
    GameManager::AddSystemTouchDisable("lost");
    const auto oldLoader = GameManager::Loader();
    // Empties the record of requests, so that the check after the restart sees only those the
    // restart made.
    server.TakeRequests();

    // It must wait for this one.
    GameManager::SceneChange("SceneNotice");
    GameManager::RestartToTitle();
    ASSERT_TRUE(ReachTitle());
    // The handle turns false once the object it points to has been destroyed.
    EXPECT_FALSE(oldLoader);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_url.php"));
    EXPECT_FALSE(SceneInit::IsInitialize);
    EXPECT_FALSE(GameManager::GameText->IsLoaded(TextLabel::FILE_COMMON));
    // The stored 3 is gone, so the fallback of -1 comes back.
    EXPECT_EQ(GameManager::GetVolatilityData<int>("page", -1), -1);
    EXPECT_FALSE(GameManager::GameObject()->Find("Panel_lost"));
}

TEST_F(GameManagerTest, AnEarlierRestartKeepsTheLoader) {
    const auto loader = GameManager::Loader();
    GameManager::IsGameAPIOccur = true;
    GameManager::RestartToTitle();
    ASSERT_TRUE(ReachTitle());
    EXPECT_TRUE(loader);
    EXPECT_FALSE(GameManager::IsGameAPIOccur);
}

TEST_F(GameManagerTest, OnlyTheFirstExceptionShowsAndOnlyByItsCode) {
    Guarded([] { throw std::runtime_error("error code : 12"); });
    // This text carries no error code and comes second, so it must not appear in the dialog,
    // although both exceptions are recorded.
    Guarded([] { throw std::runtime_error("secret"); });
    Step(5);
    EXPECT_EQ(ErrorText(), "error code : 12\n\nSomething went wrong.\nBack to the title.\n");
    EXPECT_EQ(TakeExceptions().size(), 2u);
}

TEST_F(GameManagerTest, AFailedLoginLeavesTheGameUninitialised) {
    // The error sits in the header of an otherwise readable reply, and it alone has to stop the
    // initialisation.
    server.Answer("sm_user_farm.php", R"({"header": {"svkey": "k", "error": {"code": 1}}})");
    Finish(SceneInit::Initialize());
    EXPECT_FALSE(SceneInit::IsInitialize);
    EXPECT_THAT(SceneSystemErrorConfirm::UrgentSceneArgument->SendString, HasSubstr("[StartUp]"));
    EXPECT_TRUE(GameManager::Loader()->IsCacheResource("downloads/quest/images/ui.ab"));
}

TEST_F(GameManagerTest, ARequestWithCallbacksReportsItsReplyOrItsFailure) {
    server.Answer("sm_a.php", R"({"header": {"time": 5}})");
    // A reply adds its time and a failure its negated code, so one list shows which callback ran:
    // 5 for the answered command, -1 for the one without an answer.
    std::vector<int> seen;
    for (const char* command : {"sm_a.php", "sm_missing.php"}) {
        GameManager::GetAPI<Response::ResponseBase>(
            command, {}, false, [&](const auto& reply) { seen.push_back(reply->header->time); },
            [&](int code, const std::string&) { seen.push_back(-code); });
    }
    Settle();
    EXPECT_THAT(seen, ElementsAre(5, -1));
}

TEST_F(GameManagerTest, APauseWithoutTheCommonTextsStillSavesAndAResumeHandsOverTheLink) {
    GameManager::UserData->Account->SetModify();
    Device::SetPaused(true);
    EXPECT_FALSE(GameManager::UserData->Account->isModify);

    std::vector<std::string> values;
    GameManager::SetUrlSchemCallback([&](const std::string& value) { values.push_back(value); });
    // Only the first q counts: its %20 is decoded to a space, while r and the second, bare q add
    // no value.
    Device::ReceiveUrl("mirrel://?q=a%20b&r=c&?q");
    Device::SetPaused(false);
    EXPECT_THAT(values, ElementsAre("a b"));
}

// A full gauge and one whose reminder is switched off get none.
TEST_F(GameManagerTest, APauseRemindsOfEachWantedGaugeThatIsStillFillingAndAResumeTakesThemBack) {
    LoadMastersAndTexts();
    auto& profile = *GameManager::UserData->Profile;
    profile.apMaxBase = profile.ap = 10;
    // The ties hold references, so although the tuples are copied into the loop, the assignments
    // reach the profile itself.
    for (auto [cur, max, span, recoveryTime] :
         {std::tie(profile.ep, profile.epMax, profile.epGainSpan, profile.epRecoveryTime),
          std::tie(profile.bp, profile.bpMax, profile.bpGainSpan, profile.bpRecoveryTime)}) {
        cur = 5;
        max = 10;
        span = 60;
        recoveryTime = Utility::NowUT();
    }
    GameManager::UserData->Option->isBpNotification = false;
    // A reference to the service's own list, so it shows the reminders both after the pause and
    // after the resume.
    const auto& reminders = Services::Current().notifications.As<LocalNotificationService>()->notifications;

    Device::SetPaused(true);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].text,
              GameManager::GameText->GetTextList(TextLabel::FILE_COMMON)->Get(TextLabel::COMMON_NOTICE_EP_RECOVER));
    // The gauge stands at 5 of 10 and gains a point every 60 seconds, so it is full after 5 * 60 =
    // 300 seconds; the reminder comes 60 seconds later than that.
    EXPECT_EQ(reminders[0].fireTime, Clock::UnixSeconds() + 60 + 5 * 60);
    Device::SetPaused(false);
    EXPECT_TRUE(reminders.empty());
}

TEST_F(GameManagerTest, CapturesTakeTurns) {
    std::vector<std::int64_t> frames;
    for (int i = 0; i < 2; ++i) {
        // Both captures are asked for in the same frame, so different frame numbers prove that the
        // second waited for the first.
        GameManager::GetTargetCameraCapture(GameManager::MainCamera(), [&](const Ref<Texture>& picture) {
            EXPECT_EQ(picture->Width(), 1334);
            frames.push_back(Time::Frame());
        });
    }
    Step(5);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_LT(frames[0], frames[1]);
}

// A dialog's end action may reach into the masters while the game shuts down.
TEST_F(GameManagerTest, TheScenesGoBeforeTheSessionWhenTheGameEnds) {
    const auto holder = SceneObject::Create("holder");
    bool hadSession = false;
    // Runs while the scene objects are being destroyed, and so records whether master and user
    // data still existed at that moment.
    WhenDestroyed(holder, [&] { hadSession = GameManager::MasterData && GameManager::UserData; });
    FrameLoop::Reset();
    EXPECT_TRUE(hadSession);
    EXPECT_FALSE(GameManager::MasterData);
}

}  // namespace
