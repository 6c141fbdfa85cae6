#pragma once

#include <span>

#include "common/Prelude.h"
#include "data/LogActionPlace.h"
#include "data/SendColumns.h"
#include "data/UpdateData.h"
#include "data/enums/FarmEnums.h"
#include "data/enums/OtomoEnums.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Types {

// UserUpdate changes the profile only.
NAMED_ENUM(ActionFarmItemResultType, int, Unknown, Insert, Update, Delete, UserUpdate = 5, LocateInsert, LocateDelete);

// One local change of an owned item, its companion and the profile. What is absent, empty or Unknown
// is neither applied nor sent.
struct UpdateFarmItem : UpdateData {
    static constexpr int ASSET_ID_NONE = -1;

    bool isUpdate = false;
    // The item is new to the album.
    bool isNew = false;
    bool isRandom = false;
    LogActionPlace log{};
    OperationType operationType{};
    int assetId = 0;
    ActionFarmItemResultType resultType{};
    bool isUpdateQuantity = false;
    UserFarmItemDeletedFlg deletedFlg{};
    UserFarmItemLocate locate{};
    // Where the item is; never sent.
    UserFarmItemLocate locateInfo{};
    std::optional<int> farmItemId;
    std::optional<int> preFarmItemId;
    ActionFarmItemResultType resultTypeOtomo{};
    std::optional<int> exploreItemId;
    std::optional<int> objectId;
    UserFarmItemDeletedFlg otomoDeletedFlg = UserFarmItemDeletedFlg::Unknown;
    std::optional<std::int16_t> posX;
    std::optional<std::int16_t> posY;
    std::optional<std::int16_t> addQuantity;
    std::optional<std::int16_t> quantity;
    std::optional<std::uint8_t> dir;
    std::vector<int> counters;
    std::vector<std::uint8_t> flags;
    std::optional<int> clickTime;
    std::optional<int> expireTime;
    std::optional<int> targetFarmItemId;

    // Each change of the profile, and the value after it.
    std::optional<int> addAp, ap, addEp, ep, addBp, bp, addExp, exp, addEvp, evp, addRp, rp, addDeny, deny;
    std::optional<int> addGuildTicket, guildTicket, addPiyometal, piyometal, addGachaTicket, gachaTicket;
    std::optional<int> addFood, food, addDay, day, warehouseNum;

    std::optional<int> hp;
    std::optional<int> addHp;
    std::optional<int> recoveryCount;
    OtomoCondition condition{};
    std::string note;

    UpdateFarmItem() = default;
    // An update that leaves the item where it is.
    UpdateFarmItem(int itemAssetId, LogActionPlace place, UserFarmItemLocate whereItIs);
    UpdateFarmItem(int itemAssetId, LogActionPlace place, UserFarmItemLocate newLocate, ActionFarmItemResultType type);
    UpdateFarmItem(int itemAssetId, LogActionPlace place, std::optional<std::int16_t> x, std::optional<std::int16_t> y,
                   std::optional<std::uint8_t> direction, UserFarmItemLocate newLocate, ActionFarmItemResultType type);
    // A change of the profile alone.
    explicit UpdateFarmItem(LogActionPlace place);

    // Watering and harvesting also stamp the tap time.
    void SetDefault(int itemAssetId, LogActionPlace place, UserFarmItemDeletedFlg deletion,
                    std::optional<std::int16_t> x, std::optional<std::int16_t> y, std::optional<std::uint8_t> direction,
                    UserFarmItemLocate newLocate, ActionFarmItemResultType type);
    // An empty list leaves its field as it is.
    void SetUpdateCounters(std::span<const int> newCounters, std::span<const std::uint8_t> newFlags);
    template <class FarmCounter>
    void SetUpdateCounters(const Ref<FarmCounter>& set) {
        if (set) SetUpdateCounters(set->counters, set->flags);
    }

    bool IsValidFarmItemId() const { return farmItemId > 0; }
    static bool IsDeletion(UserFarmItemDeletedFlg reason) {
        return reason != UserFarmItemDeletedFlg::None && reason != UserFarmItemDeletedFlg::Unknown;
    }
    bool IsDeleted() const { return IsDeletion(deletedFlg); }
    bool IsInsertOrUpdate() const {
        return resultType == ActionFarmItemResultType::Insert || resultType == ActionFarmItemResultType::Update;
    }
    // The master id that it carries, else that of the held item, else 0.
    int ResolveFarmItemId() const;

    // Throws ActionException for a counter or flag out of range.
    SendColumns GetSendDataFarm() const;
    SendColumns GetSendDataOtomo() const;
    SendColumns GetSendDataUser() const;
};

using UpdateFarmItemList = std::vector<Ref<UpdateFarmItem>>;

}  // namespace MrlApp::Types
