
/*
 * Looks up master records by id and answers questions about them, such as what an item is used for
 * or whether a raid is on. The getters by id go through Find, and the forms that take an item give
 * null for a null item, so most lookups can be chained without checks between them. IsUsedFor
 * follows such a chain from an item to its function record, and HasFunctionType goes on to the
 * types of the functions listed there. DataStore::MasterData must be set before a valid id is
 * looked up.
 */
#include "data/DataStore.h"
#include "data/master/AllTables.h"
#include "data/master/CallFunctionType.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/Utility.h"

namespace MrlApp::Parts {

namespace {

// The table is not touched for an id that stands for "none".
template <class Table>
auto Find(Ref<Table> GameMasterData::* table, int id, int lowestId = 0) {
    // With the default lowestId an id of 0 is still looked up and only negative ids are refused.
    // Events, quests and prize packages pass 1, so there 0 gives null as well.
    return id < lowestId ? nullptr : (*DataStore::MasterData.*table)->GetItem(id);
}

// Shared test behind the item kinds below. A null item, a missing function record or one marked
// isSetFarm fails at once. An item that is also an accessory must be marked isUsable too, or its
// functions do not count as a use.
bool IsUsedFor(const Ref<FarmItem>& item, std::initializer_list<FunctionType> types) {
    const auto functions = item ? Utility::GetFunctionData(item->Info.farmItemFunctionId) : nullptr;
    if (!functions || functions->isSetFarm) return false;
    if (item->Info.farmItemAccessoryId > 0 && !functions->isUsable) return false;
    return Utility::HasFunctionType(*functions, types);
}

}  // namespace

Ref<FarmItem> Utility::GetItemData(int farmItemId) { return Find(&GameMasterData::FarmItems, farmItemId); }

Ref<FarmItemResource> Utility::GetItemResourceData(int resourceId) {
    return Find(&GameMasterData::FarmResources, resourceId);
}

Ref<FarmItemResource> Utility::GetItemResourceData(const Ref<FarmItem>& item, Season season) {
    if (!item) return nullptr;
    // The slots start at 0 and the seasons at 1, so the season with value 2 reads slot 1. Unknown
    // has no slot and is caught before the subtraction.
    const int seasonal = season == Season::Unknown ? 0 : item->Resource.seasons.at(ToInt(season) - 1);
    // A slot of 0 or less means no picture of its own for that season, and the item's base
    // resource is used.
    return GetItemResourceData(seasonal > 0 ? seasonal : item->Resource.id);
}

Ref<FarmItemOperation> Utility::GetOperationData(int operationId) {
    return Find(&GameMasterData::FarmItemOperations, operationId);
}

Ref<FarmItemAttach> Utility::GetAttachData(int attachId) { return Find(&GameMasterData::FarmitemAttaches, attachId); }

Ref<FarmItemAttach> Utility::GetAttachData(const Ref<FarmItem>& item) {
    return item ? GetAttachData(item->Info.farmItemAttachId) : nullptr;
}

Ref<FarmItemAttach::Attach> Utility::GetAttachTargetData(const Ref<FarmItemAttach>& attaches, int toItemId) {
    return attaches ? Lookup::First(attaches->Attaches, &FarmItemAttach::Attach::toItemId, toItemId) : nullptr;
}

Ref<FarmItemFunction> Utility::GetFunctionData(int farmItemFunctionId) {
    return Find(&GameMasterData::FarmItemFunctions, farmItemFunctionId);
}

Ref<ItemFunction> Utility::GetItemFunctionData(int functionId) {
    return Find(&GameMasterData::ItemFunctions, functionId);
}

Ref<FarmItemUse> Utility::GetUseData(int useId) { return Find(&GameMasterData::FarmItemUses, useId); }

Ref<FarmItemUse> Utility::GetUseData(const Ref<FarmItem>& item) {
    return item ? GetUseData(item->Info.farmItemUseId) : nullptr;
}

Ref<Master::Accessory> Utility::GetAccessoryData(int accessoryId) {
    return Find(&GameMasterData::Accessories, accessoryId);
}

Ref<Master::Accessory> Utility::GetAccessoryData(const Ref<FarmItem>& item) {
    return item ? GetAccessoryData(item->Info.farmItemAccessoryId) : nullptr;
}

Ref<Master::Otomo> Utility::GetOtomoData(int exploreItemId) { return Find(&GameMasterData::Otomos, exploreItemId); }

Ref<Master::Otomo> Utility::GetOtomoData(const Ref<FarmItem>& item) {
    // The explore id is followed only for companions; other items give null whatever their
    // exploreItemId holds.
    return item && item->IsOtomo() ? GetOtomoData(item->Info.exploreItemId) : nullptr;
}

Ref<Master::Event> Utility::GetEventData(int eventId) { return Find(&GameMasterData::Events, eventId, 1); }

Ref<Master::Quest> Utility::GetQuestData(int questId) { return Find(&GameMasterData::Quests, questId, 1); }

Ref<PrizePackage> Utility::GetPrizePackageData(int packageNo) {
    return Find(&GameMasterData::PrizePackages, packageNo, 1);
}

bool Utility::IsFarmAttachTo(const Ref<FarmItem>& item, bool isSubFarm) {
    static constexpr std::array SubFarmCalls{CallFunctionType::FI_FUNC_ID_MY_HOME,
                                             CallFunctionType::FI_FUNC_ID_EXTERIOR,
                                             CallFunctionType::FI_FUNC_ID_SUB_FARM_ATTACH};
    // For the main farm the answer is true without reading the item, so a null item is allowed
    // there. For the sub farm the item must not be null, and one matching call function is enough.
    return !isSubFarm || std::ranges::any_of(SubFarmCalls, [&](int no) { return item->Info.IsCallFunctionNo(no); });
}

bool Utility::HasFunctionType(const FarmItemFunction& functions, std::initializer_list<FunctionType> types) {
    // The entries hold only function ids, so each is resolved to its ItemFunction to learn its
    // type. An id without a record is passed over, and one match settles the answer.
    return std::ranges::any_of(functions.Functions, [&](const auto& entry) {
        const auto function = GetItemFunctionData(entry->functionId);
        return function && std::ranges::count(types, function->functionType) > 0;
    });
}

bool Utility::IsRecoveryItem(const Ref<FarmItem>& item) {
    using enum FunctionType;
    // BpGain and BpGainLimit are also in IsBpItem's list, so a BP refill answers true to both
    // tests.
    return IsUsedFor(item, {ApGain, ApGainLimit, EpGain, EpGainLimit, FoodGain, BpGain, BpGainLimit});
}

bool Utility::IsBpItem(const Ref<FarmItem>& item) {
    using enum FunctionType;
    return IsUsedFor(item, {BpGain, BpGainLimit, BpMag, BpMaxExpand, BpMaxExpandExclude, BpMagExclude, BpMagRate});
}

bool Utility::IsItemUseType(const Ref<FarmItem>& item) {
    using enum FunctionType;
    // The types already covered by the two calls are not repeated in this list. A new usable
    // function type has to be added to one of the three lists, or items with it are not offered
    // for use.
    return IsRecoveryItem(item) || IsBpItem(item) ||
           IsUsedFor(item, {SlotExpand, ApMaxExpand, ApMag, EpMaxExpand, EpMag, ApMaxExpandExclude, ApMagExclude,
                            EpMaxExpandExclude, EpMagExclude, ExteriorExpandItemUse, FarmExperienceRate, ExploreAuto,
                            EnableFarmSub, FarmApMagRate, ExplApMagRate, WateringAuto, MoveSpeedup, FoodCostRate});
}

bool Utility::IsRaidEvent() {
    return std::ranges::any_of(MasterDataUtility::GetEvents(), [](const auto& event) {
        // Both tests must hold for the same event: a closed raid beside some other open event does
        // not count.
        return MasterDataUtility::IsRaid(event->eventId) && MasterDataUtility::IsEventOpening(event->eventId);
    });
}

bool Utility::IsInPicture(AlbumType type, int id) {
    // Type and id are compared together, so a picture with the same id under another type does not
    // match. The whole table is scanned, as GetItem searches by picture id alone.
    return std::ranges::any_of(DataStore::MasterData->PictureBooks->Items,
                               [&](const auto& picture) { return picture->type == type && picture->id == id; });
}

std::vector<int> Utility::GetCollectionIdsByCollectionPart(AlbumType type, int id) {
    const auto collections = DataStore::MasterData->Collections;
    std::vector<int> ids;
    for (const auto& part : collections->Parts) {
        if (part->type != type || part->id != id) continue;
        const auto collection = collections->GetItem(part->collectionId);
        // Parts whose collection is missing or outside its period are dropped. Ids are added once
        // per matching part, in table order, so a collection with two matching parts appears
        // twice.
        if (collection && IsValidManagePeriod(collection->managePeriodId)) ids.push_back(part->collectionId);
    }
    return ids;
}

}  // namespace MrlApp::Parts
