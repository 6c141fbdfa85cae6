#pragma once

#include "server/game/Player.h"

// Where players come from: new ones, and the neighbours of the setting, who are accounts that nobody signs in to.
namespace Server::Village {

// A new account with the starting farm, and no nickname yet.
Player Settle(Request& request);

// The keeper of the sample farm.
Player Guide(Request& request);
// Everyone with a nickname, but the guide.
std::vector<Player> Farmers(Request& request);
// One of the setting's neighbours, known by account: a player may take a neighbour's name.
bool IsNeighbour(const Player& player);
// The player that "owner_member_id" names.
Player Owner(Request& request);
// The same, for a look at their farm. A neighbour's is laid out on the day's first visit, so there is always work to
// help with.
Player Host(Request& request);

}  // namespace Server::Village
