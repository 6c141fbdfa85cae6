/*
 * Lets a farm item be drawn from a bare master id. MItem looks the master item up by _farmItemId,
 * so creation and ChangeItem both store the id before they hand over to the base class, whose work
 * depends on it.
 */
#include "objects/HObjectFarmItemMaster.h"

#include "data/user/UserOtomo.h"

namespace MrlApp::Parts {

Handle<HObjectFarmItemMaster> HObjectFarmItemMaster::CreateInstance(int farmItemId, Season season,
                                                                    const Handle<SceneObject>& parent, Vec3 pos,
                                                                    bool isShadow) {
    const auto item =
        CreateObject<HObjectFarmItemMaster>(fmt::format("{}(Not User)", farmItemId), parent, {pos.x, pos.y, 0});
    item->_farmItemId = farmItemId;
    item->_isShadow = isShadow;
    item->Setup(season, 0);
    return item;
}

void HObjectFarmItemMaster::ChangeItem(int changeItemId, const Callback<>& itemChangeComplete, Season season,
                                       const AnimationChoice& changePrePlayAnimationCallback,
                                       bool isNoChangeCallCppaCallback) {
    _farmItemId = changeItemId;
    HObjectFarmItem::ChangeItem(changeItemId, itemChangeComplete, season, changePrePlayAnimationCallback,
                                isNoChangeCallCppaCallback);
}

Ref<UserOtomo> HObjectFarmItemMaster::GaugeOtomo() {
    // Made on the first request and then kept, so later calls return the same object. Its 50 of
    // 100 makes the gauge's fraction 0.5.
    if (!_userOtomo) {
        _userOtomo = Make<UserOtomo>();
        _userOtomo->vitCur = 50;
        _userOtomo->vitMax = 100;
    }
    return _userOtomo;
}

}  // namespace MrlApp::Parts
