#pragma once

#include "common/Prelude.h"

// Reminders that the device itself delivers.
namespace Common::LocalPushNotification {

void registerChannel();
// Each call adds one; nothing is replaced.
void addSchedule(const std::string& title, const std::string& msg, int elapsedTime);
void clearAllNotifications();

}  // namespace Common::LocalPushNotification

namespace MrlApp {
namespace LocalPushNotification = ::Common::LocalPushNotification;
}  // namespace MrlApp
