#include <algorithm>

#include "fuzz/FuzzTarget.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleIndex.h"
#include "platform/assets/Zip.h"
#include "platform/base/FrameLoop.h"
#include "platform/base/ScopeExit.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Template.h"

namespace Fuzz {

namespace {

using namespace Platform;

// Between the files of an assembled bundle.
constexpr std::string_view FileBreak = "\n--8<--\n";

constexpr int PoseFrames = 3;

// Plays each of the rig's animations for a few frames, and draws its poses with the bundle's pictures
// whose names begin with their slots'.
void Pose(Bundle& bundle, const Ref<Rig>& rig) {
    const Handle<SceneObject> object = SceneObject::Create("figure");
    const ScopeExit destroy([&object] {
        object->Destroy();
        FrameLoop::Step();
    });
    const auto figure = object->AddComponent<SkeletonAnimation>();
    figure->rig = rig;
    for (const Rig::Bone& bone : rig->bones) {
        const auto pictures = bundle.LoadAll<Sprite>(bone.slot);
        if (!pictures.empty() && pictures.front()) figure->pictures[bone.slot] = pictures.front();
    }
    for (const Rig::Animation& animation : rig->animations) {
        if (animation.name.empty()) continue;
        figure->AddAnimation(animation.name.front(), true);
        for (int frame = 0; frame < PoseFrames; ++frame) FrameLoop::Step();
        figure->PoseBounds();
        DrawList list;
        figure->Draw(list);
        for (const Rig::Bone& bone : rig->bones) figure->FindBone(bone.name);
    }
}

// Decodes everything that the bundle holds, as far as the game ever would: pictures to their pixels,
// templates and scenes to their objects, and rigs to their poses.
void TakeApart(Bundle& bundle) {
    std::vector<std::string> names = bundle.AssetNames();
    for (std::string& scene : bundle.SceneNames()) names.push_back(std::move(scene));
    for (const std::string& name : names) {
        Tolerate([&] {
            for (const Ref<Asset>& asset : bundle.LoadSubAssets(name, ObjectKind::Of<Asset>())) {
                if (const auto texture = asset.As<Texture>()) texture->Read();
                if (const auto sprite = asset.As<Sprite>()) sprite->texture->Read();
                if (const auto tree = asset.As<Template>()) tree->Prototype();
                if (const auto scene = asset.As<SceneAsset>()) scene->Build();
                if (const auto rig = asset.As<Rig>()) Pose(bundle, rig);
            }
        });
        Tolerate([&] { bundle.LoadAsset(name, ObjectKind::Of<Asset>()); });
    }
}

// The input is a zip archive as the asset server sends it.
void Archive(std::string_view input) { TakeApart(*Bundle::FromBytes(std::string(input))); }

// The input is the files of a bundle, each its path in the archive, a line break and its bytes, with
// FileBreak between them. Without an index.json of its own it gets one that lists every file, so that
// the fuzzer reaches the decoders past the archive's checksums.
void Assembled(std::string_view input) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at <= input.size();) {
        const std::size_t end = std::min(input.find(FileBreak, at), input.size());
        pieces.emplace_back(input.substr(at, end - at));
        at = end + FileBreak.size();
    }
    std::vector<Zip::File> files;
    BundleIndex index{.name = "downloads/fuzz.ab"};
    for (const std::string& piece : pieces) {
        const std::size_t lineEnd = std::min(piece.find('\n'), piece.size());
        const std::string path = piece.substr(0, lineEnd);
        files.push_back({.name = path,
                         .bytes = std::string_view(piece).substr(std::min(lineEnd + 1, piece.size())),
                         .isCompressed = false});
        const std::size_t slash = path.find('/');
        if (slash != path.npos) index.assets.push_back({.name = path.substr(slash + 1), .type = path.substr(0, slash)});
    }
    std::ranges::stable_sort(index.assets, {}, &BundleIndex::Entry::name);
    const std::string indexText = ToJson(index);
    if (std::ranges::none_of(files, [](const Zip::File& file) { return file.name == BundleIndex::FileName; })) {
        files.push_back({.name = BundleIndex::FileName, .bytes = indexText, .isCompressed = false});
    }
    TakeApart(*Bundle::FromBytes(Zip::Write(files)));
}

const FuzzTarget ArchiveTarget('B', "bundle", Archive);
const FuzzTarget AssembledTarget('A', "assembled bundle", Assembled);

}  // namespace

}  // namespace Fuzz
