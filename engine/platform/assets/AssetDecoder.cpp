/*
 * Keeps a table from type name to decoding function and turns one bundle file into an asset by
 * looking its type up there. The objects at namespace scope fill the table as the program starts,
 * each through the AssetDecoder constructor. Decode then runs the matching function on the file
 * and gives the asset its name.
 */
#include "platform/assets/AssetDecoder.h"

#include <fmt/core.h>

#include <map>

#include "platform/assets/BundleIndex.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"

namespace Platform {

namespace {

// Built on the first call, so a decoder registered from another source file finds the table ready
// whatever order the files are initialised in.
std::map<std::string, AssetDecoder::Function, std::less<>>& Decoders() {
    static std::map<std::string, AssetDecoder::Function, std::less<>> decoders;
    return decoders;
}

Ref<Asset> DecodeSprite(AssetFile file) {
    SpriteFile stored;
    ReadJson(Json::Parse(file.bytes), stored);
    const auto sprite = Make<Sprite>();
    // Asks by kind, so a texture may bear the same name as the sprite that uses it.
    sprite->texture = file.source->Find<Texture>(stored.texture);
    if (!sprite->texture) throw DataError(fmt::format("the texture of sprite \"{}\" is missing", file.name));
    sprite->region = stored.region;
    sprite->size = stored.size;
    sprite->pivot = stored.pivot;
    sprite->border = {stored.border[0], stored.border[1], stored.border[2], stored.border[3]};
    return sprite;
}

template <class Tree>
Ref<Asset> DecodeTree(AssetFile file) {
    return Make<Tree>(Json::Parse(file.bytes), file.source);
}

const AssetDecoder Scenes(FileType::Scene, DecodeTree<SceneAsset>);
const AssetDecoder Templates(FileType::Template, DecodeTree<Template>);
const AssetDecoder Sprites(FileType::Sprite, DecodeSprite);
const AssetDecoder Textures(FileType::Texture,
                            [](AssetFile file) -> Ref<Asset> { return Texture::FromEncoded(std::move(file.bytes)); });
const AssetDecoder Texts(TextAsset::FileType,
                         [](AssetFile file) -> Ref<Asset> { return Make<TextAsset>(std::move(file.bytes)); });

}  // namespace

// emplace keeps an entry that is already there, so a second decoder for the same type has no
// effect.
AssetDecoder::AssetDecoder(std::string_view fileType, Function decode) { Decoders().emplace(fileType, decode); }

Ref<Asset> AssetDecoder::Decode(std::string_view fileType, AssetFile file) {
    const auto decoder = Decoders().find(fileType);
    if (decoder == Decoders().end()) {
        throw DataError(fmt::format("\"{}\" is of the unknown type \"{}\"", file.name, fileType));
    }
    // Taken before the file is moved into the decoder.
    std::string name = file.name;
    const Ref<Asset> asset = decoder->second(std::move(file));
    asset->name = std::move(name);
    return asset;
}

}  // namespace Platform
