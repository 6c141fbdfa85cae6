#pragma once

#include "platform/assets/BundleIndex.h"
#include "platform/assets/Zip.h"
#include "platform/scene/Asset.h"

namespace Platform {

// The inside of a Bundle, which its templates keep so that they outlive it. Private to this folder.
class BundleContents final : public AssetSource {
public:
    using Entry = BundleIndex::Entry;

    // Newest first.
    static std::vector<Ref<BundleContents>> AllOpen();

    explicit BundleContents(std::string bytes);

    void Open();
    void Close();

    const BundleIndex& Index() const { return _index; }
    // Null when the entry's asset is of another kind.
    Ref<Asset> Load(const Entry& entry, const ObjectKind& kind);
    // By its exact name, in this bundle alone.
    Ref<Asset> FindHere(std::string_view name, const ObjectKind& kind);
    Ref<Asset> FindAsset(std::string_view name, const ObjectKind& kind) override;

private:
    struct Slot {
        Handle<Asset> asset;
        // Held only while the bundle is open: an asset may hold these contents in turn.
        Ref<Asset> kept;
        bool isDecoding = false;
    };

    void _LinkIfNeeded(const Ref<BundleContents>& other);

    Zip _zip;
    BundleIndex _index;
    // One for each entry of the index.
    std::vector<Slot> _slots;
    OrderedMap<std::string, Ref<BundleContents>> _dependencies;
    bool _isOpen = false;
};

}  // namespace Platform
