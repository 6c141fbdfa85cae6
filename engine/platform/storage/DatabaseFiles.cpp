#include "platform/storage/DatabaseFiles.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/storage/Database.h"

namespace Platform::DatabaseFiles {

namespace {

// The layouts of SQLite's file and write-ahead log.
constexpr std::uint32_t MagicLittleEndian = 0x377f0682;
constexpr std::uint32_t MagicBigEndian = 0x377f0683;
constexpr std::uint32_t LogVersion = 3007000;
constexpr std::size_t HeaderSize = 32;
constexpr std::size_t FrameHeaderSize = 24;
constexpr std::array SideSuffixes = {"", "-wal", "-shm"};

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    bool operator==(const Checksum&) const = default;
};

// The log's own sum: over pairs of 32-bit words, read in the byte order that its magic number names.
Checksum Sum(const std::string& bytes, std::size_t offset, std::size_t size, bool isBigEndian, Checksum sum) {
    const auto word = [&](std::size_t at) {
        const std::uint32_t big = BigEndianAt(bytes, at);
        return isBigEndian ? big : __builtin_bswap32(big);
    };
    for (std::size_t at = offset; at + 8 <= offset + size; at += 8) {
        sum.first += word(at) + sum.second;
        sum.second += word(at + 4) + sum.first;
    }
    return sum;
}

Checksum StoredAt(const std::string& bytes, std::size_t offset) {
    return {BigEndianAt(bytes, offset), BigEndianAt(bytes, offset + 4)};
}

constexpr std::size_t FileHeaderSize = 100;

// A file that is there but may not be read is no damage: it throws, and stays as it is.
std::optional<std::string> ReadIfThere(const std::string& path) {
    std::error_code absent;
    if (!std::filesystem::exists(path, absent)) return std::nullopt;
    auto bytes = Files::Read(path);
    const int error = errno;
    if (!bytes && TroubleOf(error) == StorageTrouble::NoPermission) {
        throw StorageError(fmt::format("{}: {}", path, std::strerror(error)), TroubleOf(error));
    }
    return bytes;
}

bool IsPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// SQLite writes and cuts the file in whole pages only.
std::optional<std::string> FindFileDamage(const std::string& path) {
    std::error_code absent;
    const auto size = std::filesystem::file_size(path, absent);
    if (absent) return std::nullopt;
    // SQLite takes an empty file for a new database, and writes over the log beside it. The store never leaves
    // one: it is given its first page as soon as it is made.
    if (size == 0) return "it is empty";
    const std::optional<std::string> header = ReadIfThere(path);
    if (!header || header->size() < FileHeaderSize) return "it is cut short";
    const std::uint32_t storedSize = BigEndianAt(*header, 16) >> 16;
    const std::uint32_t pageSize = storedSize == 1 ? 65536 : storedSize;
    if (IsPageSize(pageSize) && size % pageSize != 0) return "it is cut short";
    return std::nullopt;
}

std::optional<std::string> FindWalDamage(const std::string& path) {
    const std::optional<std::string> log = ReadIfThere(path + "-wal");
    // Without a whole header no frame was ever written.
    if (!log || log->size() < HeaderSize) return std::nullopt;
    const std::string& bytes = *log;

    const std::uint32_t magic = BigEndianAt(bytes, 0);
    const bool isBigEndian = magic == MagicBigEndian;
    const std::uint32_t pageSize = BigEndianAt(bytes, 8);
    const bool isHeaderWhole = (magic == MagicLittleEndian || isBigEndian) && BigEndianAt(bytes, 4) == LogVersion &&
                               IsPageSize(pageSize) && Sum(bytes, 0, 24, isBigEndian, {}) == StoredAt(bytes, 24);
    if (!isHeaderWhole) {
        return bytes.size() > HeaderSize ? std::optional("the header of its log is damaged") : std::nullopt;
    }

    const std::string salts = bytes.substr(16, 8);
    const std::size_t frameSize = FrameHeaderSize + pageSize;
    const std::size_t frameCount = (bytes.size() - HeaderSize) / frameSize;
    // The current generation of frames fills the start of the file; those after it are left from before the
    // last restart of the log, and carry other salts.
    Checksum sum = StoredAt(bytes, 24);
    std::size_t frame = 0;
    for (; frame < frameCount; ++frame) {
        const std::size_t at = HeaderSize + frame * frameSize;
        if (bytes.compare(at + 8, 8, salts) != 0) break;
        sum = Sum(bytes, at, 8, isBigEndian, sum);
        sum = Sum(bytes, at + FrameHeaderSize, pageSize, isBigEndian, sum);
        if (sum != StoredAt(bytes, at + 16)) break;
    }
    // A kill leaves at most the frames of the transaction that was being written broken, and no commit after them.
    for (std::size_t later = frame + 1; later < frameCount; ++later) {
        const std::size_t at = HeaderSize + later * frameSize;
        const bool isCommit = BigEndianAt(bytes, at + 4) != 0;
        if (isCommit && bytes.compare(at + 8, 8, salts) == 0) {
            return fmt::format("frame {} of {} of its log is damaged", frame + 1, frameCount);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindDamage(const std::string& path) {
    std::error_code error;
    const bool isGone = !std::filesystem::exists(path, error);
    const auto logSize = std::filesystem::file_size(path + "-wal", error);
    // SQLite would make a new file and start its log afresh, though the log may hold the whole save.
    if (isGone && !error && logSize > 0) return "its log is there without it";
    if (auto damage = FindFileDamage(path)) return damage;
    return FindWalDamage(path);
}

std::string SetAside(const std::string& path) {
    namespace fs = std::filesystem;
    const auto isFree = [](const std::string& base) {
        for (const char* suffix : SideSuffixes) {
            if (fs::exists(base + suffix)) return false;
        }
        return true;
    };
    std::string base = path + ".damaged";
    for (int number = 2; !isFree(base); ++number) base = fmt::format("{}.damaged.{}", path, number);

    std::string moved;
    for (const char* suffix : SideSuffixes) {
        std::error_code error;
        if (!fs::exists(path + suffix, error)) continue;
        fs::rename(path + suffix, base + suffix, error);
        if (error) throw StorageError(fmt::format("{}{}: {}", path, suffix, error.message()));
        if (moved.empty()) moved = base + suffix;
    }
    return moved.empty() ? base : moved;
}

std::string Resolved(const std::string& path) {
    namespace fs = std::filesystem;
    // As the system does, a loop of links ends somewhere.
    constexpr int MostLinks = 40;
    fs::path resolved = path;
    std::error_code error;
    for (int links = 0; links < MostLinks && fs::is_symlink(resolved, error); ++links) {
        const fs::path target = fs::read_symlink(resolved, error);
        if (error) break;
        resolved = target.is_absolute() ? target : resolved.parent_path() / target;
    }
    return resolved.lexically_normal().string();
}

}  // namespace Platform::DatabaseFiles
