/*
 * Answers questions about events and farm items from the master tables. The item queries go
 * through Linked, which finds the item, reads one link id from its Info and fetches the row with
 * that id from the matching table. The event queries look the event up by id, except for
 * GetEvents, which filters the whole table. A null from a lookup becomes false or an empty list,
 * so callers need not check the id beforehand.
 */
#include "data/rules/MasterDataUtility.h"

#include "data/DataStore.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/rules/Utility.h"

namespace MrlApp::Parts {

namespace {

// The row that one of the item's links names. Row 0 of these tables is padding.
template <class Table>
auto Linked(int farmItemId, int FarmItem::InfoData::* link, Ref<Table> GameMasterData::* table) {
    // The link and the table are chosen by two separate member pointers. Their types do not tie
    // them together, so each caller has to pass a pair that belongs together.
    const auto item = Utility::GetItemData(farmItemId);
    // Requiring a link above 0 keeps the padding row from being returned as if it were data.
    return item && item->Info.*link > 0 ? (*DataStore::MasterData.*table)->GetItem(item->Info.*link) : nullptr;
}

Ref<FarmItemOperation> OperationsOf(int farmItemId) {
    return Linked(farmItemId, &FarmItem::InfoData::farmItemOperationId, &GameMasterData::FarmItemOperations);
}

Ref<FarmItemChange> ChangesOf(int farmItemId) {
    return Linked(farmItemId, &FarmItem::InfoData::farmItemChangeId, &GameMasterData::FarmItemChanges);
}

Ref<FarmItemAttach> AttachesOf(int farmItemId) {
    return Linked(farmItemId, &FarmItem::InfoData::farmItemAttachId, &GameMasterData::FarmitemAttaches);
}

}  // namespace

std::vector<Ref<Master::Event>> MasterDataUtility::GetEvents() {
    const int now = Utility::NowUT();
    // Only the start time is compared, so events that have ended stay in the list. At time 1000 an
    // event starting at 1000 is included and one starting at 1001 is not.
    return Lookup::Where(DataStore::MasterData->Events->Items,
                         [now](const Master::Event& event) { return event.sTime <= now; });
}

bool MasterDataUtility::IsEventOpening(int eventId) {
    const auto event = Utility::GetEventData(eventId);
    // Unlike GetEvents, this leaves the decision to the event's own IsOpening, given the current
    // time.
    return event && event->IsOpening(Utility::NowUT());
}

bool MasterDataUtility::IsRaid(int eventId) {
    const auto event = Utility::GetEventData(eventId);
    return event && event->eventType == Master::Event::EventType::ExploreRaid;
}

std::vector<Ref<Master::Event::RewardData>> MasterDataUtility::GetRewardPointList(int eventId) {
    const auto event = Utility::GetEventData(eventId);
    if (!event) return {};
    return event->GetRewardTypeList(Master::Event::RewardType::MyPoint);
}

bool MasterDataUtility::IsExistFarmOperation(int farmItemId, OperationType type) {
    const auto operations = OperationsOf(farmItemId);
    return operations && operations->IsExistType(type);
}

std::vector<Ref<FarmItemOperation::Operation>> MasterDataUtility::GetFarmOperations(int farmItemId,
                                                                                    OperationType type) {
    const auto operations = OperationsOf(farmItemId);
    if (!operations) return {};
    return operations->GetOperationsOrderByPriority(type);
}

// Having a linked row is enough here; GetFarmChanges can still return an empty list if the row
// holds no changes.
bool MasterDataUtility::IsExistFarmChange(int farmItemId) { return ChangesOf(farmItemId) != nullptr; }

std::vector<Ref<FarmItemChange::ChangeData>> MasterDataUtility::GetFarmChanges(int farmItemId) {
    const auto changes = ChangesOf(farmItemId);
    if (!changes) return {};
    return Lookup::ByPriority(changes->Changes);
}

bool MasterDataUtility::IsExistFarmAttach(int farmItemId, int toFarmItemId) {
    const auto attaches = AttachesOf(farmItemId);
    // A target below 1 asks whether the item has an attach row at all. With target 0 the row alone
    // gives true; with target 12 the row must also contain 12.
    return attaches && (toFarmItemId < 1 || attaches->IsExist(toFarmItemId));
}

std::vector<Ref<FarmItemAttach::Attach>> MasterDataUtility::GetFarmAttaches(int farmItemId, int toFarmItemId) {
    const auto attaches = AttachesOf(farmItemId);
    if (!attaches) return {};
    return attaches->GetAttachesOrderByPriority(toFarmItemId);
}

// The order of the tests matters. The explicit isUsable flag wins over everything after it; then
// items that are set on the farm or have an accessory row are ruled out. What remains is usable
// unless its functions include one of the two expansion types.
bool MasterDataUtility::IsUsable(int farmItemId) {
    const auto functions =
        Linked(farmItemId, &FarmItem::InfoData::farmItemFunctionId, &GameMasterData::FarmItemFunctions);
    if (!functions) return false;
    if (functions->isUsable) return true;
    // Reached only without the isUsable flag, so an accessory that carries the flag still counts
    // as usable.
    if (functions->isSetFarm ||
        Linked(farmItemId, &FarmItem::InfoData::farmItemAccessoryId, &GameMasterData::Accessories))
        return false;
    return !Utility::HasFunctionType(*functions, {FunctionType::ExteriorExpand, FunctionType::OtomoStoreExpand});
}

bool MasterDataUtility::IsUseTo(int farmItemId) {
    const auto use = Linked(farmItemId, &FarmItem::InfoData::farmItemUseId, &GameMasterData::FarmItemUses);
    // A linked use row is not enough; it must also have isFarm set.
    return use && use->isFarm;
}

}  // namespace MrlApp::Parts
