/*
 * Describes what a player did on a farm as records for an action to carry out. The derived types
 * are little more than constructors that place a few arguments in ActionHistory's shared fields,
 * so an action can read them all through the base type. Which fields mean something depends on the
 * record, and the others keep their defaults. ActionFarmParam gathers the records in the order
 * they were added and is what an action receives.
 */
#pragma once

#include "api/MirrelActionBase.h"
#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Parts {

// The kind of a recorded operation. The server knows these numbers.
NAMED_ENUM(ActionFarmType, int, Unknown, FarmThrow, FarmMove, FarmStore, FarmOperate, FarmSell, FarmAttach = 9,
           FarmRecoverHP, FarmRecoverCondition, FarmExterior, FarmUseItem, WarehouseThrow = 101, WarehousePick,
           WarehouseAttach, WarehouseUseItem, Moveday = 201, OtherExtendFarm, OtherMarketBuy, ExteriorPick = 300,
           FarmExteriorPut, WarehouseExteriorPut, ExteriorSell, AccessoryPick = 400, FarmAccessoryPut,
           WarehouseAccessoryPut, Delete = 500, UseItem, Sell, UseItemToOtomo);

// Gives false for every kind but these two, so a new kind of recovery has to be added here by
// hand.
constexpr bool IsOtomoRecovery(ActionFarmType type) {
    return type == ActionFarmType::FarmRecoverHP || type == ActionFarmType::FarmRecoverCondition;
}

// One thing that the player did on a farm, for a farm action to carry out.
struct ActionHistory : Object {
    // Stands for no item at all, as in ActionHistoryMoveDay, while 0 is what records without an
    // owned item carry, such as those for the house.
    static constexpr int ASSET_ID_NONE = -1;
    static constexpr int ASSET_ID_INVALID = 0;

    // False once the item has turned out to be expired.
    bool isEnable = true;
    // No constructor sets this or isEnable: both start true and change only by a later assignment.
    bool isMyFarm = true;
    int assetId = ASSET_ID_INVALID;
    // A master id, where no owned item is concerned.
    int id = 0;
    int quantity = 1;
    ActionFarmType actionFarmType{};
    OperationType operationType{};
    // Empty means that the record names no place, which is not the same as 0. ActionExteriorPick
    // sends 0 for an empty one.
    std::optional<std::int16_t> posX;
    std::optional<std::int16_t> posY;
    std::optional<std::uint8_t> dir;
    UserFarmItemLocate locate{};
    // In the house's records this is the master id and userExteriorId the entry.
    // ActionExteriorSell refuses a 0 in either.
    int farmItemId = 0;
    int userExteriorId = 0;

    // Takes six arguments at least, which keeps its calls apart from those of the short
    // constructor below. It leaves id at 0.
    ActionHistory(int assetId, ActionFarmType actionFarmType, OperationType operationType,
                  std::optional<std::int16_t> posX, std::optional<std::int16_t> posY, std::optional<std::uint8_t> dir,
                  UserFarmItemLocate locate = UserFarmItemLocate::Unknown, int farmItemId = 0, int userExteriorId = 0,
                  int quantity = 1)
        : assetId(assetId),
          quantity(quantity),
          actionFarmType(actionFarmType),
          operationType(operationType),
          posX(posX),
          posY(posY),
          dir(dir),
          locate(locate),
          farmItemId(farmItemId),
          userExteriorId(userExteriorId) {}
    ActionHistory(int assetId, ActionFarmType actionFarmType, OperationType operationType, int quantity = 1)
        : assetId(assetId), quantity(quantity), actionFarmType(actionFarmType), operationType(operationType) {}
    // The item is known by id alone: assetId stays ASSET_ID_INVALID and actionFarmType keeps its
    // zero value.
    ActionHistory(int id, int quantity) : id(id), quantity(quantity) {}
};

// A record of one kind that needs no more than its item.
template <ActionFarmType Kind, OperationType Operation = OperationType::Unknown>
struct ActionHistoryOf : ActionHistory {
    // All three empty braces are needed to reach the long constructor, which leaves the place
    // empty and the quantity 1. With a single one the short constructor would be chosen, and the
    // quantity would become 0.
    explicit ActionHistoryOf(int item) : ActionHistory(item, Kind, Operation, {}, {}, {}) {}
};

using ActionHistoryHarvest = ActionHistoryOf<ActionFarmType::FarmOperate, OperationType::Harvest>;
using ActionHistoryRemove = ActionHistoryOf<ActionFarmType::FarmOperate, OperationType::Remove>;
using ActionHistoryWatering = ActionHistoryOf<ActionFarmType::FarmOperate, OperationType::Watering>;
using ActionHistoryStore = ActionHistoryOf<ActionFarmType::FarmStore, OperationType::General>;
using ActionHistoryExteriorStore = ActionHistoryOf<ActionFarmType::FarmExteriorPut>;
using ActionHistoryUseItem = ActionHistoryOf<ActionFarmType::UseItem>;
using ActionHistoryOtomoRecoverHP = ActionHistoryOf<ActionFarmType::FarmRecoverHP>;
using ActionHistoryOtomoRecoverCondition = ActionHistoryOf<ActionFarmType::FarmRecoverCondition>;

// One item used on another.
template <ActionFarmType Kind>
struct ActionHistoryOfTwo : ActionHistory {
    ActionHistoryOfTwo(int fromAssetId, int toAssetId)
        : ActionHistory(fromAssetId, Kind, OperationType::General, {}, {}, {}), assetId2(toAssetId) {}

    // The base has no such field, so code that holds the record as an ActionHistory must cast it
    // to learn the target.
    int assetId2;
};

using ActionHistoryAttach = ActionHistoryOfTwo<ActionFarmType::FarmAttach>;
using ActionHistoryUseItemToOtomo = ActionHistoryOfTwo<ActionFarmType::UseItemToOtomo>;

struct ActionHistoryMoveDay : ActionHistory {
    ActionHistoryMoveDay() : ActionHistory(ASSET_ID_NONE, ActionFarmType::Moveday, {}, {}, {}, {}) {}
};

struct ActionHistoryMove : ActionHistory {
    ActionHistoryMove(int item, std::int16_t x, std::int16_t y, std::uint8_t direction)
        : ActionHistory(item, ActionFarmType::FarmMove, {}, x, y, direction) {}
};

struct ActionHistoryPick : ActionHistory {
    ActionHistoryPick(int item, std::int16_t x, std::int16_t y, std::uint8_t direction, UserFarmItemLocate to)
        : ActionHistory(item, ActionFarmType::WarehousePick, {}, x, y, direction, to) {}
};

struct ActionHistoryDelete : ActionHistory {
    // The Unknown and the two zeros only fill the places before count, which is the last
    // parameter.
    ActionHistoryDelete(int item, int count)
        : ActionHistory(item, ActionFarmType::Delete, {}, {}, {}, {}, UserFarmItemLocate::Unknown, 0, 0, count) {}
};

struct ActionHistorySell : ActionHistory {
    ActionHistorySell(int item, int count) : ActionHistory(item, ActionFarmType::Sell, OperationType::General, count) {}
};

struct ActionHistoryExteriorPick : ActionHistory {
    // The entry comes first here, but the long constructor takes the master id before the entry.
    // Both are int, so a swap would still compile.
    ActionHistoryExteriorPick(int entryId, int masterId, std::int16_t x, std::int16_t y, std::uint8_t direction,
                              UserFarmItemLocate to)
        : ActionHistory(ASSET_ID_INVALID, ActionFarmType::ExteriorPick, {}, x, y, direction, to, masterId, entryId) {}
};

struct ActionHistoryExteriorSell : ActionHistory {
    ActionHistoryExteriorSell(int entryId, int masterId, int count)
        : ActionHistory(ASSET_ID_INVALID, ActionFarmType::ExteriorSell, {}, 0, 0, 0, UserFarmItemLocate::Farm, masterId,
                        entryId, count) {}
};

struct ActionHistoryExchange : ActionHistory {
    // The master id goes into id, not into farmItemId as in the house's records.
    ActionHistoryExchange(int masterId, int count) : ActionHistory(masterId, count) {}
};

struct ActionFarmParam : MirrelActionParam {
    std::vector<Ref<ActionHistory>> actionHistories;

    ActionFarmParam() = default;
    explicit ActionFarmParam(const Ref<ActionHistory>& actionHistory) { Add(actionHistory); }

    // The order is kept, and the house's actions send their items in it. A record must not be
    // null, because GetAssetId and those actions read through it unchecked.
    void Add(const Ref<ActionHistory>& actionHistory) { actionHistories.push_back(actionHistory); }
    // Of the first record; null and 0 when there is none.
    Ref<ActionHistory> GetActionHistory() const { return actionHistories.empty() ? nullptr : actionHistories.front(); }
    int GetAssetId() const { return actionHistories.empty() ? 0 : actionHistories.front()->assetId; }
};

}  // namespace MrlApp::Parts
