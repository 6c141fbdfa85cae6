#include "platform/storage/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "platform/base/Files.h"

namespace Platform {

namespace {

constexpr auto FirstBusyWait = std::chrono::milliseconds(5000);
constexpr mode_t OwnerOnly = 0600;

// A limit on the size of files ends the process at the write that passes it, unless the signal is ignored: then the
// write fails, as on a full disk.
void FailWritesPastTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

// Whether a write of the file, its log or its index failed for the size limit. The connection's errno tells of the
// index; the file and the log keep their own, since the rollback that follows a failed write may overwrite it.
bool IsPastTheSizeLimit(sqlite3* connection) {
    const auto lastErrno = [](sqlite3_file* file) {
        int error = 0;
        if (file && file->pMethods) file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error);
        return error;
    };
    sqlite3_file* file = nullptr;
    sqlite3_file* log = nullptr;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    return sqlite3_system_errno(connection) == EFBIG || lastErrno(file) == EFBIG || lastErrno(log) == EFBIG;
}

// SQLite gives its side files the mode of the main one.
void MakeOwnerOnlyFile(const std::string& path) {
    try {
        Files::MakeFolders(std::filesystem::absolute(path).parent_path());
    } catch (const std::system_error&) {
        // The open below reports it.
    }
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OwnerOnly);
    if (file >= 0) {
        close(file);
    } else if (errno != EEXIST || chmod(path.c_str(), OwnerOnly) != 0) {
        throw StorageError(fmt::format("{}: {}", path, std::strerror(errno)), TroubleOf(errno));
    }
}

int BindParameter(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(parameter);
    // A null pointer would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

// A URI that opens the file as it stands, without the shared memory that reading its log needs.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Frames follow the log's header only once a transaction has been written to it.
bool HasLogFrames(const std::string& path) {
    constexpr std::uintmax_t LogHeaderSize = 32;
    std::error_code error;
    const auto size = std::filesystem::file_size(path + "-wal", error);
    return !error && size > LogHeaderSize;
}

// SQLite says "readonly" both of a file that it may not write and of a disk mounted read-only.
StorageTrouble ReadOnlyTrouble(const std::string& path) {
    struct statvfs disk{};
    const std::string folder = std::filesystem::absolute(path).parent_path().string();
    if (statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY)) return StorageTrouble::ReadOnly;
    return StorageTrouble::NoPermission;
}

}  // namespace

StorageTrouble TroubleOf(int error) {
    switch (error) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return StorageTrouble::Full;
        case EACCES:
        case EPERM: return StorageTrouble::NoPermission;
        case EROFS: return StorageTrouble::ReadOnly;
        case ENOENT:
        case ENOTDIR: return StorageTrouble::Gone;
        default: return StorageTrouble::Other;
    }
}

Database::Database(const std::string& path, Opening opening)
    : _path(path.empty() ? ":memory:" : path), _connection(nullptr, sqlite3_close) {
    if (opening == Opening::ReadOnly) {
        _OpenReadOnly();
        return;
    }
    FailWritesPastTheSizeLimit();
    if (!path.empty()) MakeOwnerOnlyFile(path);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(_path.c_str(), &connection);
    _connection.reset(connection);
    if (status != SQLITE_OK) _Fail();

    // Closing would copy the log into a damaged file and delete it.
    const bool isChecked = opening == Opening::Checked;
    if (isChecked) sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    SetBusyWait(FirstBusyWait);
    // A commit then survives a killed process without making the frame wait for the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    if (!isChecked) return;
    // A cut file opens well: only reading its missing pages shows them.
    const auto verdict = Run("PRAGMA quick_check(1)");
    if (verdict.size() != 1 || verdict.at(0).at(0) != "ok") {
        throw DamagedStorageError(fmt::format("{}: {}", _path, verdict.empty() ? "" : verdict.at(0).at(0)));
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::_OpenReadOnly() {
    sqlite3* connection = nullptr;
    int status = sqlite3_open_v2(_path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    _connection.reset(connection);
    // SQLite reads a log only through its shared memory, which it may not be able to make here.
    if (status == SQLITE_OK)
        status = sqlite3_exec(connection, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (status == SQLITE_OK) return;
    // The main file alone would be an older save, and a later write over it would lose what the log holds.
    if (HasLogFrames(_path)) {
        // Another program's lock: what it holds may be half written, and the game waits for it to let go.
        const int code = sqlite3_errcode(connection);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) _Fail();
        return _OpenCopy();
    }
    connection = nullptr;
    status = sqlite3_open_v2(ImmutableUri(_path).c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    _connection.reset(connection);
    if (status != SQLITE_OK) _Fail();
}

// Where SQLite cannot make the shared memory beside the file, a copy of the file and its log in a folder of our own
// reads them together.
void Database::_OpenCopy() {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "mirrel-save-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        throw StorageError(fmt::format("{}: {}", folder, std::strerror(errno)), TroubleOf(errno));
    }
    _copyFolder = folder;
    // A constructor that throws leaves no destructor to remove it.
    const auto removeCopy = [this] {
        std::error_code error;
        std::filesystem::remove_all(_copyFolder, error);
    };
    try {
        _ReadCopy();
    } catch (...) {
        _connection.reset();
        removeCopy();
        throw;
    }
}

void Database::_ReadCopy() {
    namespace fs = std::filesystem;
    const std::string copy = _copyFolder + "/" + fs::path(_path).filename().string();
    std::error_code error;
    for (const char* suffix : {"", "-wal"}) {
        fs::copy_file(_path + suffix, copy + suffix, error);
        if (error)
            throw StorageError(fmt::format("{}{}: {}", _path, suffix, error.message()), TroubleOf(error.value()));
        fs::permissions(copy + suffix, fs::perms::owner_read | fs::perms::owner_write, error);
    }
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(copy.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    _connection.reset(connection);
    if (status != SQLITE_OK) _Fail();
    // A log that fails its sums is left out by SQLite without a word; the caller has looked at it already.
    Run("SELECT count(*) FROM sqlite_schema");
}

Database::~Database() {
    _connection.reset();
    if (_copyFolder.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(_copyFolder, error);
}

void Database::SetBusyWait(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(_connection.get(), static_cast<int>(wait.count()));
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr)) _Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        if (BindParameter(statement, ++index, parameter) != SQLITE_OK) _Fail();
    }
    std::vector<Row> rows;
    for (int status = sqlite3_step(statement); status != SQLITE_DONE; status = sqlite3_step(statement)) {
        if (status != SQLITE_ROW) _Fail();
        rows.push_back(ReadRow(statement));
    }
    return rows;
}

void Database::KeepLogOnClose() { sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

void Database::_Fail() const {
    const int code = sqlite3_errcode(_connection.get());
    // A file grown past the size limit is told as a full disk is: there is no more room for it either way.
    const bool isTooLarge = code == SQLITE_IOERR && IsPastTheSizeLimit(_connection.get());
    const std::string message =
        fmt::format("{}: {}", _path, isTooLarge ? sqlite3_errstr(SQLITE_FULL) : sqlite3_errmsg(_connection.get()));
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw DamagedStorageError(message);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw HeldStorageError(message);
    if (isTooLarge || code == SQLITE_FULL) throw StorageError(message, StorageTrouble::Full);
    if (const auto why = TroubleOf(sqlite3_system_errno(_connection.get())); why != StorageTrouble::Other)
        throw StorageError(message, why);
    if (code == SQLITE_READONLY) throw StorageError(message, ReadOnlyTrouble(_path));
    throw StorageError(message);
}

Database::Transaction::Transaction(Database& database) : _database(database) { _database.Run("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() { _database.Run("COMMIT"); }

}  // namespace Platform
