/*
 * Declares the actions that send one command and take over the server's answer: using an item,
 * enlarging a store, refilling a gauge, buying an area and fetching the farms. The small structs
 * built on the extend and recovery actions only fix constructor arguments; checking, sending and
 * saving stay in their bases. The two actions derived from ActionFarm override the outer
 * coroutine, because they flush pending changes themselves before the command. Those derived from
 * MirrelAction override only the main one.
 */
#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/enums/FarmEnums.h"
#include "data/user/StoreExtendInfo.h"

// The farm's actions whose outcome the server decides.
namespace MrlApp::Parts {

// Uses the item of the parameter's first record.
class ActionFarmUseItem : public ActionFarm {
public:
    // Throws ActionException when there is no such item.
    ActionFarmUseItem(const Ref<UserProfile>& inUser, const Ref<ActionFarmParam>& param);

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    // Set by the constructor and used for the result row once the reply is in.
    UserFarmItemLocate locate{};
};

// ---- Larger stores

class ActionFarmUseItemExtend : public MirrelAction {
public:
    // Nothing is checked here; a bad combination throws ActionException only when the action runs.
    ActionFarmUseItemExtend(UseItemExtendType type, int farmItemId, int add, bool isJewel)
        : ExtendType(type), farmItemId(farmItemId), add(add), isJewel(isJewel) {}

    // What can be bought next.
    Ref<StoreExtendInfo> extendInfo = Make<StoreExtendInfo>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    UseItemExtendType ExtendType;
    // The item that pays, or 0.
    int farmItemId;
    // The number of places to add. It may be 0 only when no item pays.
    int add;
    bool isJewel;
};

// Paid in jewels, so there is no item, and the 0 for add is accepted.
struct ActionFarmUseItemExtendWarehouse : ActionFarmUseItemExtend {
    ActionFarmUseItemExtendWarehouse() : ActionFarmUseItemExtend(UseItemExtendType::Warehouse, 0, 0, true) {}
};

// Paid with an item and never with jewels, so both itemId and count must be other than 0 or the
// action is refused when it runs.
struct ActionFarmUseItemExtendExterior : ActionFarmUseItemExtend {
    ActionFarmUseItemExtendExterior(int itemId, int count)
        : ActionFarmUseItemExtend(UseItemExtendType::Exterior, itemId, count, false) {}
};

struct ActionFarmUseItemExtendOtomo : ActionFarmUseItemExtend {
    ActionFarmUseItemExtendOtomo(int itemId, int count)
        : ActionFarmUseItemExtend(UseItemExtendType::OtomoStore, itemId, count, false) {}
};

// ---- Refilling a gauge or the feed

class ActionFarmUseItemRecovery : public MirrelAction {
public:
    using Items = std::vector<Ref<DataTypeValueUid>>;

    // An empty list is accepted here and refused when the action runs.
    ActionFarmUseItemRecovery(UseItemRecoveryType type, Items items) : RecoveryType(type), itemList(std::move(items)) {}
    ActionFarmUseItemRecovery(UseItemRecoveryType type, const Ref<DataTypeValueUid>& item)
        : RecoveryType(type), itemList{item} {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    UseItemRecoveryType RecoveryType;
    Items itemList;
};

// Fixes the gauge in the type, so a caller picks an alias and supplies only the items.
template <UseItemRecoveryType Type>
struct ActionFarmUseItemRecoveryOf : ActionFarmUseItemRecovery {
    explicit ActionFarmUseItemRecoveryOf(Items items) : ActionFarmUseItemRecovery(Type, std::move(items)) {}
    explicit ActionFarmUseItemRecoveryOf(const Ref<DataTypeValueUid>& item) : ActionFarmUseItemRecovery(Type, item) {}
};

using ActionFarmUseItemRecoveryAP = ActionFarmUseItemRecoveryOf<UseItemRecoveryType::AP>;
using ActionFarmUseItemRecoveryEP = ActionFarmUseItemRecoveryOf<UseItemRecoveryType::EP>;
using ActionFarmUseItemRecoveryBP = ActionFarmUseItemRecoveryOf<UseItemRecoveryType::BP>;
using ActionFarmUseItemRecoveryFeed = ActionFarmUseItemRecoveryOf<UseItemRecoveryType::Feed>;

// Paid for with a watched advert.
template <UseItemRecoveryType Type>
struct ActionAdRecoveryOf : ActionFarmUseItemRecoveryOf<Type> {
    // The advert takes the place of an item and goes through the same checks and command as one.
    ActionAdRecoveryOf() : ActionFarmUseItemRecoveryOf<Type>(Make<DataTypeValueUid>(DataType::Ad, 1, 1, 0)) {}
};

using ActionAdRecoveryAP = ActionAdRecoveryOf<UseItemRecoveryType::AP>;
using ActionAdRecoveryEP = ActionAdRecoveryOf<UseItemRecoveryType::EP>;
using ActionAdRecoveryBP = ActionAdRecoveryOf<UseItemRecoveryType::BP>;

// ---- Whole farms

// Buys an area.
class ActionFarmExtend : public ActionFarm {
public:
    // Uses the profile in GameManager's user data, so that has to be loaded before this is built.
    ActionFarmExtend(FarmNo farmNo, int areaNo, int jewel);

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    // These three go to the server as they are, without a check on this side.
    FarmNo _farmNo;
    int _areaNo;
    int _jewel;
};

// Takes the server's word for the main farm and the warehouse.
class ActionFarmServer : public MirrelAction {
public:
    using MirrelAction::MirrelAction;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts
