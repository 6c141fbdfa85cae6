/*
 * Runs Parts::ActionRaid against a scripted server and checks what was posted, what record comes
 * back and what changed in the user data. A test queues steps on an action, Execute runs them, and
 * the static readers of Raid take a record out of the finished operation. Replies are JSON given
 * to server.Answer under a script name. TakeRequests hands over the names posted since it was last
 * called, so a test that calls it between two runs can tell them apart. An attack is also checked
 * against the player's own data, which is why its tests first set up companions, a raid deck and
 * BP.
 */
#include "explore/raid/ActionRaid.h"

#include <gmock/gmock.h>

#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomoDeck.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "data/user/UserRaidboss.h"
#include "data/user/UserSend.h"
#include "support/ActionTest.h"

namespace {

using namespace MrlApp;
using testing::ElementsAre;
using testing::IsEmpty;
using Code = MirrelActionResultCode;
using Raid = Parts::ActionRaid;
using Parts::RaidSub::EntryListResult;

// Boss 1 of the sample game has no weak point, boss 3 has two. Boss 77 is unknown.
constexpr auto Boss =
    R"("member_raid_boss_data_id": %d, "raidboss_id": %d, "raidboss_cur_hp": 4000, "raidboss_level": 1,
    "discovery_state": %d, "unix_expect_escape_time": %d)";

// The template holds only the members, so the braces are added here. snprintf returns the length
// of the text without its closing zero, and the second resize cuts the buffer down to that;
// otherwise the zero bytes behind the text would end up inside the JSON. Keep the filled template
// below 512 characters, since the returned length is that of the whole text even when it does not
// fit.
std::string BossRow(int memberId, int bossId, int state = 0, int escape = 0) {
    std::string row(512, '\0');
    row.resize(std::snprintf(row.data(), row.size(), Boss, memberId, bossId, state, escape));
    return "{" + row + "}";
}

class ActionRaidTest : public Testing::ActionTest {
public:
    // Loading runs in the background, so each load is stepped until it reports done before the
    // next one starts. TakeRequests at the end drops whatever was posted up to here, so that a
    // test's own list starts empty. The BP of 6 differs from the values in the replies, which lets
    // a test see that the profile was updated from a reply.
    ActionRaidTest() {
        GameManager::MasterData->Load(GameMasterData::LoadType::Otomo);
        EXPECT_TRUE(StepUntil([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Otomo); }));
        GameManager::MasterData->Load(GameMasterData::LoadType::Raid);
        EXPECT_TRUE(StepUntil([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Raid); }));
        User().Profile->bpMax = 10;
        User().Profile->bp = 6;
        server.TakeRequests();
    }

    // A companion whose body stands on the farm, or elsewhere.
    Ref<UserOtomo> Own(int objectId, UserFarmItemLocate locate = UserFarmItemLocate::Farm) {
        // Body and companion are separate objects tied by an id: Own(1) makes a body with id 101
        // and a companion with objectId 1 and assetId 101. Both are needed, because an attack
        // looks at where the body stands. The companion returned is the very one the user data
        // holds, so a test can still change its condition or HP afterwards.
        const auto body = Make<UserFarmItem>(objectId + 100);
        body->objectId = objectId;
        body->locate = locate;
        body->MItem = Make<FarmItem>();
        User().Farm->Add(body);
        const auto otomo = Make<UserOtomo>();
        otomo->objectId = objectId;
        otomo->assetId = objectId + 100;
        User().Otomo->Add(otomo);
        return otomo;
    }
    // Replaces all deck data with a single raid deck numbered 11, so 11 is the number an attack
    // has to name. The argument is the inside of a JSON array, with slots parted by commas; a slot
    // without an objectId is an empty one.
    void RaidDeck(const std::string& slots) {
        User().Otomo->OtomoDeck = FromJson<UserOtomoDeck>(R"({"raids":[{"deckNo":11,"decks":[)" + slots + "]}]}");
    }
    // The smallest reply that an attack accepts, with both boss rows naming boss 3, which has a
    // master. Extra members are put in just before the closing brace, so the argument must start
    // with a comma.
    static std::string EnterReply(const std::string& more = {}) {
        return R"({"user_profile": {"bp_cur": 5, "bp_max": 10}, "sum_info": {"sum_hp": 300, "base_vit": 280},
            "beforeRaidboss": )" +
               BossRow(41, 3) + R"(, "afterRaidboss": )" + BossRow(41, 3) + more + "}";
    }
};

// With no step queued the run still ends with a record that the base type's reader finds, and
// nothing is posted.
TEST_F(ActionRaidTest, AnEmptyQueueEndsOk) {
    const auto operation = Execute(Make<Raid>(User().Profile));
    EXPECT_EQ(operation->Result->ResultCode, Code::Ok);
    EXPECT_EQ(operation->Result->Message, "OK.");
    EXPECT_TRUE(operation->GetResult<Raid::ActionResult>());
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

// The player's own finds apart, the others by state then by the soonest escape; an unknown boss is left out.
TEST_F(ActionRaidTest, TheEntryListSplitsAndOrdersItsBosses) {
    // Bosses 2 and 7 have state 0 and form the player's own list in the order sent. The others
    // sort by state from high to low: 4 has state 3, 6 has state 2, then 5 and 1 share state 1 and
    // the escape time of 400 goes before 900. Row 3 names boss 77, which has no master. The rows
    // are sent out of order so that a list merely passed through would fail.
    server.Answer(
        "sm_raid_entry_list.php",
        R"({"user_profile": {"bp_cur": 2, "bp_max": 10}, "entries": {"free_cancel_call": {"is_campaign": true, "cancel_time": 5},
                      "entry": {"discovery_num": 2, "discovery_max": 3, "called_num": 3, "called_max": 10, "list": [)" +
            BossRow(1, 1, 1, 900) + "," + BossRow(2, 1, 0) + "," + BossRow(3, 77, 0) + "," + BossRow(4, 3, 3, 2000) +
            "," + BossRow(5, 2, 1, 400) + "," + BossRow(6, 3, 2, 100) + "," + BossRow(7, 1, 0) + "]}}}");
    const auto action = Make<Raid>(User().Profile);
    action->EntryList(Raid::EntryListType::Entry);
    const auto result = Raid::GetEntryListResult(Execute(action));
    ASSERT_TRUE(result->IsOk()) << result->Message;
    EXPECT_EQ(LastFields(),
              R"(svkey=K raid_battle={"update_type":1,"cancel":{"member_raidboss_id":0,"is_free":false}})");
    // The fixture set 6, so this value can only come from the reply's user_profile.
    EXPECT_EQ(User().Profile->bp, 2);
    EXPECT_EQ(result->discoveryNum, 2);
    EXPECT_EQ(result->calledMax, 10);
    const auto ids = [](const std::vector<Ref<UserRaidboss>>& list) {
        std::vector<int> ids;
        for (const auto& boss : list) ids.push_back(boss->memberRaidBossId);
        return ids;
    };
    EXPECT_THAT(ids(result->myList), ElementsAre(2, 7));
    EXPECT_THAT(ids(result->helpList), ElementsAre(4, 6, 5, 1));
    EXPECT_TRUE(result->myList.at(0)->MstRaidboss);
    EXPECT_TRUE(result->freePass->isCampaign);
    // The cancel time is long past.
    EXPECT_TRUE(result->freePass->IsCancel());
}

// The pass counts as cancelled when its flag is set or when its cancel time has passed, and a time
// of 0 counts as passed. Only a time still ahead with the flag down gives false.
TEST_F(ActionRaidTest, AFreePassHolds) {
    struct Case {
        bool isCancel;
        int cancelIn;
        bool expected;
    };
    const int now = Utility::NowUT();
    for (const Case c : {Case{false, 0, true}, Case{false, 600, false}, Case{true, 600, true}, Case{false, -1, true}}) {
        EntryListResult::FreePass pass;
        pass.isCancel = c.isCancel;
        // A cancelIn of 0 means a cancel time of 0, not the present moment. The ten minutes of the
        // other cases are wide enough that a slow run does not change the outcome.
        pass.cancelTime = c.cancelIn == 0 ? 0 : now + c.cancelIn;
        EXPECT_EQ(pass.IsCancel(), c.expected) << c.isCancel << " " << c.cancelIn;
    }
}

// Cancelling goes through the same script as the entry list, with the same update_type. Only the
// cancel object differs: it carries the boss id and the free flag where a plain listing sends 0
// and false.
TEST_F(ActionRaidTest, AHelpCancelSendsItsBoss) {
    server.Answer("sm_raid_entry_list.php", R"({"entries": {"entry": {"list": []}}})");
    const auto action = Make<Raid>(User().Profile);
    action->HelpCancel(41, true);
    EXPECT_TRUE(Raid::GetHelpCancelResult(Execute(action))->IsOk());
    EXPECT_EQ(LastFields(),
              R"(svkey=K raid_battle={"update_type":1,"cancel":{"member_raidboss_id":41,"is_free":true}})");
}

// Only the last step's record is held; the earlier step's reader gives an empty record with the run's code.
TEST_F(ActionRaidTest, TwoStepsInOneRunLeaveTheLastRecord) {
    // The end list does hold a boss. The empty list read below therefore shows that the first
    // step's record was replaced, not that the server had nothing to send.
    server.Answer("sm_raid_entry_list.php", R"({"entries": {"end": {"list": [)" + BossRow(41, 1) + "]}}}");
    server.Answer("sm_raid_battle_result.php", R"({"raidboss": )" + BossRow(41, 1) +
                                                   R"(, "result_info": {"rank": 2, "add_evp": 40, "after_rp": 9}})");
    const auto action = Make<Raid>(User().Profile);
    action->EntryList(Raid::EntryListType::End);
    action->BattleResult(41);
    const auto operation = Execute(action);
    const auto battle = Raid::GetBattleResultResult(operation);
    ASSERT_TRUE(battle->IsOk()) << battle->Message;
    EXPECT_EQ(battle->raidboss->memberRaidBossId, 41);
    // The rank arrives as the number 2 and is read as ConduceRank::A.
    EXPECT_EQ(battle->resultPoint.ConduceRank, Raid::ConduceRank::A);
    EXPECT_TRUE(battle->resultPoint.IsValid());
    EXPECT_EQ(battle->resultPoint.AddEvp, 40);
    const auto end = Raid::GetEndListResult(operation);
    EXPECT_EQ(end->ResultCode, Code::Ok);
    EXPECT_THAT(end->list, IsEmpty());
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_raid_entry_list.php", "sm_raid_battle_result.php"));
}

// A failed flush keeps the steps for the next run; a refused step is dropped, so the attack never goes out twice.
TEST_F(ActionRaidTest, AFailedFlushKeepsTheQueueAndARefusedStepEmptiesIt) {
    Own(1);
    RaidDeck(R"({"no":1,"objectId":1})");
    // This flag leaves user data waiting to be sent, so the run has to post sm_update_user.php
    // before it may start on its steps. Refusing that post stops the run ahead of the attack.
    User().Send->IsVisitorsGet = true;
    server.Answer("sm_update_user.php", Testing::ActionTest::Refusal(1408));
    const auto action = Make<Raid>(User().Profile);
    action->BattleEnter(41, Raid::UseBp::Normal, 11);
    EXPECT_EQ(Raid::GetBattleEnterResult(Execute(action))->ResultCode, Code::NgServerError);
    // The attack was never tried, so it must still be queued, and the request list shows the flush
    // alone.
    EXPECT_EQ(action->SubActions.size(), 1u);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_update_user.php"));

    // With nothing left to flush, the next run goes straight to the attack. BattleEnter is not
    // called again here, so the request that follows comes from the step kept by the failed run.
    User().Send->IsVisitorsGet = false;
    server.Answer("sm_raid_battle_enter.php", Testing::ActionTest::Refusal(11024));
    const auto refused = Raid::GetBattleEnterResult(Execute(action));
    EXPECT_EQ(refused->ResultCode, Code::NgRaidSubjugated);
    EXPECT_EQ(refused->ResponseCode, 0) << "a reader keeps the code and message only";
    EXPECT_THAT(action->SubActions, IsEmpty());
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_raid_battle_enter.php"));

    // The same action is used once more. If the refused attack were still queued, its script would
    // show up in front of the entry list.
    server.Answer("sm_raid_entry_list.php", R"({"entries": {"entry": {"list": []}}})");
    action->EntryList(Raid::EntryListType::Entry);
    EXPECT_TRUE(Raid::GetEntryListResult(Execute(action))->IsOk());
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_raid_entry_list.php"));
}

// The same server code means different things to different steps. The battle step turns 11012 and
// 11022 into a time limit and gives 11014 and 11024 codes of their own, while the report step
// turns each of the five into the general server error.
TEST_F(ActionRaidTest, RefusalsMapByStep) {
    struct Case {
        int server;
        Code battle;
        Code list;
    };
    for (const Case c :
         {Case{11012, Code::NgTimeLimit, Code::NgServerError}, Case{11022, Code::NgTimeLimit, Code::NgServerError},
          Case{11014, Code::NgOtomoNotFound, Code::NgServerError},
          Case{11024, Code::NgRaidSubjugated, Code::NgServerError},
          Case{1400, Code::NgServerError, Code::NgServerError}}) {
        server.Answer("sm_raid_battle_ready.php", Testing::ActionTest::Refusal(c.server));
        server.Answer("sm_raid_battle_report.php", Testing::ActionTest::Refusal(c.server));
        const auto action = Make<Raid>(User().Profile);
        action->BattleReady(41);
        // Taken from the operation itself and not through a reader, because a reader's record does
        // not carry the server's ResponseCode.
        const auto ready = Execute(action)->Result;
        EXPECT_EQ(ready->ResultCode, c.battle) << c.server;
        EXPECT_EQ(ready->ResponseCode, c.server);
        EXPECT_EQ(ready->Message, "no");
        action->BattleReport(41);
        EXPECT_EQ(Execute(action)->Result->ResultCode, c.list) << c.server;
    }
}

// The checks before anything is posted: BP, a raid deck, and a party that can go as it stands.
TEST_F(ActionRaidTest, AnAttackIsCheckedBeforeItIsSent) {
    // Companion 1 is fit and on the farm, 2 is on the farm but weak, and 3 is well but its body is
    // in the deposit. The decks below mix them so that each rule is met on its own.
    Own(1);
    Own(2)->condition = OtomoCondition::Weak;
    Own(3, UserFarmItemLocate::Deposit);
    struct Case {
        int bp;
        Raid::UseBp useBp;
        int deckNo;
        std::string slots;
        Code code;
        const char* message;
    };
    // UseBp::More passes with 3 BP and fails with 2, which pins its price from both sides. Deck 5
    // is turned down as input even with BP to spare, and a deck whose slots are all empty counts
    // as having no companion. An empty message means that the text is not compared.
    for (const Case& c : std::initializer_list<Case>{
             {3, Raid::UseBp::More, 11, R"({"no":1,"objectId":1})", Code::Ok, ""},
             {2, Raid::UseBp::More, 11, R"({"no":1,"objectId":1})", Code::NgBpShortage, "Not enough BP."},
             {6, Raid::UseBp::Best, 5, R"({"no":1,"objectId":1})", Code::NgInputError, ""},
             {6, Raid::UseBp::Normal, 11, R"({"no":1,"objectId":1},{"no":2,"objectId":2})", Code::NgRaidDeck,
              "A companion in this party cannot fight."},
             {6, Raid::UseBp::Normal, 11, R"({"no":1},{"no":2})", Code::NgOtomoNotFound, ""},
             // One that went to the deposit leaves the deck, and is no reason to refuse.
             {6, Raid::UseBp::Normal, 11, R"({"no":1,"objectId":1},{"no":3,"objectId":3})", Code::Ok, ""}}) {
        User().Profile->bp = c.bp;
        RaidDeck(c.slots);
        // The reply is set up for the refused cases too, so that the number of requests alone
        // tells whether anything was posted.
        server.Answer("sm_raid_battle_enter.php", EnterReply());
        const auto action = Make<Raid>(User().Profile);
        action->BattleEnter(41, c.useBp, c.deckNo);
        const auto result = Raid::GetBattleEnterResult(Execute(action));
        EXPECT_EQ(result->ResultCode, c.code) << c.slots << " " << result->Message;
        if (*c.message) EXPECT_EQ(result->Message, c.message);
        EXPECT_EQ(server.TakeRequests().size(), c.code == Code::Ok ? 1u : 0u) << c.slots;
    }
}

TEST_F(ActionRaidTest, AnAttackReadsItsTurnsAndCopiesThePartyItKnows) {
    Own(1)->vitCur = 70;
    RaidDeck(R"({"no":1,"objectId":1})");
    // The reply names companion 99, which the player does not hold, and two turns, the second of
    // which leaves out the optional members. Its HP figures run on from one turn to the next: 300,
    // 250, 0 for the party and 4000, 3500, 3300 for the boss.
    server.Answer("sm_raid_battle_enter.php",
                  EnterReply(R"(, "otomos": [{"object_id": 1, "vit_cur": 70}, {"object_id": 99}],
                      "points_info": {"before_evp": 1, "after_evp": 5, "rank": 1, "event_point": 4, "raid_point": 2},
                      "is_call_help": true, "explore_limit_flg": 1,
                      "turns": [{"turn": 1, "otomo_hp_before": 300, "otomo_hp_after": 250, "raid_hp_before": 4000,
                                 "raid_hp_after": 3500, "alive_otomos": [1], "is_weak_point2": true},
                                {"turn": 2, "otomo_hp_before": 250, "otomo_hp_after": 0, "raid_hp_before": 3500,
                                 "raid_hp_after": 3300}])"));
    const auto action = Make<Raid>(User().Profile);
    action->BattleEnter(41, Raid::UseBp::Normal, 11);
    const auto result = Raid::GetBattleEnterResult(Execute(action));
    ASSERT_TRUE(result->IsOk()) << result->Message;
    EXPECT_EQ(LastFields(),
              R"(svkey=K raid_battle={"member_raidboss_id":41,"use_bp":1,"deck_no":11,"is_after":false})");
    EXPECT_EQ(User().Profile->bp, 5);
    EXPECT_EQ(result->otomo->totalHp, 300);
    EXPECT_TRUE(result->otomo->IsChangeHp());
    // Both rows name boss 3, so they must point at the same master object and not at two equal
    // ones.
    EXPECT_EQ(result->beforeRaidboss->MstRaidboss, result->afterRaidboss->MstRaidboss);
    ASSERT_EQ(result->turns.size(), 2u);
    EXPECT_TRUE(result->turns[0]->isWeakPoint2);
    EXPECT_THAT(result->turns[0]->alive_otomos, ElementsAre(1));
    // Taken from the last turn, which ends at 0, and not from the total of 300.
    EXPECT_EQ(result->LastOtomoHp(), 0);
    EXPECT_EQ(result->atkPoint.AfterEvp, 5);
    EXPECT_TRUE(result->resultPoint.IsValid());
    EXPECT_TRUE(result->isCallHelp);
    EXPECT_EQ(result->exploreLimitFlg, 1);
    // The companion that the player does not hold is left out; the other is a copy.
    ASSERT_EQ(result->battleOtomos.size(), 1u);
    // Two checks show the copy: the pointers differ, and setting the HP to 1 here leaves the
    // player's own companion at 70. Playback can then lower HP without touching the user data.
    const auto& unit = *result->battleOtomos[0];
    ASSERT_TRUE(unit.UsrOtomo);
    EXPECT_NE(unit.UsrOtomo, User().Otomo->GetOtomo(1));
    unit.UsrOtomo->vitCur = 1;
    EXPECT_EQ(User().Otomo->GetOtomo(1)->vitCur, 70);
}

TEST_F(ActionRaidTest, AnAttackWithNoTurnsOrNoBossMaster) {
    Own(1);
    RaidDeck(R"({"no":1,"objectId":1})");
    server.Answer("sm_raid_battle_enter.php", EnterReply());
    const auto action = Make<Raid>(User().Profile);
    action->BattleEnter(41, Raid::UseBp::Normal, 11);
    const auto result = Raid::GetBattleEnterResult(Execute(action));
    ASSERT_TRUE(result->IsOk());
    // Without turns there is no last HP to read, so the party's total from sum_hp is used.
    EXPECT_EQ(result->LastOtomoHp(), 300);

    server.Answer("sm_raid_battle_enter.php",
                  R"({"beforeRaidboss": )" + BossRow(41, 77) + R"(, "afterRaidboss": )" + BossRow(41, 77) + "}");
    // The first reply set the BP to 5, which still pays for a normal attack, and the deck is
    // unchanged, so this step passes its checks and does reach the server.
    action->BattleEnter(41, Raid::UseBp::Normal, 11);
    // The server accepted the step; it fails while its reply is read, because boss 77 has no
    // master. The code is thus the client's own, next to the ResponseCode of a reply that was no
    // refusal.
    const auto unknown = Execute(action)->Result;
    EXPECT_EQ(unknown->ResultCode, Code::NgNotFound);
    EXPECT_EQ(unknown->ResponseCode, 1);
}

TEST_F(ActionRaidTest, LeavingForLaterCostsNothing) {
    Own(1);
    RaidDeck(R"({"no":1,"objectId":1})");
    // An attack would stop here for want of BP. Leaving posts to the same script with use_bp 0 and
    // is_after true, and is let through.
    User().Profile->bp = 0;
    // No boss rows are sent, and the step still ends well: unlike an attack, leaving does not
    // depend on them.
    server.Answer("sm_raid_battle_enter.php", R"({"sum_info": {"sum_hp": 120}})");
    const auto action = Make<Raid>(User().Profile);
    action->BattleAfter(41, 11);
    const auto operation = Execute(action);
    const auto after = Raid::GetBattleAfterResult(operation);
    ASSERT_TRUE(after->IsOk()) << after->Message;
    EXPECT_EQ(after->otomo->totalHp, 120);
    EXPECT_EQ(LastFields(), R"(svkey=K raid_battle={"member_raidboss_id":41,"use_bp":0,"deck_no":11,"is_after":true})");
    EXPECT_THAT(Raid::GetBattleEnterResult(operation)->turns, IsEmpty());
}

TEST_F(ActionRaidTest, HelpPointsAndTheReport) {
    server.Answer("sm_raid_battle_help.php",
                  R"({"call_members": [{"nickname": "Basil", "farm_level": 12}, {"nickname": "Mint"}]})");
    // One action serves all the steps of this test. Each run empties its queue, so LastFields
    // shows the fields of the step just added.
    const auto action = Make<Raid>(User().Profile);
    action->BattleCallHelp(41, Raid::CallType::Guild);
    const auto help = Raid::GetBattleCallHelpResult(Execute(action));
    EXPECT_EQ(LastFields(), R"(svkey=K raid_battle={"member_raidboss_id":41,"calll_target":1})");
    ASSERT_EQ(help->members.size(), 2u);
    EXPECT_EQ(help->members[0]->Name, "Basil");
    EXPECT_EQ(help->members[0]->Lv, 12);

    // Treasure alone is no gain of points.
    server.Answer(
        "sm_raid_multiple_result.php",
        R"({"result_info": {"after_evp": 8}, "treasure_boxes": [{"type": 1, "value": 7105, "quantity": 2}]})");
    // Both bosses go out in one request, as an array.
    action->MultpleResult({41, 42});
    const auto many = Raid::GetMultpleResultResult(Execute(action));
    EXPECT_EQ(LastFields(), R"(svkey=K raid_battle={"member_raidboss_ids":[41,42]})");
    // The reply gives only the points reached afterwards and no amount added, so the record does
    // not count as a gain.
    EXPECT_FALSE(many->resultPoint.IsValid());
    ASSERT_EQ(many->treasureBoxes.size(), 1u);
    EXPECT_EQ(many->treasureBoxes[0]->quantity, 2);

    server.Answer("sm_raid_battle_report.php",
                  R"({"raidboss": )" + BossRow(41, 3) +
                      R"(, "battle_report_info": {"result": 1, "mvp_user": "Basil", "join_num": 3, "max_join_num": 20},
                      "battle_report_lines": [{"text": "Basil struck", "time": 5, "sub_texts": ["-900"]}, {"text": "Found"}]})");
    action->BattleReport(41);
    const auto report = Raid::GetBattleReportResult(Execute(action));
    ASSERT_TRUE(report->IsOk()) << report->Message;
    EXPECT_EQ(report->info.Result, Raid::RaidResult::Win);
    EXPECT_EQ(report->info.MvpUser, "Basil");
    EXPECT_EQ(report->info.MaxJoinNum, 20);
    ASSERT_EQ(report->reports.size(), 2u);
    EXPECT_THAT(report->reports[0]->SubTexts, ElementsAre("-900"));
    // The second line was sent without sub_texts, which reads as an empty list and not as a
    // failure.
    EXPECT_THAT(report->reports[1]->SubTexts, IsEmpty());

    // The report needs the boss's master as an attack does, so a row naming boss 77 fails the step
    // although the server answered it.
    server.Answer("sm_raid_battle_report.php", R"({"raidboss": )" + BossRow(41, 77) + "}");
    action->BattleReport(41);
    const auto unknown = Execute(action)->Result;
    EXPECT_EQ(unknown->ResultCode, Code::NgNotFound);
    EXPECT_EQ(unknown->Message, "That raid boss is unknown.");
}

}  // namespace
