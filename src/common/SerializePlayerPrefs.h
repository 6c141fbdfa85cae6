#pragma once

#include <functional>

#include "common/Prelude.h"
#include "platform/storage/StorageTrouble.h"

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
        bool isDamaged = false;
        const Ref<T> record = Load<T>(prefsKey, isDamaged);
        return record || (!isDamaged && HasKey(prefsKey)) ? record : defaultData;
    }
    // Null for a missing, empty or damaged entry; only a damaged one sets isDamaged.
    template <class T>
    static Ref<T> Load(const std::string& prefsKey, bool& isDamaged) {
        const std::optional<Json> json = _Fetch(prefsKey, isDamaged);
        Ref<T> record;
        if (json && !_Read(*json, record, prefsKey)) isDamaged = true;
        return isDamaged ? nullptr : record;
    }
    // Moves an entry that cannot be read out of the store, into a file of its own (LocalStore::SetEntryAside),
    // and says where it lies; nothing when it could not be moved.
    static std::optional<std::string> SetAside(const std::string& prefsKey);
    // Key and path of every entry set aside since the store was opened, those too large to read included.
    static std::vector<std::pair<std::string, std::string>> SetAsideEntries();

    // The record of the key's spare file (LocalStore::KeepSpare), read as Load reads the store's.
    template <class T>
    static Ref<T> LoadSpare(const std::string& prefsKey) {
        bool isDamaged = false;
        const std::optional<Json> json = _FetchSpare(prefsKey, isDamaged);
        Ref<T> record;
        if (json && !_Read(*json, record, prefsKey + " (spare)")) return nullptr;
        return record;
    }
    // A spare whose number outranks the store's wins only where its record is whole as isWhole says; else it is set
    // aside, and this gives where it lies (LocalStore::KeepSpare).
    template <class T>
    static std::optional<std::string> KeepSpare(const std::string& prefsKey, std::function<bool(const T&)> isWhole) {
        return _KeepSpare(prefsKey, [prefsKey, isWhole = std::move(isWhole)](std::string_view stored) {
            bool isDamaged = false;
            const std::optional<Json> json = _Decode(prefsKey + " (spare)", std::string(stored), isDamaged);
            Ref<T> record;
            return json && _Read(*json, record, prefsKey + " (spare)") && record && isWhole(*record);
        });
    }
    // Where a spare that cannot be used now lies, out of the way of the next write (LocalStore::SetSpareAside).
    static std::optional<std::string> SetSpareAside(const std::string& prefsKey);
    // After the store's record of the key was read whole (LocalStore::RefreshSpare).
    static void RefreshSpare(const std::string& prefsKey);
    // Where the store found at start-up was set aside, being damaged.
    static std::optional<std::string> SetAsideFile();
    // Why the store's changes do not reach the disk, naming the path that refused them (LocalStore::WriteProblem).
    static std::optional<std::string> WriteProblem();
    // That another process holds the save (LocalStore::IsWriteHeldElsewhere).
    static bool IsWriteHeldElsewhere();
    // Why, in the game's own terms (LocalStore::WriteTrouble).
    static Platform::StorageTrouble WriteTrouble();
    // The save is there but could not be read, and nothing is written until it can be (LocalStore::IsUnread).
    static bool IsUnread();
    // What is saved from now on is the player's own, kept over a save read again (LocalStore::StartOwnChanges).
    static void StartOwnChanges();
    static void WatchSetAsides(std::function<void(const std::string&)> watcher);
    static void WatchReadAgain(std::function<void()> watcher);

    static bool HasKey(const std::string& prefsKey);
    static void Delete(const std::string& prefsKey);
    static void Comit();

private:
    // An entry that its record refuses, such as a number that its field cannot hold, or one with a value of
    // another kind than its field's, is damaged.
    template <class T>
    static bool _Read(const Json& json, Ref<T>& record, const std::string& prefsKey) {
        try {
            ReadJson(json, record);
            if (!record || _IsOfKind(json, ToJsonValue(*record))) return true;
        } catch (const DataError&) {
            // Told below.
        }
        _Damaged(prefsKey);
        record = nullptr;
        return false;
    }
    static bool _IsOfKind(const Json& stored, const Json& written);
    static std::optional<std::string> _KeepSpare(const std::string& prefsKey,
                                                 std::function<bool(std::string_view)> isWhole);
    static std::optional<Json> _Decode(const std::string& prefsKey, const std::optional<std::string>& stored,
                                       bool& isDamaged);
    static void _Damaged(const std::string& prefsKey);
    static void _Store(const std::string& prefsKey, const std::string& json);
    // Nothing for a missing entry, and for a damaged one, which sets isDamaged.
    static std::optional<Json> _Fetch(const std::string& prefsKey, bool& isDamaged);
    static std::optional<Json> _FetchSpare(const std::string& prefsKey, bool& isDamaged);
};

}  // namespace Common

namespace MrlApp {
using ::Common::SerializePlayerPrefs;
}  // namespace MrlApp
