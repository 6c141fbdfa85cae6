#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Listeners.h"

// The services of a phone and of third parties, as the game sees them.
namespace Platform {

// An answer that may come later.
template <class T>
class Pending final : public Awaitable {
public:
    static Ref<Pending> Of(T value) {
        const auto pending = Make<Pending>();
        pending->Complete(std::move(value));
        return pending;
    }

    bool IsDone() const override { return _isDone; }
    const T& Result() const { return _result; }
    void Complete(T result) {
        _result = std::move(result);
        _isDone = true;
    }

private:
    T _result{};
    bool _isDone = false;
};

// A loaded advert, good for one showing.
class RewardedAdvert : public Object {
public:
    virtual bool CanShow() const = 0;
    // The reward, if it is earned, comes before onClosed.
    virtual void Show(Callback<> onReward) = 0;
    // Takes it off the screen and drops its callbacks.
    virtual void Destroy() = 0;

    Callback<> onOpened;
    Callback<> onClosed;
    Callback<void(const std::string& error)> onFailedToShow;
};

class AdvertService : public Object {
public:
    // The error is empty on success.
    using LoadCallback = Callback<void(Ref<RewardedAdvert> advert, const std::string& error)>;

    virtual void Initialize(Callback<void(bool isReady)> onEnd) = 0;
    virtual void LoadRewarded(const std::string& unitId, LoadCallback onEnd) = 0;
};

// A channel has no badge, light or vibration.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class LockScreen { Secret = -1, Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    LockScreen lockScreen = LockScreen::Private;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // Unix seconds on the device's clock.
    std::int64_t fireTime = 0;
    int number = 0;
};

class NotificationService : public Object {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelScheduled() = 0;
    virtual void RemoveShown() = 0;
};

class PushService : public Object {
public:
    enum class LogLevel { None, Error, Warning, Info };

    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetLanguage(const std::string& language) = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void Login(const std::string& externalId) = 0;
    virtual void Logout() = 0;
    virtual void SetOptedIn(bool isOptedIn) = 0;
    virtual void RemoveShown() = 0;
    virtual bool HasPermission() const = 0;
    virtual Ref<Pending<bool>> RequestPermission(bool fallBackToSettings) = 0;

    Listeners<bool> onPermissionChanged;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };

    std::string appToken;
    Environment environment = Environment::Sandbox;
    Callback<void(const std::string& url)> onDeferredDeepLink;
    // The scene object that receives the service's callbacks.
    std::string receiverName;
};

class AttributionService : public Object {
public:
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
};

// The services in use: those of LocalServices.h unless replaced. FrameLoop::Reset makes them anew.
struct Services {
    Ref<AdvertService> adverts;
    Ref<NotificationService> notifications;
    Ref<PushService> push;
    Ref<AttributionService> attribution;

    static Services& Current();
};

}  // namespace Platform
