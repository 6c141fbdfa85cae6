/*
 * Checks what single actions do to the player's data, where the catalogue of all commands checks
 * only what they have in common. Each test scripts the server's answers, performs one or more
 * actions, and then looks at the action's result, at User() and at the requests sent. Answers stay
 * in force until the same command is given another, and TakeRequests empties the list it returns,
 * so each check covers just what was sent since the previous one. Several tests build on the state
 * their earlier steps left, so the order of steps inside a test matters.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "actions/AccountActions.h"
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
#include "actions/farm/MarketActions.h"
#include "actions/farm/ShopActions.h"
#include "actions/farm/VisitActions.h"
#include "data/VolatilityKey.h"
#include "data/response/FarmReplies.h"
#include "data/user/GameUserData.h"
#include "data/user/UserAccount.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserSend.h"
#include "data/user/UserTutorial.h"
#include "support/ActionTest.h"

namespace {

using namespace MrlApp;
using testing::ElementsAre;
using testing::IsEmpty;
using Code = MirrelActionResultCode;
using Change = ActionFarmItemResultType;
using Locate = UserFarmItemLocate;
using Grid = ActionMarketBuyFarmPick::Grid;
using ActionsTest = Testing::ActionTest;

// Every action here has to stop before it posts anything, and its own Result tells why. The two Ok
// rows ask for an empty range, with a count of 0 and of -1: there is nothing to fetch, which is no
// error.
TEST_F(ActionsTest, GuardsSendNothing) {
    // An item that is owned but may not be given away. Together with 999, which is not put on the
    // farm here, it covers two ways to reach NgPresentNo.
    Put(*User().Farm, 11, Turnip, 1)->isPresent = false;
    // Without a stored key neither login action has anything to identify the player by, so both
    // end in NgNotFoundUserKey.
    User().Account->user_key.clear();
    // Name lengths are counted in characters and not in bytes: three kana are refused, while the
    // next test has eight of them accepted, which are 24 bytes in UTF-8. Nine characters are again
    // too many. The grid cell has two values where a valid one has three.
    const std::pair<Ref<MirrelActionBase>, Code> cases[] = {
        {Make<ActionInit>("ぴよこ"), Code::NgTextNgLong},
        {Make<ActionInit>("123456789"), Code::NgTextNgLong},
        {Make<ActionRegist>("me", ""), Code::NgTextNgLong},
        {Make<ActionLogin>(), Code::NgNotFoundUserKey},
        {Make<ActionLoginCheck>(), Code::NgNotFoundUserKey},
        {Make<ActionBoard>(0, 0, "m"), Code::Ok},
        {Make<ActionUserProfilePlayNoticeGet>(0, -1), Code::Ok},
        {Make<ActionUserProfileUpdate>(std::string(513, 'a')), Code::NgTextLong},
        {Make<ActionQuestReceive>(nullptr, 0, 1, SortType::QuestReceived), Code::NgQuestError},
        {Make<ActionMarketBuyFarmPick>(1, Grid{{1, 2}}, Locate::Farm), Code::NgParameterError},
        {Make<ActionPresentSend>("m", 11), Code::NgPresentNo},
        {Make<ActionPresentSend>("m", 999), Code::NgPresentNo},
    };
    for (const auto& [action, code] : cases) {
        Execute(action);
        EXPECT_EQ(action->Result->ResultCode, code) << action->Result->Message;
    }
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(ActionsTest, TheAccountIsSavedAndNeverBlanked) {
    // Eight characters is the longest name that gets through.
    server.Answer("sm_init.php", R"({"account": {"user_key": "new", "view_id": "v", "is_name": 1}})");
    EXPECT_TRUE(Perform<ActionInit>("ぴよぴよぴよぴよ")->Result->IsOk());
    // A reply whose account has no key must fail and leave the stored key "new" alone.
    server.Answer("sm_init.php", R"({"account": {}})");
    EXPECT_FALSE(Perform<ActionInit>("Pipo")->Result->IsOk());
    // Registration brings a different user_key, but the saved key checked at the end is still
    // "new".
    server.Answer("sm_regist.php", R"({"header": {"svkey": "first"}, "account": {"user_key": "another"}})");
    EXPECT_TRUE(Perform<ActionRegist>("me", "pw")->Result->IsOk());
    // The session key from the login replaces the "first" that came with the registration.
    server.Answer("sm_login.php", R"({"header": {"svkey": "second"}, "continue_explore": 2})");
    Perform<ActionLogin>();
    EXPECT_TRUE(User().Account->IsLogin());
    EXPECT_EQ(GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ContinueExplore), 2);

    // Loading into a fresh object shows what was really stored, not just what is still in memory.
    const auto saved = Make<UserData>();
    GameUserData::Load(saved);
    EXPECT_EQ(saved->Account->user_key, "new");
    EXPECT_EQ(saved->Account->svkey, "second");
}

TEST_F(ActionsTest, TheStartUpLoadSparesTheFarmItsFirstRequest) {
    server.Answer("sm_user_farm.php", R"({"user_profile": {"deny": 7}, "farm_items": [{"id": 3, "fid": 1, "q": 1}],
        "otomos": [{"object_id": 4}], "otomo_decks": {"raids": [{"deck_no": 11, "decks": [{"no": 2, "object_id": 4}]}]}})");
    server.Answer("sm_user_tutorial.php", R"({"result": [{"pack_id": 2, "is_clear": 3}], "pc_tuto_ids": [6]})");
    // A row that no upload posted goes to the server before its state is read.
    server.Answer("sm_update_user.php", R"({"is_update": 0})");
    // A pending row makes the load flush before it fetches anything, which is why
    // sm_update_user.php leads the list of requests below.
    User().Send->Add(Make<UserSendData>());
    Perform<ActionUserDataLoad>();
    EXPECT_FALSE(User().IsExistSends());
    EXPECT_EQ(User().Profile->deny, 7);
    // The loaded rows replace the farm and the companions completely: only the ids from the reply
    // are left.
    EXPECT_THAT(User().Farm->Items.Keys(), ElementsAre(3));
    EXPECT_THAT(User().Otomo->Items.Keys(), ElementsAre(4));
    // Decks are found by position and not by number: deck_no 11 and no 2 are each the first entry
    // of their list.
    EXPECT_EQ(User().Otomo->OtomoDeck->raids.at(0)->decks.at(0)->objectId, 4);
    EXPECT_TRUE(User().Tutorial->GetPack(2)->isClear);
    EXPECT_TRUE(User().Tutorial->IsTutorialManagerOk);

    // The load has already fetched the farm, so this first request is answered without the server.
    // That works once; the next one is posted as usual.
    Perform<ActionUserFarm>();
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_update_user.php", "sm_user_farm.php", "sm_user_tutorial.php"));
    EXPECT_TRUE(Perform<ActionUserFarm>()->Result->IsOk());
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_user_farm.php"));
}

TEST_F(ActionsTest, ARefusalEndsTheStartUpLoad) {
    // The farm comes first, so its refusal ends the load while the old items are still in place
    // and the player is not marked as loaded.
    server.Answer("sm_user_farm.php", Refusal(1408));
    EXPECT_EQ(Perform<ActionUserDataLoad>()->Result->ResultCode, Code::NgRequestError);
    EXPECT_TRUE(User().Farm->IsExist(Stack));
    EXPECT_FALSE(User().isLoad);

    server.Answer("sm_user_farm.php", "{}");
    // Here the farm succeeds and the tutorial fails. The same server code 1408 is now reported as
    // NgServerError, where the farm step gave NgRequestError.
    server.Answer("sm_user_tutorial.php", Refusal(1408));
    EXPECT_EQ(Perform<ActionUserDataLoad>()->Result->ResultCode, Code::NgServerError);
    EXPECT_FALSE(User().Tutorial->IsTutorialManagerOk);
}

TEST_F(ActionsTest, AFullFarmLoads) {
    // An 80 by 80 field with one item on each tile, 6400 rows in all.
    constexpr int Side = 80;
    std::vector<std::string> rows;
    for (int i = 0; i < Side * Side; ++i) {
        // Ids start at 1, since i starts at 0. For i = 85 the item has id 86 and lies at x 5, y 1.
        // The qc string is i padded with zeros to 64 digits, so it differs from row to row.
        rows.push_back(
            fmt::format(R"({{"id":{},"fid":1,"x":{},"y":{},"d":0,"qc":"{:064}","fc":"00000001","c":"","m":"",)"
                        R"("q":1,"f":0,"did":"","ct":{},"ut":{},"et":0,"rt":{},"oid":0,"ih":0,"ic":0,"im":0}})",
                        i + 1, i % Side, i / Side, i, StartTime, StartTime, StartTime));
    }
    const std::string reply = R"({"farm_items":[)" + Strings::Join(rows, ",") + "]}";
    // The clock starts after the reply text is built, so the time covers only parsing it and
    // storing the items.
    const auto start = std::chrono::steady_clock::now();
    ActionUserFarm::SetUserData(FromJson<Response::ResponseFarm>(reply));
    // The time is recorded in the test report and not compared with a limit, so a slow machine
    // does not fail the test.
    RecordProperty("milliseconds",
                   static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1)));
    EXPECT_EQ(User().Farm->GetFarmItemsCount(), Side * Side);
}

TEST_F(ActionsTest, TheTutorialEndsOnlyOnTheServersWord) {
    // Both replies say tutorial_end, but only result 0 ends the tutorial. Result 1 goes first
    // because the profile keeps the flag once it is set, and a later pass could not show that 1
    // leaves it alone.
    for (const int result : {1, 0}) {
        server.Answer("sm_update_tutorial.php", fmt::format(R"({{"result": {}, "tutorial_end": true}})", result));
        Finish(ActionTutorial::UpTutorial());
        EXPECT_EQ(User().Profile->IsTutorialEnd(), result == 0);
    }
    // With nothing to report, the updates are still posted, as an empty object.
    EXPECT_EQ(LastFields(), "svkey=K updates={}");
}

TEST_F(ActionsTest, AFailedFlushKeepsItsErrorWhileTheCommandGoesOn) {
    // Gives the flush something to send, so that sm_update_user.php is posted ahead of the board.
    User().Send->IsVisitorsGet = true;
    server.Answer("sm_update_user.php", Refusal(1408));
    server.Answer("sm_board.php", R"({"message": {"total": 30, "messages": [null, {"id": 4, "text": "hi"}]}})");
    const auto board = Perform<ActionBoard>(0, 10, "m");
    // The board's own reply is fine, yet the result still shows the error of the flush. Callers
    // therefore find messages and an error code side by side.
    EXPECT_EQ(board->Result->ResultCode, Code::NgServerError);
    // Counts the messages that were read: the null entry is dropped, and the server's total of 30
    // is not used here.
    EXPECT_EQ(board->messages->count, 1);
    EXPECT_EQ(board->messages->messages.at(0)->text, "hi");
}

TEST_F(ActionsTest, AResumeRefreshesTheProfileWithoutReportingOk) {
    server.Answer("sm_check_update.php", R"({"user_profile": {"deny": 7}})");
    // The resume succeeds and takes over the profile, but its code stays Unexecuted; a caller
    // cannot wait for Ok here.
    EXPECT_EQ(Perform<ActionApplicationPause>(60)->Result->ResultCode, Code::Unexecuted);
    EXPECT_EQ(User().Profile->deny, 7);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_check_update.php"));

    // Unlike the board, a resume stops when its flush is refused: sm_check_update.php is not sent
    // after it.
    User().Send->IsVisitorsGet = true;
    server.Answer("sm_update_user.php", Refusal(1408));
    Perform<ActionApplicationPause>(60);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_update_user.php"));

    // Without a valid profile there is no one to refresh, so the action ends before the flush as
    // well as before its own request.
    User().Profile->isValid = false;
    EXPECT_EQ(Perform<ActionApplicationPause>(60)->Result->ResultCode, Code::NgNotFoundUserKey);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

// These read what a refusal that does not end them still carries, and keep its code.
TEST_F(ActionsTest, ARecordedRefusalIsStillRead) {
    // Puts an error header in front of the given members. These come without outer braces, because
    // the lambda closes the object itself.
    const auto refused = [](const std::string& rest) {
        return R"({"header": {"error": {"code": 1408, "message": "no"}}, )" + rest + "}";
    };
    server.Answer("sm_book_album.php", refused(R"("album": {"num": 3, "albums": [{"fid": 1, "is_got": 2}]})"));
    server.Answer("sm_quest_detail.php", refused(R"("tasks": [{"task_id": 4}])"));
    server.Answer("sm_jewel_expire_list.php", refused(R"("items": [{"point_issue": 1, "point_type": 2}])"));
    const auto album = Perform<ActionBookAlbum>();
    const auto tasks = Perform<ActionQuestDetail>(nullptr, 7);
    const auto expiries = Perform<ActionJewelExpireList>(0);
    // The three actions have different types, so the list names their common base; the compiler
    // could not deduce it from the elements.
    for (const Ref<MirrelActionBase>& action : std::vector<Ref<MirrelActionBase>>{album, tasks, expiries}) {
        EXPECT_EQ(action->Result->ResultCode, Code::NgRequestError);
        EXPECT_EQ(action->Result->Message, "no");
    }
    EXPECT_EQ(album->GetBookAlbum()->Num, 3);
    EXPECT_EQ(album->GetBookAlbum()->Items.at(0)->farmItemId, 1);
    // An is_got of 2 does not count as got. Flags are not read alike everywhere: is_clear 3 and
    // is_now_get 2 both read as true in the other tests.
    EXPECT_FALSE(album->GetBookAlbum()->Items.at(0)->isGot);
    EXPECT_EQ(tasks->GetTaskList()->tasks.at(0)->taskId, 4);
    EXPECT_EQ(expiries->GetHistories().at(0)->issue, 1);
    EXPECT_EQ(expiries->GetHistories().at(0)->type, 2);
}

TEST_F(ActionsTest, LoginBonusesKeepTheSeriesThatDidNotCome) {
    // The reply has a total series but no daily one, and a null among the rows of total.
    server.Answer("sm_login_bonus_get.php",
                  R"({"is_now_get": 2, "total": {"index": 3, "e_time": 9, "list": [{"count": 1}, null]}})");
    const auto bonuses = Perform<ActionLoginBonusGet>()->loginBonuses;
    EXPECT_TRUE(bonuses->isNowGet);
    EXPECT_EQ(bonuses->total->index, 3);
    // The null row is dropped, so one of the two entries is left.
    EXPECT_EQ(bonuses->total->items.size(), 1u);
    // A series that is missing from the reply is still an object, with index 0 and no items, so a
    // view can read it without a check.
    EXPECT_EQ(bonuses->daily->index, 0);
    EXPECT_THAT(bonuses->daily->items, IsEmpty());

    // No bonus to hand out is an Ok result with an empty list.
    server.Answer("sm_comeback_bonus_get.php", "{}");
    const auto comeback = Perform<ActionComebackBonusGet>();
    EXPECT_TRUE(comeback->Result->IsOk());
    EXPECT_THAT(comeback->items, IsEmpty());
}

TEST_F(ActionsTest, LegalTextsComeThroughTheOperation) {
    // The line breaks differ by text: the agreement turns each br tag into a carriage return and a
    // line feed, the notations into a line feed alone.
    server.Answer("sm_get_agree_text.php", R"({"body_text": "a<br>b"})");
    server.Answer("sm_get_various_notations.php", R"({"pp": "a<br>b"})");
    const auto agreement = Make<ActionGetAgreeText>();
    EXPECT_EQ(agreement->GetBodyText(Execute(agreement)), "a\r\nb");
    const auto notations = Make<ActionGetVariousNotations>();
    EXPECT_EQ(notations->GetResult(Execute(notations))->pp, "a\nb");
}

TEST_F(ActionsTest, PurchasesTakeTheServersBalance) {
    // A balance of 0 has to be taken as a real value and not as a missing one. The row's quantity
    // is the new total: two are bought, and the stack then holds 7 because the server says so.
    server.Answer("sm_market_buy.php", R"({"deny": 0, "warehouse_insert_items": [{"id": 10, "fid": 1, "q": 7}]})");
    const auto purchase = Perform<ActionMarketBuy>(1, 2);
    EXPECT_TRUE(purchase->Result->IsOk());
    EXPECT_EQ(User().Profile->deny, 0);
    EXPECT_EQ(User().Farm->GetWarehouseItem(Stack)->quantity, 7);
    EXPECT_EQ(purchase->GetBuyItems().at(0)->assetId, Stack);

    // Even a refused purchase can bring a new balance. The code 1031 becomes NgApMax, and the
    // jewels are still set to 15.
    server.Answer("sm_shop_buy.php", R"({"header": {"error": {"code": 1031}}, "jewel": 15})");
    EXPECT_EQ(Perform<ActionShopBuy>(1, 1)->Result->ResultCode, Code::NgApMax);
    EXPECT_EQ(User().Profile->jewel, 15);
}

TEST_F(ActionsTest, PurchasesOntoTheFarmAreListedInTheResult) {
    // No item has the master id 99. A pick passes over such a row without an error, so just item
    // 21 is listed.
    server.Answer("sm_market_buy_farm_pick.php", R"({"deny": 60, "locate": 3,
        "farm_insert_items": [{"id": 20, "fid": 99}, {"id": 21, "fid": 1, "x": 4, "q": 1}]})");
    const auto placed = Perform<ActionMarketBuyFarmPick>(1, Grid{{4, 0, 0}}, Locate::Farm)->GetResult();
    EXPECT_TRUE(placed->IsResultOnly());
    ASSERT_EQ(placed->updateFarmItems.size(), 1u);
    EXPECT_EQ(User().Farm->GetFarmItem(21)->posX, 4);

    // An attachment does report the unknown 99, as NgMasterNotFound, and still applies the other
    // rows.
    server.Answer("sm_market_buy_farm_attach.php", R"({"user": {"deny": 1},
        "farm_update_items": [{"id": 21, "fid": 2}, {"id": 22, "fid": 1}, {"id": 23, "fid": 99}]})");
    const auto attached = Perform<ActionMarketBuyFarmAttach>(1, Grid{{4, 0, 0}}, 21)->GetResult();
    EXPECT_EQ(attached->ResultCode, Code::NgMasterNotFound);
    // The kind of change follows from the farm and not from the name of the list: 21 was placed by
    // the pick above and is updated, 22 is new and is inserted, although both came as updates.
    EXPECT_EQ(attached->updateFarmItems.at(0)->resultType, Change::Update);
    EXPECT_EQ(attached->updateFarmItems.at(1)->resultType, Change::Insert);
    // The balance inside "user" is not taken over, so the 60 from the pick remains.
    EXPECT_EQ(User().Profile->deny, 60);
}

TEST_F(ActionsTest, OnlyCraftingReplacesTheCompanions) {
    // Both commands get the same reply, so a different outcome can only come from the actions
    // themselves.
    for (const char* command : {"sm_craft_make.php", "sm_exchange_item_for_point_exe.php"})
        server.Answer(command, R"({"otomos": [{"object_id": 4}], "craft": {"special": {"crafts": [{"opus_id": 3}]}}})");
    EXPECT_EQ(Perform<ActionExchangeItemForPointExe>(3, 1)->userCraft->Specials.at(0)->OpusId, 3);
    // The exchange reads the craft but passes over the companions in its reply; 8 is the one the
    // player had before.
    EXPECT_THAT(User().Otomo->Items.Keys(), ElementsAre(8));
    Perform<ActionCraftMake>(3, 1);
    EXPECT_THAT(User().Otomo->Items.Keys(), ElementsAre(4));
}

TEST_F(ActionsTest, AnEventRefreshesOnlyItsOwnProfileEntry) {
    // Entry 2 starts with an rp that the reply below does not mention, to show that a refresh
    // merges into the entry and does not replace it.
    ReadJson(Json::Parse(R"([{"eventId": 1, "evp": 5}, {"eventId": 2, "evp": 5, "rp": 3}])"), User().Profile->events);
    server.Answer("sm_event_state.php", R"({"evs": {"event_id": 2, "event_point": 9, "notify_status": 2}})");
    // The notify_status of 2 is what makes isWached true.
    EXPECT_TRUE(Perform<ActionEventState>(nullptr, 2)->eventState->isWached());
    EXPECT_EQ(User().Profile->events.at(0)->evp, 5);
    EXPECT_EQ(User().Profile->events.at(1)->evp, 9);
    EXPECT_EQ(User().Profile->events.at(1)->rp, 3);
}

TEST_F(ActionsTest, TheQuestCacheHoldsOnlyCurrentQuestLists) {
    // These replies carry a quest_list too. None of them may end up in the cache, which belongs to
    // sm_quest_list.php alone.
    for (const char* name : {"mission_list", "mission_clear", "quest_clear", "quest_receive"})
        server.Answer(fmt::format("sm_{}.php", name), R"({"quest_list": [{"quest_id": 100001}]})");
    // Tells whether a list had to be fetched. Earlier requests are thrown away first, so that only
    // those of this call count.
    const auto asksServer = [this](int eventId) {
        server.TakeRequests();
        Perform<ActionQuestList>(nullptr, eventId, SortType::QuestReceived);
        return !server.TakeRequests().empty();
    };
    // A refused list must not be cached either, or the first check below would find it and send
    // nothing.
    server.Answer("sm_quest_list.php", Refusal(1408));
    asksServer(0);
    server.Answer("sm_quest_list.php", R"({"quest_list": [{"quest_id": 5}]})");
    Perform<ActionMissionList>();
    Perform<ActionMissionClear>(100001);
    // Each event has a list of its own: fetching event 1 neither uses the list of event 0 nor
    // drops it, so the third call is answered from the cache.
    EXPECT_TRUE(asksServer(0));
    EXPECT_TRUE(asksServer(1));
    EXPECT_FALSE(asksServer(0));

    // Clearing a quest drops the lists of every event asked for here, 0 and 1 alike, and the
    // quest_list in its reply is not kept in their place.
    Perform<ActionQuestClear>(nullptr, 5);
    EXPECT_TRUE(asksServer(0));
    EXPECT_TRUE(asksServer(1));
    Perform<ActionQuestReceive>(nullptr, 5, 1, SortType::QuestReceived);
    EXPECT_TRUE(asksServer(1));
}

TEST_F(ActionsTest, HelpIsSentAndItsVerdictListed) {
    const auto param = Make<ActionFarmParam>();
    // The items go on the farm being visited, not on the player's own. Asset 3 is left out on
    // purpose, although the history below mentions it.
    for (const int assetId : {1, 2}) Put(*User().OwnerFarm, assetId, Glass, 1, Locate::Farm);
    param->Add(Make<ActionHistory>(1, ActionFarmType::FarmOperate, OperationType::Watering));
    param->Add(Make<ActionHistory>(2, ActionFarmType::FarmMove, OperationType::Unknown));
    param->Add(Make<ActionHistory>(3, ActionFarmType::FarmOperate, OperationType::Harvest));
    server.Answer("sm_other_farm_edit.php", R"({"farm_items_user": [{"id": 1, "exp": 4}], "farm_items": [
        {"id": 1, "fid": 1, "f": -1}, {"id": 2, "fid": 2, "f": 2}, {"id": 3, "fid": 1, "f": 2}, {"id": 4, "fid": 1}]})");
    const auto help = Perform<ActionOtherFarmEdit>(nullptr, "m", param);
    // Of the three entries only the watering is posted. The move is dropped, and so is the harvest
    // of asset 3, which is not on that farm.
    EXPECT_EQ(help->actionHistory, R"({"edititems":[{"uid":1,"iid":2,"at":4,"ot":3}]})");
    const auto& changes = help->GetResult()->updateFarmItems;
    // Four rows give three changes. The first two belong to items on the farm; of the rows for 3
    // and 4, which the farm does not have, just one leads to an insertion.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0]->resultType, Change::Update);
    // The log entry comes from the player's own history, while the experience comes from the
    // matching row of farm_items_user.
    EXPECT_EQ(changes[0]->log, LogActionPlace::Watering);
    EXPECT_EQ(changes[0]->addExp, 4);
    EXPECT_FALSE(changes[0]->addAp);
    EXPECT_EQ(changes[1]->resultType, Change::Delete);
    EXPECT_EQ(changes[2]->resultType, Change::Insert);

    server.Answer("sm_other_farm_edit.php", Refusal(1011));
    EXPECT_EQ(Perform<ActionOtherFarmEdit>(nullptr, "m", param)->Result->ResultCode, Code::NgHelpApAllShortage);
}

TEST_F(ActionsTest, APostPageReplacesTheLastOne) {
    // The second page is shorter than its rows suggest, because id 3 comes twice. Id 1 from the
    // first page must be gone afterwards.
    for (const char* posts : {R"([{"id": 1}])", R"([{"id": 3, "value": 7}, {"id": 2}, {"id": 3}])"}) {
        server.Answer("sm_post.php", fmt::format(R"({{"post": {{"posts": {}}}}})", posts));
        Perform<ActionUserPost>(nullptr, 1, PostSort::New, RestrictPeriod::All, RestrictCategory::All,
                                RestrictRoute::All);
    }
    EXPECT_EQ(User().Post->Items.size(), 2u);
    // The repeated row has no value, and must not wipe out the 7 of the first one.
    EXPECT_EQ(User().Post->GetItem(3)->itemId, 7);
}

TEST_F(ActionsTest, TheOceanAreaCutsTheCostOfCheckPoints) {
    const auto action = [] { return Make<ActionGetOceanArea>(); };
    // The check point costs 10 without a reduction. A rate of 20 percent leaves 8; a rate of 99
    // percent would leave 0.1, and the cost is 1, so a reduction never makes it free here.
    for (const auto& [rate, cost] : {std::pair{20, 8}, {99, 1}, {0, 10}}) {
        server.Answer("sm_get_ocean.php", fmt::format(R"({{"ocean_area": {{"reduce_ep_rate": {}}}}})", rate));
        const auto area = Execute(action())->GetResult<ActionGetOceanArea::ActionResult>();
        EXPECT_EQ(area->GetCheckPointEPFromCPId(7), cost);
        // Id 8 costs 0 at every rate, while GetCheckPointEP(0) gives 1 at every rate: the minimum
        // of 1 does not extend to a lookup by this id.
        EXPECT_EQ(area->GetCheckPointEPFromCPId(8), 0);
        EXPECT_EQ(area->GetCheckPointEP(0), 1);
    }
    server.Answer("sm_get_ocean.php", Refusal(1408));
    EXPECT_EQ(Execute(action())->Result->ResultCode, Code::NgRequestError);
}

TEST_F(ActionsTest, ASearchUsesTheStrongestGlassesFirst) {
    // Eleven of the thirteen glasses differ in use: the foreign ones are never posted, which
    // leaves 3 fine and 5 plain ones to choose from.
    Put(*User().Farm, 20, Glass, 5);
    Put(*User().Farm, 21, ForeignGlass, 5);
    Put(*User().Farm, 22, FineGlass, 3);
    const auto search = [](int glasses) {
        const auto action = Make<ActionSearchIsland>();
        action->SetOcean(2, glasses);
        return Execute(action)->Result->ResultCode;
    };
    server.Answer("sm_search_island.php", Refusal(1408));
    // Ten are asked for and eight can be used, so all eight are posted, the fine ones first. They
    // are named by their master ids 3 and 2, not by the asset ids 22 and 20.
    EXPECT_EQ(search(10), Code::NgRequestError);
    EXPECT_EQ(LastFields(), R"(svkey=K ocean_id=2 use_glasses={"data":[{"id":3,"quantity":3},{"id":2,"quantity":5}]})");

    server.Answer("sm_search_island.php", R"({"search_island": {"consume_items": [{"uid": 20, "quantity": 1}]}})");
    // Four glasses are 3 fine ones and 1 plain one. That the fine ones are still there also shows
    // that the refused search used up nothing.
    EXPECT_EQ(search(4), Code::Ok);
    EXPECT_THAT(LastFields(), testing::EndsWith(R"({"id":2,"quantity":1}]})"));
    // The reply names assets and the amount to take off, so 5 plain glasses become 4.
    EXPECT_EQ(User().Farm->GetItem(20)->quantity, 4);
}

}  // namespace
