/*
 * Runs the search action against a scripted server and checks both ends: what is posted and what
 * comes back. A test sets the server's answer for a command, queues steps on the action and
 * executes it. It then hands the resulting operation to the getter for that step, which gives a
 * typed result. The requests and the last posted fields are read from the fixture afterwards.
 */
#include "actions/ActionUserSearch.h"

#include <gmock/gmock.h>

#include "data/user/UserSend.h"
#include "support/ActionTest.h"

namespace {

using namespace MrlApp;
using Search::RankingType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using UserSearchTest = Testing::ActionTest;

constexpr auto Ranking = "sm_user_search_ranking.php";

// Gives the rows without enclosing brackets, so the caller puts them inside its own list. Users(2)
// holds m1/N1 and m2/N2, numbered from 1; a count of 0 gives an empty string.
std::string Users(int count) {
    std::string users;
    for (int i = 1; i <= count; ++i)
        users += fmt::format(R"({}{{"member_id": "m{}", "nickname": "N{}"}})", i > 1 ? "," : "", i, i);
    return users;
}

TEST_F(UserSearchTest, EachStepPostsItsOptionAsCompactJson) {
    struct Case {
        const char* command;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*queue)(ActionUserSearch&);
        const char* fields;
    };
    // Ranking has two rows because its type is posted as a number: Weekly as 2 and Total as 1.
    const Case cases[] = {
        {"sm_user_search_favorites.php", [](ActionUserSearch& a) { a.Favorites(2, 10); },
         R"(svkey=K option={"page_no":2,"page_cost":10})"},
        {"sm_user_search_guild_members.php", [](ActionUserSearch& a) { a.GuildMembers(); }, "svkey=K option={}"},
        {Ranking, [](ActionUserSearch& a) { a.Ranking(RankingType::Weekly, 0, 10); },
         R"(svkey=K option={"page_no":0,"page_cost":10,"category":2})"},
        {Ranking, [](ActionUserSearch& a) { a.Ranking(RankingType::Total, 3, 8); },
         R"(svkey=K option={"page_no":3,"page_cost":8,"category":1})"},
        // As typed, and escaped as JSON wants it.
        {"sm_user_search_find_key.php", [](ActionUserSearch& a) { a.FindId(R"( 2"0\)"); },
         R"(svkey=K option={"search_key":" 2\"0\\"})"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fields);
        server.Answer(each.command, "{}");
        const auto action = Make<ActionUserSearch>(User().Profile);
        each.queue(*action);
        const auto operation = Execute(action);
        EXPECT_THAT(server.TakeRequests(), ElementsAre(each.command));
        EXPECT_EQ(LastFields(), each.fields);
        EXPECT_TRUE(operation->Result->IsOk());
    }
}

TEST_F(UserSearchTest, TheResultCarriesThePageAndTheProfile) {
    // Doubled braces are literal ones to fmt; the single pair takes the rows. The reply names page
    // 3 while page 0 is asked for, so the test can tell the server's page from the requested one.
    server.Answer(Ranking, fmt::format(R"({{"user_profile": {{"deny": 777}}, "searches": {{"total_page": 4,
        "cur_page": 3, "page_cost": 2, "item_count": 8, "npc": {{"member_id": "guide"}}, "users": [{}]}}}})",
                                       Users(2)));
    const auto action = Make<ActionUserSearch>(User().Profile);
    action->Ranking(RankingType::Total, 0, 2);
    const auto result = action->GetRankingResult(Execute(action));
    ASSERT_TRUE(result->IsOk());
    EXPECT_EQ(result->Searches->CurPage, 3);
    EXPECT_EQ(result->Searches->TotalPage, 4);
    EXPECT_EQ(result->Searches->Npc->memberId, "guide");
    ASSERT_EQ(result->Searches->Users.size(), 2u);
    EXPECT_EQ(result->Searches->Users[1]->nickname, "N2");
    // The profile in the reply goes into the player's own data, not just into the result.
    EXPECT_EQ(User().Profile->deny, 777);
}

TEST_F(UserSearchTest, AKeyThatNobodyHasIsNoFailure) {
    // The list is there but empty, so IsExistId is false while the result itself stays Ok.
    server.Answer("sm_user_search_find_key.php", R"({"searches": {"total_page": 0, "users": []}})");
    const auto action = Make<ActionUserSearch>(User().Profile);
    action->FindId("nobody");
    const auto result = action->GetFindIdResult(Execute(action));
    EXPECT_TRUE(result->IsOk());
    EXPECT_FALSE(result->IsExistId());
    EXPECT_THAT(result->Searches->Users, IsEmpty());
}

TEST_F(UserSearchTest, GuildMatesAreSharedOutOverThePages) {
    server.Answer("sm_user_search_guild_members.php",
                  fmt::format(R"({{"is_guild": true, "searches": {{"total_page": 2, "page_cost": 2, "users": [{}]}}}})",
                              Users(3)));
    const auto action = Make<ActionUserSearch>(User().Profile);
    action->GuildMembers();
    const auto result = action->GetGuildMembersResult(Execute(action));
    ASSERT_TRUE(result->IsOk());
    EXPECT_TRUE(result->IsGuildAssign);
    // Pages are numbered from 1 and filled in order: with a page_cost of 2, three users put m1 and
    // m2 on page 1 and leave m3 for page 2.
    EXPECT_EQ(result->Searches->Users.at(1).size(), 2u);
    EXPECT_EQ(result->Searches->Users.at(2).front()->memberId, "m3");

    // This reply has neither is_guild nor a page size, and still has to give an Ok result with no
    // pages at all.
    server.Answer("sm_user_search_guild_members.php", R"({"searches": {"users": []}})");
    const auto alone = Make<ActionUserSearch>(User().Profile);
    alone->GuildMembers();
    const auto none = alone->GetGuildMembersResult(Execute(alone));
    EXPECT_TRUE(none->IsOk());
    EXPECT_TRUE(none->Searches->Users.empty());
}

TEST_F(UserSearchTest, ARefusalGivesATypedResultWithoutRecords) {
    server.Answer(Ranking, Refusal(1));
    const auto action = Make<ActionUserSearch>(User().Profile);
    action->Ranking(RankingType::Weekly, 1, 10);
    action->Ranking(RankingType::Total, 1, 10);
    const auto result = action->GetRankingResult(Execute(action));
    EXPECT_EQ(result->ResultCode, MirrelActionResultCode::NgServerError);
    EXPECT_FALSE(result->Searches);
    // The failure empties the queue: the second step is never sent.
    EXPECT_THAT(server.TakeRequests(), ElementsAre(Ranking));
    EXPECT_THAT(action->SubActions, IsEmpty());
}

TEST_F(UserSearchTest, NothingIsSentWhileAnotherFlushIsUnderWay) {
    // Stands for a flush that has started and not yet come back.
    User().Send->IsRequested = true;
    const auto action = Make<ActionUserSearch>(User().Profile);
    action->Favorites(1, 10);
    const auto operation = Execute(action);
    EXPECT_EQ(operation->Result->ResultCode, MirrelActionResultCode::Unexecuted);
    // Even for an operation that never ran, the getter returns an object that can be dereferenced;
    // only its Searches is unset.
    EXPECT_FALSE(action->GetFavoritesResult(operation)->Searches);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

}  // namespace
