/*
 * Checks the figures behind three farm displays: the rotating banner, the cost of automatic
 * watering and the experience bar. The first two are called directly and need no scene. The
 * experience bar is built from a few named objects, and then the profile is changed and frames are
 * stepped, because the bar reaches its value over several frames.
 */
#include "core/GameManager.h"
#include "data/master/FarmLevel.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/ui/dialogs/ModalWateringAuto.h"
#include "farm/ui/frames/PartsExp.h"
#include "farm/ui/frames/UIPRBanner.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/GameDataTest.h"

#include <fmt/ranges.h>

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

// emplace_back returns the new element, so the id is set on the banner already in the list.
std::vector<Ref<PRBanner>> BannersOf(std::initializer_list<int> ids) {
    std::vector<Ref<PRBanner>> banners;
    for (const int id : ids) banners.emplace_back(Make<PRBanner>())->id = id;
    return banners;
}

TEST(BannerRotation, WrapsBothWaysAndKeepsItsPlaceThroughARefresh) {
    UIPRBanner::Banner rotation;
    EXPECT_FALSE(rotation.Next() || rotation.Prev() || rotation.Current());
    rotation.SetBanners(BannersOf({7, 8, 9}));
    // After the first list the place is at 7, so going back wraps to 9 and going on from there
    // wraps to 7.
    EXPECT_EQ(rotation.Prev()->id, 9);
    EXPECT_EQ(rotation.Next()->id, 7);
    EXPECT_EQ(rotation.Next()->id, 8);

    // The place is kept by id and not by index: 8 was second of three and is still found here.
    // Once 8 is gone, the list below falls back to its first banner.
    rotation.SetBanners(BannersOf({5, 8}));
    EXPECT_EQ(rotation.Current()->id, 8);
    rotation.SetBanners(BannersOf({4}));
    EXPECT_EQ(rotation.Current()->id, 4);
    EXPECT_EQ(rotation.Prev()->id, 4);
    rotation.SetBanners({});
    EXPECT_EQ(rotation.curId, -1);
}

TEST(WateringCost, OnlyAPremiumPeriodHarvestsAndSaves) {
    ModalWarteringAutoArgment work;
    work.WaterNum = 20;
    work.WaterAp = 27;
    work.HarvestNum = 4;
    work.HarvestAp = 8;
    // The first argument is the premium period and the second asks for the harvest. Without the
    // period that wish is ignored: still 20 items at the full 27 AP.
    EXPECT_THAT(work.CostOf(false, true), testing::FieldsAre(20, 27, 0));
    EXPECT_THAT(work.CostOf(true, false), testing::FieldsAre(20, 25, 2));
    // The harvest is added before the saving is taken: 27 + 8 = 35 AP, less 3, is 32. Taken from
    // the watering alone, the saving was 2.
    EXPECT_THAT(work.CostOf(true, true), testing::FieldsAre(24, 32, 3));
}

using ExperienceBar = Testing::GameDataTest;

TEST_F(ExperienceBar, CountsUpRollsOverAndStopsAtTheLastLevel) {
    // requireExp counts from the very beginning and not from the level before, so level 3 runs
    // from 300 to 700.
    UseTables(R"({"levels": [{"lv": 1}, {"lv": 2, "requireExp": 100}, {"lv": 3, "requireExp": 300},
                             {"lv": 4, "requireExp": 700}]})");
    UserProfile& profile = *GameManager::UserData->Profile;
    profile.level = 1;
    const auto status = SceneObject::Create("status");
    const auto level = SceneObject::Create("TXM_LevelNum", status)->AddComponent<Text>();
    const auto bar = SceneObject::Create("EXP_Gauge", status)->AddComponent<Slider>();
    Make<PartsExp>(status);
    const auto shown = [&] { return fmt::format("{}: {}/{}", level->GetText(), bar->Value(), bar->MaxValue()); };

    profile.exp = 95;
    Step(4);
    EXPECT_EQ(shown(), "1: 30/100");
    // With 350 exp the bar stands at 350 - 300 = 50 of 700 - 300 = 400. A fall, as from 95 to 40,
    // shows at once instead of counting down. Past the last requirement there is no next level to
    // measure against, and the bar is simply full at 1/1.
    for (const auto& [exp, frames, expected] :
         {std::tuple{95, 10, "1: 95/100"}, {40, 1, "1: 40/100"}, {350, 40, "3: 50/400"}, {5000, 20, "4: 1/1"}}) {
        profile.exp = exp;
        Step(frames);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(ExperienceBar, ShowsTheFullBarForAFrameBeforeALevelUpEmptiesIt) {
    UseTables(R"({"levels": [{"lv": 1}, {"lv": 2, "requireExp": 95}, {"lv": 3, "requireExp": 300}]})");
    UserProfile& profile = *GameManager::UserData->Profile;
    profile.level = 1;
    profile.exp = 0;
    const auto status = SceneObject::Create("status");
    const auto level = SceneObject::Create("TXM_LevelNum", status)->AddComponent<Text>();
    const auto bar = SceneObject::Create("EXP_Gauge", status)->AddComponent<Slider>();
    Make<PartsExp>(status);

    // Steps of 10 pass 95: the last step is cut to the end, which is shown on its own frame.
    profile.exp = 150;
    // The full bar lasts a single frame, so each frame is recorded; a look at the end alone would
    // miss it.
    std::vector<std::string> frames;
    for (int i = 0; i < 30; ++i) {
        Step(1);
        frames.push_back(fmt::format("{}: {}/{}", level->GetText(), bar->Value(), bar->MaxValue()));
    }
    const auto full = std::ranges::find(frames, "1: 95/95");
    ASSERT_NE(full, frames.end()) << fmt::format("{}", fmt::join(frames, ", "));
    EXPECT_EQ(*std::prev(full), "1: 90/95");
    // The new level starts empty, with 300 - 95 = 205 to go, and the count then runs on to 150 -
    // 95 = 55.
    EXPECT_EQ(*std::next(full), "2: 0/205");
    EXPECT_EQ(frames.back(), "2: 55/205");
}

}  // namespace
