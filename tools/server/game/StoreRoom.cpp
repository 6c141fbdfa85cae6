/*
 * Works out how much a player's store holds, which items can enlarge it, and carries out an
 * enlargement. The two factories choose the item function, the limits and the profile field, and
 * the rest is common to both stores. Offers and Extend look up the paying items in the same way,
 * so what is offered is also what is accepted.
 */
#include "server/game/StoreRoom.h"

#include "data/master/ItemFunction.h"
#include "data/user/RecordLists.h"
#include "server/game/Masters.h"
#include "server/game/Setting.h"

namespace Server {

namespace {

struct Payer {
    int farmItemId = 0;
    int functionId = 0;
    // Room a step.
    int strength = 0;
};

// Goes through all the farm items on each call. An item with two matching effects gives two
// entries, of which Extend uses the first.
std::vector<Payer> PayersOf(FunctionType type) {
    std::vector<Payer> payers;
    const GameMasterData& masters = Masters();
    for (const auto* item : NonNull(masters.FarmItems->Items)) {
        const auto effects = masters.FarmItemFunctions->GetItem(item->Info.farmItemFunctionId);
        if (!effects) continue;
        for (const auto* effect : NonNull(effects->Functions)) {
            const auto function = masters.ItemFunctions->GetItem(effect->functionId);
            // Offers divides by the strength, so it must be above 0.
            if (function && function->functionType == type && effect->effectValue > 0)
                payers.push_back({item->farmItemId, effect->functionId, effect->effectValue});
        }
    }
    return payers;
}

}  // namespace

StoreRoom StoreRoom::Exterior(const Player& player) {
    const auto& limits = Setting::Get().limits;
    return {player, FunctionType::ExteriorExpandItemUse, limits.exteriorMax, limits.exteriorCeiling,
            &Profile::exteriorExtend};
}

StoreRoom StoreRoom::OtomoStore(const Player& player) {
    const auto& limits = Setting::Get().limits;
    return {player, FunctionType::OtomoStoreExpand, limits.otomoStoreMax, limits.otomoStoreCeiling,
            &Profile::otomoStoreExtend};
}

// _added points to the Profile member that holds this store's extra room.
int StoreRoom::Capacity() const { return _base + _player.profile.*_added; }

Ref<ResponseStoreExtendInfo> StoreRoom::Offers() const {
    const int capacity = Capacity();
    const auto info = Make<ResponseStoreExtendInfo>();
    info->max = capacity;
    for (const Payer& payer : PayersOf(_paidBy)) {
        const auto offer = info->extends.emplace_back(Make<ResponseStoreExtend>());
        offer->fid = payer.functionId;
        offer->iid = payer.farmItemId;
        offer->value = payer.strength;
        offer->cost = Setting::Get().limits.roomStepCost;
        offer->after = std::min(capacity + payer.strength, _ceiling);
        offer->max = _ceiling;
        // Whole steps that still fit: with a ceiling of 100, a capacity of 85 and a strength of
        // 10, 15 / 10 gives 1. A capacity above the ceiling gives 0.
        offer->rt = std::max(_ceiling - capacity, 0) / payer.strength;
    }
    return info;
}

void StoreRoom::Extend(int farmItemId, int steps) const {
    const auto payers = PayersOf(_paidBy);
    const auto payer = std::ranges::find(payers, farmItemId, &Payer::farmItemId);
    if (payer == payers.end()) Refuse(ResponseCode::NgFuncitemUnusable, "That does not pay for room.");
    // A step adds at least 1, so more steps than the ceiling could never fit.
    if (steps < 1 || steps > _ceiling) Refuse(ResponseCode::Input_data_fault, "a step count is out of range");
    const int room = steps * payer->strength;
    if (Capacity() + room > _ceiling) Refuse(ResponseCode::NgOver, "The store cannot grow that much.");
    // Payment comes before the room is added, so if it throws, the store keeps its size.
    _player.Pay({DataType::Farm, steps * Setting::Get().limits.roomStepCost, farmItemId});
    _player.profile.*_added += room;
}

}  // namespace Server
