#pragma once

#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"
#include "data/master/MasterFwd.h"
#include "data/response/ResponseFwd.h"
#include "data/user/PartnerLink.h"
#include "data/user/SharedList.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Types {

class GameMasterData;

// One thing that a player owns: a crop, an animal, a building, a stack of goods, a companion's body.
struct UserFarmItem : Object {
    // The number of counters, and of flags.
    static constexpr int CounterSize = 8;
    static constexpr std::string_view CounterDefaultString =
        "0000000000000000000000000000000000000000000000000000000000000000";
    static constexpr std::string_view FlagDefaultString = "00000000";
    // The server's shorthand for either of the two.
    static constexpr std::string_view ResponseDefaultString = "0";
    static constexpr int CounterMaxValue = 99'999'999, CounterMinValue = -9'999'999;
    static constexpr int FlagMaxValue = 9, FlagMinValue = 0;

    // Negative until the server has numbered the item.
    int assetId = 0;
    int farmItemId = 0;
    UserFarmItemLocate locate = UserFarmItemLocate::Unknown;
    std::int16_t posX = 0;
    std::int16_t posY = 0;
    std::int16_t quantity = 0;
    std::uint8_t dir = 0;
    std::uint8_t equip = 0;
    // The flags and counters that the farm's rules read and write.
    SharedList<std::uint8_t> foldCts = std::vector<std::uint8_t>(CounterSize);
    SharedList<int> quadCts = std::vector<int>(CounterSize);
    bool isPresent = true;
    bool isLock = false;
    UserFarmItemDeletedFlg deletedFlg = UserFarmItemDeletedFlg::Unknown;
    int clickTime = 0;
    int updateTime = 0;
    int registTime = 0;
    int expireTime = 0;
    // The companion whose body this is, or 0.
    int objectId = 0;
    FIELDS(assetId, farmItemId, locate, posX, posY, quantity, dir, equip, foldCts, quadCts, isPresent, isLock,
           deletedFlg, clickTime, updateTime, registTime, expireTime, objectId);
    bool isHelped = false;
    bool isCared = false;
    bool isMadeFood = false;
    // On a visited farm.
    bool isOther = false;
    Ref<FarmItem> MItem;

    explicit UserFarmItem(int assetId = 0) : assetId(assetId) {}
    UserFarmItem(const Response::ResponseUserFarmItem& row, const Ref<FarmItem>& master, UserFarmItemLocate location);
    UserFarmItem(const Response::ResponseUpdateFarmItem& row, const Ref<FarmItem>& master);
    UserFarmItem(const Response::ResponseUserWarehouseItem& row, const Ref<FarmItem>& master);
    UserFarmItem(const Response::ResponseUserDepositItem& row, const Ref<FarmItem>& master);
    UserFarmItem(const Response::ResponseUserEquipItem& row, const Ref<FarmItem>& master);
    // The copy shares the counters and flags. It drops `equip` and the unsaved switches.
    UserFarmItem(const UserFarmItem& other);

    // A row for another item is ignored.
    void SetResponse(const Response::ResponseUserFarmItem& row, UserFarmItemLocate location);
    void SetResponse(const Response::ResponseUpdateFarmItem& row);
    void SetResponse(const Response::ResponseUserWarehouseItem& row);
    void SetResponse(const Response::ResponseUserDepositItem& row);
    void SetResponse(const Response::ResponseUserEquipItem& row);
    // Takes what the row carries, whatever its id. A quantity below 1 removes the item from the player's farm.
    void ApplyUpdate(const Response::ResponseUpdateFarmItem& row);
    void SetMaster(const Ref<FarmItem>& master, bool isForce = false);
    // Links a companion unless there is one.
    void SetUpdate(int newObjectId);

    // The wire texts list the last element first, in fields of equal width.
    static bool IsCounterValid(int value) { return value >= CounterMinValue && value <= CounterMaxValue; }
    static bool IsFlagValid(int value) { return value >= FlagMinValue && value <= FlagMaxValue; }
    // These fill the list and return it. An empty text is all zero; a malformed one throws DataError.
    static SharedList<int> Counter2NumTable(std::string_view text, const SharedList<int>& counters = {});
    static SharedList<std::uint8_t> Flag2NumTable(std::string_view text, const SharedList<std::uint8_t>& flags = {});
    // These throw ActionException for a value out of range.
    static std::string GetCounterStringFromArray(const std::vector<int>& counters);
    static std::string GetFlagStringFromArray(const std::vector<std::uint8_t>& flags);

    static bool IsFixed(int id) { return id > 0; }
    static bool IsTemp(int id) { return id < 0; }
    static bool IsEmpty(int id) { return id == 0; }
    bool IsFixed() const { return IsFixed(assetId); }
    bool IsTemp() const { return IsTemp(assetId); }
    bool IsEmpty() const { return IsEmpty(assetId); }
    bool IsExpire();

    bool IsOtomo() const { return objectId != 0; }
    Ref<Types::UserOtomo> UserOtomo();
    void SetUserOtomo(const Ref<Types::UserOtomo>& otomo);
    std::string Name();
    int ExploreItemId();
    bool IsOtomoFoodCost();
    // Whether it may eat.
    bool IsUseFood();
    // A companion in good condition.
    bool IsGood();

    // What a sale gives. The level counts for companions only.
    int addDeny(int level = 1) const;
    static int calcAddDeny(int addDeny, int level);
    int addSellExp() const;

    bool IsSetFarm() const;
    bool IsPresent() const;
    bool IsUsable() const;
    bool IsUseTo() const;
    bool IsUseFarmOperation() const;
    bool IsHungry() const;
    bool IsHunger() const;
    bool IsWithered() const;
    int FoodCost() const;
    bool IsValidFoodCost() const { return MItem && FoodCost() != 0; }
    bool IsSubFoodCost() const { return MItem && FoodCost() > 0; }
    bool IsAddFoodCost() const { return MItem && FoodCost() < 0; }
    int ManagePeriodId() const;

private:
    friend struct Types::UserOtomo;

    bool _Accepts(int rowId) const { return IsEmpty() || assetId == rowId; }

    PartnerLink<Types::UserOtomo> _userOtomo;
};

}  // namespace MrlApp::Types
