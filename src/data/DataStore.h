#pragma once

#include <any>

#include "common/Prelude.h"

namespace Common::Loader {
class LoaderMain;
}  // namespace Common::Loader

namespace MrlApp::Scenes {
enum class SceneId : int;
}  // namespace MrlApp::Scenes

namespace MrlApp::Types {

class GameMasterData;
class GameResource;
class GameText;
struct UserData;

// What lasts as long as the global scene and the data layer reads: the tables, the texts, the resource cache and
// the user data, and the hub's loader, scenes and volatility store. The hub derives from it, so every name stays
// the hub's (GameManager::UserData); the data layer reads it here, below the hub. What the functions reach is the
// hub's, which fills the data layer's keys for them.
struct DataStore {
    static inline Ref<Types::UserData> UserData;
    static inline Ref<GameMasterData> MasterData;
    static inline Ref<Types::GameResource> GameResource;
    static inline Ref<Types::GameText> GameText;

    // Null while the global scene is missing.
    static Handle<Common::Loader::LoaderMain> Loader();
    // Null unless the scene changer has loaded it.
    static Handle<Scene> GetScene(Scenes::SceneId sceneId);
    static Handle<Scene> GetScene(const std::string& sceneName);

    // The volatility store: values for later scenes, kept until a title restart. A key is read as the very type it
    // was stored as; any other throws.
    template <class T>
    static T GetVolatilityData(std::string_view key, std::type_identity_t<T> defValue = {}) {
        const std::any* value = _FindVolatilityData(key);
        return value ? std::any_cast<T>(*value) : defValue;
    }
    template <class T>
    static void SetVolatilityData(std::string_view key, std::type_identity_t<T> obj) {
        _StoreVolatilityData(key, std::move(obj));
    }

private:
    static const std::any* _FindVolatilityData(std::string_view key);
    static void _StoreVolatilityData(std::string_view key, std::any value);
};

}  // namespace MrlApp::Types
