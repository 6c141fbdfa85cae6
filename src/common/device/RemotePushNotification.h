#pragma once

#include "common/Prelude.h"
#include "platform/device/Services.h"

namespace Common {

class IRemotePushNotification : public Object {
public:
    virtual void initialize() = 0;
    virtual Routine login(std::string userKey) = 0;
    virtual void logout() = 0;
    virtual void setSubscribe(bool isSubscribe) = 0;
    virtual void clearAllNotifications() = 0;
    virtual bool isNotificationPermission() const = 0;
    virtual Ref<Pending<bool>> requestPermissionAsync() = 0;
};

// Pushes from the server, through the implementation that suits the platform.
namespace RemotePushNotification {

Ref<IRemotePushNotification> getInstance();

void initialize();
// An empty key does nothing.
Routine login(std::string userKey);
void logout();
void setSubscribe(bool isSubscribe);
void clearAllNotifications();
bool isNotificationPermission();
// Whether notifications are permitted afterwards.
Ref<Pending<bool>> requestPermissionAsync();

}  // namespace RemotePushNotification

}  // namespace Common

namespace MrlApp {
namespace RemotePushNotification = ::Common::RemotePushNotification;
}  // namespace MrlApp
