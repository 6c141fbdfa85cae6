/*
 * Brings a drawing's template into the resource cache and hands out a lease on it. Create finishes
 * a unit at once when the template is cached or its bundle is not in the manifest; otherwise it
 * queues one. A queued unit either fetches the bundle and then the asset, or waits for a fetch of
 * the same asset that is already under way. Each path ends in Finish, with a null lease when there
 * is no template. The spine and pack helpers only turn ids and names into a bundle and an asset
 * for Create.
 */
#include "objects/drawing/LoadUnitTemplate.h"

#include "common/loader/LoadManager.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "data/GameResource.h"
#include "objects/drawing/PackObject.h"
#include "platform/assets/BundleManifest.h"
#include "platform/scene/Template.h"

namespace MrlApp::Parts {

namespace {

// Negative, since operations number their units from 1 as the cache does its keys.
int QueueKeyOf(const std::string& assetBundleName) { return -GameResource::GetHashCode(assetBundleName); }

// Moves on by one stage per update: the bundle loads, the asset request starts, the result is
// taken. The bundle is given back once the asset is in the cache or has failed.
class LoadUnitFetch final : public LoadUnitTemplate {
public:
    LoadUnitFetch(const std::string& assetBundleName, const std::string& assetName)
        : LoadUnitTemplate(assetBundleName, assetName),
          _operation(GameManager::Loader()->LoadResource(assetBundleName, false)) {
        // Keyed by bundle rather than asset, which is how MakeQueuedUnit finds a fetch under way.
        HashCode = QueueKeyOf(assetBundleName);
    }

    void OnUpdate() override {
        if (!_operation->IsDone()) {
            // The bundle fills the first half of the progress: 0.6 of it shows as 0.3. The asset
            // request stays at 0.5 until Finish sets 1.
            _progress = BundleShare * _operation->Progress();
        } else if (!_request) {
            _progress = BundleShare;
            _StartRequest();
        } else if (_request->IsDone()) {
            _End(_request->Result().As<Template>());
        }
    }

    void OnCancel() override {
        // A finished unit has already given its bundle back in _End, so it must not do so twice.
        if (_request && !IsDone()) _ReleaseBundle();
    }

private:
    static constexpr float BundleShare = 0.5f;

    void _StartRequest() {
        try {
            _request = _operation->LoadASync<Template>(AssetName);
        } catch (const DataError& error) {
            Log::Warning(fmt::format("{} is corrupt: {}", AssetName, error.what()));
        }
        // Ends the unit here, because the next update would otherwise see no request and try the
        // same asset again.
        if (!_request) _End(nullptr);
    }

    void _End(const Ref<Template>& data) {
        // The lease puts the template into the cache before the bundle is unloaded.
        Finish(data ? Make<ResourceLease>(ResouceHashCode, data) : nullptr);
        _ReleaseBundle();
    }

    void _ReleaseBundle() {
        if (const auto loader = GameManager::Loader()) loader->UnloadResource(AssetBundleName);
    }

    Ref<LoadOperation> _operation;
    Ref<AssetRequest> _request;
};

// Rides on another unit's fetch and then takes a cache reference of its own, so either unit can
// drop its lease without affecting the other. If the fetch failed, nothing is cached and this unit
// ends without a template too.
class LoadUnitWaitOtherUnit final : public LoadUnitTemplate {
public:
    explicit LoadUnitWaitOtherUnit(const Ref<LoadUnitTemplate>& other)
        : LoadUnitTemplate(other->AssetBundleName, other->AssetName), _other(other) {}

    void OnUpdate() override {
        if (_other->IsDone()) Finish(ResourceLease::OfCached(ResouceHashCode));
    }

private:
    Ref<LoadUnitTemplate> _other;
};

Ref<LoadUnitTemplate> MakeQueuedUnit(const std::string& assetBundleName, const std::string& assetName) {
    const auto fetching = GameManager::Loader()->GetExistLoadUnit(QueueKeyOf(assetBundleName)).As<LoadUnitFetch>();
    // Waiting helps only if the fetch is for the same asset; another asset of that bundle gets its
    // own fetch.
    if (fetching && fetching->AssetName == assetName) return Make<LoadUnitWaitOtherUnit>(fetching);
    return Make<LoadUnitFetch>(assetBundleName, assetName);
}

bool IsOnServer(const std::string& assetBundleName) {
    const auto& manifest = GameManager::Loader()->Manager()->Manifest;
    // Without a manifest every bundle counts as absent, so its drawing ends up missing instead of
    // queued.
    return manifest && manifest->bundles.contains(assetBundleName);
}

}  // namespace

// The key is hashed from the member, as the parameter has been moved from by then. AssetName must
// therefore stay declared before ResouceHashCode. The bundle plays no part in the key, so asset
// names have to be unique across bundles.
LoadUnitTemplate::LoadUnitTemplate(std::string assetBundleName, std::string assetName)
    : LoadUnit(LoadType::Download),
      AssetBundleName(std::move(assetBundleName)),
      AssetName(std::move(assetName)),
      ResouceHashCode(GameResource::GetHashCode(AssetName)) {}

Ref<LoadUnitTemplate> LoadUnitTemplate::Create(const std::string& assetBundleName, const std::string& assetName) {
    // Taking the lease is also the test for a cached template, so the entry is held from the
    // moment it is found.
    auto lease = ResourceLease::OfCached(GameResource::GetHashCode(assetName));
    if (!lease && IsOnServer(assetBundleName)) {
        const auto unit = MakeQueuedUnit(assetBundleName, assetName);
        GameManager::Loader()->AddLoadUnit(unit);
        return unit;
    }
    const auto unit = Make<LoadUnitTemplate>(assetBundleName, assetName);
    unit->Finish(std::move(lease));
    return unit;
}

Ref<LoadUnitTemplate> LoadUnitTemplate::CreateMissing() { return Create({}, {}); }

Ref<Template> LoadUnitTemplate::ResourceData() const { return _lease ? _lease->Data() : nullptr; }

// Done does not mean found: a null lease is logged, yet the unit still completes, so those who
// wait for it go on. They tell the cases apart by ResourceData.
void LoadUnitTemplate::Finish(Ref<ResourceLease> lease) {
    if (!lease) Log::Warning(fmt::format("no drawing \"{}\" in \"{}\"", AssetName, AssetBundleName));
    _lease = std::move(lease);
    _progress = 1;
    _isDone = true;
}

Ref<LoadUnitTemplate> LoadUnitSpine::CreateLoadUnitSpine(const std::string& assetBundleName,
                                                         const std::string& assetName) {
    return LoadUnitTemplate::Create(assetBundleName, assetName);
}

Ref<LoadUnitTemplate> LoadUnitSpine::CreateLoadUnitSpine(int resourceId) {
    return CreateLoadUnitSpine(GetAssetBundleNameFromResouceID(resourceId), GetAssetNameFromResourceID(resourceId));
}

Ref<LoadUnitTemplate> LoadUnitSpine::CreateLoadUnitAvatarSpine(int type, const std::string& resourceName) {
    // The name becomes part of a path, so one that is empty or holds a slash, a backslash or two
    // dots in a row is treated as missing art.
    if (!IsSafeName(resourceName)) return LoadUnitTemplate::CreateMissing();
    return CreateLoadUnitSpine(GetAvatarAssetBundleNameFromTypeAndId(type, resourceName),
                               GetAvatarAssetNameFromName(resourceName));
}

std::string LoadUnitSpine::GetAssetBundleNameFromResouceID(int id) {
    // Id 123 becomes 00123, which gives the folder 00 and the file m00123.ab.
    const std::string digits = fmt::format("{:05}", id);
    return fmt::format("downloads/common/spines/{}/m{}.ab", digits.substr(0, 2), digits);
}

std::string LoadUnitSpine::GetAssetNameFromResourceID(int id) { return fmt::format("m{:05}.prefab", id); }

std::string LoadUnitSpine::GetAvatarAssetBundleNameFromTypeAndId(int type, const std::string& name) {
    return fmt::format("downloads/common/spines/avatar/a{}/{}.ab", type, name);
}

bool LoadUnitSpine::IsSafeName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == name.npos && !Strings::Contains(name, "..");
}

Ref<LoadUnitTemplate> LoadUnitPack::CreateLoadUnitPack(int packNo) {
    // Every still item of a farm asks, so the name is made once.
    std::string sheet = PackObject::SheetName(packNo);
    // Pack 12 asks for 0012.prefab and, if the bundle lacks it, for 9900.prefab. A sheet that
    // passes HasSheet is in the cache, so Create finishes its unit at once.
    if (!PackObject::HasSheet(sheet)) sheet = PackObject::SheetName(FallbackPackNo);
    if (!PackObject::HasSheet(sheet)) return LoadUnitTemplate::CreateMissing();
    return LoadUnitTemplate::Create(PackObject::AssetBundleName, sheet);
}

}  // namespace MrlApp::Parts
