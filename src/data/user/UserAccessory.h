#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "data/master/ItemFunction.h"

namespace MrlApp::Types {

// One effect of an accessory in battle.
struct UserBattleAccessory : Object {
    int farmItemId = 0;
    std::uint8_t type = 0;
    int value = 0;
    FIELDS(farmItemId, type, value);
    Ref<Accessory> mstAccessory;
    Ref<Accessory::ExploreData> mstExploreAccessory;

    std::uint8_t Scene() const { return mstExploreAccessory->scene; }
    std::uint8_t Type() const { return type; }
};

// An accessory in a slot.
struct UserAccessory : IItemDataData {
    // The slot, or -1.
    std::int16_t no = -1;
    int farmItemId = 0;
    std::vector<Ref<UserBattleAccessory>> battleAccessories;
    FIELDS(no, farmItemId, battleAccessories);
    Ref<Accessory> mstAccessory;
    Ref<UserFarmItem> userFarmItem;
    Ref<FarmItem> mstFarmItem;

    UserAccessory() = default;
    UserAccessory(int slot, const Ref<UserFarmItem>& item);
    UserAccessory(int slot, int assetId, bool isOther);

    int GetKey() const override;
    int GetId() const override { return farmItemId; }
    DataType GetDataType() const override { return DataType::Farm; }
    int GetQuantitiy() const override;
    Ref<UserFarmItem> GetUserFarmItem() const override { return userFarmItem; }

    bool IsExistBattleAccessories() const { return !battleAccessories.empty(); }
    std::string Name() const;
    // Worked out once.
    const std::string& Desc();
    // Fills "%AC0%", "%AV0%" and "%AT0%" with effect 0's counter, its value and their total, and so on.
    static std::string GetDesc(const Ref<Accessory>& master, const Ref<UserFarmItem>& item);

private:
    std::string _desc;
};

}  // namespace MrlApp::Types
