#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Asset.h"

namespace Platform {

// One file of a bundle, on its way to becoming an asset.
struct AssetFile {
    std::string name;
    std::string bytes;
    // Where the names inside it lead. The asset may keep this.
    Ref<AssetSource> source;
};

// Turns the files of one type into assets. One of these at namespace scope registers it:
//     const AssetDecoder Sounds("sound", [](AssetFile file) -> Ref<Asset> { return Make<AudioClip>(file.bytes); });
struct AssetDecoder {
    // Throws DataError for bad bytes. It need not set the asset's name.
    using Function = Ref<Asset> (*)(AssetFile file);

    AssetDecoder(std::string_view fileType, Function decode);

    // Throws DataError, also for an unknown type.
    static Ref<Asset> Decode(std::string_view fileType, AssetFile file);
};

// The types that this folder decodes, besides TextAsset's and BundleManifest's.
namespace FileType {

constexpr const char* Scene = "scene";
constexpr const char* Template = "template";
constexpr const char* Texture = "texture";
constexpr const char* Sprite = "sprite";

}  // namespace FileType

}  // namespace Platform
