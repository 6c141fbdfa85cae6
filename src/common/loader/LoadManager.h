#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"
#include "platform/net/Http.h"

namespace Platform {
class Bundle;
class BundleManifest;
}  // namespace Platform

namespace MrlApp::Types {
struct AssetBundleTable;
}  // namespace MrlApp::Types

namespace Common::Loader {

class DownloadingItem;

// What the client knows of asset bundles: the server's manifest, which bundles are new since the last complete
// download, the downloads under way, and the bundles in memory with their reference counts.
class LoadManager : public Object {
public:
    static constexpr auto PlayerPrefsAssetBundleVersionKey = "AssetBundleVersion";

    struct LoadedAssetBundle : Object {
        explicit LoadedAssetBundle(Ref<Bundle> bundle) : Data(std::move(bundle)) {}

        // Releases one reference; true when that, or force, has unloaded the bundle.
        bool Unload(bool isForce);

        Ref<Bundle> Data;
        int ReferencedCount = 1;
    };

    // ---- Initialisation

    // Reads the manifest and the bundle table, in up to three attempts. Downloads run while the owner lives.
    Routine Initialize(Handle<Object> owner);

    bool IsInitialize = false;
    // Of the last attempt.
    bool IsError = false;
    std::string ErrorMessage;
    Ref<BundleManifest> Manifest;
    // Of the table whose downloads last completed.
    int AssetBundleFileVersion = 0;

    // ---- Bundles that are new or changed on the server

    bool IsNewDownloadItems() const { return !_serverCacheIndexes.empty(); }
    std::vector<std::string> NewDownloadList() const;
    // Megabytes, rounded up to a tenth.
    float NewDownloadSize() const;
    // Every listed bundle has arrived: the server's table becomes the local one.
    Routine NewDownloadEnd();
    // Forgets the local table, after the cache has been cleared.
    void NewDownloadListClear();

    // ---- Loading

    Ref<LoadOperation> LoadResource(const std::string& assetBundleName, bool isDependencies);
    bool IsDownloding() const { return !_downloadingItems.empty(); }
    Ref<DownloadingItem> FindDownloadItem(const std::string& assetBundleName) const;
    // In memory.
    bool IsCache(const std::string& assetBundleName, bool isDependencies) const;
    // On the device, as the manifest has it.
    bool IsCacheStorage(const std::string& assetBundleName) const;
    // Null unless its dependencies are loaded too.
    Ref<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName) const;
    // Registers the bundle, or adds a reference to the one that is registered.
    void AddAssetBundle(const std::string& assetBundleName, const Ref<Bundle>& bundle);
    std::vector<std::string> GetLoadedAssetBundleNames() const { return _loadedAssetBundles.Keys(); }
    std::vector<std::string> GetAllAssetBundles() const;
    // Without their folders; empty unless the bundle is loaded.
    std::vector<std::string> GetAssetNamesFromAssetBundleName(const std::string& assetBundleName) const;

    // Asks the player whether to retry failed downloads; after a no, OnRestartCallback is called.
    Callback<void(const std::string& message, Callback<> yes, Callback<> no)> OnRetryErrorMessage;
    Callback<> OnRestartCallback;

    // ---- Unloading

    // Releases the bundle and the dependencies that were requested with it, once each.
    void UnloadAssetBundle(const std::string& assetBundleName, bool isForce);
    // Unless it is forced, the common bundles stay.
    void UnloadAllAssetBundle(bool isForce);
    // Adds to the common bundles.
    void SetCacheAssetBundleList(const std::vector<std::string>& names);

private:
    enum class RetryStep { None, Ask, Asking, Retry, GiveUp };

    Routine _ReadManifest(std::shared_ptr<LoadBudget> budget);
    Routine _ReadBundleTable(std::shared_ptr<LoadBudget> budget);
    void _NewDownloadListUpdate();

    void _Execute();
    void _ErrorExecute();
    void _StopDownloads();

    void _UnloadAssetBundleInternal(const std::string& assetBundleName, bool isForce);
    void _UnloadDependencies(const std::string& assetBundleName, bool isForce);

    std::string _baseURLDownload;
    Ref<MrlApp::Types::AssetBundleTable> _localCacheABTable;
    // Held only while it differs from the stored version.
    Ref<MrlApp::Types::AssetBundleTable> _serverCacheABTable;
    // The new entries of the server's table.
    std::vector<int> _serverCacheIndexes;

    // Oldest first.
    std::vector<Ref<DownloadingItem>> _downloadingItems;
    RetryStep _retryStep = RetryStep::None;

    OrderedMap<std::string, Ref<LoadedAssetBundle>> _loadedAssetBundles;
    // Direct and indirect ones, from a request with dependencies until the bundle's release.
    std::unordered_map<std::string, std::vector<std::string>> _dependencies;
    std::unordered_set<std::string> _cacheAssetBundles;
};

}  // namespace Common::Loader
