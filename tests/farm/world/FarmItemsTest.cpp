/*
 * Drives the farm's items, avatar, guests and preview copies through their manager and checks the
 * result on the map and in its lists. Most tests put items into the user data, open the farm, make
 * a change and step frames until loading or walking is over. Items added after opening reach the
 * scene only through change rows. Asset ids count up from 1 in the order a test adds its items,
 * which is why the tests can name them as plain numbers.
 */
#include "farm/world/items/FarmItems.h"

#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsGrid.h"
#include "farm/world/items/PartsItem.h"
#include "farm/world/items/PartsItemDummy.h"
#include "farm/world/map/FarmMap.h"
#include "support/FarmSceneTest.h"

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Change = ActionFarmItemResultType;
using Locate = UserFarmItemLocate;

constexpr int DrySeeds = 1010, WateredSeeds = 1011, ClockTower = 4006, Bench = 6001, Barrel = 6007;

class FarmItemsTest : public Testing::FarmSceneTest {
public:
    // Sets both place fields alike. Fields a test does not fill in keep their defaults.
    static Ref<UpdateFarmItem> Row(Change type, int assetId, Locate where = Locate::Farm) {
        const auto row = Make<UpdateFarmItem>();
        row->resultType = type;
        row->assetId = assetId;
        row->locate = row->locateInfo = where;
        return row;
    }
    static std::vector<int> AssetIds(const std::vector<Handle<PartsItem>>& items) {
        std::vector<int> ids;
        for (const auto& item : items) ids.push_back(item->GetAssetId());
        return ids;
    }
    // Probes with an asset id that no item in these tests has, so a cell held by an item, a copy
    // or the avatar counts as taken.
    static bool IsFree(int gridX, int gridY) {
        return Farm().FarmMap->IsMapPut({.assetId = 999, .len = FarmType::AttrLenMax}, {gridX, gridY});
    }

    static PartsAvatar& Me() { return *Items().GetMyAvatar(); }
    static IVec2 CellOf(const IItemBase& object) { return {object.GetGridX(), object.GetGridY()}; }
    static void OpenWithAvatarAt(int gridX, int gridY) {
        Open();
        Me().SetPosGrid(gridX, gridY, true);
    }
    // Notes the walk's name when its callback runs, so the list shows both which walks reported an
    // end and in what order.
    void Walk(int gridX, int gridY, const std::string& name) {
        Items().MoveToMyAvatar(gridX, gridY, false, [this, name](bool isCancelled) {
            walksEnded.push_back(isCancelled ? name + " cancelled" : name);
        });
    }
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    static void FinishWalk() {
        ASSERT_TRUE(StepUntil([] { return !Me().IsMoving(); }));
    }

    // A walk that was replaced by a newer one never appears here.
    std::vector<std::string> walksEnded;
};

}  // namespace

TEST_F(FarmItemsTest, FollowsTheChangeRowsOfItsOwnFarm) {
    const auto crop = Own(DrySeeds, 80, 96);
    Own(Barrel, 83, 96);
    Own(Barrel, 84, 96);
    Own(Barrel, 85, 96);
    OpenWithAvatarAt(90, 100);

    Own(Barrel, 86, 96);
    Own(Bench, 119, 119);
    // The rows only announce changes, so the user data is brought up to date by hand first.
    crop->farmItemId = WateredSeeds;
    crop->MItem = Utility::GetItemData(WateredSeeds);
    const auto watered = Row(Change::Update, 1), moved = Row(Change::Update, 2);
    watered->farmItemId = WateredSeeds;
    moved->posY = 99;
    // Asset 2 is updated and then deleted, 3 is deleted on another farm and so stays, 5 is
    // inserted twice but may appear once, and 77 and 78 do not exist.
    Items().UpdateData({watered, moved, Row(Change::LocateDelete, 2), Row(Change::Delete, 3, Locate::Farm2),
                        Row(Change::Delete, 4), Row(Change::LocateInsert, 5), Row(Change::Insert, 5),
                        Row(Change::Insert, 6), Row(Change::Insert, 77), Row(Change::Delete, 78)},
                       false);
    EXPECT_TRUE(IsFree(83, 99)) << "a deleted item's update is dropped";
    // An item on its way out is no longer found by id, though it is still in the list.
    EXPECT_FALSE(Items().GetItem(4));
    // Index 3 is asset 4, whose removal is called off here; that is why 4 is in the final list.
    Items().RemoveItemChancel(Items().Items().at(3));

    ASSERT_TRUE(StepUntil(
        [] { return Items().GetItem(5) && Items().GetItem(1)->GetFarmState() == PartsItem::FarmStateType::None; }));
    Step();
    // Asset 6, at (119, 119), is not taken in.
    EXPECT_THAT(AssetIds(Items().Items()), ElementsAre(1, 3, 4, 5));
    EXPECT_TRUE(IsFree(83, 96));
    EXPECT_FALSE(IsFree(86, 96));
}

// A sort's end gives each object the depth of its place, also one that arrives in the place of one that has gone.
TEST_F(FarmItemsTest, EveryObjectHasTheDepthOfItsPlaceAfterEachSort) {
    Own(Barrel, 83, 96);
    Own(Barrel, 84, 96);
    Own(Barrel, 85, 96);
    OpenWithAvatarAt(90, 100);
    const auto expectDepths = [](const std::string& when) {
        const auto& objects = Items().DisplayList();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // The first place lies deepest: four objects get 8, 6, 4 and 2.
            EXPECT_EQ(objects[i]->Owner()->LocalPosition().z, 2.f * static_cast<float>(objects.size() - i))
                << when << ", place " << i;
        }
    };
    Step(2);
    expectDepths("opened");

    Walk(86, 100, "walk");
    FinishWalk();
    Step(2);
    expectDepths("after a walk");

    Own(Barrel, 84, 97);
    // One goes and one comes in the same update, so the number of objects ends up as it was and
    // cannot by itself tell that a new one needs its depth.
    Items().UpdateData({Row(Change::Delete, 2), Row(Change::Insert, 4)}, false);
    ASSERT_TRUE(StepUntil([] { return Items().GetItem(4) && Items().GetItem(4)->IsValid(); }));
    Step(2);
    EXPECT_FALSE(Items().GetItem(2));
    expectDepths("after one took the place of another");
}

TEST_F(FarmItemsTest, ANewWalkTakesOverFromTheOneUnderWay) {
    OpenWithAvatarAt(80, 100);
    Walk(90, 100, "first");
    // Even a walk to the same goal replaces the first, whose callback is dropped without a call.
    Walk(90, 100, "same goal");
    FinishWalk();
    EXPECT_THAT(walksEnded, ElementsAre("same goal"));
    // The avatar holds the cell it stands on, so its start is free again and its goal is taken.
    EXPECT_TRUE(IsFree(80, 100));
    EXPECT_FALSE(IsFree(90, 100));

    // All within one stride.
    walksEnded.clear();
    Walk(80, 100, "first");
    Walk(80, 96, "second");
    Walk(95, 103, "third");
    FinishWalk();
    EXPECT_THAT(walksEnded, ElementsAre("third"));
    EXPECT_EQ(CellOf(Me()), IVec2(95, 103));

    walksEnded.clear();
    // A goal off the owned land ends at once, not marked as cancelled, and does not move the
    // avatar.
    Walk(50, 50, "not owned");
    Walk(80, 103, "first");
    Walk(80, 102, "second");
    // Only the latest walk hears of the cancel. The stride under way is finished, so the avatar
    // stops one cell on from (95, 103).
    Items().MoveCancelMyAvatar();
    FinishWalk();
    EXPECT_THAT(walksEnded, ElementsAre("not owned", "second cancelled"));
    EXPECT_EQ(CellOf(Me()), IVec2(94, 103));

    // Stores the place, so that the farm opened next puts the avatar back there.
    Items().UpdateMyAvatarPosition();
    Open();
    EXPECT_EQ(CellOf(Me()), IVec2(94, 103));
}

TEST_F(FarmItemsTest, AMotionFacesItsTargetAndEndsOnce) {
    Own(Barrel, 91, 100);
    OpenWithAvatarAt(90, 100);
    // Turned the other way first, so the flip checked below can only come from the motion.
    Me().SetFlip(false, true);
    int ends = 0;
    Items().PlayAnimMyAvatar("water", Items().GetItem(1), [&] { ++ends; }, 100);
    EXPECT_TRUE(Me().IsFlip());
    Step(8);
    EXPECT_EQ(ends, 1);
    Items().PlayAnimMyAvatar("harvest", nullptr, [&] { ++ends; });
    // Long enough for the motion to end, and for a repeated call of either callback to show up in
    // the count.
    Step(400);
    EXPECT_EQ(ends, 2);
}

TEST_F(FarmItemsTest, AFarmWithoutFreeLandStillHasAPlaceForTheAvatar) {
    // Open sea.
    User().Farm->userFarmInfos.front()->farmAreas = {-3, 999, 16};
    Open();
    EXPECT_EQ(CellOf(Me()), IVec2(8, 8));
}

TEST_F(FarmItemsTest, TwoGuestsComeAtATime) {
    auto& visitors = User().Visitor->OwnerProfiles;
    // The same visitor twice makes one guest, so b takes the second place and c has to wait.
    for (const auto id : {"a", "a", "b", "c"}) visitors.emplace_back(Make<OwnerProfile>())->memberId = id;
    const auto guestIds = [] {
        std::string ids;
        for (const auto& guest : Items().Guests()) ids += guest->GetMemberId();
        return ids;
    };
    Open();
    EXPECT_EQ(guestIds(), "ab");
    EXPECT_NE(CellOf(*Items().Guests()[0]), CellOf(*Items().Guests()[1]));

    // Drops both entries for a, so that a cannot come back when the free place is filled.
    visitors.erase(visitors.begin(), visitors.begin() + 2);
    Items().RemoveGuest(Items().Guests()[0]);
    Step();
    Finish(Items().UpdateGuest());
    EXPECT_EQ(guestIds(), "bc");
    EXPECT_NE(CellOf(*Items().Guests()[0]), CellOf(*Items().Guests()[1]));
}

TEST_F(FarmItemsTest, AVisitorWalksInFromTheLandingPlaceBeforeTheFarmTakesTaps) {
    server.Answer("sm_other_farm.php", R"({"owner_profile": {"member_id": "m", "nickname": "Bramble"},
        "owner_farm_infos": [{"farm_no": 1, "season": 1, "farm_area": {"areas": [190, 191, 192]}}]})");
    Open("m");
    ASSERT_FALSE(Farm().IsMyFarm());
    EXPECT_GE(Me().GetGridY(), 108) << "on the shore";
    EXPECT_TRUE(Me().IsMoving());
    // Ignored while the avatar walks in: its callback never runs and the avatar still ends where
    // the entrance leads.
    Walk(90, 100, "too early");
    FinishWalk();
    EXPECT_EQ(CellOf(Me()), IVec2(98, 103));
    Walk(90, 100, "in time");
    FinishWalk();
    EXPECT_THAT(walksEnded, ElementsAre("in time"));
    EXPECT_EQ(CellOf(Me()), IVec2(90, 100));
}

TEST_F(FarmItemsTest, CopiesFillADraggedAreaAndAreTakenBackByGroup) {
    Own(Barrel, 82, 97);
    OpenWithAvatarAt(95, 103);
    const auto lastGroup = [] {
        std::vector<IVec2> cells;
        for (const auto& copy : Items().GetDummyItems().back()) cells.push_back(CellOf(*copy));
        return cells;
    };
    Items().CreateDummyItem(Bench, 90, 100, false);
    ASSERT_TRUE(StepUntil([] { return Items().GetDummyItem()->IsValid(); }));

    // Benches stand two cells apart in x, and the end of the drag is left out. That gives x 80 and
    // 82 with y 96 and 97, less (82, 97), where the barrel stands.
    Finish(Items().AddDummyItems(80, 96, 84, 98, 99));
    EXPECT_THAT(lastGroup(), ElementsAre(IVec2(80, 96), IVec2(80, 97), IVec2(82, 96)));
    // Dragged backwards, the first bench covers x 88 and 87 and so is placed at 87. The last
    // argument stops it after two copies.
    Finish(Items().AddDummyItems(88, 100, 82, 101, 2));
    EXPECT_THAT(lastGroup(), ElementsAre(IVec2(87, 100), IVec2(85, 100)));
    // Takes back the whole latest group and returns its size.
    EXPECT_EQ(Items().DeleteDummyItemsOne(), 2);
    EXPECT_TRUE(IsFree(87, 100));

    Items().AddDummyItems(Bench, 90, 100, false);
    // A copy takes its cell only once it has loaded, so the two answers agree whether or not
    // loading is already over.
    EXPECT_EQ(Items().IsDummyItemLoading(), IsFree(90, 100));
    // Three from the first group and the one just added.
    EXPECT_EQ(Items().GetDummyItemsCount(), 4);
    // With the copy that is still loading.
    Items().DeleteDummyItem();
    // Gives a late load time to finish, which must not take the cell again after the deletion.
    Step(30);
    EXPECT_TRUE(IsFree(80, 96));
    EXPECT_TRUE(IsFree(90, 100));
}

// A hidden preview leaves no tint of its own behind, such as the red of the cell where it has just set a copy down.
TEST_F(FarmItemsTest, APreviewTakesItsGridAlongWhenHiddenAndShown) {
    OpenWithAvatarAt(95, 103);
    // Counts the grids under the whole farm, so one left behind by a hidden preview would be seen
    // too.
    const auto gridsShown = [] { return CountOf(Farm().Owner()->GetComponentsInChildren<PartsGrid>()); };
    Items().CreateDummyItem(Bench, 90, 100, false);
    ASSERT_TRUE(StepUntil([] { return Items().GetDummyItem()->IsValid(); }));
    EXPECT_EQ(gridsShown(), 1);

    Items().GetDummyItem()->SetActive(false);
    Step(2);
    EXPECT_EQ(gridsShown(), 0);
    Items().GetDummyItem()->SetActive(true);
    Step(2);
    EXPECT_EQ(gridsShown(), 1);
    Items().DeleteDummyItem();
}

TEST_F(FarmItemsTest, AutomaticWateringPassesOverWhatHasExpired) {
    Own(DrySeeds, 80, 96);
    Own(DrySeeds, 82, 96)->expireTime = Utility::NowUT() + 1000;
    Own(WateredSeeds, 84, 96);
    Open();
    auto found = Items().SearchItemsByWateringAuto();
    // The third crop is already watered. The two dry ones cost 1 AP each.
    EXPECT_THAT(AssetIds(found.items), ElementsAre(1, 2));
    EXPECT_EQ(found.totalAp, 2);
    EXPECT_EQ(found.error, AutoSearchResult::Error::None);

    // As many expired as found.
    User().Farm->GetItem(2)->expireTime = Utility::NowUT() - 1;
    found = Items().SearchItemsByWateringAuto();
    EXPECT_THAT(AssetIds(found.items), ElementsAre(1));
    EXPECT_EQ(found.error, AutoSearchResult::Error::Expired);
    // The harvest search does not report the expired seeds.
    EXPECT_EQ(Items().SearchItemsByWateringAutoHarvest().error, AutoSearchResult::Error::NothingToDo);

    // With nothing left to water, that some seeds expired is still the news.
    User().Farm->GetItem(1)->expireTime = Utility::NowUT() - 1;
    found = Items().SearchItemsByWateringAuto();
    EXPECT_THAT(found.items, IsEmpty());
    EXPECT_EQ(found.error, AutoSearchResult::Error::Expired);
}

TEST_F(FarmItemsTest, OnlyTheFirstClockworkItemPlaysOnTheHour) {
    Own(ClockTower, 80, 96);
    Own(ClockTower, 84, 96);
    Open();
    const auto isPlaying = [](int assetId) { return Items().GetItem(assetId)->GetAnimationName() == "standbyEX2"; };
    const auto tickAt = [](int secondsAfterNoon) {
        // Moves the clock and calls the timer by hand, so no real time has to pass.
        Clock::SetVirtual(StartTime + secondsAfterNoon);
        GameManager::ApTimerFunction(0, 0, 0);
    };
    constexpr int SixOClock = 6 * 3600;
    // A tick before the hour, so that the hour turns between two ticks. The show starts 30 seconds
    // past it, not on the hour itself.
    tickAt(SixOClock - 30);
    tickAt(SixOClock + 29);
    EXPECT_FALSE(isPlaying(1));
    tickAt(SixOClock + 30);
    EXPECT_TRUE(isPlaying(1));
    EXPECT_FALSE(isPlaying(2));
}
