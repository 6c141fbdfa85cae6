#pragma once

#include "data/user/UserGuild.h"

#include <string>

namespace MrlApp::Scenes::Guild {

// An application waits for its guild's master, who may answer while the player is on her farm or away: the game keeps
// it until the player has been told the answer, or has seen it on the guild's screen.
void RememberApplication(const Types::Guild::UserGuild& guild);
void ForgetApplication();
// Tells the answer that the player's standing gives, once it is no longer pending, and forgets the application.
void SettleApplication(Types::Guild::ViewerState state, const Ref<Types::Guild::UserGuild>& guild);
// Asks how the player stands, and tells her the answer to her application once there is one. Does nothing without one.
// While `isHeld` (when set) says so, the word waits.
void TellApplicationAnswer(Callback<bool()> isHeld);
// The line that tells how a guild moved the AP maximum, worded as a level-up words its rise: by how much, to what.
std::string ApMaxChangeWords(int before, int after);

}  // namespace MrlApp::Scenes::Guild
