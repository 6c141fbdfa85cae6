#include "platform/storage/LocalStore.h"

#include <filesystem>
#include <map>
#include <set>

#include "platform/base/Files.h"
#include "platform/base/FrameLoop.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/storage/Database.h"
#include "platform/storage/DatabaseFiles.h"

namespace Platform::LocalStore {

namespace {

// Another process that holds the save makes a commit fail at once, in place of holding the frame: the changes wait
// in memory, and are tried again this often.
constexpr std::chrono::milliseconds NoBusyWait{0};
constexpr std::int64_t RetryFrames = 2 * Time::FramesPerSecond;

std::unique_ptr<Database> file;
std::string filePath;
std::optional<std::string> setAsideFile;
std::optional<std::string> writeProblem;
std::map<std::string, std::string, std::less<>> values;
std::set<std::string> changedKeys;
std::set<std::string, std::less<>> spareKeys;
std::function<void()> commitWatcher;
std::int64_t lastRefusedFrame = 0;

void Load(const std::string& path) {
    if (const auto damage = DatabaseFiles::FindDamage(path)) {
        throw DamagedStorageError(fmt::format("{}: {}", path, *damage));
    }
    auto opened = std::make_unique<Database>(path, Database::Opening::Checked);
    opened->Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (const auto& row : opened->Run("SELECT key, value FROM entries")) values[row.at(0)] = row.at(1);
    // Before the first frame a moment's wait is free; from then on, a frame would pay for it.
    opened->SetBusyWait(NoBusyWait);
    file = std::move(opened);
}

std::string SparePath(std::string_view key) { return fmt::format("{}.{}", filePath, key); }

// A spare that cannot be written leaves the store's copy, which has just been committed.
void WriteSpare(const std::string& key) {
    try {
        if (const auto found = values.find(key); found != values.end()) {
            Files::Write(SparePath(key), found->second);
        } else {
            std::filesystem::remove(SparePath(key));
        }
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("the spare of \"{}\" is not written: {}", key, error.what()));
    }
}

// What can be read of a file that cannot be written. A damaged one, which could not be set aside, is left alone.
void LoadForReading(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) || DatabaseFiles::FindDamage(path)) return;
    try {
        Database opened(path, Database::Opening::ReadOnly);
        for (const auto& row : opened.Run("SELECT key, value FROM entries")) values[row.at(0)] = row.at(1);
    } catch (const StorageError& failure) {
        Log::Warning(fmt::format("the save cannot be read either: {}", failure.what()));
        values.clear();
    }
}

void Refused(const StorageError& error) {
    if (writeProblem != error.what()) Log::Warning(fmt::format("the save is not written: {}", error.what()));
    writeProblem = error.what();
    lastRefusedFrame = Time::Frame();
}

// In one transaction; without changes, it only finds out whether the save takes a write now.
bool WriteChanges() {
    try {
        Database::Transaction transaction(*file);
        for (const std::string& key : changedKeys) {
            if (values.contains(key)) {
                file->Run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, values.at(key)});
            } else {
                file->Run("DELETE FROM entries WHERE key = ?", {key});
            }
        }
        transaction.Commit();
    } catch (const StorageError& error) {
        Refused(error);
        return false;
    }
    writeProblem.reset();
    return true;
}

// A lock that is let go, or room that is made, lets the waiting changes through without another save to carry them.
void RetryRefusedCommit() {
    if (file && writeProblem && Time::Frame() - lastRefusedFrame >= RetryFrames) Commit();
}

const FrameSystem Retrying(FramePhase::Routines, RetryRefusedCommit);

}  // namespace

void Open(const std::string& path) {
    Close();
    filePath = path;
    try {
        try {
            Load(path);
        } catch (const DamagedStorageError& error) {
            Log::Warning(fmt::format("{}; starting with an empty store", error.what()));
            values.clear();
            setAsideFile = DatabaseFiles::SetAside(path);
            Load(path);
        }
        // Another process that holds the save is told of now, as a folder that refuses writes is.
        WriteChanges();
    } catch (const StorageError& error) {
        // The game goes on, from the account that it can still read, and its changes wait in memory.
        Refused(error);
        file.reset();
        values.clear();
        LoadForReading(path);
    }
}

std::optional<std::string> SetAsideFile() { return setAsideFile; }

std::optional<std::string> WriteProblem() { return writeProblem; }

void Close() {
    file.reset();
    filePath.clear();
    setAsideFile.reset();
    writeProblem.reset();
    values.clear();
    changedKeys.clear();
}

void KeepSpare(std::string_view key) { spareKeys.emplace(key); }

std::optional<std::string> FindSpare(std::string_view key) {
    return filePath.empty() ? std::nullopt : Files::Read(SparePath(key));
}

std::optional<std::string> SetSpareAside(std::string_view key) {
    namespace fs = std::filesystem;
    const std::string spare = filePath.empty() ? "" : SparePath(key);
    std::error_code error;
    if (spare.empty() || !fs::exists(spare, error)) return std::nullopt;
    std::string aside = spare + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged.{}", spare, number);
    fs::rename(spare, aside, error);
    if (error) throw StorageError(fmt::format("{}: {}", spare, error.message()));
    return aside;
}

void RefreshSpare(std::string_view key) {
    const auto found = values.find(key);
    if (filePath.empty() || !spareKeys.contains(key) || found == values.end()) return;
    std::optional<std::string> spare;
    try {
        spare = Files::Read(SparePath(key));
    } catch (const std::exception&) {
        // Unreadable is out of step too.
    }
    if (spare != found->second) WriteSpare(found->first);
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
    if (filePath.empty() || (changedKeys.empty() && !writeProblem)) return changedKeys.clear();
    if (!file || !WriteChanges() || changedKeys.empty()) return;
    if (commitWatcher) commitWatcher();
    for (const std::string& key : changedKeys) {
        if (spareKeys.contains(key)) WriteSpare(key);
    }
    changedKeys.clear();
}

void WatchCommits(std::function<void()> watcher) { commitWatcher = std::move(watcher); }

}  // namespace Platform::LocalStore
