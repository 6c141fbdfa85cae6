#pragma once

#include "common/Prelude.h"

namespace Common {

// Reports to the attribution service. Events before a set-up are dropped.
class AdjustManager {
public:
    static inline Handle<SceneObject> AdjustObject;
    static inline bool isInithialized = false;

    // The object then outlasts scene changes. Null leaves the service unstarted.
    static void Setup(const Handle<SceneObject>& obj);
    static void DeferredDeeplinkCallback(const std::string& deeplinkURL);
    static void TrackLogin();
    static void TrackTutorial();
};

}  // namespace Common

namespace MrlApp {
using ::Common::AdjustManager;
}  // namespace MrlApp
