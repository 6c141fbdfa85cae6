#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"

namespace Platform {
class Bundle;
}  // namespace Platform

namespace Common::Loader {

class DownloadingItem;

// Hands out the assets of a bundle.
class BundleOperation : public LoadOperation {
public:
    void AddDependenceOperation(const Ref<LoadOperation>& operation) { _dependenceOperations.push_back(operation); }

protected:
    // Null while its assets may not be taken.
    virtual Ref<Bundle> Source() const = 0;

    bool AreDependenciesDone() const;
    int DependencyCount() const { return CountOf(_dependenceOperations); }
    float SumOfDependencyProgress() const;

private:
    bool HasAssets() const override { return static_cast<bool>(Source()); }
    Ref<Asset> FindAsset(std::string_view name, const ObjectKind& kind) const override;
    std::vector<Ref<Asset>> FindAll(const ObjectKind& kind) const override;
    std::vector<Ref<Asset>> FindSubAssets(std::string_view name, const ObjectKind& kind) const override;

    std::vector<Ref<LoadOperation>> _dependenceOperations;
};

// A bundle that is in memory.
class LoadOperationMemoryCache : public BundleOperation {
public:
    explicit LoadOperationMemoryCache(Ref<Bundle> assetBundle) : _assetBundle(std::move(assetBundle)) {}

    bool IsDone() const override { return true; }
    float Progress() const override { return 1; }

private:
    Ref<Bundle> Source() const override { return _assetBundle; }

    Ref<Bundle> _assetBundle;
};

// A bundle that is in memory without all its dependencies.
class LoadOperationMCAndDependence : public LoadOperationMemoryCache {
public:
    using LoadOperationMemoryCache::LoadOperationMemoryCache;

    bool IsDone() const override { return AreDependenciesDone(); }
    float Progress() const override;
};

// A bundle that is being downloaded.
class LoadOperationAssetBundle : public BundleOperation {
public:
    using LoadedAction = Callback<void(Ref<DownloadingItem>)>;

    LoadOperationAssetBundle(Ref<DownloadingItem> item, LoadedAction loadedAction)
        : _downloadingItem(std::move(item)), _loadedAction(std::move(loadedAction)) {}

    // The first call that finds the download finished runs the loaded-action.
    bool IsDone() const override;
    float Progress() const override;

protected:
    Ref<DownloadingItem> _downloadingItem;

private:
    Ref<Bundle> Source() const override;

    mutable LoadedAction _loadedAction;
};

// A download that counts as done once a check of its name passes too.
class LoadOperationAssetBundleAfter : public LoadOperationAssetBundle {
public:
    using Check = Callback<bool(const std::string& assetBundleName, bool isDependencies)>;

    LoadOperationAssetBundleAfter(Ref<DownloadingItem> item, Check checkAction, LoadedAction loadedAction)
        : LoadOperationAssetBundle(std::move(item), std::move(loadedAction)), _checkAction(std::move(checkAction)) {}

    bool IsDone() const override;

private:
    Check _checkAction;
};

// A folder of the built-in resources.
class LoadOperationResouces : public LoadOperationOnMemory {
public:
    explicit LoadOperationResouces(std::string_view basePath);

private:
    bool HasAssets() const override { return true; }
    Ref<Asset> FindAsset(std::string_view name, const ObjectKind& kind) const override;
    std::vector<Ref<Asset>> FindAll(const ObjectKind& kind) const override;
    std::vector<Ref<Asset>> FindSubAssets(std::string_view, const ObjectKind& kind) const override;

    std::string _basePath;
};

}  // namespace Common::Loader
