/*
 * Reads, replaces and extends files through POSIX calls, with a ScopeExit closing each descriptor
 * on every way out. Read answers a failure with nothing, while the writing functions throw
 * std::system_error naming the path. Write and Append call MakeFolders first, so callers need not
 * prepare the place.
 */
#include "platform/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"

namespace Platform::Files {

std::optional<std::string> Read(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    const ScopeExit closer([file] { close(file); });

    std::string bytes;
    std::array<char, 1 << 16> buffer;
    // A count of 0 is the end of the file. An interrupted read is tried again; after another error
    // the bytes read so far are dropped.
    while (const ssize_t count = read(file, buffer.data(), buffer.size())) {
        if (count > 0) {
            bytes.append(buffer.data(), count);
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return bytes;
}

void MakeFolders(const std::string& folder) {
    constexpr mode_t OwnerOnly = 0700;
    std::filesystem::path made;
    for (const auto& part : std::filesystem::absolute(folder).lexically_normal()) {
        made /= part;
        if (mkdir(made.c_str(), OwnerOnly) == 0) continue;
        // Kept before is_directory, which may change errno. A name held by something other than a
        // folder gives EEXIST and is reported as ENOTDIR.
        const int error = errno;
        std::error_code ignored;
        if (std::filesystem::is_directory(made, ignored)) continue;
        throw std::system_error(error == EEXIST ? ENOTDIR : error, std::generic_category(),
                                "cannot make " + made.string());
    }
}

void Write(const std::string& path, std::string_view bytes) {
    const auto fail = [&path] { throw std::system_error(errno, std::generic_category(), "cannot write " + path); };
    MakeFolders(std::filesystem::absolute(path).parent_path());

    // Made beside the target, since rename cannot cross file systems. Until the rename, readers of
    // the path still get the old content.
    std::string temporary = path + ".XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) fail();
    const ScopeExit closer([file] { close(file); });
    ScopeExit remover([&temporary] { unlink(temporary.c_str()); });

    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) fail();
        // After a short write the rest goes next: 4 of 10 bytes taken leaves 6. An interrupted
        // write returns -1, which remove_prefix would take as a huge size.
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) fail();
    remover.Dismiss();
}

void Append(const std::string& path, std::string_view bytes) {
    const auto fail = [&path] { throw std::system_error(errno, std::generic_category(), "cannot write " + path); };
    MakeFolders(std::filesystem::absolute(path).parent_path());
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) fail();
    const ScopeExit closer([file] { close(file); });
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) fail();
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find('\\') != path.npos || path.find('\0') != path.npos) {
        return false;
    }
    // Compares whole parts, so "a/../b" is refused and "a..b" passes.
    return std::ranges::count(Strings::Split(path, '/'), "..") == 0;
}

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace Platform::Files
