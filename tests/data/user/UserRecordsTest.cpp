/*
 * Checks the smaller records kept for a user, from options, tutorial progress and versions to
 * notices, gauges and search results. Many cases feed in short or malformed server text and expect
 * defaults instead of an error. Time-dependent tests move a controlled clock with Time::Skip and
 * count from StartTime, so their results do not depend on when they run. Some getters also change
 * the record they read, which makes the order of calls part of what is tested.
 */
#include "data/response/ExploreRecords.h"
#include "data/response/UserSearchReplies.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserNotices.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "data/user/UserRaidboss.h"
#include "data/user/UserSearch.h"
#include "data/user/UserSend.h"
#include "data/user/UserTutorial.h"
#include "data/user/UserVersion.h"
#include "support/UserDataTest.h"

namespace MrlApp {
namespace {

using UserRecordsTest = Testing::UserDataTest;

TEST_F(UserRecordsTest, InformationShowsOnceALocalDay) {
    constexpr int Hour = 3600;
    Clock::SetZone(9 * Hour);  // 21:00
    const auto option = Make<UserOption>();
    // The call itself records the showing, which is why the same question returns true at 23:00.
    // By 01:00 the local date has changed and it is false again.
    EXPECT_FALSE(option->IsHideTodayTime());
    Time::Skip(2 * Hour);
    EXPECT_TRUE(option->IsHideTodayTime());
    Time::Skip(2 * Hour);
    EXPECT_FALSE(option->IsHideTodayTime());

    // With -1 the information is not hidden, and the call leaves the -1 in place instead of
    // recording the time.
    option->infoHideTodayTime = -1;
    EXPECT_FALSE(option->IsHideTodayTime());
    EXPECT_EQ(option->infoHideTodayTime, -1);
}

TEST_F(UserRecordsTest, FilterCopyIsIndependentAndKeepsTheTopBit) {
    const auto option = Make<UserOption>();
    option->GetFilter(UserOption::FilterType::Warehouse)->AddFilter(INT32_MIN | 5);
    const auto copy = Make<UserOption::FilterGroup>(*option->GetFilter(UserOption::FilterType::Warehouse));
    // Index 33 wraps around to bit 1 of a 32-bit value, turning 5 into 7 in the copy while the
    // original stays at 5.
    copy->SetOn(0, 33, true);
    EXPECT_EQ(copy->GetFilterFlag(0), 7);
    EXPECT_FALSE(copy->GetFilter(0)->IsValid());
    // A filter that was not added compares equal to flag 0.
    EXPECT_TRUE(copy->IsEqualFlag(1, 0));
    EXPECT_EQ(option->uiFilters.at(0)->GetFilterFlag(0), 5);
}

TEST_F(UserRecordsTest, TutorialQueuesOnlyRealProgress) {
    UserTutorial& tutorial = *user->Tutorial;
    tutorial.SendAddPack(tutorial.AddPack(3, 2, false), 9);
    EXPECT_FALSE(tutorial.AddPack(3, 0, false));
    // Clearing the pack counts as progress, but the zeros passed here do not overwrite the advance
    // id 2 and the tutorial id 9 already queued. Both steps merge into one pack entry.
    tutorial.SendAddPack(tutorial.AddPack(3, 0, true), 0);
    EXPECT_FALSE(tutorial.AddPack(3, 2, false));
    EXPECT_EQ(tutorial.GetSendParameter(), R"({"packs":[{"pack_id":3,"is_clear":1,"advance_id":2}],"pcTutoId":9})");
    tutorial.ClearSendParameter();
    EXPECT_EQ(tutorial.GetSendParameter(), "");
}

TEST_F(UserRecordsTest, DataVersionNeverFallsBelowTheShippedOne) {
    const auto version = Make<UserVersion>();
    const std::string shipped = version->DataVersion();
    // The 17-digit value starts with 3 and would win a plain text comparison against the longer
    // shipped version, yet it must be refused. Update reports the refusal, while SetDataVersion
    // silently keeps the shipped value.
    for (const char* bad : {"", "0", "junk", "30180315140000000", "201803151300000000"}) {
        EXPECT_FALSE(version->Update(bad)) << bad;
        version->SetDataVersion(bad);
        EXPECT_EQ(version->DataVersion(), shipped) << bad;
    }
    EXPECT_TRUE(version->Update("202401010000000000"));
    EXPECT_EQ(version->DataVersion(), "202401010000000000");
}

TEST_F(UserRecordsTest, ChangeLogOnTheWire) {
    const auto row = Make<UserSendData>();
    row->table = UpdateTable::UserFarmItem;
    row->columns.push_back(Make<UserSendColumn>("dir", "1"));
    user->Send->IsRequested = true;
    // Add clears IsRequested, so a new row makes the log due for sending again.
    user->Send->Add(row);
    EXPECT_FALSE(user->Send->IsRequested);
    EXPECT_EQ(user->GetUpdateRequestParameter(),
              R"({"hashID":)" + std::to_string(user->Send->hashID) +
                  R"(,"SendData":[{"table":20,"type":1,"time":0,"log":0,"uid":0,"uid2":0,"data":0,)"
                  R"("columns":[{"column":"dir","value":"1"}]}]})");
}

TEST_F(UserRecordsTest, SecondsUntilAGaugeIsFull) {
    UserProfile& profile = *user->Profile;
    profile.ap = 40;
    profile.apMaxBase = 47;
    profile.apMaxGuild = 3;
    profile.apGainSpan = 180;
    profile.apGainLeft = 30;
    profile.apRecoveryTime = StartTime - 150;
    // The limit is 47 + 3 = 50, so 10 points are missing: 10 * 180 + 30 = 1830.
    EXPECT_EQ(profile.ApMaxRemainSec(), 1830);
    // A non-zero maxApCount takes over from the calculation and counts down from receiveTime: 600
    // - 100 = 500, and not below 0 once more than 600 seconds have passed.
    profile.maxApCount = 600;
    profile.receiveTime = StartTime - 100;
    EXPECT_EQ(profile.ApMaxRemainSec(), 500);
    profile.receiveTime = StartTime - 700;
    EXPECT_EQ(profile.ApMaxRemainSec(), 0);

    Time::Skip(31);
    // Reading the gauge applies the recovery that is due: 150 + 31 seconds exceed one span of 180,
    // so one point is added and the profile is marked as modified.
    EXPECT_EQ(profile.ApCur(), 41);
    EXPECT_TRUE(profile.isModify);
}

TEST_F(UserRecordsTest, PercentageCuts) {
    EXPECT_EQ(user->Profile->GetCutSubFood(7), 7);
    user->Profile->supportRedFoodCost = 30;
    // 7 less 30 percent is 4.9, and the fraction is cut off.
    EXPECT_EQ(user->Profile->GetCutSubFood(7), 4);
    user->reduceExploreActionPoint = 25;
    EXPECT_EQ(user->ReduceExploreActionPoint(), 0.75f);
}

TEST_F(UserRecordsTest, NoticesParseTheirDetails) {
    // A missing event becomes 0, but a surplus part invalidates the whole text and leaves both ids
    // at 0.
    for (const auto& [data, quest, event] : {std::tuple("1203@15", 1203, 15), {"1203", 1203, 0}, {"1@2@3", 0, 0}}) {
        const auto notice = UserNotices::CreateNotice(NoticeType::QuestAutoTake, data).As<UserNoticeQuest>();
        EXPECT_EQ(std::pair(notice->questId, notice->eventId), std::pair(quest, event)) << data;
    }
    // The item id comes second and the count third. The count defaults to 1 only when an item id
    // is present.
    for (const auto& [data, item, count] : {std::tuple("1@5003", 5003, 1), {"1@5003@4", 5003, 4}, {"1", 0, 0}}) {
        const auto notice = UserNotices::CreateNotice(NoticeType::Distribute, data).As<UserNoticeDistribute>();
        EXPECT_EQ(std::pair(notice->itemId, notice->quantity), std::pair(item, count)) << data;
    }
    // An unknown type such as 7 falls back to 0 without losing the url.
    for (const auto& [data, type, url] : {std::tuple("7,x", 0, "x"), {"2", 2, ""}, {"", 0, ""}}) {
        const auto notice = UserNotices::CreateNotice(NoticeType::Announce, data).As<UserNoticeAnnounce>();
        EXPECT_EQ(ToInt(notice->announceType), type) << data;
        EXPECT_EQ(notice->url, url) << data;
    }
}

TEST_F(UserRecordsTest, NoticesDropDuplicatesAndKeepTheirKindThroughASave) {
    for (const char* level : {"2", "2", "3"}) {
        const auto notice = UserNotices::CreateNotice(NoticeType::LevelUp, level);
        notice->type = NoticeType::LevelUp;
        user->AddNotice(notice);
    }
    // ConvertItems must run after loading and before the entries are cast to their own kind.
    const auto loaded = FromJson<UserNotices>(ToJson(user->Notice));
    loaded->ConvertItems();
    ASSERT_EQ(loaded->notices.size(), 2u);
    EXPECT_EQ(loaded->notices[1].As<UserNoticeNum>()->num, 3);
    EXPECT_EQ(loaded->notices[1]->type, NoticeType::LevelUp);
}

TEST_F(UserRecordsTest, AccessoryDescriptionCountsSkippedEffects) {
    // The first effect is skipped, so its placeholder stays in the text, but it still takes number
    // 0. The second therefore fills the placeholders ending in 1: counter 7, value 5, total 12.
    const auto master = FromJson<Accessory>(R"({"desc":"%AV0% %AC1%+%AV1%=%AT1%",
        "explorers":[{"growthCT":-1},{"growthCT":1,"value":5}]})");
    const auto item = Make<UserFarmItem>();
    item->quadCts[1] = 7;
    EXPECT_EQ(UserAccessory::GetDesc(master, item), "%AV0% 7+5=12");
}

TEST_F(UserRecordsTest, RaidBossSurvivesAShortMaster) {
    const auto row = FromJson<Response::UserRaidboss>(R"({"weak_points":[{"state":4,"value":9},{"state":1}]})");
    // Weak points are paired with the master by index. The second has no partner there and must
    // come out invalid and closed instead of failing; the reward value 9 comes from the row, not
    // the master's 0.
    const auto boss = Make<UserRaidboss>(*row, FromJson<RaidBoss>(R"({"Weaks":[{"value":0}]})"));
    EXPECT_TRUE(boss->weaks.at(0)->IsValid() && boss->weaks.at(0)->IsOpen());
    EXPECT_FALSE(boss->weaks.at(1)->IsValid() || boss->weaks.at(1)->IsOpen());
    EXPECT_EQ(boss->weaks.at(0)->reward->value, 9);
    EXPECT_EQ(boss->treasureBox->type, DataType::Unknown);
}

TEST_F(UserRecordsTest, FoundPlayersFillThePagesInOrder) {
    const auto reply = FromJson<Response::UserSearch::Searches>(
        R"({"total_page":3,"page_cost":2,"users":[{},{},{},{},{"nickname":"E"}]})");
    const auto pages = Make<Search::UserSearchDictionary>(*reply)->Users;
    // Pages are numbered from 1, and five users spread over them as 2, 2 and 1, which leaves E
    // alone on page 3.
    EXPECT_EQ(pages.at(2).size(), 2u);
    EXPECT_EQ(pages.at(3).at(0)->nickname, "E");
    // With no pages the result is empty even though the reply still carries users.
    reply->total_page = 0;
    EXPECT_TRUE(Make<Search::UserSearchDictionary>(*reply)->Users.empty());
}

}  // namespace
}  // namespace MrlApp
