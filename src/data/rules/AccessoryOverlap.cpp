/*
 * Decides whether an accessory may join those already worn. Check first sets aside the one that
 * leaves, then compares the number worn of the same item kind with the newcomer's limit. Only if
 * that passes does it look for an avatar function type that both the newcomer and a worn accessory
 * have. It reads the master tables and changes nothing, so it can be asked before any slot is
 * touched.
 */
#include "data/rules/AccessoryOverlap.h"

#include "data/DataStore.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts {

namespace {

// The range test includes both ends and relies on the avatar types being numbered in one run in
// FunctionType. A limit below 1 takes the function out of the costume rule.
bool IsAvatarFunction(const Ref<ItemFunction>& function) {
    const int type = ToInt(function->functionType);
    return function->ovarlapLimit >= 1 && type >= ToInt(FunctionType::AvatarCommon) &&
           type <= ToInt(FunctionType::AvatarReserve3);
}

// The avatar functions of an accessory's farm function entry.
std::vector<Ref<ItemFunction>> AvatarFunctionsOf(const Ref<UserAccessory>& accessory) {
    std::vector<Ref<ItemFunction>> functions;
    if (!accessory || !accessory->mstAccessory || accessory->mstAccessory->farmItemFunctionId < 1) return functions;
    const auto entry = DataStore::MasterData->FarmItemFunctions->GetItem(accessory->mstAccessory->farmItemFunctionId);
    if (!entry) return functions;
    for (const auto& data : entry->Functions) {
        const auto function = data ? DataStore::MasterData->ItemFunctions->GetItem(data->functionId) : nullptr;
        if (function && IsAvatarFunction(function)) functions.push_back(function);
    }
    return functions;
}

int AssetOf(const Ref<UserAccessory>& accessory) {
    return accessory && accessory->userFarmItem ? accessory->userFarmItem->assetId : 0;
}

int KindOf(const Ref<UserAccessory>& accessory) {
    return accessory && accessory->mstFarmItem ? accessory->mstFarmItem->Info.itemKind : 0;
}

}  // namespace

ResponseCode AccessoryOverlap::Check(const Ref<UserAccessory>& remove, const Ref<UserAccessory>& equip,
                                     const std::vector<Ref<UserAccessory>>& equips) {
    if (!equip || !equip->mstAccessory) return ResponseCode::Ok;
    std::vector<Ref<UserAccessory>> others;
    for (const auto& each : equips) {
        // The leaving accessory is recognised by its asset id, not by its pointer, so another
        // object for the same farm item is set aside as well.
        if (each && !(remove && AssetOf(each) == AssetOf(remove))) others.push_back(each);
    }
    const auto& master = *equip->mstAccessory;
    // A limit below 1 means no overlap rule at all: the costume check further down is skipped too.
    if (master.overlapLimit < 1) return ResponseCode::Ok;
    const auto sameKind = std::ranges::count_if(others, [&](const Ref<UserAccessory>& each) {
        // Items flagged as deleted do not count as worn; an accessory without a farm item does.
        const bool isDeleted = each->userFarmItem && each->userFarmItem->deletedFlg > UserFarmItemDeletedFlg::None;
        return !isDeleted && KindOf(each) == KindOf(equip);
    });
    // The count does not include the newcomer, hence the >=. With a limit of 2, one worn of the
    // kind passes and two are refused.
    if (sameKind >= master.overlapLimit) return ResponseCode::NgEquipOverLimitId;
    // The costume rule needs both a costume type and a function entry; an accessory lacking either
    // has passed by now.
    if (master.costumeType == 0 || master.farmItemFunctionId < 1) return ResponseCode::Ok;
    const auto own = AvatarFunctionsOf(equip);
    if (own.empty()) return ResponseCode::Ok;
    // The function rule takes the limit as a flag: two of the same costume function never go together.
    for (const auto& each : others) {
        for (const auto& function : AvatarFunctionsOf(each)) {
            const bool clashes = std::ranges::any_of(
                own, [&](const Ref<ItemFunction>& mine) { return mine->functionType == function->functionType; });
            if (clashes) return ResponseCode::NgEquipOverLimitCostume;
        }
    }
    return ResponseCode::Ok;
}

}  // namespace MrlApp::Parts
