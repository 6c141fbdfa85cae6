/*
 * Writes the linked bundles to disk as archives, followed by a manifest for each platform and a
 * table of names, sizes and hashes. Files of bundles that left the plan go first, then WriteBundle
 * makes or reuses an archive, and the hash of its bytes goes into both the manifest and the table,
 * which therefore come last. The files on disk are the record of earlier runs: an archive carries
 * a fingerprint of its content at its end.
 */
#include "pack/Output.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "platform/assets/AssetDecoder.h"
#include "platform/assets/BundleIndex.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/Zip.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace Pack {

namespace {

namespace fs = std::filesystem;

constexpr std::array Platforms{"Android", "iOS", "WebGL"};
constexpr std::size_t BytesPerKilobyte = 1000;

// A missing file reads as no value, which differs from any bytes, so it gets written too.
void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    if (Files::Read(path) != bytes) Files::Write(path, bytes);
}

// Returns the archive's bytes.
std::string WriteBundle(const fs::path& path, const std::string& name, PlannedBundle bundle) {
    // An untyped load takes the first of a name, which should not be a sub-asset.
    std::ranges::sort(bundle.assets, {},
                      [](const PackedAsset* asset) { return std::tie(asset->name, asset->parent, asset->type); });
    BundleIndex index{.name = name, .dependencies = bundle.dependencies};
    std::vector<Zip::File> files;
    std::string hashes;
    for (const PackedAsset* asset : bundle.assets) {
        index.assets.push_back({asset->name, asset->type, asset->parent, asset->isListed});
        files.push_back({index.assets.back().FileName(), asset->bytes, asset->type != FileType::Texture});
        // Taken in sorted order and joined with the index text below, these hashes make the
        // fingerprint change for renamed, retyped and edited assets alike.
        hashes += BundleManifest::HashOfBytes(asset->bytes);
    }
    const std::string indexText = ToJson(index);
    files.push_back({BundleIndex::FileName, indexText});

    // An archive ends with its comment, so an unchanged one is known without compressing anything.
    const std::string fingerprint = BundleManifest::HashOfBytes(indexText + hashes);
    if (auto existing = Files::Read(path); existing && existing->ends_with(fingerprint)) return std::move(*existing);
    std::string bytes = Zip::Write(files, fingerprint);
    Files::Write(path, bytes);
    return bytes;
}

void WriteManifests(const fs::path& folder, const BundleManifest& manifest) {
    const PackedAsset asset{
        .type = BundleManifest::FileType, .name = BundleManifest::AssetName, .bytes = ToJson(manifest)};
    for (const char* platform : Platforms) {
        WriteBundle(folder / platform, platform, {.assets = {&asset}});
        const fs::path link = folder.parent_path() / platform;
        // The target is relative to the link, so both can move together with the output folder.
        if (!fs::exists(link)) fs::create_directory_symlink(folder.filename(), link);
    }
}

// The client only asks whether the version differs from the one it has, and 0 means that it has none.
void WriteTable(const fs::path& folder, const Json& list) {
    Json table;
    // Without the 1 added, a hash divisible by 1,000,000,000 would give 0, the value for no
    // version.
    table.Set("version", Strings::Hash(list.Dump()) % 1'000'000'000 + 1);
    table.Set("list", list);
    WriteIfChanged(folder / "AssetBundleTable.json", table.Dump());
}

void RemoveOthers(const fs::path& folder, const BundlePlan& plan) {
    if (!fs::exists(folder / "downloads")) return;
    // Gathered first and removed after the walk, because it is unspecified whether a running
    // directory iterator still returns entries deleted under it.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "downloads")) {
        if (entry.is_regular_file() && !plan.contains(entry.path().lexically_relative(folder))) stale.push_back(entry);
    }
    for (const fs::path& path : stale) fs::remove(path);
}

}  // namespace

void WriteOutput(const BundlePlan& plan, const std::string& folder) {
    const fs::path assets = fs::path(folder) / ContentLayout::AssetFolder;
    RemoveOthers(assets, plan);

    BundleManifest manifest;
    Json list = Json::Array();
    for (const auto& [name, bundle] : plan) {
        if (name == BuiltIn) {
            // Stays out of the manifest and the table, which describe the archives in the asset
            // folder.
            WriteBundle(fs::path(folder) / ContentLayout::BuiltInFile, name, bundle);
            continue;
        }
        const std::string bytes = WriteBundle(assets / name, name, bundle);
        const std::string hash = BundleManifest::HashOfBytes(bytes);
        manifest.bundles.Add(name, {hash, bundle.dependencies});
        // Rounds up: 1000 bytes count as 1, and 1001 bytes as (1001 + 999) / 1000 = 2.
        const std::size_t kilobytes = (bytes.size() + BytesPerKilobyte - 1) / BytesPerKilobyte;
        list.Append(Json::Members{{"ab", name}, {"KB", kilobytes}, {"hash", hash}});
    }
    WriteManifests(assets, manifest);
    WriteTable(assets, list);
}

}  // namespace Pack
