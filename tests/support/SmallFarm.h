#pragma once

#include "common/Prelude.h"
#include "data/UpdateFarmItem.h"
#include "data/user/UserFarmItem.h"

// A handful of masters and a player, for tests of the change log that must not depend on the sample game.
namespace Testing::SmallFarm {

using namespace MrlApp;

// Turnips stack, a seed grows into a sprout, and a fox is a companion's body.
constexpr int Seed = 1, Sprout = 2, Turnip = 3, Fox = 4, Scarecrow = 5;
constexpr int FoxOtomo = 1;

// Gives GameManager the tables, and its user data a level 1 player with 10 of 20 AP and 100 deny.
void Install();
Ref<UserFarmItem> Own(int assetId, int farmItemId, UserFarmItemLocate locate = UserFarmItemLocate::Farm,
                      int quantity = 1);

// The change that puts new items into the warehouse.
Ref<UpdateFarmItem> Obtain(int farmItemId, int quantity = 1);
// Runs the changes as a farm operation does, up to the album.
void Apply(const UpdateFarmItemList& updates);
// Empties the change log. Each row is "table type log uid uid2 data: column=value ...".
std::vector<std::string> TakeRows();

}  // namespace Testing::SmallFarm
