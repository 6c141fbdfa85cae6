/*
 * Holds one row for each action, with the request it must post and the reply type it reads, and
 * runs the same three checks over all rows. The first compares commands and fields, the second
 * compares the player's data before and after a refusal, and the third feeds every action replies
 * with damaged values. Those replies are not written by hand: an empty reply is read and written
 * again through the reply type until all its levels are filled, and is then damaged level by
 * level. A new row therefore takes part in all three tests without further code.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "actions/AccountActions.h"
#include "actions/ActionUserSearch.h"
#include "actions/BoardActions.h"
#include "actions/BonusActions.h"
#include "actions/BookActions.h"
#include "actions/CraftActions.h"
#include "actions/EventActions.h"
#include "actions/JewelActions.h"
#include "actions/LegalTextActions.h"
#include "actions/OceanActions.h"
#include "actions/PostActions.h"
#include "actions/ProfileActions.h"
#include "actions/QuestActions.h"
#include "actions/TaskActions.h"
#include "actions/UserDataActions.h"
#include "actions/VersionActions.h"
#include "actions/farm/ActionSubFarmChangeSeason.h"
#include "actions/farm/MarketActions.h"
#include "actions/farm/ShopActions.h"
#include "actions/farm/VisitActions.h"
#include "data/response/AccountReplies.h"
#include "data/response/BoardReplies.h"
#include "data/response/BonusReplies.h"
#include "data/response/BookReplies.h"
#include "data/response/CraftReplies.h"
#include "data/response/EventReplies.h"
#include "data/response/FarmReplies.h"
#include "data/response/JewelReplies.h"
#include "data/response/MarketReplies.h"
#include "data/response/OceanReplies.h"
#include "data/response/OtomoReplies.h"
#include "data/response/OwnerFarmReplies.h"
#include "data/response/PostReplies.h"
#include "data/response/ProfileReplies.h"
#include "data/response/QuestReplies.h"
#include "data/response/UserSearchReplies.h"
#include "data/user/UserAccount.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserQuests.h"
#include "data/user/UserSend.h"
#include "support/ActionTest.h"

namespace {

using namespace MrlApp;
using namespace Response;
using Grid = ActionMarketBuyFarmPick::Grid;
using CatalogueTest = Testing::ActionTest;

// Names for the bool in a row, so that the table reads without looking up the parameter.
constexpr bool Flush = true, NoFlush = false;
// How many levels of a reply are filled and damaged. Level 1 holds the members of the reply
// itself; a list and its rows take a level each. Values that lie deeper than this are not reached.
constexpr int MaxReplyDepth = 7;

// One action with fixed arguments. Nothing is built until make is called, because the tests reset
// the player before each run and need a new action each time.
struct Case {
    std::string command;
    // Whether pending data must go out through sm_update_user.php before the command itself.
    bool isFlushing;
    // The posted fields in their exact order and form, compared as one string.
    std::string fields;
    std::function<Ref<MirrelActionBase>()> make;
    // Reads a reply into the action's record and writes it again.
    Json (*reread)(const Json& reply);
};

// Builds a row from the bare command name: "shop" becomes "sm_shop.php". Action and Reply are
// named by the caller, and the types of the constructor arguments are deduced.
template <class Action, class Reply, class... Args>
Case Row(const std::string& name, bool isFlushing, std::string fields, Args... args) {
    // The arguments are captured by copy, since make runs long after Row has returned and may run
    // many times. String literals are kept as pointers, which is fine because literals live as
    // long as the program.
    return {"sm_" + name + ".php", isFlushing, std::move(fields), [=] { return Make<Action>(args...); },
            [](const Json& reply) { return ToJsonValue(*FromJson<Reply>(reply.Dump())); }};
}

// The search family, with one step queued.
template <class Reply>
Case SearchRow(const std::string& name, std::string fields, void (*queue)(ActionUserSearch&)) {
    // Steps have to be queued after construction, so Row does not fit this family. Every row
    // counts as flushing.
    return {"sm_user_search_" + name + ".php", Flush, std::move(fields),
            [queue] {
                // The profile is looked up when the action is made and not when the row is built.
                const auto family = Make<ActionUserSearch>(GameManager::UserData->Profile);
                queue(*family);
                return family;
            },
            [](const Json& reply) { return ToJsonValue(*FromJson<Reply>(reply.Dump())); }};
}

// The rows double as a record of how arguments are posted. A start of -5 goes out as 0, a missing
// list of ids as an empty field, and enum values as numbers, such as 22 for QuestTimeLimit.
// Selling all posts takes ids=0 even though ids were passed in. The fields are shown unescaped, so
// the message a&b=c appears as it was typed.
std::vector<Case> Catalogue() {
    // Passed to the actions that take a profile as their first argument. It is fetched once per
    // call of Catalogue, so the player must exist by then.
    const auto Me = GameManager::UserData->Profile;
    // Posted as "4,5", joined by a comma without a space.
    const std::vector Ids{4, 5};
    // Each row gives the command name, the flush flag, the expected fields and then the
    // constructor arguments. The arguments are mostly different numbers, so that two swapped
    // fields would show up in the comparison.
    return {
        Row<ActionInit, ResponseAccount>("init", NoFlush, "nickname=Pipo user_key=U", "Pipo"),
        Row<ActionRegist, ResponseAccount>("regist", NoFlush, "svkey=K id=me pass=pw user_key=U", "me", "pw"),
        Row<ActionLogin, ResponseLogin>("login", NoFlush, "svkey=K user_key=U"),
        Row<ActionLoginCheck, ResponseLoginCheck>("login_check", NoFlush, "svkey=K"),
        Row<ActionApplicationPause, ResponseUserProfileGet>("check_update", Flush, "svkey=K", 60),
        Row<ActionAnnounceRead, ResponseBase>("announce_read", NoFlush, "svkey=K id=1"),
        Row<ActionCheck, ResponseCheck>("version_check", NoFlush, "user_key=U"),
        Row<ActionVersionAgree, ResponseCheck>("version_agree", NoFlush, "user_key=U agree=3", VersionAgreeType::Both),
        Row<ActionGetAgreeText, ResponseBase>("get_agree_text", NoFlush, "svkey=K"),
        Row<ActionGetSCLawText, ResponseBase>("get_sclaw_text", NoFlush, "svkey=K"),
        Row<ActionGetVariousNotations, ResponseBase>("get_various_notations", NoFlush, ""),
        Row<ActionBoard, ResponseBoard>("board", Flush, "svkey=K start=0 count=9 owner_member_id=m", -5, 9, "m"),
        Row<ActionBoardAdd, ResponseBoard>(
            "board_add", Flush, "svkey=K message=a&b=c start=2 count=9 owner_member_id=m", "a&b=c", 2, 9, "m"),
        Row<ActionBoardDelete, ResponseBoard>("board_delete", Flush, "svkey=K id=7 start=2 count=9 owner_member_id=m",
                                              7, 2, 9, "m"),
        Row<ActionMessage, ResponseActionMessage>("message", Flush, "svkey=K"),
        Row<ActionBookAlbum, ResponseBookAlbum>("book_album", Flush, "svkey=K"),
        Row<ActionBookAlbumRead, ResponseBookAlbumRead>("book_album_read", Flush, "svkey=K ids=4,5", Ids),
        Row<ActionBookCollection, ResponseBookCollection>("book_collection", Flush, "svkey=K"),
        Row<ActionBookCollectionDetail, ResponseBookCollectionDetail>("book_collection_detail", Flush, "svkey=K id=7",
                                                                      7),
        Row<ActionCraft, ResponseCraft>("craft", Flush, "svkey=K ids="),
        Row<ActionCraftMake, ResponseCraftMake>("craft_make", Flush, "svkey=K id=7 times=2", 7, 2),
        Row<ActionExchangeItemForPoint, ResponseCraft>("exchange_item_for_point", Flush, "svkey=K ids=4,5", Ids),
        Row<ActionExchangeItemForPointExe, ResponseCraftMake>("exchange_item_for_point_exe", Flush,
                                                              "svkey=K id=7 times=2", 7, 2),
        Row<ActionExchangePointForItem, ResponseCraft>("exchange_point_for_item", Flush, "svkey=K ids=4,5", Ids),
        Row<ActionExchangePointForItemExe, ResponseCraftMake>("exchange_point_for_item_exe", Flush,
                                                              "svkey=K id=7 times=2", 7, 2),
        Row<ActionEvent, ResponseEvent>("event", Flush, "svkey=K event_id=7", Me, 7),
        Row<ActionEventState, ResponseEventState>("event_state", Flush, "svkey=K event_id=7", Me, 7),
        Row<ActionEventRank, ResponseEventRanking>(
            "event_rank", Flush, "svkey=K event_id=7 type=2 page=3 num=4 rank=5 name=n search_index=6", Me, 7,
            EventRankingViewType::Guild, 3, 4, 5, "n", 6),
        Row<ActionEventRewardPoint, ResponseEventReward>("event_reward_point", Flush,
                                                         "svkey=K event_id=7 event_reward_id=2", Me, 7, 2),
        Row<ActionEventRewardRank, ResponseEventReward>("event_reward_rank", Flush, "svkey=K event_id=7", Me, 7),
        Row<ActionJewelHistoryIncome, ResponseJewelHistoryIncome>("jewel_history_income", NoFlush,
                                                                  "svkey=K start=2 count=9", 2, 9),
        Row<ActionJewelHistoryOutgo, ResponseJewelHistoryOutgo>("jewel_history_outgo", NoFlush,
                                                                "svkey=K start=2 count=9", 2, 9),
        Row<ActionJewelExpireList, ResponseJewelExpireList>("jewel_expire_list", NoFlush, "svkey=K start=2 count=9", 2,
                                                            9),
        Row<ActionLoginBonusGet, ResponseLoginBonuses>("login_bonus_get", Flush, "svkey=K"),
        Row<ActionLoginBonusView, ResponseLoginBonuses>("login_bonus_view", Flush, "svkey=K"),
        Row<ActionComebackBonusGet, ResponseComebackBonuse>("comeback_bonus_get", Flush, "svkey=K"),
        Row<ActionMarket, ResponseMarket>("market", Flush, "svkey=K"),
        Row<ActionMarketBuy, ResponseMarketBuy>("market_buy", Flush, "svkey=K id=7 quantity=2", 7, 2),
        Row<ActionMarketBuyFarmPick, ResponseMarketBuyFarmPick>(
            "market_buy_farm_pick", Flush,
            R"(svkey=K id=7 locate=9 deploy={"items":[{"x":1,"y":2,"d":0},{"x":3,"y":4,"d":1}]})", 7,
            Grid{{1, 2, 0}, {3, 4, 1}}, UserFarmItemLocate::Farm2),
        Row<ActionMarketBuyFarmAttach, ResponseMarketBuyFarmAttach>(
            "market_buy_farm_attach", Flush, R"(svkey=K id=7 uid=6 deploy={"items":[{"x":1,"y":2,"d":0}]})", 7,
            std::vector{Make<RequestMarketBuyFarmPickItem>(1, 2, 0)}, 6),
        Row<ActionMarketRead, ResponseMarket>("market_read", Flush, "svkey=K ids=4,5", Ids),
        Row<ActionShop, ResponseShop>("shop", Flush, "svkey=K"),
        Row<ActionShopBuy, ResponseShopBuy>("shop_buy", Flush, "svkey=K id=7 quantity=2", 7, 2),
        Row<ActionShopRead, ResponseMarket>("shop_read", Flush, "svkey=K ids=4,5", Ids),
        Row<ActionMissionList, ResponseQuestList>("mission_list", Flush, "svkey=K"),
        Row<ActionMissionClear, ResponseQuestClear>("mission_clear", Flush, "svkey=K quest_id=7", 7),
        Row<ActionQuestList, ResponseQuestList>("quest_list", NoFlush, "svkey=K event_id=7 sort_type=22", Me, 7,
                                                SortType::QuestTimeLimit),
        Row<ActionQuestClear, ResponseQuestClear>("quest_clear", Flush, "svkey=K quest_id=7", Me, 7),
        Row<ActionQuestReceive, ResponseQuestReceive>(
            "quest_receive", Flush, "svkey=K quest_id=7 event_id=2 sort_type=22", Me, 7, 2, SortType::QuestTimeLimit),
        Row<ActionQuestEventList, ResponseQuestEventList>("quest_event_list", Flush, "svkey=K", Me),
        Row<ActionQuestDetail, ResponseTaskList>("quest_detail", Flush, "svkey=K quest_id=7", Me, 7),
        Row<ActionQuestTaskSkip, ResponseTaskSkip>("quest_task_skip", Flush, "svkey=K task_id=7 quest_id=2", Me, 7, 2),
        Row<ActionQuestTaskSupply, ResponseTaskSupply>("quest_task_supply", Flush,
                                                       "svkey=K task_id=7 quest_id=2 quantity=3", Me, 7, 2, 3),
        Row<ActionQuestComicList, ResponseComicList>("quest_comic_list", Flush, "svkey=K sort=7", Me,
                                                     QuestSortType::ReceiveOld),
        Row<ActionGetOceanArea, ResponseGetOcean>("get_ocean", Flush, "svkey=K", Me),
        Row<ActionSearchIsland, ResponseSearchIsland>("search_island", Flush, "svkey=K ocean_id=0", Me),
        Row<ActionSubFarmChangeSeason, ResponseFarmSeasonChange>(
            "user_sub_farm_change_season", Flush, "svkey=K farm_no=2 season=4", FarmNo::Sub, Season::Winter),
        Row<ActionUserFarm, ResponseFarm>("user_farm", Flush, "svkey=K"),
        Row<ActionUserFarmSub, ResponseFarm>("user_farm_sub", Flush, "svkey=K"),
        Row<ActionUserOtomo, ResponseUserOtomo>("user_otomo", Flush, "svkey=K"),
        Row<ActionUserQuest, ResponseUserQuests>("user_quest", Flush, "svkey=K", Me),
        Row<ActionOtherFarm, ResponseOwnerFarm>("other_farm", NoFlush, "svkey=K owner_member_id=m", Me, "m"),
        Row<ActionOtherFarmEdit, ResponseOwnerFarmEdit>(
            "other_farm_edit", NoFlush, R"(svkey=K owner_member_id=m action_history={"edititems":[]})", Me, "m"),
        Row<ActionOtherFarmSub, ResponseOwnerFarm>("other_farm_sub", NoFlush, "svkey=K owner_member_id=m", Me, "m"),
        Row<ActionOtherFavoriteEdit, ResponseOtherFavoriteEdit>("other_favorite_edit", Flush,
                                                                "svkey=K owner_member_id=m is_add=1", "m", true),
        Row<ActionOtherProfileGet, ResponseOwnerProfileDetail>("other_profile_get", Flush, "svkey=K owner_member_id=m",
                                                               "m"),
        Row<ActionPresentSend, ResponsePresentSend>("present_send", Flush, "svkey=K owner_member_id=m uid=10", "m",
                                                    CatalogueTest::Stack),
        Row<ActionUserPost, ResponsePost>("post", Flush, "svkey=K page=6 num=1 period=2 category=3 route=4 sort=1", Me,
                                          6, PostSort::Old, RestrictPeriod::Normal, RestrictCategory::Animal,
                                          RestrictRoute::Raid),
        Row<ActionUserPostReceive, ResponsePostReceive>(
            "post_receive", Flush, "svkey=K ids=4,5 is_all=0 page=6 num=7 period=2 category=3 route=4 sort=1", Ids,
            false, 6, 7, PostSort::Old, RestrictPeriod::Normal, RestrictCategory::Animal, RestrictRoute::Raid),
        Row<ActionUserPostSell, ResponsePostSell>(
            "post_sell", Flush, "svkey=K ids=0 is_all=1 page=6 num=7 period=2 category=3 route=4 sort=1", Me, Ids, true,
            6, 7, PostSort::Old, RestrictPeriod::Normal, RestrictCategory::Animal, RestrictRoute::Raid),
        Row<ActionUserPostHistory, ResponsePostHistory>("post_history", Flush, "svkey=K page=0 num=7", Me, 0, 7),
        Row<ActionUserProfileGet, ResponseUserProfileGet>("user_profile_get", Flush, "svkey=K"),
        Row<ActionUserProfileBirthdaySet, ResponseUserProfileBirth>(
            "user_profile_birthday_set", Flush, "svkey=K birth_year=1999 birth_month=2 birth_day=3", 1999, 2, 3),
        Row<ActionUserProfileImageListGet, ResponseUserProfileImageList>("user_profile_image_list", Flush, "svkey=K"),
        Row<ActionUserProfileImageSet, ResponseUserProfileImageSet>("user_profile_image_set", Flush, "svkey=K no=7", 7),
        Row<ActionUserProfileNicknameSet, ResponseUserProfileGet>("user_profile_nickname_set", Flush,
                                                                  "svkey=K nickname=Pipo", "Pipo"),
        Row<ActionUserProfilePlayNoticeGet, ResponseUserProfilePlayNotice>("user_profile_play_notice", Flush,
                                                                           "svkey=K start=0 count=9", -5, 9),
        Row<ActionUserProfileRankHistoryGet, ResponseUserProfileRankHistoryGet>("user_profile_rank_history", Flush,
                                                                                "svkey=K"),
        Row<ActionUserProfileUpdate, ResponseUserProfileUpdate>("user_profile_update", Flush, "svkey=K comment=", ""),
        SearchRow<ResponseUserSearchFavorites>("favorites", R"(svkey=K option={"page_no":1,"page_cost":10})",
                                               [](ActionUserSearch& family) { family.Favorites(1, 10); }),
        SearchRow<ResponseUserSearchGuildMembers>("guild_members", "svkey=K option={}",
                                                  [](ActionUserSearch& family) { family.GuildMembers(); }),
        SearchRow<ResponseUserSearchFindId>(
            "ranking", R"(svkey=K option={"page_no":0,"page_cost":10,"category":2})",
            [](ActionUserSearch& family) { family.Ranking(Search::RankingType::Weekly, 0, 10); }),
        SearchRow<ResponseUserSearchFavorites>("find_key", R"(svkey=K option={"search_key":"20000001"})",
                                               [](ActionUserSearch& family) { family.FindId("20000001"); }),
    };
}

// With `change` applied to each value at that depth.
Json ChangedAt(const Json& json, int depth, const std::function<Json(const Json&)>& change) {
    // Depth counts down to the values that are to be changed. In {"a": 1, "b": {"c": 2}} a depth
    // of 1 changes a and b, and a depth of 2 changes only c.
    if (depth == 0) return change(json);
    // Containers start empty and are rebuilt from their changed children; any other value is
    // copied. A plain value above the wanted depth thus stays as it is.
    Json changed = json.IsObject() ? Json::Members{} : json.IsArray() ? Json::Array{} : json;
    // At most one of the two loops has something to do, as a value is either an object or a list.
    // The order of members and rows is kept.
    for (const auto& [key, value] : json.Entries()) changed.Set(key, ChangedAt(value, depth - 1, change));
    for (const Json& item : json.Items()) changed.Append(ChangedAt(item, depth - 1, change));
    return changed;
}

// Prepares a value so that the next reading can add a level below it. Strings, and lists and
// objects that already have content, pass through unchanged.
Json Filled(const Json& value) {
    // A null stands for a record that was not there. As an empty object it will be read as a
    // record with all its members at their defaults.
    if (value.IsNull()) return Json::Members{};
    // One empty row is enough to make the type of the rows, and with it their members, appear at
    // the next reading.
    if (value.IsArray() && value.Items().empty()) return Json::Array{Json::Members{}};
    return value.IsInteger() ? 1 : value;
}

// Every record is there, every list has a row, and every number is 1.
Json FullReply(const Case& each) {
    // Starts from nothing, as the reply type itself supplies the member names when it is written
    // again.
    Json reply = Json::Members{};
    // Reading has to come before filling in each round, because it is what brings up the next
    // level. A null "searches" becomes {} in round 1; reading that in round 2 gives it its
    // members, among them an empty "users", which becomes [{}]; round 3 then works on the row, and
    // round 4 on the row's members.
    for (int depth = 1; depth <= MaxReplyDepth; ++depth) reply = ChangedAt(each.reread(reply), depth, Filled);
    // The members that every reply shares get their defaults back. An error record filled with
    // ones would turn the reply into a refusal, and the code that reads the rest would not be
    // tested.
    const Json common = ToJsonValue(ResponseBase());
    for (const auto& [key, value] : common.Entries()) reply.Set(key, value);
    return reply;
}

// The full reply, and for each depth those whose values there are null, blank, and of a wrong type.
std::set<std::string> DamagedReplies(const Case& each) {
    const Json full = FullReply(each);
    // A set, because many changes give the same text: below the deepest level of a reply nothing
    // changes any more, and the copies fall together. At most 23 replies remain, the full one, the
    // empty one and three for each of the 7 levels.
    std::set<std::string> replies{full.Dump(), "{}"};
    for (int depth = 1; depth <= MaxReplyDepth; ++depth) {
        // One level is damaged at a time and the rest stays full, so that the reading gets as far
        // as the damaged values before it meets them.
        replies.insert(ChangedAt(full, depth, [](const Json&) { return Json(); }).Dump());
        // An empty object is a record without members where a record was expected, and a wrong
        // type where a number or a list was.
        replies.insert(ChangedAt(full, depth, [](const Json&) { return Json(Json::Members{}); }).Dump());
        // The replacement depends on the value, so that it never has the type it had before: a
        // string becomes a list, and everything else, lists and records included, becomes a
        // string.
        replies.insert(ChangedAt(full, depth, [](const Json& value) {
                           return value.IsString() ? Json(Json::Array{true}) : Json("x");
                       }).Dump());
    }
    return replies;
}

// Puts what the player owns into one string, so that two moments can be compared with a single
// check and a difference is printed in full. It covers the profile, farm items, companions, quests
// and both account keys.
std::string Possessions() {
    const UserData& user = CatalogueTest::User();
    // A copy, because the next line changes it and the player's own profile must stay as it is.
    const auto profile = DeepCopy(user.Profile);
    // Set to the same value on both sides, so that a different hashID alone does not count as a
    // change.
    profile->hashID = 0;
    return ToJson(profile) + ToJson(user.Farm->GetAllItems()) + ToJson(user.Otomo->Otomos()) +
           ToJson(user.Quest->GetQuests()) + user.Account->user_key + user.Account->svkey;
}

TEST_F(CatalogueTest, EachActionPostsExactlyItsCommand) {
    // Set once for the whole loop; it answers the flush of every row that has one.
    server.Answer("sm_update_user.php", "{}");
    for (const Case& each : Catalogue()) {
        SCOPED_TRACE(each.command);
        ResetPlayer();
        // Leaves something to flush before every action. Rows marked NoFlush get it too, which
        // shows that they really leave it unsent.
        User().Send->IsVisitorsGet = true;
        server.Answer(each.command, "{}");
        Execute(each.make());
        // The whole list is compared, so an additional request fails the test just as a missing
        // one does.
        std::vector<std::string> expected{each.command};
        // The flush goes in front, since the server must know the pending data before it handles
        // the command.
        if (each.isFlushing) expected.insert(expected.begin(), "sm_update_user.php");
        EXPECT_EQ(server.TakeRequests(), expected);
        // The fields are those of the last request, hence of the command itself and not of the
        // flush before it.
        EXPECT_EQ(LastFields(), each.fields);
    }
}

// Covers replies that hold nothing but the error. A refusal that also carries data may still be
// read, as the tests of single actions show.
TEST_F(CatalogueTest, ARefusalIsReportedAndChangesNothing) {
    for (const Case& each : Catalogue()) {
        // Between them, they take both the throwing and the recording path of every error test.
        for (const ResponseCode code : {ResponseCode::NgInvalid, ResponseCode::NgApMax}) {
            SCOPED_TRACE(fmt::format("{} {}", each.command, ToInt(code)));
            ResetPlayer();
            // Taken after the reset and before the action is made, so that a change made by a
            // constructor would be noticed too.
            const std::string before = Possessions();
            server.Answer(each.command, Refusal(ToInt(code)));
            const auto action = each.make();
            const auto operation = Execute(action);
            // Where the error lands depends on the action: on its own result or on that of the
            // operation. The higher code of the two must lie above Ok.
            EXPECT_GT(std::max(action->Result->ResultCode, operation->Result->ResultCode), MirrelActionResultCode::Ok);
            // Whatever the operation holds, the action's own result must not read as a success.
            EXPECT_FALSE(action->Result->IsOk());
            EXPECT_EQ(Possessions(), before);
        }
    }
}

// Only exceptions count here. What the action makes of a damaged reply, and which code it reports,
// is left open.
TEST_F(CatalogueTest, EveryActionOutlivesADamagedReply) {
    for (const Case& each : Catalogue()) {
        for (const std::string& reply : DamagedReplies(each)) {
            // Reset for every reply and not just for every action, so that data from one damaged
            // reply cannot cause or hide a failure with the next.
            ResetPlayer();
            server.Answer(each.command, reply);
            Execute(each.make());
            // Stops at the first failure, as the same fault would usually show up again in many of
            // the following replies. The message holds the command and the full reply, which is
            // all that is needed to repeat the case.
            ASSERT_THAT(TakeExceptions(), testing::IsEmpty()) << each.command << " " << reply;
        }
    }
}

}  // namespace
