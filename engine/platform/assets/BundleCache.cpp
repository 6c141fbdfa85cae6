/*
 * Stores bundles as files named by the hash of their bytes, so that Read can check a file against
 * its own name. Contains, Read and Store get their path from PathOf, which gives none without a
 * data folder or for a hash that is not lowercase hexadecimal; they then find or write nothing.
 */
#include "platform/assets/BundleCache.h"

#include <filesystem>

#include "platform/assets/BundleManifest.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/Settings.h"

namespace Platform::BundleCache {

namespace {

// The hash comes from the server, so only hexadecimal digits become a path.
std::optional<std::string> PathOf(const std::string& hash) {
    if (Folder().empty() || hash.empty() || hash.find_first_not_of("0123456789abcdef") != hash.npos)
        return std::nullopt;
    return Folder() + "/" + hash;
}

}  // namespace

std::string Folder() {
    const std::string& data = Settings::Current().dataFolder;
    return data.empty() ? data : data + "/bundles";
}

bool Contains(const std::string& hash) {
    const auto path = PathOf(hash);
    std::error_code ignored;
    // Looks only for the file: a damaged entry counts as present until Read drops it.
    return path && std::filesystem::is_regular_file(*path, ignored);
}

std::optional<std::string> Read(const std::string& hash) {
    const auto path = PathOf(hash);
    auto bytes = path ? Files::Read(*path) : std::nullopt;
    // Returns early for a missing file or a good one; beyond this the bytes do not fit their name.
    if (!bytes || BundleManifest::HashOfBytes(*bytes) == hash) return bytes;
    std::error_code ignored;
    std::filesystem::remove(*path, ignored);
    return std::nullopt;
}

void Store(std::string_view bytes) {
    try {
        if (const auto path = PathOf(BundleManifest::HashOfBytes(bytes))) Files::Write(*path, bytes);
    } catch (const std::system_error& error) {
        Log::Warning(error.what());
    }
}

bool Clear() {
    std::error_code error;
    if (!Folder().empty()) std::filesystem::remove_all(Folder(), error);
    return !error;
}

}  // namespace Platform::BundleCache
