#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadUnit.h"
#include "objects/drawing/ResourceLease.h"

namespace MrlApp::Parts {

// Gets the template of a drawing into the resource cache. However many ask for one at a time, it is fetched once.
class LoadUnitTemplate : public LoadUnit {
public:
    // Done at once for a cached template, and for a bundle that the asset server does not have.
    static Ref<LoadUnitTemplate> Create(const std::string& assetBundleName, const std::string& assetName);
    // Done, without a template.
    static Ref<LoadUnitTemplate> CreateMissing();

    LoadUnitTemplate(std::string assetBundleName, std::string assetName);

    bool IsDone() const override { return _isDone; }
    float Progress() const override { return _progress; }

    // Null until the unit is done, and when the art is missing.
    Ref<Template> ResourceData() const;
    // Hands the unit's cache reference on to a back end.
    Ref<ResourceLease> TakeLease() { return std::exchange(_lease, nullptr); }

    std::string AssetBundleName;
    std::string AssetName;
    // The template's key in GameResource.
    int ResouceHashCode;

protected:
    void Finish(Ref<ResourceLease> lease);

    float _progress = 0;

private:
    bool _isDone = false;
    Ref<ResourceLease> _lease;
};

// The units and names of skeletal templates.
struct LoadUnitSpine {
    static Ref<LoadUnitTemplate> CreateLoadUnitSpine(const std::string& assetBundleName, const std::string& assetName);
    static Ref<LoadUnitTemplate> CreateLoadUnitSpine(int resourceId);
    static Ref<LoadUnitTemplate> CreateLoadUnitAvatarSpine(int type, const std::string& resourceName);

    static std::string GetAssetBundleNameFromResouceID(int id);
    static std::string GetAssetNameFromResourceID(int id);
    static std::string GetAvatarAssetBundleNameFromTypeAndId(int type, const std::string& name);
    static std::string GetAvatarAssetNameFromName(const std::string& name) { return name + ".prefab"; }
    // Whether a name from downloaded data may become part of a bundle's path.
    static bool IsSafeName(std::string_view name);
};

struct LoadUnitPack {
    static constexpr int FallbackPackNo = 9900;

    // Never downloads: the start-up load has cached every sheet.
    static Ref<LoadUnitTemplate> CreateLoadUnitPack(int packNo);
};

}  // namespace MrlApp::Parts
