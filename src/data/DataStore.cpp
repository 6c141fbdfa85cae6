/*
 * Forwards each request of the data layer to a function looked up in the registry under a key, so
 * this code needs only the keys and not the hub's own headers.
 */
#include "data/DataStore.h"

#include "data/DataKeys.h"

namespace MrlApp::Types {

Handle<Common::Loader::LoaderMain> DataStore::Loader() { return Registry::Get(Keys::HubLoader)(); }

Handle<Scene> DataStore::GetScene(Scenes::SceneId sceneId) {
    // Ids are turned into names first, so both overloads end in the same lookup.
    return GetScene(Registry::Get(Keys::SceneNameOf)(sceneId));
}

Handle<Scene> DataStore::GetScene(const std::string& sceneName) { return Registry::Get(Keys::LoadedScene)(sceneName); }

const std::any* DataStore::_FindVolatilityData(std::string_view key) {
    return Registry::Get(Keys::FindVolatilityData)(key);
}

void DataStore::_StoreVolatilityData(std::string_view key, std::any value) {
    Registry::Get(Keys::StoreVolatilityData)(key, std::move(value));
}

}  // namespace MrlApp::Types
