#pragma once

#include "server/game/Player.h"

namespace Server {

// A farm holds at most so many areas. Its plan may go on beyond them: those signs stand, but tell that the farm
// grows no larger.
constexpr int MostAreas = 100;

UserFarmItemLocate LocationOf(FarmNo no);
std::vector<int> AreasOf(const Land::Farm& farm);
// The rest of its next stage; none on a farm of full size.
std::vector<int> AreasForSale(const Land::Farm& farm);
// Whether the whole item would stand on land that the player owns. What else stands there is the client's to check.
bool IsOnOwnLand(const Player& player, UserFarmItemLocate locate, int farmItemId, Cell cell);
// Puts the items of these patches of the setting on a farm.
void LayOut(const Player& player, FarmNo no, const std::vector<std::string>& patchNames);
// How many stages of its plan a farm of full size has open.
int FullStage(FarmNo no);
// Nothing happens when it is open.
void OpenFarm(const Player& player, FarmNo no, int stage = 1);

}  // namespace Server
