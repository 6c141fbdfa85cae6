#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Record.h"
#include "platform/scene/Asset.h"

namespace Platform {

// What the asset server has. It is the one asset of the bundle that is named after the platform folder.
class BundleManifest : public Asset {
public:
    static constexpr const char* AssetName = "AssetBundleManifest";
    static constexpr const char* FileType = "manifest";

    struct Entry {
        std::string hash;
        std::vector<std::string> dependencies;
        FIELDS(hash, dependencies);
    };

    // The hash of a bundle's bytes: 32 hexadecimal digits.
    static std::string HashOfBytes(std::string_view bytes);

    std::vector<std::string> AllBundles() const { return bundles.Keys(); }
    // Direct and indirect ones. Both are empty for an unknown bundle.
    std::vector<std::string> AllDependencies(const std::string& bundleName) const;
    std::string HashOf(const std::string& bundleName) const;

    OrderedMap<std::string, Entry> bundles;
    FIELDS(bundles);
};

}  // namespace Platform
