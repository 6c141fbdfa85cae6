#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/StorageTrouble.h"

struct sqlite3;

namespace Platform {

class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message, StorageTrouble why = StorageTrouble::Other)
        : std::runtime_error(message), Why(why) {}

    StorageTrouble Why;
};

// The trouble that a failed system call's error number names.
StorageTrouble TroubleOf(int error);

// The file is no database, or a corrupt one.
class DamagedStorageError : public StorageError {
public:
    using StorageError::StorageError;
};

// Another connection, in this process or another, holds the lock that the statement needs.
class HeldStorageError : public StorageError {
public:
    explicit HeldStorageError(const std::string& message) : StorageError(message, StorageTrouble::Held) {}
};

// An SQLite database in an owner-only file. Every failure throws StorageError.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    // Every column as text.
    using Row = std::vector<std::string>;

    // Rolls back unless committed.
    class [[nodiscard]] Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& _database;
    };

    enum class Opening { Plain, Checked, ReadOnly };

    // Makes the file and its folders if need be. An empty path gives a database in memory. Checked, a file that
    // fails SQLite's quick check throws DamagedStorageError, and its write-ahead log is left as it was found.
    // ReadOnly is for a file on a folder or disk that refuses writes: it is read with its log where SQLite can, else
    // from a private copy of both, or as it stands when its log holds no commit; nothing beside it is made or
    // changed. Without its log it would be an older save: a log that cannot be read, or is held, throws.
    explicit Database(const std::string& path, Opening opening = Opening::Plain);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // How long a statement that finds another connection's lock waits for it before it fails; 5 s at first.
    void SetBusyWait(std::chrono::milliseconds wait);

    // One statement, with a "?" for each parameter.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Parameter> parameters = {});

    // Closing then leaves the write-ahead log as it is, for a file found damaged only once it was open.
    void KeepLogOnClose();

private:
    void _OpenReadOnly();
    void _OpenCopy();
    void _ReadCopy();
    [[noreturn]] void _Fail() const;

    std::string _path;
    // The private folder of a copy read in place of the file, removed with it.
    std::string _copyFolder;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace Platform
