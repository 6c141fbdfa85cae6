#include "items/dialogs/ItemDetailRules.h"

#include "data/master/FarmItem.h"
#include "data/master/ManagePeriod.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts::UI {

namespace {

using Master::FarmItemType;

bool MayGoToSubFarm(const FarmItem& master, const UserFarmItem& owned) {
    const bool isTimed = owned.expireTime != 0 || Utility::IsValidIdManagePeriodId(owned.ManagePeriodId());
    return !isTimed && (master.Attribute.isStoreHouse || master.Attribute.exterior != FarmItemType::AttrStorehouseNone);
}

bool MayUse(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned) {
    if (!owned->IsUsable() && !owned->IsUseTo()) return false;
    if (owned->IsUseFarmOperation() || !Utility::IsStartedManagePeriod(master->Info.managePeriodId)) return false;
    if (Utility::IsBpItem(master) && !Utility::IsRaidEvent()) return false;
    return !(owned->IsUsable() && Utility::IsItemClicked(master, owned));
}

}  // namespace

ItemDetailRules::Actions ItemDetailRules::Allowed(ModalItemDetail::DispType display, const Ref<FarmItem>& master,
                                                  const Ref<UserFarmItem>& owned) const {
    using enum ModalItemDetail::DispType;
    if (display == Explore) return {.use = true};
    if (display == PiyoHouse) return {.put = true};
    const bool isPlacedOwn = display == Farm && !(owned && owned->isOther);
    const bool isStored = display == Warehouse && owned;
    if (!isPlacedOwn && !isStored) return {};

    const auto& attribute = master->Attribute;
    return {
        .use = isStored && isMyFarm && !isSubFarm && MayUse(master, owned),
        .move = isPlacedOwn && attribute.isShift,
        .put = isStored && master->Spot.isPut && attribute.isShift && (!isSubFarm || MayGoToSubFarm(*master, *owned)),
        .receive = isPlacedOwn && attribute.isStoreHouse,
        .attach = master->Info.farmItemAttachId > 0 && (!isSubFarm || attribute.isSubFarmAttach),
        .sell = master->Market.IsNowSell(),
        .discard = attribute.isDiscard,
    };
}

std::int64_t ItemDetailRules::TimeLimit(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned) {
    const std::int64_t expiry = owned ? owned->expireTime : 0;
    const int periodId = master->Info.managePeriodId;
    const auto period = Utility::IsValidIdManagePeriodId(periodId) ? Utility::GetManagePeriodData(periodId) : nullptr;
    if (!period) return expiry;
    const std::int64_t end = period->trueETime;
    return expiry == 0 ? end : std::min(expiry, end);
}

}  // namespace MrlApp::Parts::UI
