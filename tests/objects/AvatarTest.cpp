/*
 * Tests the avatar in two ways. The drawing tests dress a live one and look at the figures shown,
 * the bundles requested and the prefabs still held; a change runs over several frames and its
 * callback marks the end. The outfit tests work on the load config and the master data alone,
 * checking which pieces are hidden, which are exported and whether the costumes have their files.
 */
#include "common/loader/LoadManager.h"
#include "common/loader/LoaderMain.h"
#include "data/master/Costume.h"
#include "data/user/UserCostumes.h"
#include "objects/DrawnObjectTest.h"
#include "objects/HObjectAvatarCsl.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "objects/drawing/LoadUnitTemplate.h"
#include "objects/drawing/SpineObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/assets/BundleManifest.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using Outfit = HObjectAvatar::LoadConfig;

constexpr int Hood = 3101, Bunches = 3005;
constexpr auto DefaultHairPart = "a2_00201", HoodPart = "a2_10100", BunchesPart = "a2_00501";

// Outfit(true) starts with the default parts, and NextIdx places the extra piece behind them.
Outfit DefaultWith(int costumeId, int colorNo, ClosetType type = ClosetType::PartOfAccessory) {
    Outfit outfit(true);
    outfit.AddSetting(outfit.NextIdx(), costumeId, colorNo, 77, ToInt(type));
    return outfit;
}

struct AvatarDrawingTest : DrawnObjectTest {
    void Change(const Outfit& outfit) {
        bool isOver = false;
        avatar->ChangeAvatar(outfit, [&] { isOver = true; });
        ASSERT_TRUE(StepUntil([&] { return isOver; }));
        Step();
    }
    // Finding the figure is not enough, as a hidden part may still exist: it must also be live and
    // fully opaque.
    bool Shows(const char* part) const {
        const auto figure = avatar->Find<SkeletonAnimation>(part);
        return figure && figure->IsLive() && figure->color.a == 1;
    }

    Handle<HObjectAvatar> avatar = Shown(HObjectAvatar::CreateInstance(stage, {10, 20, 0}, Outfit(true)));
};

TEST_F(AvatarDrawingTest, HairComesBackWhenItsAccessoryGoes) {
    EXPECT_EQ(avatar->GetPosition(), Vec2(0, 0));
    EXPECT_TRUE(Shows(DefaultHairPart));
    // Drops the requests made for the default outfit, so that the list below has only the hood's
    // bundles.
    server.TakeRequests();

    Change(DefaultWith(Hood, 0));
    EXPECT_TRUE(Shows(HoodPart));
    EXPECT_FALSE(Shows(DefaultHairPart));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("a2_10100_back.ab", "a2_10100.ab"));

    Change(DefaultWith(Bunches, 1));
    EXPECT_TRUE(Shows(BunchesPart));
    EXPECT_FALSE(Shows(DefaultHairPart));

    Change(Outfit(true));
    EXPECT_TRUE(Shows(DefaultHairPart));
    EXPECT_FALSE(avatar->Find(BunchesPart));
    EXPECT_FALSE(avatar->IsBusy());
    // The hood came off two changes ago, and its prefab must not stay loaded after that.
    EXPECT_FALSE(IsHeld("a2_10100.prefab"));
}

TEST_F(AvatarDrawingTest, EveryMotionEndsEvenWithItsFirstPartHidden) {
    Change(DefaultWith(Hood, 0));
    int ends = 0;
    avatar->AddCallbackPlayComplete([&] { ++ends; });
    for (const char* motion :
         {"walk1", "water", "harvest", "remove", "recover", "use1", "use2", "dictate1", "dictate2", "cheer"}) {
        // The callback stays registered from one motion to the next, so the count starts again for
        // each. One motion must report its end exactly once, however many figures play it.
        ends = 0;
        avatar->PlayAnimation(motion, false);
        Step(70);
        // The name remains that of the last motion even after it has ended.
        EXPECT_EQ(avatar->PlayAnimationName(), motion);
        EXPECT_EQ(ends, 1) << motion;
    }
}

TEST_F(AvatarDrawingTest, DestroyedWhileDressingItLeavesNothingBehind) {
    // The callback must not run at all, because the avatar is deleted before the change is
    // complete.
    avatar->ChangeAvatar(DefaultWith(Hood, 0), [] { ADD_FAILURE(); });
    // The back part is the first of the hood's two to be requested, so at this point the change
    // has begun but not finished.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(avatar->Find("a2_10100_back")); }));
    avatar->Delete();
    Step(20);
    EXPECT_EQ(ShadowCount(), 0);
    for (const char* part : {"a2_10100_back.prefab", "a2_10100.prefab", "a9_00000.prefab"})
        EXPECT_FALSE(IsHeld(part)) << part;
}

TEST_F(AvatarDrawingTest, TheCheckPointAvatarBouncesOnceLoaded) {
    const auto small = HObjectAvatarCsl::CreateInstance(stage, {});
    EXPECT_FALSE(small->IsBusy());
    Finish(small->AvatarPutAction());
    EXPECT_EQ(small->GetPosition(), Vec2(5000, 5002));
    EXPECT_EQ(small->GO()->LocalScale().x, 0.18f);
}

using OutfitTest = DrawnObjectTest;

TEST_F(OutfitTest, DecidesWhatIsHiddenAndExportsWhatIsOwned) {
    // Starts empty, without the default parts, so the indexes run from 0 in step with the rows
    // below.
    Outfit outfit(false);
    // The flag is the expected hiding. Accessory parts do not always exclude each other: 5002 and
    // 5003 both stay, while of 3101 and 3005 only the first does.
    const std::tuple<int, int, ClosetType, bool> cases[]{{3100, 0, ClosetType::Costume, true},
                                                         {Hood, 0, ClosetType::PartOfAccessory, false},
                                                         {Bunches, 1, ClosetType::PartOfAccessory, true},
                                                         {5001, 0, ClosetType::Costume, true},
                                                         {5002, 0, ClosetType::PartOfAccessory, false},
                                                         {5003, 1, ClosetType::PartOfAccessory, false},
                                                         {4027, 0, ClosetType::Costume, false},
                                                         {4033, 0, ClosetType::WholeOfAccessory, true}};
    for (const auto& [id, color, type, isHidden] : cases)
        outfit.AddSetting(outfit.NextIdx(), id, color, id, ToInt(type));
    // An unknown id must leave no setting behind. It would get index 8, past the end of the eight
    // cases looked up below.
    outfit.AddSetting(outfit.NextIdx(), 123456, 0, 1, 0);
    outfit.Normalization();

    for (const auto& part : outfit.Settings()) {
        // The index given on adding leads back to the row, whatever order the settings are in by
        // now.
        EXPECT_EQ(part->isDispOff, std::get<bool>(cases[part->idx])) << part->costumeId;
        EXPECT_EQ(part->isNoSpine, part->costumeId == 3100);
    }
    outfit.InsertCommonSetting();
    const auto exported = outfit.ExportCostumes();
    // Hidden costumes are exported too, but the common setting added just before is not.
    ASSERT_EQ(exported.size(), std::size(cases));
    EXPECT_EQ(exported.front()->costumeItemId, Hood);
    EXPECT_EQ(exported.front()->equipOrder, 10);

    Outfit copy(outfit);
    // The copy has the eight costumes without the common setting, so its next index is 8 again.
    // The hidden flags are not carried over and have to be worked out anew.
    EXPECT_EQ(copy.NextIdx(), CountOf(cases));
    EXPECT_TRUE(std::ranges::none_of(copy.Settings(), [](const auto& part) { return part->isDispOff; }));
}

TEST_F(OutfitTest, EveryCostumeHasItsPartsAndItsIcon) {
    const auto& bundles = GameManager::Loader()->Manager()->Manifest->bundles;
    for (const auto& costume : GameManager::MasterData->Avatars->Items) {
        // This is the costume without a spine, as the test above shows, so there is no part to
        // look for.
        if (costume->costumeId == 3100) continue;
        for (const auto& color : costume->Colors) {
            for (const auto& part : color->Resouces) {
                // Costume types count from one here and from zero in the bundle name function.
                EXPECT_TRUE(bundles.contains(
                    LoadUnitSpine::GetAvatarAssetBundleNameFromTypeAndId(costume->type - 1, part->name)))
                    << part->name;
            }
            const std::string& icon = color->thumbnail;
            // The bundle name joins the first two characters of the icon's name with the fourth
            // and fifth: an icon called ab_12345 would be in ab12.ab.
            const auto operation = GameManager::Loader()->LoadResource(
                fmt::format("downloads/common/images/thumbnail/{}{}.ab", icon.substr(0, 2), icon.substr(3, 2)));
            Finish(operation);
            ASSERT_TRUE(operation->Load<Texture>(icon)) << icon;
        }
    }
}

}  // namespace
