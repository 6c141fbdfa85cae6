#include "platform/storage/LocalStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include "platform/base/Files.h"
#include "platform/base/FrameLoop.h"
#include "platform/base/Log.h"
#include "platform/base/OwnerThread.h"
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
// Where the store's links lead: SQLite keeps the log beside the file that it opens.
std::string filePath;
// The path as given, which the spares are named after.
std::string spareBase;
// The file was there before this life opened it, so that it can be older than a spare.
bool isFileFound = false;
// A file older than a spare, found where nothing could be set aside: it goes aside before the first write.
bool isOlderUnmoved = false;
std::optional<std::string> setAsideFile;
std::vector<SetAsideEntry> setAsideEntries;
std::optional<std::string> writeProblem;
StorageTrouble writeTrouble = StorageTrouble::Other;
// The storage library's own words of the last refusal, for the log.
std::string lastRefusal;
// The file is there, but none of it could be read: nothing is written until it can be, since what the store holds
// is then an older save or defaults.
bool isUnread = false;
// Whether a change is the player's own (StartOwnChanges), which a store read again after a failed read keeps.
bool isOwnChange = false;
std::set<std::string, std::less<>> ownKeys;
// Of each own key, its value before the player's first change: what the player changed is told apart from it.
std::map<std::string, std::optional<std::string>, std::less<>> ownBefore;
OwnChangeMerge ownMerge;
std::function<void(const std::string&)> setAsideWatcher;
std::function<void()> readWatcher;
std::map<std::string, std::string, std::less<>> values;
// Of each spared key, the number of its last committed change, which its spare also carries.
std::map<std::string, std::int64_t, std::less<>> sequences;
std::set<std::string> changedKeys;
std::set<std::string, std::less<>> spareKeys;
std::map<std::string, SpareCheck, std::less<>> spareChecks;
// Keys whose spare outranks the store by its number, found before the key's spare was kept in this life: the store
// waits unwritten until the spare's body has been read (KeepSpare), and goes aside as it was found if that wins.
std::set<std::string, std::less<>> heldKeys;
// Spares that outranked the store by their number alone, set aside since the last Open, and where each lies.
std::map<std::string, std::string, std::less<>> sparesSetAside;
std::function<void()> commitWatcher;
std::int64_t lastRefusedFrame = 0;

// A spare's first line; a spare without it was written before spares were numbered, and counts as the oldest.
constexpr std::string_view SpareHeading = "spare ";

struct Spare {
    std::int64_t sequence = 0;
    std::string value;
};

std::string SparePath(std::string_view key) { return DatabaseFiles::Resolved(fmt::format("{}.{}", spareBase, key)); }

// A spare that is there but may not be read still holds an account: it is neither set aside nor written over.
bool IsSpareUnreadable(std::string_view key) {
    if (spareBase.empty()) return false;
    const std::string path = SparePath(key);
    const int opened = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened >= 0) {
        close(opened);
        return false;
    }
    return errno != ENOENT;
}

std::optional<Spare> ReadSpare(std::string_view key) {
    std::optional<std::string> bytes;
    try {
        bytes = spareBase.empty() ? std::nullopt : Files::Read(SparePath(key));
    } catch (const std::exception&) {
        // Unreadable is as good as gone.
    }
    if (!bytes) return std::nullopt;
    const std::size_t end = bytes->find('\n');
    if (!bytes->starts_with(SpareHeading) || end == std::string::npos) return Spare{0, std::move(*bytes)};
    // The heading is never part of the entry, whatever it says; a number that is none of ours outranks nothing.
    const auto sequence = Strings::ParseInt64(bytes->substr(SpareHeading.size(), end - SpareHeading.size()));
    return Spare{sequence && *sequence >= 0 ? *sequence : 0, bytes->substr(end + 1)};
}

// A spare's number may be as high as it can be written: the next one stays there, in place of going round.
std::int64_t After(std::int64_t sequence) {
    return sequence < std::numeric_limits<std::int64_t>::max() ? sequence + 1 : sequence;
}

std::int64_t SequenceOf(std::string_view key) {
    const auto found = sequences.find(key);
    return found == sequences.end() ? 0 : found->second;
}

// The first of "<base>.damaged", "<base>.damaged.2", ... that is free.
std::string FreeDamagedName(const std::string& base) {
    std::error_code error;
    std::string name = base + ".damaged";
    for (int number = 2; std::filesystem::exists(name, error); ++number)
        name = fmt::format("{}.damaged.{}", base, number);
    return name;
}

// The entry's own file, made before the store lets it go, so that a kill between them loses nothing.
std::string WriteEntryAside(const std::string& key, const std::string& value) {
    const std::string aside = FreeDamagedName(fmt::format("{}.{}.entry", filePath, key));
    try {
        Files::Write(aside, value);
    } catch (const std::system_error& error) {
        throw StorageError(error.what());
    }
    setAsideEntries.push_back({key, aside});
    return aside;
}

// Entries beyond the bound are never read whole: none of ours grows so large, so such a one is damaged.
void SetLargeEntriesAside(Database& opened) {
    const auto large = opened.Run("SELECT key FROM entries WHERE length(CAST(value AS BLOB)) > ?",
                                  {static_cast<std::int64_t>(MaxEntrySize)});
    for (const auto& row : large) {
        const std::string& key = row.at(0);
        Log::Warning(fmt::format("the saved entry \"{}\" is larger than any the game writes", key));
        WriteEntryAside(key, opened.Run("SELECT value FROM entries WHERE key = ?", {key}).at(0).at(0));
        opened.Run("DELETE FROM entries WHERE key = ?", {key});
    }
    // Else the freed pages, which SQLite may zero through the log, would be read at every start.
    if (large.empty()) return;
    opened.Run("VACUUM");
    opened.Run("PRAGMA wal_checkpoint(TRUNCATE)");
}

// Their table is made by the first commit that numbers a spare, so that a store older than its spare is set aside as
// it was found.
void ReadSequences(Database& opened) {
    if (opened.Run("SELECT 1 FROM sqlite_schema WHERE name = 'spares'").empty()) return;
    for (const auto& row : opened.Run("SELECT key, sequence FROM spares")) {
        sequences[row.at(0)] = Strings::ParseInt64(row.at(1)).value_or(0);
    }
}

// The spared keys, and those that the store numbers.
std::set<std::string, std::less<>> NumberedKeys() {
    std::set<std::string, std::less<>> keys(spareKeys);
    for (const auto& [key, sequence] : sequences) keys.insert(key);
    return keys;
}

// Those keys, and every other whose spare lies beside the store: a damaged store says nothing of its own.
std::set<std::string, std::less<>> KeysOfSparesBeside() {
    namespace fs = std::filesystem;
    auto keys = NumberedKeys();
    const fs::path store(filePath);
    const std::string prefix = store.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(store.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // Set-aside files carry a further dot: "<key>.damaged", "damaged.2".
        if (name.starts_with(prefix) && name.find('.', prefix.size()) == std::string::npos)
            keys.insert(name.substr(prefix.size()));
    }
    return keys;
}

bool IsSpareWhole(std::string_view key, std::string_view value) {
    const auto check = spareChecks.find(key);
    return check == spareChecks.end() || !check->second || check->second(value);
}

// A spare that holds what the store holds has seen nothing that the store lost, whatever its number says.
bool IsAsStore(std::string_view key, const Spare& spare, Database& opened) {
    const auto rows = opened.Run("SELECT value FROM entries WHERE key = ?", {std::string(key)});
    return !rows.empty() && rows.at(0).at(0) == spare.value;
}

// Of those keys, the first whose spare has seen later commits than the store, by its number and, where the key is
// kept already, by its body. Those not kept yet wait in heldKeys.
std::optional<std::string> FindNewerSpare(Database& opened) {
    for (const std::string& key : NumberedKeys()) {
        const auto spare = ReadSpare(key);
        if (!spare || spare->sequence <= SequenceOf(key) || IsAsStore(key, *spare, opened)) continue;
        if (!spareKeys.contains(key) || !IsSpareWhole(key, spare->value)) {
            heldKeys.insert(key);
        } else {
            return key;
        }
    }
    return std::nullopt;
}

std::string OlderThanSpare(const std::string& path, std::string_view key) {
    return fmt::format("{}: it is older than the spare of \"{}\"", path, key);
}

void RemoveIfEmpty(const std::string& path) {
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        if (std::filesystem::file_size(path + suffix, error) == 0 && !error)
            std::filesystem::remove(path + suffix, error);
    }
}

// An empty file with no log and no spare beside it never held a save: a full disk refused it its first page before
// that was mended (RemoveIfEmpty), or a kill came between.
bool IsNeverWritten(const std::string& path) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) != 0 || error) return false;
    if (std::filesystem::file_size(path + "-wal", error) > 0 && !error) return false;
    return std::ranges::none_of(KeysOfSparesBeside(),
                                [](const std::string& key) { return ReadSpare(key).has_value(); });
}

void Load(const std::string& path) {
    if (IsNeverWritten(path)) {
        Log::Warning(fmt::format("{}: it is empty, and was never written; it is no save", path));
        RemoveIfEmpty(path);
    }
    if (const auto damage = DatabaseFiles::FindDamage(path)) {
        throw DamagedStorageError(fmt::format("{}: {}", path, *damage));
    }
    std::error_code error;
    const bool isFound = std::filesystem::exists(path, error);
    std::unique_ptr<Database> opened;
    try {
        opened = std::make_unique<Database>(path, Database::Opening::Checked);
        opened->Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    } catch (const StorageError&) {
        // A full disk refuses the new file its first page: the empty file is no save, and the next start would take
        // it for a damaged one.
        opened.reset();
        if (!isFound) RemoveIfEmpty(path);
        throw;
    }
    ReadSequences(*opened);
    heldKeys.clear();
    // Before anything is written: the set-aside keeps the older store and its log as they were found.
    if (const auto key = isFound ? FindNewerSpare(*opened) : std::nullopt) {
        opened->KeepLogOnClose();
        throw DamagedStorageError(OlderThanSpare(path, *key));
    }
    if (heldKeys.empty()) SetLargeEntriesAside(*opened);
    const auto rows = opened->Run("SELECT key, value FROM entries WHERE length(CAST(value AS BLOB)) <= ?",
                                  {static_cast<std::int64_t>(MaxEntrySize)});
    for (const auto& row : rows) values[row.at(0)] = row.at(1);
    // Before the first frame a moment's wait is free; from then on, a frame would pay for it.
    opened->SetBusyWait(NoBusyWait);
    file = std::move(opened);
    isFileFound = isFound;
}

// A store that takes a set-aside one's place numbers on from the spares: else a kill between its first commit and
// the spare that follows would leave it looking older than that spare, and the next start would set it aside too.
void NumberOnFromSpares(const std::set<std::string, std::less<>>& keys) {
    std::map<std::string, std::int64_t, std::less<>> carried;
    for (const std::string& key : keys) {
        if (const auto spare = ReadSpare(key); spare && spare->sequence > 0) carried[key] = spare->sequence;
    }
    if (carried.empty()) return;
    file->Run("PRAGMA synchronous = FULL");
    Database::Transaction transaction(*file);
    file->Run("CREATE TABLE IF NOT EXISTS spares (key TEXT PRIMARY KEY, sequence INTEGER NOT NULL)");
    for (const auto& [key, sequence] : carried)
        file->Run("INSERT OR REPLACE INTO spares VALUES (?, ?)", {key, sequence});
    transaction.Commit();
    sequences = std::move(carried);
}

// What the storage library said goes to the log; the player is told the trouble in the game's own words.
void Refused(const StorageError& error) {
    if (lastRefusal != error.what()) Log::Warning(fmt::format("the save is not written: {}", error.what()));
    lastRefusal = error.what();
    writeProblem = filePath;
    writeTrouble = error.Why;
    lastRefusedFrame = Time::Frame();
}

// The damaged file goes aside with its log, and an empty store takes its place.
void StartAfresh(const std::string& path, const std::string& why) {
    Log::Warning(fmt::format("{}; starting with an empty store", why));
    if (file) file->KeepLogOnClose();
    file.reset();
    values.clear();
    heldKeys.clear();
    const auto numbered = KeysOfSparesBeside();
    sequences.clear();
    setAsideFile = DatabaseFiles::SetAside(path);
    Load(path);
    NumberOnFromSpares(numbered);
}

// A spare that cannot be written leaves the store's copy, which has just been committed.
void WriteSpare(const std::string& key) {
    if (IsSpareUnreadable(key)) {
        Log::Warning(fmt::format("the spare of \"{}\" may not be read, and is not written over", key));
        return;
    }
    try {
        if (const auto found = values.find(key); found != values.end()) {
            Files::Write(SparePath(key), fmt::format("{}{}\n{}", SpareHeading, SequenceOf(key), found->second));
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
    if (!std::filesystem::exists(path, error)) return;
    try {
        if (DatabaseFiles::FindDamage(path)) return;
        Database opened(path, Database::Opening::ReadOnly);
        const auto rows = opened.Run("SELECT key, value FROM entries WHERE length(CAST(value AS BLOB)) <= ?",
                                     {static_cast<std::int64_t>(MaxEntrySize)});
        for (const auto& row : rows) values[row.at(0)] = row.at(1);
        ReadSequences(opened);
        isFileFound = true;
    } catch (const StorageError& failure) {
        Log::Warning(fmt::format("the save cannot be read either: {}", failure.what()));
        values.clear();
        sequences.clear();
        isUnread = true;
        // A file that may not be read is told as that, whatever refused the write.
        if (failure.Why == StorageTrouble::NoPermission) writeTrouble = failure.Why;
    }
}

// The game goes on, from the account that it can still read, and its changes wait in memory.
void ReadOnlyAfter(const StorageError& error) {
    Refused(error);
    file.reset();
    values.clear();
    sequences.clear();
    LoadForReading(filePath);
}

// In one transaction; without changes, it only finds out whether the save takes a write now. A commit that a spare
// will follow is on the disk first, so that no power cut leaves a store older than its spare. Others may lose their
// last moments to one, and spare the frame a wait for the disk.
bool WriteChanges() {
    std::map<std::string, std::int64_t, std::less<>> committed;
    const bool isSpared = std::ranges::any_of(changedKeys, [](const auto& key) { return spareKeys.contains(key); });
    try {
        file->Run(isSpared ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        Database::Transaction transaction(*file);
        for (const std::string& key : changedKeys) {
            if (values.contains(key)) {
                file->Run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, values.at(key)});
            } else {
                file->Run("DELETE FROM entries WHERE key = ?", {key});
            }
            if (!spareKeys.contains(key)) continue;
            file->Run("CREATE TABLE IF NOT EXISTS spares (key TEXT PRIMARY KEY, sequence INTEGER NOT NULL)");
            committed[key] = After(SequenceOf(key));
            file->Run("INSERT OR REPLACE INTO spares VALUES (?, ?)", {key, committed[key]});
        }
        transaction.Commit();
    } catch (const StorageError& error) {
        Refused(error);
        return false;
    }
    for (const auto& [key, sequence] : committed) sequences[key] = sequence;
    writeProblem.reset();
    writeTrouble = StorageTrouble::Other;
    return true;
}

// A spare whose body does not read whole has only its number for it: the store stands, and the spare goes aside out of
// the way of the next write, and KeepSpare tells where. Once no other waits, what the load held back is done.
void SetOutrankingSpareAside(const std::string& key) {
    Log::Warning(
        fmt::format("{}: the spare of \"{}\" is newer by its number only, its body is damaged", filePath, key));
    heldKeys.erase(key);
    try {
        if (const auto aside = SetSpareAside(key)) sparesSetAside[key] = *aside;
    } catch (const StorageError& error) {
        Log::Warning(fmt::format("the damaged spare of \"{}\" stays: {}", key, error.what()));
    }
    if (heldKeys.empty() && file) {
        SetLargeEntriesAside(*file);
        WriteChanges();
    }
}

bool IsAsStoreValue(std::string_view key, const Spare& spare) {
    const auto found = values.find(key);
    return found != values.end() && found->second == spare.value;
}

// A spare whose number alone outranks what the store holds as well: the store stands, the spare takes its number, and
// what the load held back is done.
void KeepStoreOverSameSpare(const std::string& key) {
    Log::Warning(fmt::format("{}: the spare of \"{}\" is newer by its number only, and holds what the store holds",
                             filePath, key));
    heldKeys.erase(key);
    if (!file) return;
    WriteSpare(key);
    if (!heldKeys.empty()) return;
    SetLargeEntriesAside(*file);
    WriteChanges();
}

// The spare of a held key wins or goes aside, as its body says.
void SettleHeldKey(const std::string& key) {
    const auto spare = ReadSpare(key);
    if (spare && spare->sequence > SequenceOf(key) && IsAsStoreValue(key, *spare)) {
        KeepStoreOverSameSpare(key);
    } else if (!spare || spare->sequence <= SequenceOf(key) || !IsSpareWhole(key, spare->value)) {
        SetOutrankingSpareAside(key);
    } else {
        StartAfresh(filePath, OlderThanSpare(filePath, key));
    }
}

// Those held by a load of this life whose key is kept already, as in a second Open or a Reopen.
void SettleKeptHeldKeys() {
    for (const std::string& key : std::set<std::string>(heldKeys.begin(), heldKeys.end())) {
        if (spareKeys.contains(key) && heldKeys.contains(key)) SettleHeldKey(key);
    }
}

// A folder that refused the Open may take writes later, as a mount made writable or a folder let be made does: the
// file is opened again, and what changed in memory meanwhile wins over what it holds. A file that KeepSpare found
// older than its spare goes aside first, as the start would have set it. A damaged file is left to the next start,
// which sets it aside and says so.
void Reopen() {
    lastRefusedFrame = Time::Frame();
    try {
        if (DatabaseFiles::FindDamage(filePath)) return;
    } catch (const StorageError& error) {
        return Refused(error);
    }
    auto kept = std::exchange(values, {});
    std::optional<std::string> setAside;
    const auto tellOfSetAside = [&] {
        if (setAside && setAsideWatcher) setAsideWatcher(*setAside);
    };
    try {
        // As the start would have: the older store goes aside as it was found, before the first write.
        const bool isSettingAside = isOlderUnmoved;
        if (isSettingAside) {
            setAside = DatabaseFiles::SetAside(filePath);
            setAsideFile = setAside;
            isOlderUnmoved = false;
        }
        Load(filePath);
        if (isSettingAside) NumberOnFromSpares(KeysOfSparesBeside());
        SettleKeptHeldKeys();
    } catch (const StorageError& error) {
        file.reset();
        sequences.clear();
        values = std::move(kept);
        Refused(error);
        return tellOfSetAside();
    }
    const bool isReadAgain = std::exchange(isUnread, false);
    if (isReadAgain) {
        // What this life made before it could read the save are defaults: only the player's own changes go on top.
        std::set<std::string> changed;
        for (const std::string& key : ownKeys) {
            // A spared entry that the file holds is an account made before this life: one made meanwhile, from
            // nothing that could be read, does not take its place.
            if (spareKeys.contains(key) && values.contains(key)) {
                Log::Warning(
                    fmt::format("the saved \"{}\" stands over the one made while the save could not be read", key));
                continue;
            }
            const auto found = kept.find(key);
            const auto saved = values.find(key);
            const auto before = ownBefore.find(key);
            if (found != kept.end() && saved != values.end() && before != ownBefore.end() && before->second &&
                ownMerge) {
                // Else a single option changed meanwhile would bring back the defaults of all the others.
                saved->second = ownMerge(saved->second, *before->second, found->second).value_or(found->second);
            } else if (found != kept.end()) {
                values[key] = found->second;
            } else {
                values.erase(key);
            }
            if (changedKeys.contains(key)) changed.insert(key);
        }
        changedKeys = std::move(changed);
    } else {
        values = std::move(kept);
    }
    tellOfSetAside();
    if (isReadAgain && readWatcher) readWatcher();
    Commit();
}

// A lock that is let go, or room that is made, lets the waiting changes through without another save to carry them.
void RetryRefusedCommit() {
    if (filePath.empty() || !writeProblem || Time::Frame() - lastRefusedFrame < RetryFrames) return;
    file ? Commit() : Reopen();
}

const FrameSystem Retrying(FramePhase::Routines, RetryRefusedCommit);

}  // namespace

void Open(const std::string& path) {
    MIRREL_ON_GAMES_THREAD("the device's store");
    Close();
    spareBase = path;
    filePath = DatabaseFiles::Resolved(path);
    try {
        try {
            Load(filePath);
        } catch (const DamagedStorageError& error) {
            StartAfresh(filePath, error.what());
        }
        SettleKeptHeldKeys();
        // Another process that holds the save is told of now, as a folder that refuses writes is. A store that waits
        // for a spare's body is not written yet.
        if (heldKeys.empty()) WriteChanges();
    } catch (const StorageError& error) {
        ReadOnlyAfter(error);
    }
}

std::optional<std::string> SetAsideFile() { return setAsideFile; }

std::vector<SetAsideEntry> SetAsideEntries() { return setAsideEntries; }

std::optional<std::string> WriteProblem() { return writeProblem; }

StorageTrouble WriteTrouble() { return writeTrouble; }

bool IsWriteHeldElsewhere() { return writeProblem && writeTrouble == StorageTrouble::Held; }

bool IsUnread() { return isUnread; }

void StartOwnChanges(OwnChangeMerge merge) {
    isOwnChange = true;
    ownMerge = std::move(merge);
}

void WatchSetAsides(std::function<void(const std::string&)> watcher) { setAsideWatcher = std::move(watcher); }

void WatchReadAgain(std::function<void()> watcher) { readWatcher = std::move(watcher); }

void Close() {
    file.reset();
    filePath.clear();
    spareBase.clear();
    isFileFound = false;
    isOlderUnmoved = false;
    setAsideFile.reset();
    setAsideEntries.clear();
    writeProblem.reset();
    writeTrouble = StorageTrouble::Other;
    lastRefusal.clear();
    isUnread = false;
    isOwnChange = false;
    ownKeys.clear();
    ownBefore.clear();
    ownMerge = nullptr;
    // Whoever reads the next store watches it.
    setAsideWatcher = nullptr;
    readWatcher = nullptr;
    values.clear();
    sequences.clear();
    changedKeys.clear();
    heldKeys.clear();
    sparesSetAside.clear();
    // The next store's owner names its own spares, and says what a whole one is.
    spareKeys.clear();
    spareChecks.clear();
}

std::optional<std::string> KeepSpare(std::string_view key, SpareCheck isWhole) {
    spareKeys.emplace(key);
    spareChecks.insert_or_assign(std::string(key), std::move(isWhole));
    const auto spare = ReadSpare(key);
    const std::string named(key);
    const auto setAside = [&]() -> std::optional<std::string> {
        const auto found = sparesSetAside.find(key);
        return found == sparesSetAside.end() ? std::nullopt : std::optional(found->second);
    };
    if (!isFileFound || isOlderUnmoved || !spare || spare->sequence <= SequenceOf(key)) {
        if (heldKeys.contains(key)) SetOutrankingSpareAside(named);
        return setAside();
    }
    if (IsAsStoreValue(key, *spare)) {
        try {
            KeepStoreOverSameSpare(named);
        } catch (const StorageError& error) {
            ReadOnlyAfter(error);
        }
        return setAside();
    }
    try {
        if (!IsSpareWhole(key, spare->value)) {
            SetOutrankingSpareAside(named);
            return setAside();
        }
        // The spare saw commits that the store has lost: a log cut short, or one that a power cut kept from the disk.
        if (file) {
            StartAfresh(filePath, OlderThanSpare(filePath, key));
            return std::nullopt;
        }
    } catch (const StorageError& error) {
        ReadOnlyAfter(error);
    }
    // Nothing can be set aside now: the game goes on as it would after the set-aside, from the spare, and the file
    // goes aside once the folder takes writes, before the first of them.
    Log::Warning(fmt::format("{}; it is set aside once it can be", OlderThanSpare(filePath, key)));
    values.clear();
    sequences.clear();
    std::error_code error;
    isOlderUnmoved = std::filesystem::exists(filePath, error);
    return std::nullopt;
}

std::optional<std::string> FindSpare(std::string_view key) {
    auto spare = ReadSpare(key);
    return spare ? std::optional(std::move(spare->value)) : std::nullopt;
}

std::optional<std::string> SetSpareAside(std::string_view key) {
    namespace fs = std::filesystem;
    const std::string spare = spareBase.empty() ? "" : SparePath(key);
    std::error_code error;
    if (spare.empty() || !fs::exists(spare, error)) return std::nullopt;
    if (IsSpareUnreadable(key)) {
        throw StorageError(fmt::format("{}: it may not be read", spare), StorageTrouble::NoPermission);
    }
    const std::string aside = FreeDamagedName(spare);
    fs::rename(spare, aside, error);
    if (error) throw StorageError(fmt::format("{}: {}", spare, error.message()));
    return aside;
}

std::optional<std::string> SetEntryAside(std::string_view key) {
    const auto found = values.find(key);
    if (filePath.empty() || !file || found == values.end()) return std::nullopt;
    // Not a change of the entry: its spare, if any, is what it may come back from.
    try {
        const std::string aside = WriteEntryAside(found->first, found->second);
        file->Run("DELETE FROM entries WHERE key = ?", {key});
        values.erase(found);
        return aside;
    } catch (const StorageError& error) {
        Log::Warning(fmt::format("the damaged entry \"{}\" stays: {}", key, error.what()));
        return std::nullopt;
    }
}

void RefreshSpare(std::string_view key) {
    const auto found = values.find(key);
    if (filePath.empty() || !spareKeys.contains(key) || found == values.end()) return;
    // Unreadable is out of step too. A newer spare is never written over: KeepSpare has set its store aside.
    if (IsSpareUnreadable(key)) return;
    const auto spare = ReadSpare(key);
    if (spare && spare->sequence > SequenceOf(key)) return;
    if (!spare || spare->value != found->second || spare->sequence != SequenceOf(key)) WriteSpare(found->first);
}

bool HasKey(std::string_view key) {
    MIRREL_ON_GAMES_THREAD("the device's store");
    return values.contains(key);
}

std::optional<std::string> Find(std::string_view key) {
    MIRREL_ON_GAMES_THREAD("the device's store");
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

namespace {

void NoteOwnChange(std::string_view key) {
    if (!isOwnChange) return;
    ownKeys.emplace(key);
    if (!ownBefore.contains(key)) ownBefore.emplace(std::string(key), Find(key));
}

}  // namespace

void SetString(std::string_view key, std::string value) {
    MIRREL_ON_GAMES_THREAD("the device's store");
    NoteOwnChange(key);
    values[std::string(key)] = std::move(value);
    changedKeys.emplace(key);
}

void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void DeleteKey(std::string_view key) {
    MIRREL_ON_GAMES_THREAD("the device's store");
    if (!values.contains(key)) return;
    NoteOwnChange(key);
    values.erase(std::string(key));
    changedKeys.emplace(key);
}

void DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

void Commit() {
    MIRREL_ON_GAMES_THREAD("the device's store");
    // A key numbered by the store but never kept in this life: its spare is judged by its number alone.
    try {
        for (const std::string& key : std::set<std::string>(heldKeys.begin(), heldKeys.end())) {
            if (heldKeys.contains(key)) SettleHeldKey(key);
        }
    } catch (const StorageError& error) {
        ReadOnlyAfter(error);
    }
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
