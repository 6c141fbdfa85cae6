/*
 * Queues bundle downloads, counts references to loaded bundles and unloads them when the count
 * runs out. LoadResource picks an operation by whether the bundle is loaded, under way or unknown,
 * and a finished download enters _loadedAssetBundles when its operation is polled. _Execute drives
 * the queue once a frame after Initialize has succeeded, and hands over to _ErrorExecute while a
 * failure awaits the player's answer. _dependencies remembers what was requested along with a
 * bundle, so that its release can reach those too.
 */
#include "common/loader/LoadManager.h"

#include "common/loader/BundleOperations.h"
#include "common/loader/DownloadingItem.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/BundleManifest.h"

namespace Common::Loader {

namespace {

constexpr int MaxRunningDownloads = 8;

}  // namespace

Ref<LoadOperation> LoadManager::LoadResource(const std::string& assetBundleName, bool isDependencies) {
    // The name is captured by value, as this runs long after LoadResource has returned.
    const auto registerBundle = Bind(this, [this, assetBundleName](const Ref<DownloadingItem>& item) {
        AddAssetBundle(assetBundleName, item->Data);
    });

    Ref<BundleOperation> operation;
    if (const auto loaded = _loadedAssetBundles.Get(assetBundleName)) {
        // A request for a loaded bundle takes its reference at once; one for a download takes it
        // when the download is registered.
        ++loaded->ReferencedCount;
        if (IsCache(assetBundleName, true)) return Make<LoadOperationMemoryCache>(loaded->Data);
        operation = Make<LoadOperationMCAndDependence>(loaded->Data);
    } else if (const auto running = FindDownloadItem(assetBundleName)) {
        // A second operation shares the running item but has its own registration, so two requests
        // during one download end with a ReferencedCount of 2.
        return Make<LoadOperationAssetBundle>(running, registerBundle);
    } else {
        // Queued before the dependencies are requested, so a dependency that leads back to this
        // bundle finds the item instead of queuing another.
        _downloadingItems.push_back(Make<DownloadingItem>(assetBundleName));
        operation = Make<LoadOperationAssetBundle>(_downloadingItems.back(), registerBundle);
    }

    if (isDependencies && Manifest) {
        const auto dependencies = Manifest->AllDependencies(assetBundleName);
        for (const auto& dependency : dependencies) operation->AddDependenceOperation(LoadResource(dependency, true));
        // Recorded while the dependencies may still be loading; IsCache compares this list with
        // what is in memory. An existing record is kept.
        if (!dependencies.empty()) _dependencies.try_emplace(assetBundleName, dependencies);
    }
    return operation;
}

Ref<DownloadingItem> LoadManager::FindDownloadItem(const std::string& assetBundleName) const {
    for (const auto& item : _downloadingItems) {
        // Names that differ only in case share one download.
        if (Strings::EqualsIgnoreCase(item->assetBundleName, assetBundleName)) return item;
    }
    return nullptr;
}

bool LoadManager::IsCache(const std::string& assetBundleName, bool isDependencies) const {
    const auto isLoaded = [this](const std::string& name) { return _loadedAssetBundles.contains(name); };
    if (!isLoaded(assetBundleName)) return false;
    const auto recorded = _dependencies.find(assetBundleName);
    // A bundle without a record counts as having no dependencies to wait for.
    return !isDependencies || recorded == _dependencies.end() || std::ranges::all_of(recorded->second, isLoaded);
}

bool LoadManager::IsCacheStorage(const std::string& assetBundleName) const {
    return Manifest && BundleCache::Contains(Manifest->HashOf(assetBundleName));
}

Ref<LoadManager::LoadedAssetBundle> LoadManager::GetLoadedAssetBundle(const std::string& assetBundleName) const {
    // at() cannot throw here, since IsCache has just found the name.
    return IsCache(assetBundleName, true) ? _loadedAssetBundles.at(assetBundleName) : nullptr;
}

void LoadManager::AddAssetBundle(const std::string& assetBundleName, const Ref<Bundle>& bundle) {
    if (const auto loaded = _loadedAssetBundles.Get(assetBundleName)) {
        ++loaded->ReferencedCount;
    } else {
        _loadedAssetBundles.Add(assetBundleName, Make<LoadedAssetBundle>(bundle));
    }
}

std::vector<std::string> LoadManager::GetAllAssetBundles() const {
    return Manifest ? Manifest->AllBundles() : std::vector<std::string>();
}

std::vector<std::string> LoadManager::GetAssetNamesFromAssetBundleName(const std::string& assetBundleName) const {
    const auto loaded = GetLoadedAssetBundle(assetBundleName);
    if (!loaded) return {};
    auto names = loaded->Data->AssetNames();
    // Keeps the part after the last slash: "ui/icons/a.png" becomes "a.png".
    for (auto& name : names) name = Strings::Split(name, '/').back();
    return names;
}

void LoadManager::_Execute() {
    if (!IsDownloding()) return;
    if (_retryStep != RetryStep::None) return _ErrorExecute();

    int running = 0;
    // Walks a copy, because finished items are erased from the queue inside the loop.
    for (const auto& item : std::vector(_downloadingItems)) {
        if (item->IsError) {
            // Ends the pass, and no further item starts until the failure has been answered.
            // Downloads already running go on.
            _retryStep = RetryStep::Ask;
            return;
        }
        if (item->IsDone) {
            // Drops the item from the queue; operations hold their own reference to it and still
            // take the bundle from its Data.
            std::erase(_downloadingItems, item);
            continue;
        }
        if (!item->IsLoading) {
            // With eight earlier items running, this one and those after it wait for a later
            // frame.
            if (running >= MaxRunningDownloads) return;
            // Relies on Manifest being set: Initialize registers this method only after the
            // manifest has been read.
            item->Start(_baseURLDownload, Manifest->HashOf(item->assetBundleName));
        }
        ++running;
    }
}

void LoadManager::_ErrorExecute() {
    const auto hasFailed = [](const auto& item) { return item->IsError; };
    // An answer merely records the next step; the queue is changed on a later frame, not inside
    // the prompt's callback.
    const auto answer = [this](RetryStep step) { return Bind(this, [this, step] { _retryStep = step; }); };
    switch (_retryStep) {
        case RetryStep::Ask:
            // Without a handler the step stays at Ask, and the check repeats each frame.
            if (!OnRetryErrorMessage) break;
            // Set before the prompt is called: an answer given within that call would otherwise be
            // overwritten by Asking.
            _retryStep = RetryStep::Asking;
            OnRetryErrorMessage(
                (*std::find_if(_downloadingItems.rbegin(), _downloadingItems.rend(), hasFailed))->ErrorMessage,
                answer(RetryStep::Retry), answer(RetryStep::GiveUp));
            break;
        case RetryStep::Retry:
            _retryStep = RetryStep::None;
            for (const auto& item : _downloadingItems) {
                // Clears IsLoading too, which lets the next _Execute start the item again.
                if (hasFailed(item)) item->Restart();
            }
            break;
        case RetryStep::GiveUp:
            _retryStep = RetryStep::None;
            // The queue is emptied before the callback, so the restart finds no downloads under
            // way.
            _StopDownloads();
            OnRestartCallback.CallIfSet();
            break;
        case RetryStep::None:
        case RetryStep::Asking: break;
    }
}

void LoadManager::_StopDownloads() {
    for (const auto& item : std::exchange(_downloadingItems, {})) item->Stop();
}

bool LoadManager::LoadedAssetBundle::Unload(bool isForce) {
    // The count drops even when forced, as it is evaluated first. From 2, an unforced call leaves
    // 1 and returns false, and the next one reaches 0 and unloads. Null Data means the bundle is
    // already unloaded.
    if (!Data || (--ReferencedCount >= 1 && !isForce)) return false;
    std::exchange(Data, nullptr)->Unload();
    ReferencedCount = 0;
    return true;
}

void LoadManager::UnloadAssetBundle(const std::string& assetBundleName, bool isForce) {
    _UnloadAssetBundleInternal(assetBundleName, isForce);
    _UnloadDependencies(assetBundleName, isForce);
}

void LoadManager::UnloadAllAssetBundle(bool isForce) {
    // A list of names taken beforehand, since the loops below remove entries from the map.
    auto names = _loadedAssetBundles.Keys();
    std::erase_if(names, [&](const auto& name) { return !isForce && _cacheAssetBundles.contains(name); });
    // Releases one reference per bundle and uses up the dependency records; the second loop then
    // forces out whatever is still referenced.
    for (const auto& name : names) UnloadAssetBundle(name, false);
    for (const auto& name : names) {
        if (const auto loaded = _loadedAssetBundles.Get(name)) loaded->Unload(true);
        _loadedAssetBundles.erase(name);
    }
}

void LoadManager::SetCacheAssetBundleList(const std::vector<std::string>& names) {
    _cacheAssetBundles.insert(names.begin(), names.end());
}

void LoadManager::_UnloadAssetBundleInternal(const std::string& assetBundleName, bool isForce) {
    const auto loaded = GetLoadedAssetBundle(assetBundleName);
    if (!loaded) return;
    // Another operation on the same download may be about to register it.
    if (loaded->ReferencedCount <= 1 && FindDownloadItem(assetBundleName)) {
        // Keeps the entry and its data: when the other operation registers, AddAssetBundle raises
        // the count from 0 to 1.
        loaded->ReferencedCount = 0;
    } else if (loaded->Unload(isForce)) {
        _loadedAssetBundles.erase(assetBundleName);
    }
}

void LoadManager::_UnloadDependencies(const std::string& assetBundleName, bool isForce) {
    // Taking the record out means a repeated release does not release the dependencies again.
    const auto recorded = _dependencies.extract(assetBundleName);
    if (!recorded) return;
    // No recursion is needed, as the recorded list already includes the indirect dependencies.
    for (const auto& dependency : recorded.mapped()) _UnloadAssetBundleInternal(dependency, isForce);
}

}  // namespace Common::Loader
