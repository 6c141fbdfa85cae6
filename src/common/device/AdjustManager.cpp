/*
 * Starts the attribution service for a supplied scene object and forwards login and tutorial
 * events to it. The flag isInithialized joins the two halves: Setup raises it once Start has been
 * called, Track reads it before each event, and the callback given to FreshState lowers it.
 */
#include "common/device/AdjustManager.h"

#include "platform/base/FrameLoop.h"
#include "platform/device/Services.h"
#include "platform/device/Settings.h"

namespace Common {

namespace {

const FrameSystem FreshState(FramePhase::Update, nullptr, [] { AdjustManager::isInithialized = false; });

void Track(const std::string& token) {
    if (AdjustManager::isInithialized) Services::Current().attribution->TrackEvent(token);
}

}  // namespace

void AdjustManager::Setup(const Handle<SceneObject>& obj) {
    AdjustObject = obj;
    // A null handle is still stored in AdjustObject, but the flag keeps whatever value it had.
    if (!obj) return;
    Scene::Persistent()->Adopt(obj);
    Services::Current().attribution->Start({.appToken = Settings::Current().attributionAppToken,
                                            .environment = AttributionConfig::Environment::Production,
                                            .onDeferredDeepLink = &DeferredDeeplinkCallback,
                                            .receiverName = obj->name});
    isInithialized = true;
}

void AdjustManager::DeferredDeeplinkCallback(const std::string&) {}

void AdjustManager::TrackLogin() { Track(Settings::Current().attributionLoginToken); }

void AdjustManager::TrackTutorial() { Track(Settings::Current().attributionTutorialToken); }

}  // namespace Common
