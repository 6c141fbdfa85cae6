/*
 * Pins down the rules behind the mission and event dialogs as plain function calls: the order,
 * filter and tabs of missions, the request window of a ranking, and the texts for ranks, counts
 * and points. Mission() builds the input of the mission tests, and Ids() reduces a sorted list to
 * its ids so that a failure prints numbers. No dialog is opened.
 */
#include "quests/events/ModalEventRanking.h"
#include "quests/events/ModalEventReward.h"
#include "quests/events/ModalEventSituation.h"
#include "quests/missions/MissionModalList.h"
#include "quests/missions/MissionModalReward.h"

namespace {

using namespace MrlApp;
using Scenes::Mission::MissionModalList;
using Scenes::Mission::MissionModalReward;
using Scenes::Quest::ModalEventRanking;
using Scenes::Quest::ModalEventReward;

Ref<QuestData> Mission(int id, QuestStatus status, MissionType type = MissionType::Normal) {
    const auto mission = Make<QuestData>();
    mission->questId = id;
    mission->status = status;
    mission->missionType = type;
    return mission;
}

std::vector<int> Ids(const std::vector<Ref<QuestData>>& missions) {
    std::vector<int> ids;
    for (const auto& mission : missions) ids.push_back(mission->questId);
    return ids;
}

TEST(MissionRules, ClearedOnesComeFirstAndCollectedOnesLast) {
    using enum QuestStatus;
    // Both cleared missions (5, 40) move to the front, the received 12 follows, and 3, whose
    // reward is collected, ends the list although its id is the lowest: status outweighs id.
    std::vector missions{Mission(12, Received), Mission(5, Cleared), Mission(3, ClearedReward), Mission(40, Cleared)};
    MissionModalList::SortMissions(missions);
    EXPECT_EQ(Ids(missions), (std::vector{5, 40, 12, 3}));
}

TEST(MissionRules, TheSortShowsItsOwnStatusesOnly) {
    using enum QuestStatus;
    struct Case {
        QuestStatus status;
        int sort;
        bool shown;
    };
    // Sort 0 takes the three statuses of a taken mission but still leaves out Open. Sort 1 keeps
    // Received and sort 2 keeps Cleared, so a collected mission shows under sort 0 alone.
    for (const Case c : {Case{Received, 0, true},
                         {Cleared, 0, true},
                         {ClearedReward, 0, true},
                         {Open, 0, false},
                         {Received, 1, true},
                         {Cleared, 1, false},
                         {ClearedReward, 1, false},
                         {Received, 2, false},
                         {Cleared, 2, true},
                         {ClearedReward, 2, false}})
        EXPECT_EQ(MissionModalList::IsShown(c.status, c.sort), c.shown) << ToInt(c.status) << " under " << c.sort;
}

TEST(MissionRules, TabsArePackedInTheirOrderAndMarkWhatWaits) {
    using enum QuestStatus;
    std::vector<bool> marks;
    // The marks run parallel to the tabs. Daily comes first although a Normal mission leads the
    // input, and it is marked because mission 2 is cleared; Normal holds one received and one
    // collected mission, so nothing waits there. Mission 4, of type Other, gets no tab.
    const auto tabs = MissionModalList::TabTypes(
        {Mission(1, Received, MissionType::Normal), Mission(2, Cleared, MissionType::Daily),
         Mission(3, ClearedReward, MissionType::Normal), Mission(4, Received, MissionType::Other)},
        &marks);
    EXPECT_EQ(tabs, (std::vector{MissionType::Daily, MissionType::Normal}));
    EXPECT_EQ(marks, (std::vector{true, false}));
    EXPECT_TRUE(MissionModalList::TabTypes({Mission(9, Cleared, MissionType::Unknown)}).empty());
}

TEST(MissionRules, ARewardCountsItsAmountOrItsQuantity) {
    const std::string format = "x#num#";
    // The arguments are type, quantity and value. Deny shows its value bare, without the format;
    // Farm puts its quantity into the format, and a single piece shows no count.
    EXPECT_EQ(MissionModalReward::CountText(format, DataTypeValue(DataType::Deny, 1, 1000)), "1000");
    EXPECT_EQ(MissionModalReward::CountText(format, DataTypeValue(DataType::Farm, 3, 901)), "x3");
    EXPECT_EQ(MissionModalReward::CountText(format, DataTypeValue(DataType::Farm, 1, 901)), "");
}

// What each way of asking sends: the page before the wanted one, and the window with a page on either side.
TEST(EventRankingRules, RequestsAskForTheirWindow) {
    struct Case {
        int n;
        int loadPages;
        int page;
        int num;
    };
    for (const Case c : {Case{0, 5, 0, 7},
                         {1, 5, 1, 7},
                         {0, 1, 0, 3},
                         {4, 1, 3, 3},
                         {ModalEventRanking::BlockOf(7), 5, 5, 7},
                         {ModalEventRanking::BlockOf(3), 5, 1, 7}}) {
        // The window is two pages wider than loadPages: 5 gives 7 and 1 gives 3. Page 7 lies in a
        // block asked for from page 5, page 3 in one asked for from page 1.
        const auto window = ModalEventRanking::RequestOf(c.n, c.loadPages);
        EXPECT_EQ(window.page, c.page) << c.n;
        EXPECT_EQ(window.num, c.num) << c.n;
    }
}

TEST(EventRankingRules, OnlyPagesInsideTheLoadedWindowNeedNoRequest) {
    // A reply from page index 7 of a paging block holds 8 to 11; one from the first page holds 0 to 4.
    for (const int page : {8, 11}) EXPECT_TRUE(ModalEventRanking::IsInWindow(page, 7, 5)) << page;
    for (const int page : {6, 7, 12}) EXPECT_FALSE(ModalEventRanking::IsInWindow(page, 7, 5)) << page;
    EXPECT_TRUE(ModalEventRanking::IsInWindow(0, 0, 5));
    EXPECT_FALSE(ModalEventRanking::IsInWindow(5, 0, 5));
    // After a jump the window is a single page, so any change asks again.
    EXPECT_FALSE(ModalEventRanking::IsInWindow(4, 3, 1));
}

TEST(EventRankingRules, RowsSitTenToAPage) {
    EXPECT_EQ(ModalEventRanking::SlotPosition(0, 0), Vec2(560, 24));
    // A page is 1154 wide and a row 45 high, so row 3 of page 1 lies at (1714, 159).
    EXPECT_EQ(ModalEventRanking::SlotPosition(1, 3), Vec2(1154 + 560, 24 + 3 * 45));
}

TEST(EventRankingRules, OnlyAPositiveRankIsSearchedFor) {
    EXPECT_EQ(ModalEventRanking::SearchRankOf("12"), 12);
    // The whole text has to be a number that fits an int: "1x" fails on its tail and "99999999999"
    // on its size.
    for (const char* text : {"-", "", "0", "-3", "99999999999", "1x"})
        EXPECT_FALSE(ModalEventRanking::SearchRankOf(text).has_value()) << text;
}

TEST(EventRewardRules, RankRowsShowOneRankARangeOrAnOpenEnd) {
    struct Case {
        int value;
        int secondary;
        std::string first;
        std::string second;
    };
    // Equal bounds give one rank and a secondary of 0 gives the open end, written with the second
    // format; both leave the second text empty.
    for (const Case& c : {Case{1, 1, "No. 1", ""}, {4, 10, "No. 4", "No. 10"}, {101, 0, "101 on", ""}}) {
        Master::Event::RewardData row;
        row.value = c.value;
        row.valueSecondary = c.secondary;
        const auto [first, second] = ModalEventReward::RankTexts(row, "No. #num#", "#num# on");
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(EventRewardRules, PointsAboveTheThresholdLeaveNoneMissing) {
    EXPECT_EQ(Scenes::Quest::ModalEventSituation::PointsToNext(650, 1000), 350);
    // 1000 - 1200 would be -200; the result stops at 0.
    EXPECT_EQ(Scenes::Quest::ModalEventSituation::PointsToNext(1200, 1000), 0);
}

}  // namespace
