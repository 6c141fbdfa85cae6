/*
 * Turns reminders into requests to the device's notification service. The channel registration and
 * each reminder read the same channel id from Settings, which is what ties them together.
 */
#include "common/device/LocalPushNotification.h"

#include "common/Localize.h"
#include "platform/device/Services.h"
#include "platform/device/Settings.h"

namespace Common::LocalPushNotification {

namespace {

constexpr auto CHANNEL_DESC = "回復アラートなど";

NotificationService& Service() { return *Services::Current().notifications; }

}  // namespace

void registerChannel() {
    Service().RegisterChannel({.id = Settings::Current().notificationChannelId,
                               .name = MrlApp::Localize(Settings::Current().notificationChannelName),
                               .description = MrlApp::Localize(CHANNEL_DESC)});
}

// elapsedTime is a delay in seconds, not a clock time: 3600 passed at Unix second 1000 gives a
// fireTime of 4600.
void addSchedule(const std::string& title, const std::string& msg, int elapsedTime) {
    Service().Schedule({.channelId = Settings::Current().notificationChannelId,
                        .title = title,
                        .text = msg,
                        .smallIcon = "icon_notify_small",
                        .largeIcon = "icon_notify_large",
                        .fireTime = Clock::UnixSeconds() + elapsedTime,
                        .number = 1});
}

// Cancelling covers the reminders still to come and removal those already on display, so both
// calls are needed.
void clearAllNotifications() {
    Service().CancelScheduled();
    Service().RemoveShown();
}

}  // namespace Common::LocalPushNotification
