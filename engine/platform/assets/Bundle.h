#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetRequest.h"
#include "platform/scene/Asset.h"

namespace Platform {

class BundleContents;

// A zip archive of assets, open until Unload or its last Ref. While it is open, Scene::Load finds its
// scenes and the bundles that depend on it find its assets.
//
// A name is matched exactly, or else without regard to case and extension. The Load family looks in this
// bundle alone, gives null or nothing for a miss, and throws DataError for a corrupt asset. Find (see
// AssetSource) wants the exact name, and goes on to the dependencies and then to the built-in resources.
class Bundle final : public AssetSource {
public:
    // Throws DataError when the bytes are no bundle.
    static Ref<Bundle> FromBytes(std::string bytes);
    static Ref<Bundle> FromFile(const std::string& path);

    // Use FromBytes or FromFile.
    explicit Bundle(Ref<BundleContents> contents);
    ~Bundle() override;

    // As in the manifest: "downloads/common/packs.ab".
    const std::string& Name() const { return _name; }
    // Without scenes and sub-assets, in ordinal order.
    std::vector<std::string> AssetNames() const;
    std::vector<std::string> SceneNames() const;

    template <class T = Asset>
    Ref<T> Load(std::string_view name) {
        return LoadAsset(name, ObjectKind::Of<T>()).template As<T>();
    }
    // Those whose names begin with the prefix, in the order of their names.
    template <class T = Asset>
    std::vector<Ref<T>> LoadAll(std::string_view prefix = {}) {
        return _Typed<T>(LoadAllAssets(prefix, ObjectKind::Of<T>()));
    }
    // The asset and its sub-assets, as far as they are Ts: a sheet's sprites.
    template <class T = Asset>
    std::vector<Ref<T>> LoadWithSubAssets(std::string_view name) {
        return _Typed<T>(LoadSubAssets(name, ObjectKind::Of<T>()));
    }

    template <class T = Asset>
    Ref<AssetRequest> LoadAsync(std::string_view name) {
        return Make<AssetRequest>(std::vector{LoadAsset(name, ObjectKind::Of<T>())});
    }

    // The same, with the kind as a value.
    Ref<Asset> LoadAsset(std::string_view name, const ObjectKind& kind);
    std::vector<Ref<Asset>> LoadAllAssets(std::string_view prefix, const ObjectKind& kind);
    std::vector<Ref<Asset>> LoadSubAssets(std::string_view name, const ObjectKind& kind);
    Ref<Asset> FindAsset(std::string_view name, const ObjectKind& kind) override;

    // Assets already taken stay whole. The bundle is empty from here on.
    void Unload();

private:
    template <class T>
    static std::vector<Ref<T>> _Typed(const std::vector<Ref<Asset>>& assets) {
        std::vector<Ref<T>> typed;
        for (const Ref<Asset>& asset : assets) typed.push_back(asset.As<T>());
        return typed;
    }

    std::string _name;
    Ref<BundleContents> _contents;
};

}  // namespace Platform
