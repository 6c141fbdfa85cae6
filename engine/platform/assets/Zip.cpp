/*
 * Packs named byte strings into a zip archive in memory and reads single files back out of one,
 * through libzip. Write adds the files to an archive over a growable buffer, closes it so that the
 * data is written, and then copies the buffer out. The constructor opens an archive over bytes
 * that the object keeps, and Read checks a file's stated size before inflating it. Failures from
 * libzip are turned into DataError, with scope guards releasing what was opened.
 */
#include "platform/assets/Zip.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/base/ScopeExit.h"

namespace Platform {

namespace {

// A DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day below, so
// this is 1 January 1980. A fixed date keeps the clock out of the output.
constexpr zip_uint16_t FirstDosDate = (1 << 5) | 1;
constexpr zip_uint32_t QuickCompression = 3;

// The archive takes the source over.
zip* Open(zip_source* source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit release([&error] { zip_error_fini(&error); });
    if (zip* archive = source ? zip_open_from_source(source, flags, &error) : nullptr) return archive;
    // A failed open leaves the source with the caller, so it is freed here.
    zip_source_free(source);
    throw DataError(fmt::format("not a readable archive: {}", zip_error_strerror(&error)));
}

bool Append(zip* archive, const Zip::File& file) {
    // The buffer is not copied: `file.bytes` must stay valid until zip_close has read it.
    zip_source* source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, file.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Only a successful add hands the source to the archive.
        zip_source_free(source);
        return false;
    }
    const zip_int32_t method = file.isCompressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return zip_set_file_compression(archive, index, method, QuickCompression) == 0 &&
           zip_file_set_dostime(archive, index, 0, FirstDosDate, 0) == 0;
}

std::string BytesOf(zip_source* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) throw DataError("the archive is lost");
    const ScopeExit closer([source] { zip_source_close(source); });
    std::string bytes(status.size, '\0');
    if (zip_source_read(source, bytes.data(), bytes.size()) != std::ssize(bytes)) throw DataError("the archive is cut");
    return bytes;
}

}  // namespace

std::string Zip::Write(const std::vector<File>& files, const std::string& comment) {
    zip_source* target = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip* archive = Open(target, ZIP_TRUNCATE);
    // Closing the archive drops its own reference to the target; this second one keeps the written
    // bytes readable for BytesOf. It is taken after Open, which frees the source itself when it
    // fails.
    zip_source_keep(target);
    const ScopeExit release([target] { zip_source_free(target); });
    ScopeExit discard([archive] { zip_discard(archive); });

    for (const File& file : files) {
        if (!Append(archive, file)) throw DataError(fmt::format("{}: {}", file.name, zip_strerror(archive)));
    }
    if (zip_set_archive_comment(archive, comment.data(), comment.size()) != 0 || zip_close(archive) != 0) {
        throw DataError(zip_strerror(archive));
    }
    // A successful zip_close has already freed the archive, so discarding it as well would free it
    // twice. On failure the archive still exists, and the guard discards it after the error text
    // is copied.
    discard.Dismiss();
    return BytesOf(target);
}

// libzip reads straight from `_bytes`, which is therefore declared before `_archive` and must not
// change while the archive is open.
Zip::Zip(std::string bytes)
    : _bytes(std::move(bytes)),
      _archive(Open(zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, nullptr), ZIP_RDONLY)) {}

Zip::~Zip() { zip_discard(_archive); }

std::string Zip::Read(const std::string& name, std::size_t maxBytes) const {
    const auto fault = [&name](const char* what) { return DataError(fmt::format("\"{}\" is {}", name, what)); };
    zip_stat_t status;
    if (zip_stat(_archive, name.c_str(), 0, &status) != 0) throw fault("not in the archive");
    // `maxBytes` can lower the limit of 128 MiB but not raise it.
    if (status.size > std::min(maxBytes, MaxFileSize)) throw fault("too large");
    zip_file* file = zip_fopen_index(_archive, status.index, 0);
    if (!file) throw fault("unreadable");
    const ScopeExit closer([file] { zip_fclose(file); });

    std::string bytes(status.size, '\0');
    // The checksum is compared only when a read meets the end.
    char beyond = 0;
    if (zip_fread(file, bytes.data(), bytes.size()) != std::ssize(bytes) || zip_fread(file, &beyond, 1) != 0) {
        throw fault("corrupt");
    }
    return bytes;
}

}  // namespace Platform
