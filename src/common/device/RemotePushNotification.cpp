/*
 * Routes the free functions to one shared implementation, which getInstance creates on first use:
 * a browser gets the one without effects, other platforms the one backed by the push service. The
 * callback given to FreshInstance drops it, and the next call then builds a new one, which has to
 * be initialized again.
 */
#include "common/device/RemotePushNotification.h"

#include "platform/base/FrameLoop.h"
#include "platform/device/Device.h"

namespace Common::RemotePushNotification {

namespace {

class RemotePushNotificationMobile final : public IRemotePushNotification {
public:
    void initialize() override {
        _service->Initialize(Settings::Current().pushAppId);
        _service->SetLanguage("ja");
        _service->SetLogLevel(PushService::LogLevel::Info);
        // Attached here and detached in logout. A later login does not attach it again; only
        // another initialize does.
        _service->onPermissionChanged.Add(&callbackPermissionChanged);
    }

    // The key is passed on during the call itself, and the Routine returned is a default one with
    // no further steps from here.
    Routine login(std::string userKey) override {
        if (!userKey.empty()) _service->Login(userKey);
        return {};
    }

    void logout() override {
        _service->Logout();
        _service->onPermissionChanged.Remove(&callbackPermissionChanged);
    }

    void setSubscribe(bool isSubscribe) override { _service->SetOptedIn(isSubscribe); }
    void clearAllNotifications() override { _service->RemoveShown(); }
    bool isNotificationPermission() const override { return _service->HasPermission(); }
    Ref<Pending<bool>> requestPermissionAsync() override { return _service->RequestPermission(true); }

private:
    static void callbackPermissionChanged(bool) {}

    // Fetched when the object is built, so the service must be in place before the first
    // getInstance. A service swapped in later is not seen until a new instance is made.
    Ref<PushService> _service = Services::Current().push;
};

// A browser gets no pushes.
class RemotePushNotificationWebGL final : public IRemotePushNotification {
public:
    void initialize() override {}
    Routine login(std::string) override { return {}; }
    void logout() override {}
    void setSubscribe(bool) override {}
    void clearAllNotifications() override {}
    bool isNotificationPermission() const override { return false; }
    // Gives a Pending made from false rather than a null Ref, so callers can handle it as they
    // would on a device.
    Ref<Pending<bool>> requestPermissionAsync() override { return Pending<bool>::Of(false); }
};

Ref<IRemotePushNotification> instance;

const FrameSystem FreshInstance(FramePhase::Update, nullptr, [] { instance = nullptr; });

}  // namespace

Ref<IRemotePushNotification> getInstance() {
    if (instance) return instance;
    if (Device::Kind() == PlatformKind::Browser) return instance = Make<RemotePushNotificationWebGL>();
    return instance = Make<RemotePushNotificationMobile>();
}

void initialize() { getInstance()->initialize(); }
Routine login(std::string userKey) { return getInstance()->login(std::move(userKey)); }
void logout() { getInstance()->logout(); }
void setSubscribe(bool isSubscribe) { getInstance()->setSubscribe(isSubscribe); }
void clearAllNotifications() { getInstance()->clearAllNotifications(); }
bool isNotificationPermission() { return getInstance()->isNotificationPermission(); }
Ref<Pending<bool>> requestPermissionAsync() { return getInstance()->requestPermissionAsync(); }

}  // namespace Common::RemotePushNotification
