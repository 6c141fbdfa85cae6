#pragma once

#include <string>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/device/Services.h"

// Services that contact nobody. What they have been told is open to tests.
namespace Platform {

// Shows the scene "SceneAdvert" for a few seconds. Closing it early forfeits the reward.
class LocalAdvertService final : public AdvertService {
public:
    void Initialize(Callback<void(bool isReady)> onEnd) override;
    void LoadRewarded(const std::string& unitId, LoadCallback onEnd) override;
};

class LocalNotificationService final : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    void Schedule(const Notification& notification) override { notifications.push_back(notification); }
    void CancelScheduled() override;
    void RemoveShown() override;

    OrderedMap<std::string, NotificationChannel> channels;
    // One counts as shown from its fire time on.
    std::vector<Notification> notifications;
};

// No push ever arrives, and the permission is granted on request.
class LocalPushService final : public PushService {
public:
    void Initialize(const std::string& id) override { appId = id; }
    void SetLanguage(const std::string& code) override { language = code; }
    void SetLogLevel(LogLevel level) override { logLevel = level; }
    void Login(const std::string&) override { isLoggedIn = true; }
    void Logout() override { isLoggedIn = false; }
    void SetOptedIn(bool value) override { isOptedIn = value; }
    void RemoveShown() override {}
    bool HasPermission() const override;
    Ref<Pending<bool>> RequestPermission(bool fallBackToSettings) override;

    std::string appId;
    std::string language;
    LogLevel logLevel = LogLevel::None;
    bool isLoggedIn = false;
    bool isOptedIn = false;
};

class LocalAttributionService final : public AttributionService {
public:
    void Start(const AttributionConfig& given) override { config = given; }
    void TrackEvent(const std::string& token) override { events.push_back(token); }

    AttributionConfig config;
    std::vector<std::string> events;
};

}  // namespace Platform
