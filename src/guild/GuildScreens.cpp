/*
 * Fills the registry with the guild entries, so other code can open them by key. Both screen keys
 * go through GuildUITopNoJoin, which passes a member on to the tab given here.
 */
#include "core/Screens.h"
#include "guild/GuildApplications.h"
#include "guild/GuildUITopNoJoin.h"

namespace MrlApp {

void RegisterGuildScreens() {
    using namespace Scenes::Guild;
    Registry::Fill(Keys::OpenGuildBoard, [](Callback<> actionEnd, int sortOrder) {
        GuildUITopNoJoin::Create(actionEnd, sortOrder, GuildUITop::GuildMode::BBS);
    });
    Registry::Fill(Keys::OpenGuild, [](Callback<> actionEnd, int sortOrder) {
        GuildUITopNoJoin::Create(actionEnd, sortOrder, GuildUITop::GuildMode::BaseInfo);
    });
    Registry::Fill(Keys::TellGuildApplicationAnswer,
                   [](Callback<bool()> isHeld) { TellApplicationAnswer(std::move(isHeld)); });
}

}  // namespace MrlApp
