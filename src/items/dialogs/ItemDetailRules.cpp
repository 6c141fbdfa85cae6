/*
 * Decides which actions the item detail offers and words the reason when one is refused. Allowed
 * and WhyNot both sort the case first by where the item is shown: placed on a farm, stored in the
 * warehouse, or elsewhere. They then test the master's attributes, the owned item's state and the
 * farm flags held in the struct. The two walk the same conditions separately, so a rule changed in
 * one has to be changed in the other. TimeLimit stands apart and needs none of the flags.
 */
#include "items/dialogs/ItemDetailRules.h"

#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/master/ManagePeriod.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts::UI {

namespace {

using Master::FarmItemType;

// An item with an expiry or a valid period of its own stays off the sub farm. Otherwise it needs
// to be a storehouse or to have an exterior kind other than none.
bool MayGoToSubFarm(const FarmItem& master, const UserFarmItem& owned) {
    const bool isTimed = owned.expireTime != 0 || Utility::IsValidIdManagePeriodId(owned.ManagePeriodId());
    return !isTimed && (master.Attribute.isStoreHouse || master.Attribute.exterior != FarmItemType::AttrStorehouseNone);
}

// The owned item must not be null; Allowed ensures this by testing isStored first. The checks go
// from the kind of item, through its period and the raid, to whether it has been tapped already.
// That last check holds back just the items that IsUsable accepts, not those accepted through
// IsUseTo alone.
bool MayUse(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned) {
    if (!owned->IsUsable() && !owned->IsUseTo()) return false;
    if (owned->IsUseFarmOperation() || !Utility::IsStartedManagePeriod(master->Info.managePeriodId)) return false;
    if (Utility::IsBpItem(master) && !Utility::IsRaidEvent()) return false;
    return !(owned->IsUsable() && Utility::IsItemClicked(master, owned));
}

// Room is paid for on the Chick House's and the lodge's own Expand, so Use points there.
bool IsSpentOnRoom(const Ref<FarmItem>& master) {
    // An item with no function entry counts as not spent on room, and WhyNot then gives the
    // general answer.
    const auto functions = GameManager::MasterData->FarmItemFunctions->GetItem(master->Info.farmItemFunctionId);
    return functions &&
           Utility::HasFunctionType(*functions, {FunctionType::ExteriorExpand, FunctionType::ExteriorExpandItemUse,
                                                 FunctionType::OtomoStoreExpand});
}

}  // namespace

ItemDetailRules::Actions ItemDetailRules::Allowed(ModalItemDetail::DispType display, const Ref<FarmItem>& master,
                                                  const Ref<UserFarmItem>& owned) const {
    using enum ModalItemDetail::DispType;
    // Naming one field leaves the rest false by default, so at sea nothing but Use is offered, and
    // in the Chick House nothing but Put.
    if (display == Explore) return {.use = true};
    if (display == PiyoHouse) return {.put = true};
    // A placed item with no owned record counts as the player's own; it takes an owned item marked
    // isOther to rule that out.
    const bool isPlacedOwn = display == Farm && !(owned && owned->isOther);
    const bool isStored = display == Warehouse && owned;
    if (!isPlacedOwn && !isStored) return {};

    const auto& attribute = master->Attribute;
    // Use and Put test isStored first, which guarantees an owned item before MayUse or
    // MayGoToSubFarm reads it. Attach, Sell and Discard apply to placed and stored items alike.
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

std::string ItemDetailRules::WhyNot(ModalItemDetail::ResultType action, ModalItemDetail::DispType display,
                                    const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned) const {
    using enum ModalItemDetail::DispType;
    using Result = ModalItemDetail::ResultType;
    // Only what stands on a farm can be another player's.
    const bool isOthers = display == Farm && owned && owned->isOther;
    const bool isPlacedOwn = display == Farm && !isOthers;
    const bool isStored = display == Warehouse && owned;
    switch (action) {
        // The order settles which reason the player reads: first what the item is, then whether
        // its time has come, then where it lies and which farm is on show. A raid item kept in the
        // warehouse, opened on another farm outside a raid, is answered with the raid.
        case Result::Use:
            if (isOthers) return "ほかの人のアイテムは使えません。";
            // By the master, as an offer has no owned item behind it.
            if (!MasterDataUtility::IsUsable(master->farmItemId) && !MasterDataUtility::IsUseTo(master->farmItemId))
                return IsSpentOnRoom(master) ? "ひよこハウスか預かり所の＋を押して「広げる」で使います。"
                                             : "このアイテムは使うものではありません。";
            if (MasterDataUtility::IsExistFarmOperation(master->farmItemId, OperationType::Harvest))
                return "このアイテムは牧場で使います。";
            if (!Utility::IsStartedManagePeriod(master->Info.managePeriodId)) return "このアイテムはまだ使えません。";
            if (Utility::IsBpItem(master) && !Utility::IsRaidEvent()) return "このアイテムはレイドの間だけ使えます。";
            if (!isStored) return holdsNone ? "このアイテムを持っていません。" : "倉庫から使ってください。";
            if (!isMyFarm) return "自分の牧場で使ってください。";
            if (isSubFarm) return "メインの牧場で使ってください。";
            // The isStored test above has returned for a null owned item, so it can be read here.
            if (MasterDataUtility::IsUsable(master->farmItemId) && Utility::IsItemClicked(master, owned))
                return "今は使えません。また後で使ってください。";
            return "";
        case Result::Move:
            if (isOthers) return "ほかの人のアイテムは動かせません。";
            if (!isPlacedOwn) return "動かせるのは牧場に置いたものです。";
            if (!master->Attribute.isShift) return "これはここから動かせません。";
            return "";
        case Result::Attach:
            if (master->Info.farmItemAttachId <= 0) return "このアイテムは何かにつけるものではありません。";
            if (isOthers || (!isPlacedOwn && !isStored)) return "自分のアイテムだけがつけられます。";
            if (isSubFarm && !master->Attribute.isSubFarmAttach) return "この牧場ではつけられません。";
            return "";
        case Result::Put:
            if (display == PiyoHouse) return "";
            // At sea the detail is there to use what the voyage carries: nothing is placed from it.
            if (display == Explore) return "航海中は置けません。ここでは「使う」で使います。";
            if (!isStored && holdsNone) return "このアイテムを持っていません。";
            // What never stands on a farm says so wherever it shows, as a herb in battle, where "from the
            // warehouse" sent the player to place a herb.
            if (!master->Spot.isPut || !master->Attribute.isShift) return "これは牧場に置くものではありません。";
            // This has to come before the sub farm test, which dereferences the owned item.
            if (!isStored) return "倉庫から置いてください。";
            if (isSubFarm && !MayGoToSubFarm(*master, *owned)) return "これはこの牧場には置けません。";
            return "";
        case Result::Sell:
        case Result::Delete: {
            const bool isSell = action == Result::Sell;
            if (isOthers) return isSell ? "ほかの人のアイテムは売れません。" : "ほかの人のアイテムは捨てられません。";
            // A farm mode under way holds the placed things until it is done.
            if (display == FarmMode) return "牧場でしていることを先に終えてください。";
            // The Chick House sells what it holds on a tab of its own.
            if (isSell && display == PiyoHouse) return "ひよこハウスの売却タブから売ってください。";
            if (!isPlacedOwn && !isStored && holdsNone) return "このアイテムを持っていません。";
            if (!isPlacedOwn && !isStored)
                return isSell ? "倉庫か牧場から売ってください。" : "倉庫か牧場から捨ててください。";
            if (!isSell) return master->Attribute.isDiscard ? "" : "これは捨てられません。";
            // An addDeny of 0 or less is answered as never sellable, whatever IsNowSell says;
            // above 0, IsNowSell decides between no reason and "not now".
            if (master->Market.addDeny <= 0) return "これは売れません。";
            return master->Market.IsNowSell() ? "" : "これは今は売れません。";
        }
        default: return "";
    }
}

std::int64_t ItemDetailRules::TimeLimit(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned) {
    const std::int64_t expiry = owned ? owned->expireTime : 0;
    const int periodId = master->Info.managePeriodId;
    // An item without a valid period id skips the lookup and falls back to its own expiry.
    const auto period = Utility::IsValidIdManagePeriodId(periodId) ? Utility::GetManagePeriodData(periodId) : nullptr;
    if (!period) return expiry;
    const std::int64_t end = period->trueETime;
    // An expiry of 0 means none, so it must not enter the minimum: 0 with an end of 300 gives 300,
    // and 500 with an end of 300 gives 300.
    return expiry == 0 ? end : std::min(expiry, end);
}

}  // namespace MrlApp::Parts::UI
