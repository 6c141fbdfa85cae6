/*
 * Caches shared objects under numeric keys and counts their users; an unused entry lives on until
 * Cleanup finds its time of grace over.
 */
#include "data/GameResource.h"

#include "data/rules/Utility.h"

namespace MrlApp::Types {

int GameResource::GetHashCode(const std::string& name) {
    // Numbered rather than hashed, since two names with one hash would show each other's pictures.
    static std::unordered_map<std::string, int> keys;
    // The first name gets 1, the next 2. Numbers outlive Dispose, so a key that was kept still
    // means the same name.
    return keys.try_emplace(name, CountOf(keys) + 1).first->second;
}

int GameResource::Add(int key, Ref<Object> data) {
    _resources.TryAdd(key, {.Data = std::move(data)});
    PrefabData& entry = _resources.at(key);
    ++entry.RefCount;
    // A new user within the grace period cancels the expiry.
    entry.ExpireTime = 0;
    return key;
}

void GameResource::Remove(int key) {
    PrefabData* entry = _resources.Find(key);
    if (!entry || entry->RefCount == 0) return;
    if (--entry->RefCount == 0) entry->ExpireTime = std::int64_t{Utility::NowUT()} + GraceSeconds;
}

void GameResource::Cleanup() {
    const int now = Utility::NowUT();
    for (const int key : _resources.Keys()) {
        const PrefabData* entry = _resources.Find(key);
        // Released at 1000, an entry expires at 2800 and goes from 2801 on.
        if (entry && entry->RefCount == 0 && entry->ExpireTime < now) _resources.erase(key);
    }
}

}  // namespace MrlApp::Types
