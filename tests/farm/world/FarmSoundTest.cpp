#include "farm/world/FarmSound.h"

#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "farm/world/items/PartsItem.h"
#include "support/FarmSceneTest.h"

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

namespace {

constexpr int Bench = 6001;
// Music numbers as the master data counts them, and what they play.
constexpr int Pastoral = 3, Waltz = 5;

class FarmSoundTest : public Testing::FarmSceneTest {
public:
    static FarmSound& Sound() { return *Farm().FarmSound; }
    static int Now() { return GameManager::GetNowBgmNo(); }
    static int Of(MrlBGM bgm) { return ToInt(bgm); }
    // A track takes some frames to load.
    static bool Hears(MrlBGM bgm) {
        return StepUntil([&] { return Now() == Of(bgm); }, 60);
    }
};

TEST_F(FarmSoundTest, AMusicPlayerSwitchesAfterAPauseAndASecondTapSwitchesBack) {
    const int first = Own(Bench, 86, 99)->assetId, second = Own(Bench, 88, 99)->assetId;
    Open();
    ASSERT_TRUE(Hears(MrlBGM::bgm0001));
    const auto playerA = Items().GetItem(first), playerB = Items().GetItem(second);

    EXPECT_FALSE(Sound().StartItemBgm(Pastoral, playerA));
    EXPECT_FALSE(Sound().IsSeasonBgm());
    EXPECT_EQ(Sound().BgmItemAssetId(), first);
    Step(15);
    EXPECT_EQ(Now(), 0) << "the change waits 15 silent frames";
    EXPECT_TRUE(Hears(MrlBGM::bgm0100));

    // Another player takes over and hands back the one that played.
    EXPECT_EQ(Sound().StartItemBgm(Waltz, playerB), playerA);
    EXPECT_TRUE(Hears(MrlBGM::bgm0111));

    // The same player again: back to the season.
    EXPECT_EQ(Sound().StartItemBgm(Waltz, playerB), playerB);
    EXPECT_TRUE(Sound().IsSeasonBgm());
    EXPECT_EQ(Sound().BgmItemAssetId(), -1);
    EXPECT_TRUE(Hears(MrlBGM::bgm0001));

    // A number past the list is refused and changes nothing.
    EXPECT_FALSE(Sound().StartItemBgm(99, playerA));
    EXPECT_TRUE(Sound().IsSeasonBgm());
}

TEST_F(FarmSoundTest, TheChoiceOutlivesAVisitElsewhereButNotItsItem) {
    const int player = Own(Bench, 86, 99)->assetId;
    Open();
    Sound().StartItemBgm(Pastoral, Items().GetItem(player));
    ASSERT_TRUE(Hears(MrlBGM::bgm0100));

    Open();
    EXPECT_TRUE(Hears(MrlBGM::bgm0100));
    EXPECT_EQ(Sound().BgmItemAssetId(), player);

    // Removing another item leaves the music alone; removing the player ends it.
    Sound().StopItemBgm(player + 1);
    EXPECT_FALSE(Sound().IsSeasonBgm());
    Sound().StopItemBgm(player);
    EXPECT_TRUE(Hears(MrlBGM::bgm0001));

    // Sold while the farm was left: the season's music, and a later tap works as usual.
    Sound().StartItemBgm(Pastoral, Items().GetItem(player));
    ASSERT_TRUE(Hears(MrlBGM::bgm0100));
    // Bought first, so that it does not inherit the sold one's id.
    const int other = Own(Bench, 88, 99)->assetId;
    User().Farm->Remove(player);
    User().Farm->SaveItems();
    Open();
    EXPECT_TRUE(Sound().IsSeasonBgm());
    EXPECT_TRUE(Hears(MrlBGM::bgm0001));
    EXPECT_FALSE(Sound().StartItemBgm(Waltz, Items().GetItem(other)));
    EXPECT_TRUE(Hears(MrlBGM::bgm0111));
}

}  // namespace
