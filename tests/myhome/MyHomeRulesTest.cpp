/*
 * Checks three rules of my home by calling static functions, without opening a scene: the tab that
 * a mode starts on, the time left on an effect, and the number of pages in the effects list.
 */
#include <gtest/gtest.h>

#include "myhome/SceneMyHome.h"
#include "myhome/equip/MyHomeContentEquip.h"
#include "myhome/functions/MyHomeContentFunctions.h"

namespace {

using namespace MrlApp::Scenes::MyHome;

TEST(MyHomeRulesTest, AStartTabTheModeDoesNotOfferGivesWayToTheModesOwn) {
    // Normal falls back on Avatar, and each other mode on the tab of its own name.
    const struct {
        Mode mode;
        TabType start, shown;
    } cases[] = {
        {Mode::Normal, TabType::Functions, TabType::Functions}, {Mode::Normal, TabType::None, TabType::Avatar},
        {Mode::Equip, TabType::Avatar, TabType::Equip},         {Mode::Avatar, TabType::Equip, TabType::Avatar},
        {Mode::Functions, TabType::None, TabType::Functions},   {Mode::Equip, TabType::Equip, TabType::Equip},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(SceneMyHome::CheckModeAndStartTab(row.mode, row.start), row.shown)
            << Common::EnumName(row.mode) << " " << Common::EnumName(row.start);
    }
    EXPECT_TRUE(SceneMyHome::IsOffered(Mode::Normal, TabType::Equip));
    EXPECT_FALSE(SceneMyHome::IsOffered(Mode::Functions, TabType::Equip));
    EXPECT_FALSE(SceneMyHome::IsOffered(Mode::Normal, TabType::None));
}

TEST(MyHomeRulesTest, TheTimeLeftIsWholeHoursAndTheirMinutesUntilItRunsOut) {
    // Seconds are dropped: 7199 of them give 1 hour and 3599 / 60 = 59 minutes, and 59 give 0 and
    // 0. Hours are not turned into days, so 26 stays 26. Zero seconds still show a time; from -1
    // on there is none.
    const struct {
        int left;
        std::optional<std::pair<int, int>> shown;
    } cases[] = {
        {2 * 3600 - 1, std::pair{1, 59}},
        {0, std::pair{0, 0}},
        {26 * 3600 + 5 * 60, std::pair{26, 5}},
        {59, std::pair{0, 0}},
        {-1, std::nullopt},
    };
    constexpr int Now = 1'750'000'000;
    for (const auto& row : cases)
        EXPECT_EQ(MyHomeFunctionItemSlot::HoursAndMinutes(Now + row.left, Now), row.shown) << row.left;
}

TEST(MyHomeRulesTest, TheEffectsListHasAtLeastOnePageOfTen) {
    EXPECT_EQ(MyHomeFunctionsCategoryListPage::CalcPageNum(0), 1);
    EXPECT_EQ(MyHomeFunctionsCategoryListPage::CalcPageNum(10), 1);
    EXPECT_EQ(MyHomeFunctionsCategoryListPage::CalcPageNum(11), 2);
}

}  // namespace
