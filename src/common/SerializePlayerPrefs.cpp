#include "common/SerializePlayerPrefs.h"

#include "platform/net/Base64.h"
#include "platform/storage/LocalStore.h"

namespace Common {

bool SerializePlayerPrefs::HasKey(const std::string& prefsKey) { return LocalStore::HasKey(prefsKey); }

void SerializePlayerPrefs::Delete(const std::string& prefsKey) { LocalStore::DeleteKey(prefsKey); }

void SerializePlayerPrefs::Comit() { LocalStore::Commit(); }

void SerializePlayerPrefs::_Store(const std::string& prefsKey, const std::string& json) {
    LocalStore::SetString(prefsKey, Base64::Encode(json));
}

void SerializePlayerPrefs::_Damaged(const std::string& prefsKey) {
    // Not the reader's words, which may quote the entry.
    Log::Warning(fmt::format("the saved entry \"{}\" is damaged", prefsKey));
}

namespace {

std::optional<Json> Decode(const std::string& prefsKey, const std::optional<std::string>& stored) {
    if (!stored) return std::nullopt;
    try {
        const std::string text = Base64::Decode(*stored);
        if (text.empty()) return Json();
        if (Json json = Json::Parse(text); json.IsObject()) return json;
    } catch (const DataError&) {
        // Its message may quote the entry, and an entry may hold the player's keys.
    }
    Log::Warning(fmt::format("the saved entry \"{}\" is damaged", prefsKey));
    return std::nullopt;
}

}  // namespace

void SerializePlayerPrefs::KeepSpare(const std::string& prefsKey) { LocalStore::KeepSpare(prefsKey); }
void SerializePlayerPrefs::RefreshSpare(const std::string& prefsKey) { LocalStore::RefreshSpare(prefsKey); }
std::optional<std::string> SerializePlayerPrefs::SetSpareAside(const std::string& prefsKey) {
    return LocalStore::SetSpareAside(prefsKey);
}

std::optional<std::string> SerializePlayerPrefs::SetAsideFile() { return LocalStore::SetAsideFile(); }

std::optional<std::string> SerializePlayerPrefs::WriteProblem() { return LocalStore::WriteProblem(); }

std::optional<Json> SerializePlayerPrefs::_Fetch(const std::string& prefsKey) {
    return Decode(prefsKey, LocalStore::Find(prefsKey));
}

std::optional<Json> SerializePlayerPrefs::_FetchSpare(const std::string& prefsKey) {
    return Decode(prefsKey + " (spare)", LocalStore::FindSpare(prefsKey));
}

}  // namespace Common
