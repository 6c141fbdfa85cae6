#include "data/response/BoardReplies.h"
#include "data/response/FarmReplies.h"
#include "data/response/GuildReplies.h"
#include "data/response/ProfileReplies.h"
#include "data/user/RecordLists.h"
#include "server/game/GuildHall.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;
using Guild = MrlApp::Types::Response::Guild::GuildInfo;

struct GuildWire : Testing::WireTest {
    static Fields Ask(const std::string& json) { return {{"guild", json}}; }
    Ref<Guild> Own() { return Post<ResponseGuildInfo>("sm_guild_get_info", Ask(R"({"member_id":""})"))->guild_info; }
    Ref<Guild> Named(const std::string& name) {
        const auto guilds =
            Post<ResponseGetGuilds>("sm_guild_get_guilds", Ask(R"({"find_key":"","get_type":1})"))->guilds;
        return FirstWhere(guilds, [&](const Guild& guild) { return guild.hq_name == name; });
    }
    std::string Id(const Ref<Guild>& guild) { return R"({"guild_id":)" + std::to_string(guild->organize_hq_id) + "}"; }
};

// A member of the neighbours' guild.
struct StandInGuilds : GuildWire {
    StandInGuilds() {
        Register();
        JoinTheNeighboursGuild();
    }
};

struct StandInNewFarm : GuildWire {
    StandInNewFarm() { Register(); }
};

// A new farm belongs to no guild until the player joins one: the neighbours' guild and one that looks for newcomers
// have invited them, and an invitation taken up joins at once.
TEST_F(StandInNewFarm, BelongsToNoGuildAndIsInvited) {
    const auto profile = Post<ResponseUserProfileGet>("sm_user_profile_get")->user_profile;
    EXPECT_EQ(profile->guild_join_time, 0);
    const auto none = Post<ResponseGuildInfo>("sm_guild_get_info", {{"guild", R"({"member_id":""})"}});
    EXPECT_EQ(none->viewer_state, 0);
    ExpectRefusal(Code::Ng_not_guild_member, "sm_guild_get_board", {{"guild", R"({"offset":0,"num":0})"}});
    std::vector<std::string> inviting;
    const auto invited = Post<ResponseInvitedGuilds>("sm_guild_invited_guilds", {{"guild", "{}"}});
    for (const auto& guild : invited->invited_guilds) inviting.push_back(guild->hq_name);
    EXPECT_EQ(inviting, (std::vector<std::string>{"Clover Club", "Hilltop Helpers"}));

    JoinTheNeighboursGuild();
    EXPECT_EQ(Post<ResponseGuildInfo>("sm_guild_get_info", {{"guild", R"({"member_id":""})"}})->viewer_state, 1);
    EXPECT_GT(Post<ResponseUserProfileGet>("sm_user_profile_get")->user_profile->guild_join_time, 0);
}

TEST_F(StandInGuilds, ANewMemberHasUnreadPostsAndTickets) {
    const auto reply = Post<ResponseGuildInfo>("sm_guild_get_info", Ask(R"({"member_id":""})"));
    EXPECT_EQ(reply->viewer_state, 1);
    EXPECT_EQ(reply->guild_info->hq_name, "Clover Club");
    EXPECT_EQ(reply->guild_info->guild_board_new_write_num, 3);
    EXPECT_EQ(reply->guild_info->facilities.size(), 9u);
    EXPECT_EQ(reply->user_profile->stone_balance, 20);

    // Reading the board marks it read; the pages go from the newest by offset.
    const auto first = Post<ResponseGuildBoard>("sm_guild_get_board", Ask(R"({"offset":0,"num":0})"));
    const auto rest = Post<ResponseGuildBoard>("sm_guild_get_board", Ask(R"({"offset":10,"num":0})"));
    EXPECT_EQ(first->boards.size(), 10u);
    EXPECT_EQ(rest->boards.size(), 3u);
    EXPECT_EQ(first->all_boards_num, 13);
    EXPECT_GT(first->boards.front()->board_id, rest->boards.back()->board_id);
    EXPECT_EQ(Own()->guild_board_new_write_num, 0);
}

// The farm's Board button counts the guild's posts that others wrote since the player last read: told when the count
// changes and again to each new farm, and read by the Board's list, which shows them among the farm's messages.
TEST_F(StandInGuilds, TheBoardButtonIsToldTheUnreadPostsUntilTheyAreRead) {
    const auto told = [](const ResponseBase& reply) { return NoticesOf(reply, NoticeType::GuildBoardUnreadNum); };
    using Counts = std::vector<std::string>;
    EXPECT_EQ(told(*Post<ResponseFarm>("sm_user_farm")), Counts{"3"});
    Control("clock skip 60");
    Control("do guild-post Poppy Who wants to swap pumpkins?");
    EXPECT_EQ(told(*Post<ResponseGuildInfo>("sm_guild_get_info", Ask(R"({"member_id":""})"))), Counts{"4"});
    EXPECT_EQ(told(*Post<ResponseFarm>("sm_user_farm")), Counts{"4"});

    const auto listed = Post<ResponseActionMessage>("sm_message");
    EXPECT_EQ(told(*listed), Counts{"0"});
    const auto guildPosts = std::ranges::count_if(listed->messages, [](const auto& row) { return row->type == 2; });
    EXPECT_EQ(guildPosts, 14);
    const auto& newest = *listed->messages.front();
    EXPECT_EQ(newest.type, 2);
    EXPECT_EQ(newest.nickname, "Poppy");
    EXPECT_EQ(newest.text, "Who wants to swap pumpkins?");
    EXPECT_EQ(told(*Post<ResponseFarm>("sm_user_farm")), Counts{"0"});

    // One's own post is no news to oneself; a neighbour's after it is.
    Post<ResponseGuildBoard>("sm_guild_add_board", Ask(R"({"text":"Me!"})"));
    Control("do guild-post Wren Raid at dusk again?");
    EXPECT_EQ(told(*Post<ResponseFarm>("sm_user_farm")), Counts{"1"});
}

// The setting seats a new player in its guild: the news tells so as its latest line, and the guild's bonus, by its
// level, is in the player's cap of action points, full from the start.
TEST_F(StandInGuilds, ANewPlayerJoinedInTheNewsAndHasTheGuildsBonusInTheCap) {
    // The guild is first looked at a week after the start: its past still comes before the player.
    Control("clock skip 604800");
    const auto reply = Post<ResponseGuildInfo>("sm_guild_get_info", Ask(R"({"member_id":""})"));
    const auto& logs = reply->guild_info->logs;
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs.back()->message, "Clover joined the guild.");
    EXPECT_EQ(logs.back()->regist_time, reply->user_profile->guild_join_time);
    EXPECT_TRUE(std::ranges::is_sorted(logs, {}, [](const auto& log) { return log->regist_time; }));
    const auto& profile = *reply->user_profile;
    EXPECT_EQ(reply->guild_info->guild_ap_max_extend, 2);
    EXPECT_EQ(profile.add_farm_ap_by_guild, 2);
    EXPECT_EQ(profile.farm_ap_cur, profile.farm_ap_max_base + 2);

    // Tickets that take the guild to its next level raise the bonus with it; leaving takes it away.
    const auto raised =
        Post<ResponseGuildOnce>("sm_guild_invest_facility", Ask(R"({"facility_id":1,"invest_num":10})"));
    EXPECT_EQ(raised->guild_info->guild_ap_max_extend, 3);
    EXPECT_EQ(raised->user_profile->add_farm_ap_by_guild, 3);
    Control("do leave-guild");
    EXPECT_EQ(
        Post<ResponseGuildInfo>("sm_guild_get_info", Ask(R"({"member_id":""})"))->user_profile->add_farm_ap_by_guild,
        0);
}

// The first player of a fresh world took a neighbour's name: the seeded board's posts stay the neighbour's.
struct StandInGuildsNamedLikeANeighbour : Testing::WireTest {
    StandInGuildsNamedLikeANeighbour() {
        Register("Wren");
        JoinTheNeighboursGuild();
    }
};

TEST_F(StandInGuildsNamedLikeANeighbour, TheBoardsPostsStayTheNeighbours) {
    int byWren = 0;
    for (const char* page : {R"({"offset":0,"num":0})", R"({"offset":10,"num":0})"}) {
        const auto board = Post<ResponseGuildBoard>("sm_guild_get_board", {{"guild", page}});
        for (const auto& row : board->boards) {
            if (row->nickname != "Wren") continue;
            ++byWren;
            EXPECT_NE(row->writer_member_id, phone.memberId) << row->body_text;
        }
    }
    EXPECT_EQ(byWren, 2);
}

TEST_F(StandInGuilds, TicketsRaiseTheFacilityAndTheGuild) {
    const auto before = Own();
    const auto after = Post<ResponseGuildOnce>("sm_guild_invest_facility", Ask(R"({"facility_id":1,"invest_num":10})"));
    EXPECT_EQ(after->user_profile->stone_balance, 10);
    EXPECT_EQ(after->guild_info->facilities.at(0)->cur_lv, before->facilities.at(0)->cur_lv + 1);
    EXPECT_EQ(after->guild_info->facilities.at(0)->cur_invest, 0);
    // 100 points take the guild past its next level, 70 away.
    EXPECT_EQ(before->next_require_guild_point, 70);
    EXPECT_EQ(after->guild_info->hq_level, before->hq_level + 1);
    EXPECT_EQ(after->guild_info->next_require_guild_point, 220);
    EXPECT_EQ(after->guild_info->logs.back()->message, "The guild reached level 4.");
    ExpectRefusal(Code::NgRequestInvalid, "sm_guild_invest_facility", Ask(R"({"facility_id":1,"invest_num":11})"));
    ExpectRefusal(Code::NgRequestInvalid, "sm_guild_invest_facility", Ask(R"({"facility_id":10,"invest_num":1})"));
}

TEST_F(StandInNewFarm, ApplyingWithdrawingAndAnInvitationThatJoinsAtOnce) {
    ExpectRefusal(Code::Ng_not_guild_member, "sm_guild_get_board", Ask(R"({"offset":0,"num":0})"));
    const auto harbour = Named("Harbour Hands");
    const auto pending = Post<ResponseGuildInfo>("sm_guild_join_request_send", Ask(Id(harbour)));
    EXPECT_EQ(pending->viewer_state, 3);
    EXPECT_EQ(Post<ResponseGuildInfo>("sm_guild_get_info", Ask(R"({"member_id":""})"))->guild_info->hq_name,
              "Harbour Hands");
    ExpectRefusal(Code::Ng_already_request_guild, "sm_guild_join_request_send", Ask(Id(Named("Willow Grove"))));
    Post("sm_guild_join_request_cancel", Ask(Id(harbour)));
    ExpectRefusal(Code::Ng_not_time_later, "sm_guild_join_request_send", Ask(Id(harbour)));

    // The neighbours' guild and one that looks for newcomers asked once the player had no guild.
    const auto invited = Post<ResponseInvitedGuilds>("sm_guild_invited_guilds", Ask("{}"))->invited_guilds;
    ASSERT_EQ(invited.size(), 2u);
    const auto joined = Post<ResponseGuildInfo>("sm_guild_join_request_send", Ask(Id(invited.at(0))));
    EXPECT_EQ(joined->viewer_state, 1);
    EXPECT_TRUE(Post<ResponseInvitedGuilds>("sm_guild_invited_guilds", Ask("{}"))->invited_guilds.empty());
    ExpectRefusal(Code::Ng_belong_guild_member, "sm_guild_create", Ask(R"({"name":"Mine","profile":"Hi"})"));
}

// A neighbour who masters a guild answers an application after a while, yes while there is room and no when the
// guild's setting turns everyone down; a guild whose master is a player waits for that player.
TEST_F(StandInNewFarm, TheNeighboursAnswerAnApplicationInAWhile) {
    Post("sm_guild_join_request_send", Ask(Id(Named("Willow Grove"))));
    Time::Skip(20);
    EXPECT_EQ(Post<ResponseGuildInfo>("sm_guild_get_info", Ask(R"({"member_id":""})"))->viewer_state, 3);
    Time::Skip(15);
    EXPECT_EQ(Post<ResponseGuildInfo>("sm_guild_get_info", Ask(R"({"member_id":""})"))->viewer_state, 0);

    Post("sm_guild_join_request_send", Ask(Id(Named("Harbour Hands"))));
    Time::Skip(20);
    EXPECT_EQ(Post<ResponseGuildInfo>("sm_guild_get_info", Ask(R"({"member_id":""})"))->viewer_state, 3);
    Time::Skip(15);
    const auto joined = Post<ResponseGuildInfo>("sm_guild_get_info", Ask(R"({"member_id":""})"));
    EXPECT_EQ(joined->viewer_state, 1);
    EXPECT_EQ(joined->guild_info->hq_name, "Harbour Hands");
    EXPECT_EQ(joined->guild_info->logs.back()->message, joined->user_profile->nickname + " joined the guild.");

    Post("sm_guild_dropout", Ask("{}"));
    Post("sm_guild_create", Ask(R"({"name":"Mine","profile":"Hi"})"));
    Control("do guild-apply Linden");
    Time::Skip(3600);
    const auto own = Own();
    EXPECT_EQ(own->member_num, 1);
    ASSERT_EQ(own->join_requests.size(), 1u);
    EXPECT_EQ(own->join_requests.at(0)->nickname, "Linden");
}

TEST_F(StandInGuilds, AMasterRunsTheGuildAndCannotLeaveItWithOthersInside) {
    Control("do leave-guild");
    ExpectRefusal(Code::NgRequestInvalid, "sm_guild_create", Ask(R"({"name":"Clover Club","profile":"Hi"})"));
    ExpectRefusal(Code::NgRequestInvalid, "sm_guild_create", Ask(R"({"name":"  ","profile":"Hi"})"));
    const auto founded =
        Post<ResponseGuildOnce>("sm_guild_create", Ask(R"({"name":"Sunflower Patch","profile":"Hi"})"));
    EXPECT_EQ(founded->guild_info->master_id, phone.memberId);
    EXPECT_EQ(founded->guild_info->capacity_limit, 5);

    Control("do guild-apply Linden");
    const auto request = Own()->join_requests.at(0);
    EXPECT_EQ(request->nickname, "Linden");
    const auto accepted =
        Post<ResponseGuildInfo>("sm_guild_join_request_ok", Ask(R"({"member_id":")" + request->member_id + R"("})"));
    EXPECT_EQ(accepted->guild_info->member_num, 2);
    EXPECT_TRUE(accepted->guild_info->join_requests.empty());

    ExpectRefusal(Code{10005}, "sm_guild_dissolution", Ask("{}"));
    ExpectRefusal(Code{10001}, "sm_guild_dropout", Ask("{}"));
    Post("sm_guild_change_master", Ask(R"({"to_member_id":")" + request->member_id + R"("})"));
    ExpectRefusal(Code{10001}, "sm_guild_kick_member", Ask(R"({"target_member_id":")" + request->member_id + R"("})"));
    EXPECT_EQ(Post<ResponseNoneGuildInfo>("sm_guild_dropout", Ask("{}"))->viewer_state, 0);
}

// What the monkey asks for at any time: once a master, nothing changes; after leaving, another guild of one's own.
TEST_F(StandInGuilds, AGuildOfOnesOwnWithANeighbourInside) {
    // The longest nickname: the names still fit the guild's Rename field.
    Control(R"(set profile.nickname "Primrose")");
    Control("do guild-master");
    const auto first = Own();
    EXPECT_EQ(first->hq_name, "Primrose's crew");
    EXPECT_EQ(first->master_id, phone.memberId);
    EXPECT_EQ(first->member_num, 2);
    Control("do guild-master");
    EXPECT_EQ(Own()->organize_hq_id, first->organize_hq_id);
    EXPECT_EQ(Own()->member_num, 2);

    Control("do leave-guild");
    Control("do guild-master");
    const auto second = Own();
    EXPECT_NE(second->organize_hq_id, first->organize_hq_id);
    EXPECT_EQ(second->hq_name, "Primros's crew 2");
    for (const auto& name : {first->hq_name, second->hq_name}) EXPECT_LE(Utf8::Utf16Length(name), GuildHall::NameMax);
    EXPECT_EQ(second->master_id, phone.memberId);
    EXPECT_EQ(second->member_num, 2);
}

// What the monkey asks for before a guild's call: the guild one is in stays; out of one, a guild of one's own.
TEST_F(StandInGuilds, InAGuildKeepsTheOneThePlayerIsIn) {
    const auto before = Own();
    Control("do in-a-guild");
    EXPECT_EQ(Own()->organize_hq_id, before->organize_hq_id);
    EXPECT_NE(Own()->master_id, phone.memberId);

    Control("do leave-guild");
    Control("do in-a-guild");
    EXPECT_NE(Own()->organize_hq_id, before->organize_hq_id);
    EXPECT_EQ(Own()->master_id, phone.memberId);
    EXPECT_EQ(Own()->member_num, 2);
}

TEST_F(StandInGuilds, OnlyTheWriterOrTheMasterDeletesAPost) {
    const auto posted = Post<ResponseGuildBoard>("sm_guild_add_board", Ask(R"({"text":"Hello 🌻"})"));
    EXPECT_EQ(posted->boards.front()->body_text, "Hello 🌻");
    EXPECT_EQ(posted->all_boards_num, 14);
    const auto others = posted->boards.at(1)->board_id;
    ExpectRefusal(Code{10005}, "sm_guild_del_board", Ask(R"({"board_id":)" + std::to_string(others) + "}"));
    const auto left = Post<ResponseGuildBoard>(
        "sm_guild_del_board", Ask(R"({"board_id":)" + std::to_string(posted->boards.front()->board_id) + "}"));
    EXPECT_EQ(left->all_boards_num, 13);
    ExpectRefusal(Code::NgRequestInvalid, "sm_guild_add_board", Ask(R"({"text":""})"));
}

}  // namespace
