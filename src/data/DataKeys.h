#pragma once

#include <any>

#include "common/Registry.h"
#include "data/Season.h"

namespace Common::Loader {
class LoaderMain;
}  // namespace Common::Loader

namespace MrlApp::Scenes {
enum class SceneId : int;
}  // namespace MrlApp::Scenes

namespace MrlApp::Types {
struct UserOption;
struct UserTutorial;
}  // namespace MrlApp::Types

// What the data layer asks of the features above it.
#define MRL_DATA_KEYS(X)                                                                                    \
    /* A new game's tutorial progress, before its first save. */                                            \
    X(StartTutorial, void(const Ref<Types::UserTutorial>&))                                                 \
    /* The season of the farm on screen, if one is up. */                                                   \
    X(ShownFarmSeason, std::optional<Types::Season>())                                                      \
    /* The options came back from a save that could not be read at the start: what they set must follow. */ \
    X(OptionsReadAgain, void(const Ref<Types::UserOption>&))                                                \
    /* ---- The hub's own, which DataStore declares for the data layer (see there). */                      \
    X(HubLoader, Handle<Common::Loader::LoaderMain>())                                                      \
    X(SceneNameOf, std::string(Scenes::SceneId sceneId))                                                    \
    X(LoadedScene, Handle<Scene>(const std::string& sceneName))                                             \
    X(FindVolatilityData, const std::any*(std::string_view key))                                            \
    X(StoreVolatilityData, void(std::string_view key, std::any value))

namespace MrlApp::Keys {
MRL_DATA_KEYS(MRL_DECLARE_KEY)
}  // namespace MrlApp::Keys
