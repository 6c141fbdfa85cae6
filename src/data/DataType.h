#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// What a reward or a cost consists of. Farm is a farm item, Deny the money, Jewel the premium currency.
NAMED_ENUM(DataType, std::uint8_t, Unknown, Farm, Costume, Deny, Jewel, Stone, FriendShip, Exp, ShopUnlock, Evp, Rp,
           CraftUnlock, Goods, GachaTicket, PackageAll, PackageLot, Point, Package, Quest, Task, Mission, MissionTask,
           OceanArea, Island, CheckPoint, Piyocube, PinkPiyocube, Ad);

NAMED_ENUM(AlbumType, std::uint8_t, Unknown, Farm, Explore, Costume);

}  // namespace MrlApp::Types
