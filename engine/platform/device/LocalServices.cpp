/*
 * Makes the set of local services on first use and shares it until a reset drops it, so a
 * reference from Current must not be kept across a reset. Whether a notification is shown follows
 * from the clock alone, with no state of its own.
 */
#include "platform/device/LocalServices.h"

#include "platform/base/FrameLoop.h"
#include "platform/base/Time.h"
#include "platform/storage/LocalStore.h"

namespace Platform {

namespace {

constexpr auto PermissionKey = "Device.NotificationPermission";

bool IsShown(const Notification& notification) { return notification.fireTime <= Clock::UnixSeconds(); }

Services MakeLocalServices() {
    return {Make<LocalAdvertService>(), Make<LocalNotificationService>(), Make<LocalPushService>(),
            Make<LocalAttributionService>()};
}

std::optional<Services> current;

const FrameSystem FreshServices(FramePhase::Input, nullptr, [] { current.reset(); });

}  // namespace

Services& Services::Current() {
    if (!current) current = MakeLocalServices();
    return *current;
}

void LocalNotificationService::CancelScheduled() {
    std::erase_if(notifications, [](const Notification& notification) { return !IsShown(notification); });
}

void LocalNotificationService::RemoveShown() { std::erase_if(notifications, IsShown); }

// The key's presence is the permission; its value is not read.
bool LocalPushService::HasPermission() const { return LocalStore::HasKey(PermissionKey); }

Ref<Pending<bool>> LocalPushService::RequestPermission(bool) {
    if (!HasPermission()) {
        LocalStore::SetInt(PermissionKey, 1);
        // Told only on the first grant, and after the key is stored, so that listeners already
        // find HasPermission true.
        onPermissionChanged(true);
    }
    return Pending<bool>::Of(true);
}

}  // namespace Platform
