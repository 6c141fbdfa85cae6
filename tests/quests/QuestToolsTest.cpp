#include "quests/QuestTools.h"

#include "data/GameText.h"
#include "quests/ModalDiary.h"
#include "quests/SceneQuest.h"
#include "quests/UIQuestList.h"
#include "quests/UITaskList.h"
#include "support/GameDataTest.h"
#include "texts/Quest.h"

namespace {

using namespace MrlApp::Scenes::Quest;

class QuestToolsTest : public Testing::GameDataTest {};

// Past ten days the hours are left off: an event's pill has no room for them.
TEST_F(QuestToolsTest, RemainingTimeNamesItsLargestUnit) {
    const std::vector<std::pair<int, std::string>> cases{{59, "59s"},
                                                         {60, "1m"},
                                                         {3600, "1h"},
                                                         {3660, "1h1m"},
                                                         {86399, "23h59m"},
                                                         {86400, "1d"},
                                                         {90060, "1d1h"},
                                                         {-5, "0s"},
                                                         {863999, "9d23h"},
                                                         {864000 + 3600, "10d"},
                                                         {393235200 + 8 * 3600, "4551d"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(QuestTools::GetRemainingTime(seconds), shown) << seconds;
    EXPECT_EQ(QuestTools::GetRemainingTime(3660, "<b>#text#</b>"), "1<b>h</b>1<b>m</b>");
}

// A taken quest's time left reads as its entry did before it was taken, in the quest file's words; its hours below a
// whole day stay, so that a quest of 3 days just taken does not read as 2.
TEST_F(QuestToolsTest, TimeToFinishSpellsItsUnits) {
    using namespace MrlApp::TextLabel;
    const auto texts = Common::Make<MrlApp::Types::TextList>();
    for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{QUEST_QL_REST, "#text# to finish"},
                                                                           {QUEST_QL_DAY, " day[s]"},
                                                                           {QUEST_QL_HOUR, " hour[s]"},
                                                                           {QUEST_QL_MIN, " minute[s]"},
                                                                           {QUEST_QL_SEC, " second[s]"}})
        texts->Texts.Add(id, text);
    const std::vector<std::pair<int, std::string>> cases{{259199, "2 day[s] 23 hour[s] to finish"},
                                                         {172800, "2 day[s] to finish"},
                                                         {3660, "1 hour[s] 1 minute[s] to finish"},
                                                         {7200, "2 hour[s] to finish"},
                                                         {-5, "0 second[s] to finish"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(QuestTools::GetTimeToFinish(seconds, texts), shown) << seconds;
}

// The cards go down the first column of a page, then the second.
TEST_F(QuestToolsTest, CardsFillAPageColumnByColumn) {
    const std::vector<int> firstPage{SceneQuest::CardIndex(0, 0), SceneQuest::CardIndex(0, 1),
                                     SceneQuest::CardIndex(0, 2), SceneQuest::CardIndex(0, 3)};
    EXPECT_EQ(firstPage, (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(SceneQuest::CardIndex(1, 1), 6);
}

// A saved choice that the list no longer offers falls back on the default, itself kept within the list.
TEST_F(QuestToolsTest, TheSortChoiceIsTheSavedOneWhileTheListOffersIt) {
    const auto listOf = [](int count, int defaultIndex) {
        const auto listbox = Common::Make<MrlApp::ListboxData>();
        for (int i = 0; i < count; ++i) listbox->Items.push_back(Common::Make<MrlApp::ListboxData::Data>());
        listbox->defaultIndex = defaultIndex;
        return listbox;
    };
    const auto saved = [](int index) {
        MrlApp::UserOption::Sort sort;
        sort.index = static_cast<std::int16_t>(index);
        return sort;
    };
    EXPECT_EQ(QuestTools::SortIndexOf(listOf(3, 1), saved(2)), 2);
    EXPECT_EQ(QuestTools::SortIndexOf(listOf(3, 1), saved(3)), 1);
    EXPECT_EQ(QuestTools::SortIndexOf(listOf(3, 1), saved(-1)), 1);
    EXPECT_EQ(QuestTools::SortIndexOf(listOf(3, 7), saved(-1)), 2);
    EXPECT_EQ(QuestTools::SortIndexOf(listOf(0, 1), saved(0)), 0);
    EXPECT_EQ(QuestTools::SortIndexOf(nullptr, saved(0)), 0);
}

TEST_F(QuestToolsTest, ListPositionsAndCounts) {
    EXPECT_FLOAT_EQ(UIQuestList::ScrollPositionOf(2, 10), 0.8f);
    EXPECT_FLOAT_EQ(UIQuestList::ScrollPositionOf(0, 10), 1.0f);
    EXPECT_EQ(UITaskList::RepeatsLeft(3, 5), 0);
    EXPECT_EQ(UITaskList::RepeatsLeft(3, 1), 2);
}

// Rows of the diary: one column of four a page, and at most three pages kept around the current one.
TEST_F(QuestToolsTest, DiaryRowsAndThePagesKept) {
    EXPECT_EQ(ModalDiary::RowPosition(0, 0), (MrlApp::Vec2{612, -64}));
    EXPECT_EQ(ModalDiary::RowPosition(2, 3), (MrlApp::Vec2{1212 * 2 + 612, -(64 + 360)}));
    EXPECT_EQ(ModalDiary::KeptRows(0, 5), (std::pair{0, 8}));
    EXPECT_EQ(ModalDiary::KeptRows(2, 5), (std::pair{4, 16}));
    EXPECT_EQ(ModalDiary::KeptRows(4, 5), (std::pair{12, 20}));
}

}  // namespace
