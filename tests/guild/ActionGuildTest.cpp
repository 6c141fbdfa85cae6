/*
 * Checks how guild commands are queued, sent and read back. A test queues commands on one
 * ActionGuild, Execute runs them against a server with prepared answers, and the static getters
 * pick each command's typed result out of the finished operation. The requests the server recorded
 * show what was really sent, and in which order. A run leaves the queue empty, which is why one
 * object can serve several runs in a test.
 */
#include "guild/ActionGuild.h"

#include "api/UpdateManager.h"
#include "support/ActionTest.h"

namespace {

using namespace MrlApp;
using Parts::ActionGuild;
using testing::ElementsAre;
using Types::Guild::FacilityType;
using Types::Guild::GuildPosition;
using Types::Guild::ViewerState;

class ActionGuildTest : public Testing::ActionTest {
public:
    // Built on the user's own profile, which is how a balance in a reply can show up there.
    const Ref<ActionGuild> guild = Make<ActionGuild>(User().Profile);
};

TEST_F(ActionGuildTest, EachCommandSendsItsFieldsUnderGuild) {
    struct Case {
        // A plain function pointer is enough, because the lambdas capture nothing and carry their
        // arguments in their bodies.
        void (*queue)(ActionGuild&);
        const char* command;
        // Compared as text, so the order of the fields and the lack of spaces count too. A GetInfo
        // without a member still sends an empty member_id and does not leave the field out.
        const char* guild;
    };
    const Case cases[] = {
        {[](ActionGuild& g) { g.GetInfo(); }, "sm_guild_get_info.php", R"({"member_id":""})"},
        {[](ActionGuild& g) { g.GetInfo("77"); }, "sm_guild_get_info.php", R"({"member_id":"77"})"},
        {[](ActionGuild& g) { g.Create("Oak", "hi"); }, "sm_guild_create.php", R"({"name":"Oak","profile":"hi"})"},
        {[](ActionGuild& g) { g.InvestFacility(FacilityType::RaidCall, 3); }, "sm_guild_invest_facility.php",
         R"({"facility_id":8,"invest_num":3})"},
        {[](ActionGuild& g) { g.GetBoard(20, 0); }, "sm_guild_get_board.php", R"({"offset":20,"num":0})"},
        {[](ActionGuild& g) { g.AddBoard("hello"); }, "sm_guild_add_board.php", R"({"text":"hello"})"},
        {[](ActionGuild& g) { g.DelBoard(4); }, "sm_guild_del_board.php", R"({"board_id":4})"},
        {[](ActionGuild& g) { g.ChangeInfo("Elm", "yo"); }, "sm_guild_change_info.php",
         R"({"name":"Elm","profile":"yo"})"},
        {[](ActionGuild& g) { g.ChangeMaster("5"); }, "sm_guild_change_master.php", R"({"to_member_id":"5"})"},
        {[](ActionGuild& g) { g.KickMember("6"); }, "sm_guild_kick_member.php", R"({"target_member_id":"6"})"},
        {[](ActionGuild& g) { g.Dissolution(); }, "sm_guild_dissolution.php", "{}"},
        {[](ActionGuild& g) { g.Dropout(); }, "sm_guild_dropout.php", "{}"},
        {[](ActionGuild& g) { g.NonUsers(); }, "sm_guild_non_users.php", "{}"},
        {[](ActionGuild& g) { g.InvitedUsers(); }, "sm_guild_invited_users.php", "{}"},
        {[](ActionGuild& g) { g.InvitedGuilds(); }, "sm_guild_invited_guilds.php", "{}"},
        {[](ActionGuild& g) { g.InviteRequestSend("8"); }, "sm_guild_invite_request_send.php", R"({"member_id":"8"})"},
        {[](ActionGuild& g) { g.InviteRequestCancel("8"); }, "sm_guild_invite_request_cancel.php",
         R"({"member_id":"8"})"},
        {[](ActionGuild& g) { g.InviteRequestReject(3); }, "sm_guild_invite_request_reject.php", R"({"guild_id":3})"},
        {[](ActionGuild& g) { g.GetGuilds("", 1); }, "sm_guild_get_guilds.php", R"({"find_key":"","get_type":1})"},
        {[](ActionGuild& g) { g.JoinRequestSend(3); }, "sm_guild_join_request_send.php", R"({"guild_id":3})"},
        {[](ActionGuild& g) { g.JoinOk("9"); }, "sm_guild_join_request_ok.php", R"({"member_id":"9"})"},
        {[](ActionGuild& g) { g.JoinRequestCancel(3); }, "sm_guild_join_request_cancel.php", R"({"guild_id":3})"},
        {[](ActionGuild& g) { g.JoinReject("9"); }, "sm_guild_join_request_reject.php", R"({"member_id":"9"})"},
    };
    for (const Case& c : cases) {
        // An empty object is a good enough reply for every command here, so the loop can test the
        // requests alone.
        server.Answer(c.command, "{}");
        c.queue(*guild);
        EXPECT_TRUE(Execute(guild)->Result->IsOk()) << c.command;
        // Exactly one request per run also shows that nothing was left over from the case before.
        EXPECT_THAT(server.TakeRequests(), ElementsAre(c.command));
        // For Dropout the whole line reads "svkey=K guild={}": a command without fields still
        // sends an empty object.
        EXPECT_EQ(LastFields(), std::string("svkey=K guild=") + c.guild);
    }
}

TEST_F(ActionGuildTest, TheReplyBecomesTheTypedResultAndTheProfile) {
    server.Answer("sm_guild_get_info.php", R"({"viewer_state": 3, "is_invited_guild": true,
        "user_profile": {"stone_balance": 41},
        "guild_info": {"organize_hq_id": 2, "hq_name": "Oak", "capacity_limit": 20,
                       "members": [{"member_id": "5", "position": 9}, {"member_id": "6", "position": 1}]}})");
    // The reply's names differ from the fields they fill: hq_name becomes name, and stone_balance
    // becomes the profile's guildTicket. Position 9 reads as Normal and 1 as Master, and the logs
    // missing from the reply give an empty list.
    guild->GetInfo();
    const auto result = ActionGuild::GetGetInfoResult(Execute(guild));
    EXPECT_TRUE(result->IsOk());
    EXPECT_EQ(result->ViewerState, ViewerState::Joiner);
    EXPECT_TRUE(result->IsInvitedGuild);
    EXPECT_EQ(result->GuildInfo->name, "Oak");
    EXPECT_EQ(result->GuildInfo->members.at(0)->position, GuildPosition::Normal);
    EXPECT_EQ(result->GuildInfo->members.at(1)->position, GuildPosition::Master);
    EXPECT_TRUE(result->GuildInfo->logs.empty());
    EXPECT_EQ(User().Profile->guildTicket, 41);

    // A derived step reads like its base, into its own class.
    server.Answer("sm_guild_del_board.php", R"({"boards": [{"board_id": 7, "body_text": "<b>x</b>"}],
        "boards_num": 1, "all_boards_num": 12})");
    guild->DelBoard(3);
    const auto operation = Execute(guild);
    const auto board = ActionGuild::GetDelBoardResult(operation);
    EXPECT_EQ(board->Boards.at(0)->text, "<b>x</b>");
    EXPECT_EQ(board->AllBoardsNum, 12);
    // Asking for the board's base result finds the very same object. A command that was not in the
    // run still gives a result that can be read, with an empty list.
    EXPECT_EQ(ActionGuild::GetGetBoardResult(operation), board);
    EXPECT_FALSE(ActionGuild::GetGetGuildsResult(operation)->Guilds.size());
}

TEST_F(ActionGuildTest, ARefusalStopsTheQueueAndLeavesNothingForTheNextRun) {
    server.Answer("sm_guild_get_info.php", R"({"viewer_state": 1})");
    server.Answer("sm_guild_invest_facility.php", Refusal(10000));
    guild->GetInfo();
    guild->InvestFacility(FacilityType::FeedExpend, 3);
    // Queued behind the command that will be refused, so it must never reach the server.
    guild->Dropout();
    const auto operation = Execute(guild);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_guild_get_info.php", "sm_guild_invest_facility.php"));
    const auto refused = ActionGuild::GetInvestFacilityResult(operation);
    // The refusal shows as a server error with a message, while ResponseCode stays 0 and does not
    // carry the 10000.
    EXPECT_EQ(refused->ResultCode, Parts::MirrelActionResultCode::NgServerError);
    EXPECT_FALSE(refused->Message.empty());
    EXPECT_EQ(refused->ResponseCode, 0);
    // The command before the refusal was answered, yet its result reads None after the run failed.
    EXPECT_EQ(ActionGuild::GetGetInfoResult(operation)->ViewerState, ViewerState::None);
    EXPECT_TRUE(guild->SubActions.empty());

    // A refused flush sends no guild command and keeps none queued.
    const auto spending = Make<UpdateFarmItem>(LogActionPlace::Move);
    spending->addDeny = -1;
    UpdateManager::UpdateFarmItemsApplyUserData({spending});
    server.Answer("sm_update_user.php", Refusal(1006));
    guild->KickMember("6");
    EXPECT_FALSE(ActionGuild::GetKickMemberResult(Execute(guild))->IsOk());
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_update_user.php"));
    EXPECT_TRUE(guild->SubActions.empty());

    // Starts again with a fresh player, so that the refused farm change does not go out ahead of
    // the dropout.
    ResetPlayer();
    server.Answer("sm_guild_dropout.php", R"({"viewer_state": 0})");
    guild->Dropout();
    EXPECT_TRUE(ActionGuild::GetDropoutResult(Execute(guild))->IsOk());
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_guild_dropout.php"));
}

TEST_F(ActionGuildTest, AnEmptyRunIsOk) {
    // Nothing is queued and no answer is prepared. The getter still returns a result, which is OK
    // but has no guild.
    const auto result = ActionGuild::GetNonUsersResult(Execute(guild));
    EXPECT_TRUE(result->IsOk());
    EXPECT_EQ(result->Message, "OK.");
    EXPECT_FALSE(result->GuildInfo);
}

}  // namespace
