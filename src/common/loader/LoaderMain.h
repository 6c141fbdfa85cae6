#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"
#include "common/loader/LoadUnit.h"

namespace Common::Loader {

class LoaderUserMain;
class LoadManager;

// The per-frame queue of everything that shows as "loading", with the bundle manager behind it.
// Reach it through GameManager::Loader(); a title restart replaces it.
class LoaderMain : public Component {
public:
    // ---- Start: the URL set, the wait for release, then the manifest and the bundle table

    // Ends once bundles can be asked for.
    Routine Ready();
    void ResetInitializeWaiting() { _isInitializeWaiting = false; }
    // Without this call, the hooks are those on the loader's own object.
    void SetCustomUserLoader(const Handle<LoaderUserMain>& customLoader) { _loaderUserMain = customLoader; }

    bool IsValidUrl = false;

    // ---- Queue

    // First in, first out; a force-first unit goes before all that are queued.
    void AddLoadUnit(const Ref<LoadUnit>& loadUnit, bool isLoadingCount = false, bool isForceFirst = false);
    bool IsLoading() const { return !_loadUnits.empty(); }
    // What is queued; the last runs first.
    const std::vector<Ref<LoadUnit>>& LoadUnits() const { return _loadUnits; }
    // The hooks have been told that loading began, and not yet that it ended.
    bool IsDispLoading() const { return _isDispLoading; }
    bool IsExistLoadUnit(const Ref<LoadUnit>& loadUnit) const { return IsExistLoadUnit(loadUnit->HashCode); }
    bool IsExistLoadUnit(int hashCode) const { return static_cast<bool>(GetExistLoadUnit(hashCode)); }
    Ref<LoadUnit> GetExistLoadUnit(int hashCode) const;
    // Ends when the queue is empty.
    Routine SyncLoading();
    void LoadAllCancel();
    // As LoadAllCancel, but spares the units that outlast a scene change.
    void CancelForSceneChange();

    // ---- Progress bar

    // Spans the counted units that are queued now. False when there are none and a bar is running.
    bool BeginProgress();
    void EndProgress() { _loadCount = 0; }
    float Progress() const { return _loadDispProgress + _loadCurProgress; }

    // ---- Bundles

    const Ref<LoadManager>& Manager();
    // With isLoading, the loading indicator shows while it runs.
    Ref<LoadOperation> AddDownLoadOperation(const std::string& assetBundleName, bool isLoading, bool isDependencies);
    Ref<LoadOperation> LoadResource(const std::string& assetBundleName, bool isLoading = true);
    // Without its dependencies and without the indicator.
    Ref<LoadOperation> LoadResourceOnly(const std::string& assetBundleName);
    void LoadResourceAll(const std::vector<std::string>& assetBundleNames, bool isLoading = true);
    // In memory, with its dependencies.
    bool IsCacheResource(const std::string& assetBundleName);
    // Releases one reference. Assets already taken from the bundle stay usable.
    void UnloadResource(const std::string& assetBundleName);
    // The common bundles stay unless it is forced.
    void UnloadResourceAll(bool isForce);
    std::vector<std::string> GetAllAssetBundles();
    std::vector<std::string> GetAssetNamesFromAssetBundleName(const std::string& assetBundleName);

private:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;
    void OnFrame() override;

    Routine _Start();
    Routine _FetchUrlSet();
    Routine _InitializeManager();
    Routine _ShowError(std::string message);
    void _RunUnits(LoadType& reportedType);
    void _Cancel(std::vector<Ref<LoadUnit>> units);

    Handle<LoaderUserMain> _loaderUserMain;
    Ref<LoadManager> _loadManager;
    // Served from the back.
    std::vector<Ref<LoadUnit>> _loadUnits;
    bool _isInitializeWaiting = false;
    bool _isDispLoading = false;
    int _loadCount = 0;
    // Of the counted units that are running, and of those that have finished.
    float _loadCurProgress = 0;
    float _loadDispProgress = 0;
};

}  // namespace Common::Loader

namespace MrlApp {
using ::Common::Loader::LoaderMain;
}  // namespace MrlApp
