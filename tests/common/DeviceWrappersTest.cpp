/*
 * Runs the wrappers around links, the browser, reminders, attribution, pushes and the script
 * bridge, and looks at what the local services and Device recorded. The services are reached
 * through Services::Current(), so a test that changes the platform must reset the frame loop
 * before it fetches one.
 */
#include "common/device/AdjustManager.h"
#include "common/device/BrowserViews.h"
#include "common/device/LocalPushNotification.h"
#include "common/device/RemotePushNotification.h"
#include "common/device/UrlSchemeReceiver.h"
#include "debug/TestScene203.h"
#include "platform/base/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/device/LocalServices.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace {

using namespace MrlApp;
using DeviceWrappers = Testing::EngineTest;

TEST_F(DeviceWrappers, TheOpeningLinkIsReadOnceAndItsKeyIsNotLogged) {
    std::string log;
    // Writes into the local log, so it is stopped before the checks.
    const auto receiver = Log::AddReceiver([&](const std::string& text, const std::string&, LogType) { log += text; });
    Device::ReceiveUrl("mirrel://?q=secret");
    UrlSchemeReceiver::CheckScheme();
    receiver->Stop();

    EXPECT_TRUE(UrlSchemeReceiver::OpenFromUrlScheme);
    EXPECT_EQ(UrlSchemeReceiver::OpenUrl, "mirrel://?q=secret");
    EXPECT_EQ(UrlSchemeReceiver::SpecificPart, "?q=secret");
    // The log must end with the scheme's name: had the rest of the link been written after it,
    // "secret" would stand at the end.
    EXPECT_THAT(log, testing::EndsWith("has the scheme: mirrel"));

    // The link was used up by the first check, so the second one finds none and takes the flag
    // back.
    UrlSchemeReceiver::CheckScheme();
    EXPECT_FALSE(UrlSchemeReceiver::OpenFromUrlScheme);
}

TEST_F(DeviceWrappers, OnlyWebAddressesAreOpened) {
    Common::CustomTabs::LaunchURL("file:///etc/passwd");
    Common::CustomTabs::LaunchURL("https://example.com/");
    EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre("https://example.com/"));
}

TEST_F(DeviceWrappers, ClearingTakesShownAndScheduledReminders) {
    const auto& reminders = Services::Current().notifications.As<LocalNotificationService>()->notifications;
    // The delay is in seconds: 0 is due at once and 60 a minute after StartTime. Clearing has to
    // take both kinds, and the reference to the service's list shows it without fetching the list
    // again.
    Common::LocalPushNotification::addSchedule("AP", "full", 0);
    Common::LocalPushNotification::addSchedule("AP", "full", 60);
    EXPECT_EQ(reminders.at(1).fireTime, StartTime + 60);
    Common::LocalPushNotification::clearAllNotifications();
    EXPECT_TRUE(reminders.empty());
}

TEST_F(DeviceWrappers, EventsBeforeTheSetUpAreDropped) {
    // A null object does not count as a set-up. The login is dropped and not kept for later, so
    // the tutorial's token is the one event after the real set-up.
    AdjustManager::Setup(nullptr);
    AdjustManager::TrackLogin();
    AdjustManager::Setup(SceneObject::Create("Attribution"));
    AdjustManager::TrackTutorial();
    EXPECT_THAT(Services::Current().attribution.As<LocalAttributionService>()->events,
                testing::ElementsAre(Settings::Current().attributionTutorialToken));
}

TEST_F(DeviceWrappers, PushesNeedAKeyAndABrowserGetsNone) {
    for (const PlatformKind kind : {PlatformKind::Android, PlatformKind::Browser}) {
        SCOPED_TRACE(EnumName(kind));
        Settings::Current().platform = kind;
        // Comes after the change of platform and before the service is fetched. Without fresh
        // services the browser's turn would still find the "ja" of the Android turn.
        FrameLoop::Reset();
        const auto service = Services::Current().push.As<LocalPushService>();
        const bool isPhone = kind != PlatformKind::Browser;

        RemotePushNotification::initialize();
        EXPECT_EQ(service->language, isPhone ? "ja" : "");
        // The empty key comes first, while nobody is logged in; after "user-key" it could not show
        // that it logs nobody in.
        for (const std::string key : {"", "user-key"}) {
            const auto login = StartRoutine(nullptr, RemotePushNotification::login(key));
            EXPECT_TRUE(login->IsDone());
            EXPECT_EQ(service->isLoggedIn, isPhone && !key.empty()) << key;
        }
        const auto asked = RemotePushNotification::requestPermissionAsync();
        EXPECT_TRUE(asked->IsDone());
        EXPECT_EQ(asked->Result(), isPhone);
        EXPECT_EQ(RemotePushNotification::isNotificationPermission(), isPhone);
        RemotePushNotification::logout();
        EXPECT_FALSE(service->isLoggedIn);
        // The permission request must leave no listener behind on the service.
        EXPECT_EQ(service->onPermissionChanged.Count(), 0);
    }
    // The settings outlast the loop, which ends on the browser.
    Settings::Current().platform = PlatformKind::Android;
}

TEST_F(DeviceWrappers, TheBridgeSmokeTestPasses) {
    // Draws the number that the scene will draw, then seeds again so that the scene starts from
    // the same state. This holds as long as the scene's first draw uses the same range.
    Random::Seed(203);
    const int dice = Random::Range(0, 32767);
    Random::Seed(203);
    const auto root =
        Make<Template>(Json::Parse(R"({"components": [{"type": "TestScene203CallJs"}]})"), nullptr)->Instantiate();
    Step();
    const auto& results = root->GetComponent<Scenes::Test::TestScene203CallJs>()->results;
    EXPECT_EQ(std::tuple(results.sum, results.truncated, results.dice, results.applied, results.isEven, results.picked),
              std::tuple(2, 2, dice, 4, true, "yes"));
}

}  // namespace
