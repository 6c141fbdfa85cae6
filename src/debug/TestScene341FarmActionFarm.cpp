// The farm action scene's routines of storage, recovery, visits and help.

#include "actions/companions/ActionOtomo.h"
#include "actions/farm/ActionFarmMoveday.h"
#include "actions/farm/ActionHistory.h"
#include "actions/farm/ExteriorActions.h"
#include "actions/farm/HelpActions.h"
#include "actions/farm/ItemActions.h"
#include "actions/farm/OtomoCareActions.h"
#include "actions/farm/RuleActions.h"
#include "actions/farm/ServerFarmActions.h"
#include "actions/farm/VisitActions.h"
#include "core/GameManager.h"
#include "data/DataTypeValue.h"
#include "data/enums/ListEnums.h"
#include "data/rules/MasterDataUtility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserExterior.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "debug/TestScene341FarmAction.h"

namespace MrlApp::Tests {

namespace {

// The sample game's extension items and its stamina, explore, battle and feed supplies.
constexpr int ExtendItemSmall = 2048;
// Both extension items are kinds that go straight into the extension actions, with no lookup in
// the warehouse first.
constexpr int ExtendItemLarge = 2050;
// The supplies from here to FeedSupply are kinds, not owned ids. WarehouseAssetOf turns each into
// the id of an item the player holds before it is sent.
constexpr int ApSupply = 901;
constexpr int ApSupplyLarge = 902;
constexpr int EpSupply = 911;
constexpr int BpSupply = 921;
constexpr int FeedSupply = 814;
constexpr int VisitedItem = 417;
// The test account's owned items of the synchronous routines.
constexpr int DeletedItem = 2562;
constexpr int StoredItem = 2586;
constexpr int AttachedFrom = 2548;
constexpr int AttachedTo = 2984;
constexpr int UsedOnCompanion = 2590;
constexpr int CompanionItem = 2456;
// Unlike its neighbours this is a kind, not an owned id: Operate compares it with farmItemId and
// passes over such items when it looks for one to water.
constexpr int NeverWatered = 876;
constexpr int PickedAt = 20;

// The owned ids of the routines that really send. WateredItem, SoldItem and MovedItem are checked
// with Owns before use, since a successful request changes the account.
constexpr int WateredItem = 82436;
constexpr int SoldItem = 3403;
constexpr int MovedItem = 3408;
constexpr int MovedTo = 102;
constexpr int ExteriorCell = 100;
constexpr int DepositedCompanion = 2560;
constexpr int CompanionCellX = 92;
constexpr int CompanionCellY = 88;

// The test account's items are the player's own only on that account: on another, the routine has nothing to send.
bool Owns(int assetId) { return GameManager::UserData->Farm->GetItem(assetId) != nullptr; }

// Its callers pass no param, so the action gets an empty reference and changes nothing by record.
// They send it first because they then read UserData->Exterior->Items.
Ref<ActionExterior> ExteriorPage(Ref<ActionFarmParam> param = {}) {
    return Make<ActionExterior>(ActionExterior::Categories{}, 1, 2, SortType::GetNew, std::move(param));
}

// Runs the action's synchronous execute, which performs nothing: its result is no farm result, and is not read.
template <class Action>
void ExecuteOnly(Ref<ActionFarmParam> param) {
    // Action must be constructible from a profile and a param. Moveday cannot go through here, as
    // its action takes the profile alone and is needed again after Execute.
    std::ignore = Make<Action>(GameManager::UserData->Profile, param)->Execute(Make<MirrelActionParam>());
}

// The owned id of the warehouse's item of that kind, if there is one.
std::optional<int> WarehouseAssetOf(int farmItemId) {
    // The search goes by kind and the answer is an owned id. Holding none gives nullopt, so a
    // caller has to test the result before it dereferences it.
    const auto item = GameManager::UserData->Farm->GetWarehouseItemByFarmItemId(farmItemId);
    return item ? std::optional(item->assetId) : std::nullopt;
}

// All three arguments are plain ints, so a swapped pair would still compile. The order is
// quantity, kind, owned id: FarmEntry(2, ApSupplyLarge, *apLarge) becomes two of kind 902 under
// that owned id.
Ref<DataTypeValueUid> FarmEntry(int quantity, int farmItemId, int assetId) {
    return Make<DataTypeValueUid>(DataType::Farm, quantity, farmItemId, assetId);
}

// Visits each record by reference and keeps nothing; an empty list is simply passed over.
template <class List>
void Walk(const List& list) {
    for (const auto& record : list) std::ignore = record;
}

}  // namespace

// The pattern of the farm routines: a history record names the item, ActionFarmParam carries the
// record, and the action takes the param together with the player's profile. _Send then awaits the
// asynchronous execute.
Routine TestScene341FarmAction::Watering() {
    if (!Owns(WateredItem)) co_return;
    co_await _Send(Make<ActionFarmOperate>(GameManager::UserData->Profile,
                                           Make<ActionFarmParam>(Make<ActionHistoryWatering>(WateredItem))));
}

Routine TestScene341FarmAction::FarmSell() {
    // The test comes before the action is built, so on an account without the item no request
    // leaves the device.
    if (!Owns(SoldItem)) co_return;
    co_await _Send(Make<ActionFarmSell>(GameManager::UserData->Profile,
                                        Make<ActionFarmParam>(Make<ActionHistorySell>(SoldItem, 1))));
}

Routine TestScene341FarmAction::FarmMove() {
    if (!Owns(MovedItem)) co_return;
    // The action is kept in a local because its result is read after the send. MovedTo fills two
    // arguments of the record, so 102 is given for both.
    const auto action = Make<ActionFarmMove>(
        GameManager::UserData->Profile, Make<ActionFarmParam>(Make<ActionHistoryMove>(MovedItem, MovedTo, MovedTo, 0)));
    co_await _Send(action);
    Walk(action->GetResult()->updateFarmItems);
    std::ignore = GameManager::UserData->Farm->GetItem(MovedItem);
}

// Also a step of ExteriorPickStore, which passes the id its last pick left in assetId. An id the
// farm does not know ends the routine before anything is sent.
Routine TestScene341FarmAction::FarmStore(int storedAssetId) {
    if (!Owns(storedAssetId)) co_return;
    const auto action = Make<ActionFarmStore>(GameManager::UserData->Profile,
                                              Make<ActionFarmParam>(Make<ActionHistoryStore>(storedAssetId)));
    co_await _Send(action);
    Walk(action->GetResult()->updateFarmItems);
    // The lookup names the warehouse, since that is where a stored item is expected after the
    // reply; the guard above asked without a place.
    std::ignore = GameManager::UserData->Farm->GetItem(storedAssetId, UserFarmItemLocate::Warehouse);
}

Routine TestScene341FarmAction::Exterior() {
    co_await _Send(ExteriorPage());
    Walk(GameManager::UserData->Exterior->Items);
}

// Takes one piece of an exterior entry out to a farm and leaves its new owned id in the assetId
// member. That member is the only way the id reaches ExteriorPickStore, because the routine itself
// returns no value.
Routine TestScene341FarmAction::ExteriorPick(int userExteriorId, int farmItemId, UserFarmItemLocate locate) {
    // The record always names the main farm, whatever the action is given.
    const auto param = Make<ActionFarmParam>(Make<ActionHistoryExteriorPick>(
        userExteriorId, farmItemId, ExteriorCell, ExteriorCell, 0, UserFarmItemLocate::Farm));
    const auto action = Make<ActionExteriorPick>(locate, param, ActionExterior::Categories{}, 0, SortType::GetNew);
    co_await _Send(action);
    const auto& changed = action->GetResult()->updateFarmItems;
    // The last changed item is taken as the picked one. With an empty list, or a null last
    // element, assetId keeps the value it had before the call.
    if (!changed.empty() && changed.back()) assetId = changed.back()->assetId;
    std::ignore = GameManager::UserData->Farm->GetItem(assetId, locate);
}

// Here locate names the place the item leaves, so it must match where the item stands: the farm it
// was picked to, or the warehouse once FarmStore has moved it there.
Routine TestScene341FarmAction::ExteriorStore(int storedAssetId, UserFarmItemLocate locate) {
    const auto param = Make<ActionFarmParam>(Make<ActionHistoryExteriorStore>(storedAssetId));
    co_await _Send(Make<ActionExteriorStore>(locate, param, ActionExterior::Categories{}, 0, SortType::GetNew));
    std::ignore = GameManager::UserData->Farm->GetItem(storedAssetId);
}

// Runs one exterior entry through three round trips: out to Farm and back, out to Farm2 and back,
// then out to Farm, into the warehouse and back from there. Each step is awaited before the next,
// because a store needs the id that the pick before it has written to assetId.
Routine TestScene341FarmAction::ExteriorPickStore() {
    co_await _Send(ExteriorPage());
    int id = 0;
    int farmItemId = 0;
    for (const auto& entry : GameManager::UserData->Exterior->Items) {
        // Used-up entries are skipped and the first with stock wins: with quantities 0, 0 and 4
        // the third entry is used for all three trips.
        if (entry->quantity < 1) continue;
        id = entry->id;
        farmItemId = entry->farmItemId;
        break;
    }
    // Clears the id an earlier routine may have left, so that it cannot be mistaken for the item
    // picked here.
    assetId = 0;
    co_await ExteriorPick(id, farmItemId, UserFarmItemLocate::Farm);
    co_await ExteriorStore(assetId, UserFarmItemLocate::Farm);
    co_await ExteriorPick(id, farmItemId, UserFarmItemLocate::Farm2);
    co_await ExteriorStore(assetId, UserFarmItemLocate::Farm2);
    co_await ExteriorPick(id, farmItemId, UserFarmItemLocate::Farm);
    // After this the item is in the warehouse and no longer on the farm, which is why the closing
    // ExteriorStore passes Warehouse while the item's id stays the same.
    co_await FarmStore(assetId);
    co_await ExteriorStore(assetId, UserFarmItemLocate::Warehouse);
}

// Sends a single sale and, only if it succeeded, looks up the entry's remaining quantity. The
// quantity goes out as given, without a range check, which lets the overload below send values
// outside the stock.
Routine TestScene341FarmAction::ExteriorSell(int userExteriorId, int farmItemId, int quantity) {
    const auto param = Make<ActionFarmParam>(Make<ActionHistoryExteriorSell>(userExteriorId, farmItemId, quantity));
    const auto action = Make<ActionExteriorSell>(param, ActionExterior::Categories{}, 1, 2, SortType::GetNew);
    co_await _Send(action);
    if (!_IsOk(action)) co_return;
    for (const auto& entry : GameManager::UserData->Exterior->Items) {
        if (entry->id == userExteriorId) std::ignore = std::pair(entry->farmItemId, entry->quantity);
    }
}

// Loads the page, picks an entry and asks for three sales in a row. With 5 in stock they are for
// 6, 0 and 4: one more than held, none, and all but one.
Routine TestScene341FarmAction::ExteriorSell() {
    const auto page = ExteriorPage();
    co_await _Send(page);
    if (!_IsOk(page)) co_return;
    int id = 0;
    int farmItemId = 0;
    int quantity = 0;
    for (const auto& entry : GameManager::UserData->Exterior->Items) {
        // At least two are needed so that the last sale, of quantity - 1, is for one or more. A
        // stock of 2 gives 3, 0 and 1.
        if (entry->quantity < 2) continue;
        id = entry->id;
        farmItemId = entry->farmItemId;
        // A copy taken before the first sale: the later requests are worked out from this count,
        // even if a reply has changed the list meanwhile.
        quantity = entry->quantity;
        break;
    }
    co_await ExteriorSell(id, farmItemId, quantity + 1);
    co_await ExteriorSell(id, farmItemId, 0);
    co_await ExteriorSell(id, farmItemId, quantity - 1);
}

Routine TestScene341FarmAction::ExteriorSell2() {
    const auto param = Make<ActionFarmParam>(Make<ActionHistoryExteriorSell>(1266, 6463, 3));
    // The second record joins the same param, so both sales travel in one request instead of two.
    param->Add(Make<ActionHistoryExteriorSell>(1265, 22426, 2));
    co_await _Send(Make<ActionExteriorSell>(param, ActionExterior::Categories{}, 1, 2, SortType::GetNew));
}

// Moves a companion from the deposit to the farm and back with one ActionOtomo. Pick and Store
// only say what is to be done; the ASyncExecute after each one does it, and its outcome is read
// from that operation.
Routine TestScene341FarmAction::OtomoChangeLocate() {
    const auto& farm = GameManager::UserData->Farm;
    const auto companion = farm->GetItem(DepositedCompanion, UserFarmItemLocate::Deposit);
    if (!companion) co_return;
    // The cell is written into the item itself before Pick, since items holds a reference to this
    // same object and the action is given no position of its own.
    companion->posX = CompanionCellX;
    companion->posY = CompanionCellY;
    const ActionOtomo::UserItems items{companion};
    const auto action = Make<ActionOtomo>(GameManager::UserData->Profile);
    action->Pick(items);
    auto operation = action->ASyncExecute();
    co_await operation;
    if (!ActionOtomo::GetPickResult(operation)->IsOk()) co_return;
    // A successful reply is not enough to go on: the companion must also be found on the farm
    // before it is sent back.
    if (!farm->GetItem(DepositedCompanion, UserFarmItemLocate::Farm)) co_return;
    action->Store(items);
    // The variable is used again for the second run, so the pick's result has to be read before
    // this line.
    operation = action->ASyncExecute();
    co_await operation;
    std::ignore = ActionOtomo::GetStoreResult(operation)->IsOk();
    std::ignore = farm->GetItem(DepositedCompanion);
}

Routine TestScene341FarmAction::ExtendWarehouse() { co_await _Send(Make<ActionFarmUseItemExtendWarehouse>()); }

Routine TestScene341FarmAction::ExtendExterior() {
    const auto action = Make<ActionFarmUseItemExtendExterior>(ExtendItemLarge, 3);
    co_await _Send(action);
    // extendInfo is read only after success, as a refused request need not have filled it.
    if (_IsOk(action)) Walk(action->extendInfo->extends);
}

Routine TestScene341FarmAction::ExtendOtomo() {
    const auto action = Make<ActionFarmUseItemExtendOtomo>(ExtendItemLarge, 1);
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->extendInfo->extends);
}

Routine TestScene341FarmAction::ExtendOtomo2() {
    co_await _Send(Make<ActionFarmUseItemExtendOtomo>(ExtendItemSmall, 3));
}

Routine TestScene341FarmAction::FarmUseItemRecoveryAP() {
    // A supply is sent only with the owned id of one in the warehouse.
    const auto asset = WarehouseAssetOf(ApSupply);
    if (!asset) co_return;
    co_await _Send(Make<ActionFarmUseItemRecoveryAP>(FarmEntry(1, ApSupply, *asset)));
}

// Tries each kind of recovery for which the warehouse holds supplies. The AP request needs both
// sizes, while EP, BP and feed depend only on their own supply, so a missing one skips its request
// and leaves the others.
Routine TestScene341FarmAction::FarmUseItemRecovery() {
    const auto ap = WarehouseAssetOf(ApSupply);
    const auto apLarge = WarehouseAssetOf(ApSupplyLarge);
    const auto ep = WarehouseAssetOf(EpSupply);
    const auto bp = WarehouseAssetOf(BpSupply);
    if (ap && apLarge) {
        // One request with three entries of mixed types. The Jewel entry is built directly with 0
        // in the place of the owned id, because FarmEntry would mark it as a Farm item.
        co_await _Send(Make<ActionFarmUseItemRecoveryAP>(ActionFarmUseItemRecovery::Items{
            FarmEntry(2, ApSupply, *ap), Make<DataTypeValueUid>(DataType::Jewel, 2, 1, 0),
            FarmEntry(2, ApSupplyLarge, *apLarge)}));
    }
    if (ep) co_await _Send(Make<ActionFarmUseItemRecoveryEP>(FarmEntry(1, EpSupply, *ep)));
    if (bp) co_await _Send(Make<ActionFarmUseItemRecoveryBP>(FarmEntry(1, BpSupply, *bp)));
    if (const auto feed = WarehouseAssetOf(FeedSupply)) {
        // The same owned feed is listed twice, one piece each time, with a Deny entry between the
        // two; all three go out together.
        co_await _Send(Make<ActionFarmUseItemRecoveryFeed>(ActionFarmUseItemRecovery::Items{
            FarmEntry(1, FeedSupply, *feed), Make<DataTypeValueUid>(DataType::Deny, 3, 1, 0),
            FarmEntry(1, FeedSupply, *feed)}));
    }
}

Routine TestScene341FarmAction::AdRecoveryAP() { co_await _Send(Make<ActionAdRecoveryAP>()); }

Routine TestScene341FarmAction::OtherFarmEdit() {
    const std::string member = TestMember(0);
    if (member.empty()) co_return;
    const auto& profile = GameManager::UserData->Profile;
    // The visit is sent before the edit and with the same member, so the edit concerns a farm that
    // has just been opened.
    co_await _Send(Make<ActionOtherFarm>(profile, member));
    const auto param = Make<ActionFarmParam>(Make<ActionHistory>(VisitedItem, ActionFarmType::FarmOperate,
                                                                 OperationType::Piyo, std::nullopt, std::nullopt,
                                                                 std::nullopt, UserFarmItemLocate::Unknown, 0, 0, 1));
    co_await _Send(Make<ActionOtherFarmEdit>(profile, member, param));
}

Routine TestScene341FarmAction::HelpCheck() {
    co_await _Send(Make<ActionFarmHelpCheck>(true));
    for (const auto& visitor : GameManager::UserData->Visitor->OwnerProfiles) {
        // Keeps the first usable visitor: for null, "a", "b" the result is "a". An id that is
        // already set is never replaced, so a fresh choice needs memberId cleared beforehand.
        if (memberId.empty() && visitor) memberId = visitor->memberId;
    }
}

Routine TestScene341FarmAction::HelpPreview() {
    // Without a visitor there is no help to look at.
    if (memberId.empty()) co_return;
    const auto action = Make<ActionFarmHelpPreview>(GameManager::UserData->Profile, memberId);
    co_await _Send(action);
    Walk(action->GetResult()->updateFarmItems);
}

// Depends on memberId just as the preview does, and sends nothing while it is empty.
Routine TestScene341FarmAction::HelpReply() {
    if (memberId.empty()) co_return;
    const auto action = Make<ActionFarmHelpReply>(GameManager::UserData->Profile, memberId, true);
    co_await _Send(action);
    Walk(action->GetResult()->updateFarmItems);
}

Routine TestScene341FarmAction::HelpPreviewPlay() {
    // Without this HelpCheck would keep the visitor of an earlier run. If the check finds nobody,
    // memberId stays empty and the two steps after it return at once.
    memberId.clear();
    co_await HelpCheck();
    co_await HelpPreview();
    co_await HelpReply();
}

void TestScene341FarmAction::Delete() {
    LogFarmItems();
    LogWarehouseItems(0);
    ExecuteOnly<ActionFarmDelete>(Make<ActionFarmParam>(Make<ActionHistoryDelete>(DeletedItem, 2)));
}

void TestScene341FarmAction::Store() {
    LogFarmItems();
    ExecuteOnly<ActionFarmStore>(Make<ActionFarmParam>(Make<ActionHistoryStore>(StoredItem)));
}

void TestScene341FarmAction::Attach() {
    ExecuteOnly<ActionFarmAttach>(Make<ActionFarmParam>(Make<ActionHistoryAttach>(AttachedFrom, AttachedTo)));
}

void TestScene341FarmAction::UseItemToOtomo() {
    LogWarehouseItems(0);
    ExecuteOnly<ActionFarmUseItemToOtomo>(
        Make<ActionFarmParam>(Make<ActionHistoryUseItemToOtomo>(UsedOnCompanion, CompanionItem)));
}

void TestScene341FarmAction::RecoverOtomo() {
    LogOtomos();
    std::ignore = GameManager::UserData->Farm->GetItem(CompanionItem);
    ExecuteOnly<ActionFarmOtomoRecoverHP>(Make<ActionFarmParam>(Make<ActionHistoryOtomoRecoverHP>(CompanionItem)));
    // Three records for the same companion are gathered in one param, so the action is given them
    // together.
    const auto conditions = Make<ActionFarmParam>();
    for (int i = 0; i < 3; ++i) conditions->Add(Make<ActionHistoryOtomoRecoverCondition>(CompanionItem));
    ExecuteOnly<ActionFarmOtomoRecoverCondition>(conditions);
}

void TestScene341FarmAction::Moveday() {
    LogFarmItems();
    // Execute and Update must be called on the same object, so the action is held here. The farm
    // is dumped before and after for comparison.
    const auto action = Make<ActionFarmMoveday>(GameManager::UserData->Profile);
    std::ignore = action->Execute(Make<MirrelActionParam>());
    action->Update();
    LogFarmItems();
}

// Finds an item to water and one to harvest in a single pass, then puts both records into one
// action. The first match of each sort is kept, and one item may serve as both.
void TestScene341FarmAction::Operate() {
    int watered = 0;
    int harvested = 0;
    for (const auto& item : GameManager::UserData->Farm->GetFarmItems()) {
        const int kind = item->farmItemId;
        // Zero means that none has been found yet. An item of kind 876 is refused here but can
        // still be taken for the harvest below.
        if (watered == 0 && kind != NeverWatered &&
            MasterDataUtility::IsExistFarmOperation(kind, OperationType::Watering))
            watered = item->assetId;
        if (harvested == 0 && MasterDataUtility::IsExistFarmOperation(kind, OperationType::Harvest))
            harvested = item->assetId;
    }
    LogFarmItems();
    LogWarehouseItems(0);
    const auto param = Make<ActionFarmParam>(Make<ActionHistoryWatering>(watered));
    param->Add(Make<ActionHistoryHarvest>(harvested));
    ExecuteOnly<ActionFarmOperate>(param);
}

void TestScene341FarmAction::Pick() {
    // The list is held in a local because placeable is an iterator into it and is still
    // dereferenced when the record is built.
    const auto warehouse = GameManager::UserData->Farm->GetWarehouseItems();
    const auto placeable = std::ranges::find_if(warehouse, [](const auto& item) { return item->IsSetFarm(); });
    if (placeable == warehouse.end()) return;
    LogFarmItems();
    ExecuteOnly<ActionFarmPick>(Make<ActionFarmParam>(
        Make<ActionHistoryPick>((*placeable)->assetId, PickedAt, PickedAt, 0, UserFarmItemLocate::Farm)));
}

}  // namespace MrlApp::Tests
