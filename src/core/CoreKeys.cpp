// What the data layer asks of the hub: DataStore's loader, scenes and volatility store, which the hub keeps.

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/scenes/SceneNode.h"

namespace MrlApp {

// The hub is looked up when a key is called, not here, so the keys can be filled before the global
// scene exists.
void RegisterCoreKeys() {
    using Scenes::Global::GameManager;
    Registry::Fill(Keys::HubLoader, [] {
        const auto manager = GameManager::Instance();
        return manager ? manager->GetComponent<Common::Loader::LoaderMain>() : nullptr;
    });
    Registry::Fill(Keys::SceneNameOf, [](Scenes::SceneId sceneId) { return GameManager::SceneIdToName(sceneId); });
    Registry::Fill(Keys::LoadedScene, [](const std::string& sceneName) -> Handle<Scene> {
        const auto node = GameManager::GetSceneNode(sceneName);
        return node ? node->Scene : nullptr;
    });
    // The pointer leads into the hub's own map: it holds until the key is removed or the store is
    // reset, while storing the key again changes the value behind it.
    Registry::Fill(Keys::FindVolatilityData, [](std::string_view key) -> const std::any* {
        const auto manager = GameManager::Instance();
        if (!manager) return nullptr;
        const auto found = manager->_volatilityData.find(std::string(key));
        return found == manager->_volatilityData.end() ? nullptr : &found->second;
    });
    Registry::Fill(Keys::StoreVolatilityData, [](std::string_view key, std::any value) {
        // The swap leaves the old value in the parameter, so it is destroyed only after the new
        // one is in place.
        GameManager::Instance()->_volatilityData[std::string(key)].swap(value);
    });
}

}  // namespace MrlApp
