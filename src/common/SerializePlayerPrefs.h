#pragma once

#include "common/Prelude.h"

namespace Common {

// Whole records in the device's store, one a key, as Base64 of their JSON.
class SerializePlayerPrefs {
public:
    // Does not commit. Null is stored as the empty text.
    template <class T>
    static void Save(const std::string& prefsKey, const Ref<T>& serializableObject) {
        _Store(prefsKey, serializableObject ? ToJson(*serializableObject) : "");
    }

    // The default for a missing or damaged entry, null for an empty one.
    template <class T>
    static Ref<T> Load(const std::string& prefsKey, const Ref<T>& defaultData = nullptr) {
        const std::optional<Json> json = _Fetch(prefsKey);
        if (!json) return defaultData;
        Ref<T> record;
        ReadJson(*json, record);
        return record;
    }

    // The record of the key's spare file (LocalStore::KeepSpare), read as Load reads the store's.
    template <class T>
    static Ref<T> LoadSpare(const std::string& prefsKey) {
        const std::optional<Json> json = _FetchSpare(prefsKey);
        Ref<T> record;
        if (json) ReadJson(*json, record);
        return record;
    }
    static void KeepSpare(const std::string& prefsKey);
    // Where a spare that cannot be used now lies, out of the way of the next write (LocalStore::SetSpareAside).
    static std::optional<std::string> SetSpareAside(const std::string& prefsKey);
    // After the store's record of the key was read whole (LocalStore::RefreshSpare).
    static void RefreshSpare(const std::string& prefsKey);
    // Where the store found at start-up was set aside, being damaged.
    static std::optional<std::string> SetAsideFile();
    // Why the store's changes do not reach the disk, naming the path that refused them (LocalStore::WriteProblem).
    static std::optional<std::string> WriteProblem();

    static bool HasKey(const std::string& prefsKey);
    static void Delete(const std::string& prefsKey);
    static void Comit();

private:
    static void _Store(const std::string& prefsKey, const std::string& json);
    static std::optional<Json> _Fetch(const std::string& prefsKey);
    static std::optional<Json> _FetchSpare(const std::string& prefsKey);
};

}  // namespace Common

namespace MrlApp {
using ::Common::SerializePlayerPrefs;
}  // namespace MrlApp
