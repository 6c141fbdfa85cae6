#pragma once

#include "common/Prelude.h"
#include "objects/HObjectDrawnItem.h"

namespace MrlApp::Parts {

// For the developers' item viewer: any item drawing by a typed name. "m1234" and "1234" use the given sheet number,
// of which one below 1 means skeletal; "p1234" looks the sheet up in the master data.
class HObjectViewerItem : public HObjectDrawnItem {
public:
    static Handle<HObjectViewerItem> CreateInstance(const Handle<SceneObject>& parent, Vec3 pos,
                                                    const std::string& resourceName, int packNo);

    Routine Initialize() override;
    // Cross-fades. While a change runs the call is dropped, and `complete` with it.
    void ChangeItem(const std::string& resourceName, int packNo, const Callback<>& complete = {});

    void PlayAnimation(const std::string& label, bool loop) override;
    void SetTrackStart() { SetCurrentAnimationTime(0); }
    void SetScale(float x, float y) override;
    void Flip(bool isFlip) override;
    void UpdateCollider() override;
    HTransform GetTransform(std::string_view name) override;

    bool IsHitData() const;

    // Of the drawing shown.
    std::string AssetBundleName;
    std::string AssetName;
    bool IsSpineData = false;

private:
    int _GetResourceId(const std::string& name);
    Loading _Load(const std::string& name);
    Routine _Change(std::string resourceName, Callback<> complete);
    void _FitCollider();

    std::string _resourceName;
    int _packNo = 0;
    bool _isItemChange = false;
};

}  // namespace MrlApp::Parts
