#include "platform/storage/LocalStore.h"

#include <filesystem>
#include <map>
#include <set>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Database.h"

namespace Platform::LocalStore {

namespace {

std::unique_ptr<Database> file;
std::map<std::string, std::string, std::less<>> values;
std::set<std::string> changedKeys;

void Load(const std::string& path) {
    auto opened = std::make_unique<Database>(path);
    opened->Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (const auto& row : opened->Run("SELECT key, value FROM entries")) values[row.at(0)] = row.at(1);
    file = std::move(opened);
}

void SetAside(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code mayBeAbsent;
        std::filesystem::rename(path + suffix, path + ".damaged" + suffix, mayBeAbsent);
    }
}

}  // namespace

void Open(const std::string& path) {
    Close();
    try {
        Load(path);
    } catch (const DamagedStorageError& error) {
        Log::Warning(fmt::format("{}; starting with an empty store", error.what()));
        SetAside(path);
        Load(path);
    }
}

void Close() {
    file.reset();
    values.clear();
    changedKeys.clear();
}

bool HasKey(std::string_view key) { return values.contains(key); }

std::optional<std::string> Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Find(key).value_or(std::string(fallback));
}

int GetInt(std::string_view key, int fallback) { return Strings::ParseInt(GetString(key)).value_or(fallback); }

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

void SetString(std::string_view key, std::string value) {
    values[std::string(key)] = std::move(value);
    changedKeys.emplace(key);
}

void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

void Commit() {
    if (file && !changedKeys.empty()) {
        Database::Transaction transaction(*file);
        for (const std::string& key : changedKeys) {
            if (values.contains(key)) {
                file->Run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, values.at(key)});
            } else {
                file->Run("DELETE FROM entries WHERE key = ?", {key});
            }
        }
        transaction.Commit();
    }
    changedKeys.clear();
}

}  // namespace Platform::LocalStore
