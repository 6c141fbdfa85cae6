#pragma once

#include <optional>
#include <string>

// The files of a database in write-ahead-log mode, seen from outside: SQLite itself forgets a damaged log
// without a word, and writes over it.
namespace Platform::DatabaseFiles {

// What SQLite would not notice: a log whose file is gone, an empty file, or one cut short, which may open well while
// its log holds the pages that it lost, and a damaged committed part of "<path>-wal". A log cut short in the middle of
// a write, as a killed process leaves it, is whole: only the transaction that was being written is gone. Nothing when
// all is well. A file or log that may not be read throws StorageError: that is no damage.
std::optional<std::string> FindDamage(const std::string& path);

// Renames the file and its side files together, to the first of "<path>.damaged", "<path>.damaged.2", ... of
// which none exists yet, so that nothing set aside earlier is written over. Gives the file's new path, or its
// log's where the file was gone.
std::string SetAside(const std::string& path);

// Where the path leads once its links are followed, so that the file checked, set aside and written is the one
// that SQLite opens, whose log lies beside it. A path that is no link stands.
std::string Resolved(const std::string& path);

}  // namespace Platform::DatabaseFiles
