#pragma once

#include "common/Prelude.h"
#include "objects/HObjectFarmItem.h"

namespace MrlApp::Parts {

// A farm item drawn from its master id alone, with no owned item behind it.
class HObjectFarmItemMaster : public HObjectFarmItem {
public:
    static Handle<HObjectFarmItemMaster> CreateInstance(int farmItemId, Season season,
                                                        const Handle<SceneObject>& parent, Vec3 pos, bool isShadow);

    Ref<FarmItem> MItem() override { return MasterOf(_farmItemId); }
    void ChangeItem(int changeItemId, const Callback<>& itemChangeComplete = {}, Season season = Season::Unknown,
                    const AnimationChoice& changePrePlayAnimationCallback = {},
                    bool isNoChangeCallCppaCallback = false) override;

private:
    bool HasShadow() const override { return _isShadow; }
    // Half full.
    Ref<UserOtomo> GaugeOtomo() override;

    int _farmItemId = 0;
    bool _isShadow = false;
    Ref<UserOtomo> _userOtomo;
};

}  // namespace MrlApp::Parts
