#pragma once

#include "common/Prelude.h"
#include "api/LogActionPlace.h"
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
};

}  // namespace MrlApp::Types
