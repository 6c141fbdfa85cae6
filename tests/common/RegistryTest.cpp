#include <gtest/gtest.h>

#include "Features.h"
#include "core/Screens.h"
#include "core/notice/NoticeChecker.h"

namespace MrlApp {

namespace {

constexpr Key<int(int)> Doubled{"Doubled"};

}  // namespace

// A lower floor reaches the features above it only through the keys that it declares; one left empty throws only
// when the player gets there, and one filled twice answers with whichever came last.
TEST(RegistryTest, EveryKeyIsFilledOnceByTheFeaturesStart) {
    ClearFeatures();
    RegisterFeatures();
    std::set<std::string_view> names;
    for (const std::string_view name : Keys::All) {
        EXPECT_TRUE(names.insert(name).second) << name << " is declared twice";
        EXPECT_EQ(Registry::Fills(name), 1) << name;
    }
}

// The notice queue shows a notice through the opener that its feature registered: a type left without one shows
// nothing when its turn comes, and a feature side left empty leaves the farm's badges and the event end's hold unasked.
TEST(RegistryTest, EveryNoticeThatShowsSomethingHasOneOpenerAndTheFeatureSideIsFilled) {
    using Scenes::Notice::NoticeChecker;
    using enum NoticeType;
    // By the feature that registers them: the farm, the quests, the login bonuses.
    const std::vector<std::vector<NoticeType>> openers = {
        {LevelUp, Info, SpComeVisitors, SpVisitBonus, SpNotice},
        {QuestNew, QuestComplete, AlbumComplete, CollectNew, CollectComplete, TaskComplete, EventRewardPoint,
         JizenPresent, PartnerMovingPresent, Makiba, CollaboFirstPresent, CollaboPresent, Distribute, EventRewardRank,
         QuestAutoTake, MissionComplete},
        {LoginBonusRandom, LoginBonusDaily, LoginBonusSerial, LoginBonusTotal, LoginBonusRegist, LoginBonusComeBack},
    };
    std::set<NoticeType> opened;
    for (const auto& types : openers) opened.insert(types.begin(), types.end());
    ClearFeatures();
    EXPECT_EQ(NoticeChecker::Openers(LevelUp), 0);
    EXPECT_FALSE(NoticeChecker::Features().SetNotice);
    RegisterFeatures();
    // A second start, as each program and the tests make one, registers nothing again.
    RegisterFeatures();
    for (const NoticeType type : EnumValues<NoticeType>())
        EXPECT_EQ(NoticeChecker::Openers(type), opened.contains(type) ? 1 : 0) << EnumName(type);
    const auto& side = NoticeChecker::Features();
    EXPECT_TRUE(side.SetNotice);
    EXPECT_TRUE(side.SetNoticeType);
    EXPECT_TRUE(side.SetModifyLockQuest);
    EXPECT_TRUE(side.IsEventEndHeld);
}

TEST(RegistryTest, AnswersWithWhatWasFilledAndCountsEachFilling) {
    EXPECT_FALSE(Registry::Get(Doubled));
    EXPECT_THROW(Registry::Get(Doubled)(1), NullError);
    Registry::Fill(Doubled, [](int n) { return 2 * n; });
    EXPECT_EQ(Registry::Get(Doubled)(21), 42);
    EXPECT_EQ(Registry::Fills("Doubled"), 1);
    Registry::Fill(Doubled, [](int n) { return 3 * n; });
    EXPECT_EQ(Registry::Fills("Doubled"), 2);
    // The features' own keys stay as they were.
    EXPECT_EQ(Registry::Fills(Keys::All[0]), 1);
}

}  // namespace MrlApp
