/*
 * Describes three ways in which a farm item can change: with the day, through a player's
 * operation, and by being put together with another item. All three follow one pattern: a table
 * finds the rule set of an item by id, and the set holds a list of records, each with a condition,
 * two priority numbers and the resulting items. Callers fetch the set first, which can be null,
 * and then narrow operations by type or attaches by target item. Ordering is left to the
 * OrderByPriority methods; the lists themselves stay as stored.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/Expression.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// What an item turns into when the day changes.
struct FarmItemChange : Object {
    struct ChangeData : Object {
        int orgChangeId = 0;
        std::int16_t prioPrimary = 0;
        std::int16_t prioSecondary = 0;
        ItemCondition Con;
        ChangeItem ResItem;
        ChangeItem AddItem;
        FIELDS(orgChangeId, prioPrimary, prioSecondary, Con, ResItem, AddItem);
    };

    int farmItemId = 0;
    // There is no ordered getter for these, so a caller that walks the list gets the records as
    // stored, whatever their priorities say.
    std::vector<Ref<ChangeData>> Changes;
    FIELDS(farmItemId, Changes);
};

struct FarmItemChangeTable : Object {
    std::vector<Ref<FarmItemChange>> Items;
    FIELDS(Items);

    Ref<FarmItemChange> GetItem(int id) const { return Lookup::Direct(Items, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

// What a player can do to an item.
struct FarmItemOperation : Object {
    struct Operation : Object {
        int orgOperationId = 0;
        // Value-initialised, so a record that never sets it counts as an operation of the type
        // whose value is 0.
        OperationType opType{};
        std::int16_t prioPrimary = 0;
        std::int16_t prioSecondary = 0;
        ItemCondition Con;
        ChangeItem ItemChange;
        ChangeItem ItemGetWarehouse;
        ChangeItem ItemGetFarm;
        ExNum CostAp;
        ExNum CostEp;
        ExNum CostBp;
        ExNum CostHelpAp;
        ExNum AddExp;
        ExNum AddFood;
        ExNum AddDeny;
        ExNum AddGuildTicket;
        ExNum AddPiyoMetal;
        ExNum AddRp;
        ExNum AddEvp;
        ExNum AddGachaTicket;
        ExNum AddFriendPiyoMetal;
        FIELDS(orgOperationId, opType, prioPrimary, prioSecondary, Con, ItemChange, ItemGetWarehouse, ItemGetFarm,
               CostAp, CostEp, CostBp, CostHelpAp, AddExp, AddFood, AddDeny, AddGuildTicket, AddPiyoMetal, AddRp,
               AddEvp, AddGachaTicket, AddFriendPiyoMetal);
    };

    int farmItemId = 0;
    // By OperationType: negative when the item has none of that type.
    std::vector<std::int16_t> opTypes;
    std::vector<Ref<Operation>> Operations;
    FIELDS(farmItemId, opTypes, Operations);

    // Looks only at the sign of the type's entry: -1 gives false, while 0 and 3 both give true.
    bool IsExistType(OperationType type) const { return Lookup::PositionOf(opTypes, ToInt(type)) >= 0; }
    // Empty when the type does not exist.
    std::vector<Ref<Operation>> GetOperations(OperationType type) const;
    std::vector<Ref<Operation>> GetOperationsOrderByPriority(OperationType type) const;
};

struct FarmItemOperationTable : Object {
    std::vector<Ref<FarmItemOperation>> Items;
    FIELDS(Items);

    // Null stands for an item without operations, so the result has to be tested before use.
    Ref<FarmItemOperation> GetItem(int id) const { return Lookup::Direct(Items, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

// What happens when an item is put onto another.
struct FarmItemAttach : Object {
    struct Attach : Object {
        int orgAttachId = 0;
        std::int16_t prioPrimary = 0;
        std::int16_t prioSecondary = 0;
        // The key that IsExist and GetAttaches compare with. It need not be unique within
        // Attaches.
        int toItemId = 0;
        bool isModeCancel = false;
        ItemCondition Con;
        ChangeItem ItemAttached;
        ChangeItem ItemChanged;
        ExNum CostAp;
        ExNum AddExp;
        ExNum AddDeny;
        // A ChangeItems, where Operation has a single ChangeItem for the same purpose, so code
        // written for one does not fit the other.
        ChangeItems ItemsGetWarehouse;
        ChangeItems ItemsGetFarm;
        std::string msg;
        FIELDS(orgAttachId, prioPrimary, prioSecondary, toItemId, isModeCancel, Con, ItemAttached, ItemChanged, CostAp,
               AddExp, AddDeny, ItemsGetWarehouse, ItemsGetFarm, msg);
    };

    int farmItemId = 0;
    std::vector<Ref<Attach>> Attaches;
    FIELDS(farmItemId, Attaches);

    // True as soon as one rule names the target. The condition in Con is not evaluated, so a true
    // result does not mean that the attach is possible at the moment.
    bool IsExist(int toItemId) const;
    std::vector<Ref<Attach>> GetAttaches(int toItemId) const;
    std::vector<Ref<Attach>> GetAttachesOrderByPriority(int toItemId) const;
};

struct FarmItemAttachTable : Object {
    std::vector<Ref<FarmItemAttach>> Items;
    FIELDS(Items);

    Ref<FarmItemAttach> GetItem(int id) const { return Lookup::Direct(Items, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

}  // namespace MrlApp::Types::Master
