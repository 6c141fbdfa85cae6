#include "platform/assets/BundleContents.h"

#include <algorithm>

#include "platform/assets/AssetDecoder.h"
#include "platform/assets/Resources.h"
#include "platform/base/Files.h"
#include "platform/base/ScopeExit.h"

namespace Platform {

namespace {

// Our largest index has 23 kB and some 300 entries; a table far past that is no bundle of ours, and is read whole.
constexpr std::size_t MaxIndexBytes = 1 << 20;
constexpr std::size_t MaxIndexEntries = 10'000;

// Each is held by its Bundle, which closes it.
std::vector<BundleContents*> openContents;

}  // namespace

std::vector<Ref<BundleContents>> BundleContents::AllOpen() { return {openContents.rbegin(), openContents.rend()}; }

BundleContents::BundleContents(std::string bytes) : _zip(std::move(bytes)) {
    ReadJson(Json::Parse(_zip.Read(BundleIndex::FileName, MaxIndexBytes)), _index);
    if (_index.assets.size() > MaxIndexEntries) throw DataError("the bundle's index has too many entries");
    if (!std::ranges::is_sorted(_index.assets, {}, &Entry::name)) throw DataError("the bundle's index is out of order");
    // Read by these names, a file could be looked for outside the bundle's own folders.
    for (const Entry& entry : _index.assets) {
        if (!Files::IsSafeRelativePath(entry.FileName()))
            throw DataError(fmt::format("the bundle's entry \"{}\" leaves its folder", entry.FileName()));
    }
    _slots.resize(_index.assets.size());
}

// Bundles arrive in any order, so the links are made from both sides.
void BundleContents::Open() {
    for (BundleContents* other : openContents) {
        _LinkIfNeeded(other);
        other->_LinkIfNeeded(this);
    }
    openContents.push_back(this);
    _isOpen = true;
}

void BundleContents::Close() {
    _isOpen = false;
    std::erase(openContents, this);
    for (Slot& slot : _slots) slot.kept = nullptr;
}

void BundleContents::_LinkIfNeeded(const Ref<BundleContents>& other) {
    if (std::ranges::count(_index.dependencies, other->_index.name) > 0) _dependencies[other->_index.name] = other;
}

Ref<Asset> BundleContents::Load(const Entry& entry, const ObjectKind& kind) {
    Slot& slot = _slots.at(&entry - _index.assets.data());
    // An asset may look for another of its own name, as a sprite does for its texture.
    if (slot.isDecoding) return nullptr;

    Ref<Asset> asset = slot.asset;
    if (!asset) {
        slot.isDecoding = true;
        const ScopeExit done([&slot] { slot.isDecoding = false; });
        asset = AssetDecoder::Decode(entry.type, {entry.name, _zip.Read(entry.FileName()), this});
        slot.asset = asset;
    }
    if (_isOpen) slot.kept = asset;
    return kind.matches(*asset) ? asset : nullptr;
}

Ref<Asset> BundleContents::FindHere(std::string_view name, const ObjectKind& kind) {
    for (const Entry& entry : std::ranges::equal_range(_index.assets, name, std::less<>(), &Entry::name)) {
        if (Ref<Asset> asset = Load(entry, kind)) return asset;
    }
    return nullptr;
}

Ref<Asset> BundleContents::FindAsset(std::string_view name, const ObjectKind& kind) {
    if (Ref<Asset> asset = FindHere(name, kind)) return asset;
    for (const auto& [bundleName, dependency] : _dependencies) {
        if (Ref<Asset> asset = dependency->FindHere(name, kind)) return asset;
    }
    return _index.name == Resources::BuiltInName ? nullptr : Resources::BuiltIn()->FindAsset(name, kind);
}

}  // namespace Platform
