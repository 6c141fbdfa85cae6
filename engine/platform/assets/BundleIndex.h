#pragma once

#include <string>
#include <vector>

#include "platform/base/Record.h"

// What the packer writes and this folder reads.
namespace Platform {

// A bundle's table of contents.
struct BundleIndex {
    static constexpr const char* FileName = "index.json";

    struct Entry {
        std::string FileName() const { return type + "/" + name; }

        std::string name;
        std::string type;
        // Of a sub-asset.
        std::string parent;
        bool isListed = true;
        FIELDS(name, type, parent, isListed);
    };

    std::string name;
    // Direct and indirect ones.
    std::vector<std::string> dependencies;
    // In the order of their names.
    std::vector<Entry> assets;
    FIELDS(name, dependencies, assets);
};

struct SpriteFile {
    std::string texture;
    Rect region;
    Vec2 size;
    Vec2 pivot;
    // Left, bottom, right, top.
    std::array<float, 4> border{};
    FIELDS(texture, region, size, pivot, border);
};

namespace ContentLayout {

constexpr const char* BuiltInFile = "builtin.zip";
// The other platforms' folders are links to this one.
constexpr const char* AssetFolder = "assets/Android";

}  // namespace ContentLayout

}  // namespace Platform
