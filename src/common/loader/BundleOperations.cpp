/*
 * Serves asset lookups from bundles in memory, bundles still downloading and the built-in
 * resources through one polled interface. Bundle lookups go through Source, which is null while a
 * download is unfinished, so an early call gets null or an empty list. Polling has a side effect:
 * a download's loaded-action runs from inside IsDone.
 */
#include "common/loader/BundleOperations.h"

#include <filesystem>

#include "common/GameExtention.h"
#include "common/loader/DownloadingItem.h"
#include "platform/assets/Resources.h"

namespace Common::Loader {

bool BundleOperation::AreDependenciesDone() const {
    return std::ranges::all_of(_dependenceOperations, [](const auto& operation) { return operation->IsDone(); });
}

float BundleOperation::SumOfDependencyProgress() const {
    float sum = 0;
    for (const auto& operation : _dependenceOperations) sum += operation->Progress();
    return sum;
}

Ref<Asset> BundleOperation::FindAsset(std::string_view name, const ObjectKind& kind) const {
    return HasAssets() ? Source()->LoadAsset(name, kind) : nullptr;
}

std::vector<Ref<Asset>> BundleOperation::FindAll(const ObjectKind& kind) const {
    if (!HasAssets()) return {};
    return Source()->LoadAllAssets({}, kind);
}

std::vector<Ref<Asset>> BundleOperation::FindSubAssets(std::string_view name, const ObjectKind& kind) const {
    if (!IsDone() || !HasAssets()) return {};
    return Source()->LoadSubAssets(name, kind);
}

float LoadOperationMCAndDependence::Progress() const {
    // The bundle itself is in memory, so only its dependencies count: two at 0.5 and 1 give 0.75.
    // The zero check avoids 0/0, which would be NaN.
    return DependencyCount() == 0 ? 0 : SumOfDependencyProgress() / static_cast<float>(DependencyCount());
}

bool LoadOperationAssetBundle::IsDone() const {
    if (!_downloadingItem->IsDone) return false;
    // The member is emptied before the call, so later polls, also those made through Source, find
    // nothing to run. The action does not wait for the dependencies.
    std::exchange(_loadedAction, nullptr).CallIfSet(_downloadingItem);
    return AreDependenciesDone();
}

float LoadOperationAssetBundle::Progress() const {
    return (SumOfDependencyProgress() + _downloadingItem->Progress) / static_cast<float>(DependencyCount() + 1);
}

Ref<Bundle> LoadOperationAssetBundle::Source() const { return IsDone() ? _downloadingItem->Data : nullptr; }

bool LoadOperationAssetBundleAfter::IsDone() const {
    return _downloadingItem->IsDone && _checkAction(_downloadingItem->assetBundleName, false);
}

LoadOperationResouces::LoadOperationResouces(std::string_view basePath)
    : _basePath(basePath.empty() ? "" : GameExtention::TrimDirectorySeparatorEnd(basePath) + "/") {}

Ref<Asset> LoadOperationResouces::FindAsset(std::string_view name, const ObjectKind& kind) const {
    // stem() drops the folder and the last extension: "a/b/icon.png" is looked up as "icon" under
    // _basePath.
    return Resources::BuiltIn()->LoadAsset(_basePath + std::filesystem::path(name).stem().string(), kind);
}

std::vector<Ref<Asset>> LoadOperationResouces::FindAll(const ObjectKind& kind) const {
    return Resources::BuiltIn()->LoadAllAssets(_basePath, kind);
}

std::vector<Ref<Asset>> LoadOperationResouces::FindSubAssets(std::string_view, const ObjectKind& kind) const {
    return FindAll(kind);
}

}  // namespace Common::Loader
