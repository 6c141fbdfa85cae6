/*
 * Checks which guild invitations count as unseen for the signed-in player, when all players' seen
 * ones are kept in one shared option.
 */
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "guild/GuildJoinDialogs.h"
#include "support/UserDataTest.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Guild;
using Types::Guild::UserGuild;

class GuildInvitationsTest : public Testing::UserDataTest {
public:
    // The seen invitations are stored in the option, so it has to exist before a test calls
    // SeeInvitations.
    GuildInvitationsTest() { user->Option = Make<UserOption>(); }

    static GuildList Invitations(std::initializer_list<int> guildIds) {
        GuildList guilds;
        for (const int id : guildIds) {
            const auto guild = Make<UserGuild>();
            guild->guildId = id;
            guilds.push_back(guild);
        }
        return guilds;
    }

    void SignIn(const std::string& memberId) const { user->Profile->memberId = memberId; }
};

// Seen invitations stay seen for their player alone, and a withdrawn one leaves the settings.
TEST_F(GuildInvitationsTest, SeenInvitationsAreKeptByPlayerWhileTheyStand) {
    SignIn("1");
    SeeInvitations(Invitations({7, 8}));
    EXPECT_FALSE(HasUnseenInvitation(Invitations({8, 7})));
    EXPECT_TRUE(HasUnseenInvitation(Invitations({7, 9})));
    SignIn("2");
    EXPECT_TRUE(HasUnseenInvitation(Invitations({7})));
    SeeInvitations(Invitations({7}));
    SignIn("1");
    // Seeing a list replaces this player's earlier one: 7 is missing from it, so it is forgotten
    // and would count as new if it came back. Two entries remain, 8 for player 1 and 7 for player
    // 2.
    SeeInvitations(Invitations({8}));
    EXPECT_TRUE(HasUnseenInvitation(Invitations({7})));
    EXPECT_EQ(CountOf(user->Option->seenInvitations), 2);
    EXPECT_TRUE(user->Option->isValid);
}

}  // namespace
