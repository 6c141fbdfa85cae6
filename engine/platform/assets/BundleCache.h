#pragma once

#include <optional>
#include <string>
#include <string_view>

// Downloaded bundles on disk, by their hash. A hash covers the bundle's name too.
namespace Platform::BundleCache {

// "bundles" in the data folder; without one it is empty, and nothing is cached. Others may keep files
// here that should go when the cache is cleared.
std::string Folder();

bool Contains(const std::string& hash);
// Nothing for a missing entry, and for a damaged one, which is dropped.
std::optional<std::string> Read(const std::string& hash);
// A disk that cannot be written costs only the caching.
void Store(std::string_view bytes);
// Empties the folder. False when something could not be removed.
bool Clear();

}  // namespace Platform::BundleCache
