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

// One thing that the player did on a farm, for a farm action to carry out.
struct ActionHistory : Object {
    static constexpr int ASSET_ID_NONE = -1;
    static constexpr int ASSET_ID_INVALID = 0;

    // False once the item has turned out to be expired.
    bool isEnable = true;
    bool isMyFarm = true;
    int assetId = ASSET_ID_INVALID;
    // A master id, where no owned item is concerned.
    int id = 0;
    int quantity = 1;
    ActionFarmType actionFarmType{};
    OperationType operationType{};
    std::optional<std::int16_t> posX;
    std::optional<std::int16_t> posY;
    std::optional<std::uint8_t> dir;
    UserFarmItemLocate locate{};
    int farmItemId = 0;
    int userExteriorId = 0;

    ActionHistory(int assetId, ActionFarmType actionFarmType, OperationType operationType, int quantity = 1)
        : assetId(assetId), quantity(quantity), actionFarmType(actionFarmType), operationType(operationType) {}
};

struct ActionFarmParam : MirrelActionParam {
    std::vector<Ref<ActionHistory>> actionHistories;

    ActionFarmParam() = default;
    explicit ActionFarmParam(const Ref<ActionHistory>& actionHistory) { Add(actionHistory); }

    void Add(const Ref<ActionHistory>& actionHistory) { actionHistories.push_back(actionHistory); }
    // Of the first record; null and 0 when there is none.
    Ref<ActionHistory> GetActionHistory() const { return actionHistories.empty() ? nullptr : actionHistories.front(); }
    int GetAssetId() const { return actionHistories.empty() ? 0 : actionHistories.front()->assetId; }
};

}  // namespace MrlApp::Parts
