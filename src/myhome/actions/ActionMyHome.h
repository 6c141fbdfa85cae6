#pragma once

#include "api/MirrelActionMany.h"
#include "common/Prelude.h"
#include "data/UpdateFarmItem.h"
#include "myhome/actions/MyHomeRecords.h"

namespace MrlApp::Parts {

// The commands of my home. Queue steps, execute, and read the last step's result with its getter. The change log is
// flushed first. Any failure empties the queue, so a screen can keep one family for its life.
class ActionMyHome : public MirrelActionMany {
public:
    struct ActionResult : MirrelActionResult {};

    struct GetCostumeResult : ActionResult {
        MyHome::CostumeList GetPartsCostumes(AvatarPartsType type) const { return Costumes.Get(type); }

        MyHome::Closet Costumes;
    };

    // Valid until the player's items next change.
    struct GetAccessoryResult : ActionResult {
        std::vector<Ref<UserAccessory>> accessoryEquips, accessoryStocks, otomoEquips, otomoStocks;
    };

    struct SetAccessoryResult : ActionResult {
        bool IsToFarm = false;
        bool IsFromFarm = false;
        // What entered or left a farm, for the farm on the screen.
        UpdateFarmItemList UpdateFarmItems;
    };

    struct GetLimitItemsResult : ActionResult {
        std::vector<Ref<MyHome::UserLimitItemFunction>> UserLimitItemFunctions;
    };

    using MirrelActionMany::MirrelActionMany;

    void GetCostume();
    void SetCostume(const std::vector<MyHome::SettingCostume>& settingCostumes);
    void GetAccessory();
    void SetAttachAccessory(FarmNo farmNo, MyHome::AccessorySlotType slotType, int toSlotNo,
                            const UserFarmItem& userFarmItem);
    void SetDetachToFarmAccessory(FarmNo farmNo, MyHome::AccessorySlotType slotType, int assetId, int x, int y,
                                  int dir);
    void SetDetachToWarehouseAccessory(FarmNo farmNo, MyHome::AccessorySlotType slotType, int assetId);
    void GetLimitItems();

    // Never null: after a failure, or another kind of step, an empty result with the operation's outcome.
    using Operation = const Ref<MirrelOperation>&;
    static Ref<GetCostumeResult> GetGetCostumeResult(Operation operation) {
        return _SafeActionResult<GetCostumeResult>(operation);
    }
    static Ref<ActionResult> GetSetCostumeResult(Operation operation) {
        return _SafeActionResult<ActionResult>(operation);
    }
    static Ref<GetAccessoryResult> GetGetAccessoryResult(Operation operation) {
        return _SafeActionResult<GetAccessoryResult>(operation);
    }
    static Ref<SetAccessoryResult> GetSetAccessoryResult(Operation operation) {
        return _SafeActionResult<SetAccessoryResult>(operation);
    }
    static Ref<GetLimitItemsResult> GetGetLimitItemsResult(Operation operation) {
        return _SafeActionResult<GetLimitItemsResult>(operation);
    }

private:
    template <class T>
    static Ref<T> _SafeActionResult(Operation operation) {
        return operation->GetResultOrEmpty<T>();
    }

    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
    void _SetAccessory(FarmNo farmNo, MyHome::AccessorySlotType slotType, const Json::Members& change);
};

}  // namespace MrlApp::Parts
