/*
 * Registers the decoder that reads a manifest from JSON, and looks up hashes and dependencies in
 * its map by bundle name.
 */
#include "platform/assets/BundleManifest.h"

#include "platform/assets/AssetDecoder.h"
#include "platform/net/Crypto.h"

namespace Platform {

namespace {

constexpr std::size_t HashDigits = 32;

const AssetDecoder Manifests(BundleManifest::FileType,
                             [](AssetFile file) -> Ref<Asset> { return FromJson<BundleManifest>(file.bytes); });

}  // namespace

// Keeps the first 32 of SHA-256's 64 digits. Cache file names and download checks use this form,
// so a full digest would match neither.
std::string BundleManifest::HashOfBytes(std::string_view bytes) {
    return Crypto::Sha256Hex(bytes).substr(0, HashDigits);
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundleName) const {
    return bundles.Get(bundleName).dependencies;
}

std::string BundleManifest::HashOf(const std::string& bundleName) const { return bundles.Get(bundleName).hash; }

}  // namespace Platform
