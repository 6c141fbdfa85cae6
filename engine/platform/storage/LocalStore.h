#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/StorageTrouble.h"

// The device's key-value store. Changes can be read at once and reach the disk, all or none, with Commit:
// a killed process leaves the last commit. Until Open it lives in memory only.
namespace Platform::LocalStore {

// The most that one entry holds. The game's own are a few kilobytes; a larger one is damaged, and never read whole.
constexpr std::size_t MaxEntrySize = 1 << 20;

// Replaces the contents with those of this owner-only file, which is made if need be. A damaged file, one whose
// write-ahead log is damaged, or a log whose file is gone, is set aside with its log under a name that is still
// free, and the store starts empty; so is a file older than the spare of a key that it numbers or that is spared
// already (KeepSpare), before anything is written to it. An entry larger than MaxEntrySize is set aside as
// SetEntryAside does. Where the folder or the disk refuses to write, the store holds what can be read of the file,
// and its changes stay in memory (WriteProblem); so they do while another process holds the file's lock.
void Open(const std::string& path);
// Where the last Open, or KeepSpare, set a damaged file aside, or nothing.
std::optional<std::string> SetAsideFile();

struct SetAsideEntry {
    std::string key;
    std::string path;

    bool operator==(const SetAsideEntry&) const = default;
};
// Moves an entry that cannot be used into an owner-only file of its own, "<path>.<key>.entry.damaged" or the
// next free name, and deletes it from the file at once, leaving its spare; so no later write goes over it. Gives where
// it lies, or nothing when the key has no entry or the store or the file cannot be written; the entry then stays.
std::optional<std::string> SetEntryAside(std::string_view key);
// Every entry set aside since the last Open, in order.
std::vector<SetAsideEntry> SetAsideEntries();
// The store's path while its changes do not reach the disk: a folder that cannot be written or made, a full disk
// or a file past the size limit, another process that holds the save. Nothing once a commit, or the Open, has
// written. WriteTrouble says why; the storage library's own words go to the log only.
std::optional<std::string> WriteProblem();
StorageTrouble WriteTrouble();
// The file is there, but none of it could be read (no permission, or its log could not be read with it): the store
// holds none of it, and writes nothing until it can be read. Then what it holds comes back, with the changes made
// since StartOwnChanges on top, and the read watcher is called.
bool IsUnread();
// From now on changes are the player's own; those before it were the defaults of a save that could not be read.
// Once it is read, merge gives from the saved value, the one before the player's first change and the player's,
// what is kept (the parts that the player changed, over the saved); without it, or where it gives nothing, the
// player's value stands whole.
using OwnChangeMerge =
    std::function<std::optional<std::string>(std::string_view saved, std::string_view before, std::string_view mine)>;
void StartOwnChanges(OwnChangeMerge merge = {});
// Called when a file is set aside after the Open (SetAsideFile says where then too), once its changes are back in
// the store, so that the watcher's own changes reach the next commit.
void WatchSetAsides(std::function<void(const std::string&)> watcher);
// Called once a store that could not be read at the Open has been read, with the player's own changes on top.
void WatchReadAgain(std::function<void()> watcher);
// Whether that is another process that holds the file's lock, which may let go while the game runs.
bool IsWriteHeldElsewhere();

// The entry of this key is also kept in a small owner-only file of its own, written at each commit that changes
// it: a spare for when the store's copy is lost. Store and spare both carry the number of the key's last commit,
// so a store that is older than its spare has lost commits (its log cut short): it is set aside as a damaged one
// is, with SetAsideFile saying where, and the spare is left for the key to come back from. Where the folder refuses
// writes, the store's entries leave memory as they would with the set-aside, and the file goes aside once the folder
// takes writes, before the first of them.
// A key is kept so, and isWhole is its check, until Close: each store's owner names its own.
// A spare outranks the store by its number only once isWhole (the key's owner knows what a whole entry is) takes its
// body; any body does without it. Else the store stands, and the spare is set aside: gives where it lies now. A store
// that a spare outranks by its number alone is not written until the key is kept, so that it can go aside as found.
using SpareCheck = std::function<bool(std::string_view value)>;
std::optional<std::string> KeepSpare(std::string_view key, SpareCheck isWhole = {});
// The spare's value, or nothing.
std::optional<std::string> FindSpare(std::string_view key);
// Moves a spare that cannot be used out of the way of the next write, as Open does with a damaged file, and
// says where it lies now; nothing when there is no spare.
std::optional<std::string> SetSpareAside(std::string_view key);
// Once the store's copy has been read whole: a spare left behind by a kill between the commit and its own write,
// or lost, is written again from it. Else it stays behind until the entry next changes. A newer spare is never
// written over.
void RefreshSpare(std::string_view key);
// Back to an empty store in memory, without a commit.
void Close();

bool HasKey(std::string_view key);
std::optional<std::string> Find(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
// The fallback also stands in for a value that is no number.
int GetInt(std::string_view key, int fallback = 0);
std::vector<std::string> Keys();

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Never waits for another process's lock. Changes that cannot be written are kept, and WriteProblem says why; they
// are tried again with the next commit, or after a while of frames without one. A file that the Open could not
// write is opened again as often.
void Commit();
// For tests that kill the process in the middle of a save: called once each commit has reached the file,
// before its spares are written.
void WatchCommits(std::function<void()> watcher);

}  // namespace Platform::LocalStore
