#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "data/master/Costume.h"
#include "data/user/UserFwd.h"
#include "objects/HObjectAvatarLoadConfig.h"

namespace MrlApp::Types::Response::MyHome {
struct Costume;
struct TimeLimitItem;
}  // namespace MrlApp::Types::Response::MyHome

namespace MrlApp::Parts::MyHome {

NAMED_ENUM(ClosetType, std::int8_t, None = -1, Costume, AccessoryPart, AccessoryWhole, AccessoryAdd, AccessoryOff);

// The avatar's own slots, and the companion's.
NAMED_ENUM(AccessorySlotType, std::uint8_t, Normal = 1, Otomo);

// One entry of the player's closet.
struct Costume : Object {
    explicit Costume(const Response::MyHome::Costume& row);

    // That colour variant, or else the first. Null when the table has none.
    Ref<Master::Costume::ColorData> Variant(int colorNo) const;

    int UID;
    int CostumeId;
    AvatarPartsType PartsType;
    MyHome::ClosetType ClosetType;
    // Null when the table lacks it.
    Ref<Master::Costume> MstCostume;
};

using CostumeList = std::vector<Ref<Costume>>;
// From the body to the goods, each list by rising costume id.
using Closet = OrderedMap<AvatarPartsType, CostumeList>;

// One worn entry of an outfit, as it is sent.
struct SettingCostume {
    int uid = 0;
    int color = 0;
    FIELDS(uid, color);

    // What the outfit wears of the closet.
    static std::vector<SettingCostume> ListOf(const HObjectAvatar::LoadConfig& outfit);
};

// An item's effect that is running for a limited time.
class UserLimitItemFunction : public IItemDataData {
public:
    explicit UserLimitItemFunction(const Response::MyHome::TimeLimitItem& row);

    int GetKey() const override { return _uid; }
    int GetId() const override { return FarmItemId; }
    DataType GetDataType() const override { return DataType::Farm; }
    int GetQuantitiy() const override { return 1; }
    // Made for showing: the player's farm does not hold it.
    Ref<UserFarmItem> GetUserFarmItem() const override { return _userFarmItem; }

    int FarmItemId;
    int FunctionId;
    int ExpireTime;
    int RegistTime;
    Ref<Master::FarmItem> MstFarmItem;
    Ref<Master::ItemFunction> MstItemFunction;

private:
    int _uid;
    Ref<UserFarmItem> _userFarmItem;
};

}  // namespace MrlApp::Parts::MyHome
