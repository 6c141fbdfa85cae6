/*
 * Finds the packed content on disk and opens bundles from it. The built-in bundle is opened once
 * and shared through builtIn, while OpenPacked reads a named bundle together with its
 * dependencies. EverySource searches whatever bundles are open at the time of each call.
 */
#include "platform/assets/Resources.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/assets/BundleContents.h"
#include "platform/base/Files.h"
#include "platform/base/FrameLoop.h"

namespace Platform::Resources {

namespace {

Ref<Bundle> builtIn;

const FrameSystem Release(FramePhase::Destroy, [] {}, [] { builtIn = nullptr; });

class EverySource final : public AssetSource {
public:
    Ref<Asset> FindAsset(std::string_view name, const ObjectKind& kind) override {
        for (const Ref<BundleContents>& contents : BundleContents::AllOpen()) {
            // The built-in bundle is in the open list too. Skipping it leaves it for last, so an
            // asset in another bundle wins over a built-in one of the same name and kind.
            if (contents->Index().name == BuiltInName) continue;
            if (Ref<Asset> asset = contents->FindHere(name, kind)) return asset;
        }
        return BuiltIn()->FindAsset(name, kind);
    }
};

Ref<BundleContents> ReadPacked(const std::string& bundleName, const std::string& contentFolder) {
    const std::string path = fmt::format("{}/{}/{}", contentFolder, ContentLayout::AssetFolder, bundleName);
    auto bytes = Files::Read(path);
    if (!bytes) throw DataError("cannot read the bundle " + path);
    return Make<BundleContents>(std::move(*bytes));
}

}  // namespace

std::string ContentFolder() { return std::filesystem::path(Files::ProgramFolder()).parent_path() / "content"; }

Ref<Bundle> BuiltIn() {
    // When opening throws, builtIn stays null and the next call tries again.
    if (!builtIn) builtIn = Bundle::FromFile(ContentFolder() + "/" + ContentLayout::BuiltInFile);
    return builtIn;
}

Ref<AssetSource> Everything() { return Make<EverySource>(); }

Ref<Bundle> OpenPacked(const std::string& bundleName, const std::string& contentFolder) {
    const Ref<BundleContents> contents = ReadPacked(bundleName, contentFolder);
    // Being open together for a moment links them for good.
    std::vector<Ref<Bundle>> dependencies;
    for (const std::string& name : contents->Index().dependencies) {
        dependencies.push_back(Make<Bundle>(ReadPacked(name, contentFolder)));
    }
    // This opens the contents while the dependencies are still open, since locals are destroyed
    // only after the result is built. The links made here are Refs, so the dependencies stay
    // searchable once their own bundles have closed.
    return Make<Bundle>(contents);
}

}  // namespace Platform::Resources
