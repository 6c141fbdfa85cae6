/*
 * Runs farm items inside an opened farm scene and checks the cells they hold, their state,
 * animation and visibility. Records are given to the player before the farm opens, because the
 * items are made from them; a test then acts on an item and steps the scene until the effect
 * should show. Where an item stands is mostly judged through the map, so position and held cells
 * are checked together. Camera moves decide which items are in view, and several tests depend on
 * an item going out of view and coming back.
 */
#include "farm/world/items/PartsItem.h"

#include "data/master/CallFunctionType.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserOption.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/PartsItemDummy.h"
#include "farm/world/map/FarmMap.h"
#include "objects/HObjectFarmItem.h"
#include "support/FarmSceneTest.h"

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

namespace {

using State = PartsItem::FarmStateType;

constexpr int DrySeeds = 1010, WateredSeeds = 1011, RipeCarrot = 1014, Withered = 1015, Hen = 2010, StarvingHen = 2013;
constexpr int Silo = 4004, Stall = 4008, Beehive = 4009, Bench = 6001, Scarecrow = 6013;
// OpenWith puts its item here, so expected cells are counted from it: a bench covers (86, 99) and
// (87, 99).
constexpr IVec2 Home{86, 99};

class PartsItemTest : public Testing::FarmSceneTest {
public:
    // Opens the farm, with the camera on that item.
    static Handle<PartsItem> OpenWith(int farmItemId) {
        // The record must exist before Open. Its asset id is the key by which the finished item is
        // found afterwards.
        const int assetId = Own(farmItemId, Home.x, Home.y)->assetId;
        Open();
        LookHome();
        return Items().GetItem(assetId);
    }
    static void LookHome() {
        Farm().FarmCamera->SetPosition(FarmTools::GridToPos(Home.x, Home.y));
        // The steps give the items time to react to the moved camera before a test looks at them.
        Step(2);
    }
    // Cell (30, 30) is far enough from Home that an item there goes inactive.
    static void LookAway() {
        Farm().FarmCamera->SetPosition(FarmTools::GridToPos(30, 30));
        Step(2);
    }
    // Writes the record first, so that it already agrees with the id when the item updates.
    // Passing the id the item already has still counts as a change.
    static void Change(PartsItem& item, int farmItemId) {
        item.GetUserFarmItem()->farmItemId = farmItemId;
        item.UpdateFarmItemId(farmItemId, Season::Spring);
    }
    // Asks the map with a made-up item. Its asset id is far above the small ones the tests' own
    // records get, so it is not mistaken for one of them.
    static bool IsFree(int gridX, int gridY) {
        return Farm().FarmMap->IsMapPut({.assetId = 999, .len = FarmType::AttrLenMax}, {gridX, gridY});
    }
    static IVec2 CellOf(const IItemBase& item) { return {item.GetGridX(), item.GetGridY()}; }
    static HObjectFarmItem& Drawn(const PartsItem& item) { return *item.GetHObject().As<HObjectFarmItem>(); }
};

TEST_F(PartsItemTest, ARowMovesAndFlipsItWithItsCells) {
    const auto bench = OpenWith(Bench);
    EXPECT_FALSE(IsFree(87, 99));

    // The row leaves posX unset and the bench stays in column 86, so an update moves only what its
    // row names. With dir 1 the two cells lie along the rows: (86, 101) and (86, 102) in place of
    // (86, 99) and (87, 99).
    const auto row = Make<UpdateFarmItem>();
    row->posY = 101;
    row->dir = 1;
    bench->UpdateActionData(row, Season::Spring);
    EXPECT_EQ(bench->GetPos(), FarmTools::GridToPosItem(86, 101, 2, 1, true));
    EXPECT_TRUE(IsFree(86, 99) && IsFree(87, 99) && IsFree(87, 101));
    EXPECT_FALSE(IsFree(86, 102));

    // The handle can still be read after the removal and reports -1 as its id. The cells are
    // checked two steps later.
    Items().RemoveItem(bench);
    EXPECT_EQ(bench->GetFarmItemId(), -1);
    Step(2);
    EXPECT_TRUE(IsFree(86, 101) && IsFree(86, 102));
}

TEST_F(PartsItemTest, RecordsOffTheGridOrWithoutAMasterDoNotStopTheFarm) {
    Own(Bench, 119, 500);
    Own(Hen, -7, 99);
    // This record starts as an ordinary bench on the grid and gets its unknown id before Open
    // reads it, so only the missing master is tried here, not the position.
    Own(Bench, 90, 99)->farmItemId = 77777;
    Open();
    // Makes the items run as if in view. Otherwise those off the grid could sit idle through all
    // 900 steps and prove nothing.
    for (const auto& item : Items().Items()) item->SetEveryCheck(true);
    Step(900);
    for (const int assetId : {1, 2, 3}) Items().RemoveItem(assetId);
    Step(2);
    EXPECT_TRUE(Items().Items().empty());
}

TEST_F(PartsItemTest, TheLastOfTwoQuickChangesIsTheOneShown) {
    const auto crop = OpenWith(DrySeeds);
    EXPECT_EQ(crop->GetFarmState(), State::Water);
    Change(*crop, WateredSeeds);
    // Four steps later the second change arrives, close behind the first, so whatever the first
    // one still has under way must not win in the end.
    Step(4);
    Change(*crop, RipeCarrot);
    Step(60);

    EXPECT_EQ(crop->GetFarmState(), State::Crop);
    // False means that the drawn resource already fits the ripe carrot. Exactly one icon shows
    // that none from the earlier states was left beside it.
    EXPECT_FALSE(Drawn(*crop).IsChangeItem(Drawn(*crop).Res(), RipeCarrot));
    ASSERT_EQ(Drawn(*crop).StateIcons().size(), 1u);
    EXPECT_EQ(Drawn(*crop).StateIcons()[0]->StateIcon(), StateIcon::Harvest);
}

TEST_F(PartsItemTest, AnAnimalWandersOnlyWhileItIsSeenAndFree) {
    const auto hen = OpenWith(Hen);
    // Reads the cell anew at each call and gives up after 3000 steps. A hen that hops ends the
    // wait early, while one that stays costs the full count.
    const auto staysPut = [&] {
        const IVec2 cell = CellOf(*hen);
        return !StepUntil([&] { return CellOf(*hen) != cell; }, 3000);
    };
    // The hen must be seen to wander first, or the later checks that it stays put would prove
    // nothing.
    ASSERT_FALSE(staysPut());
    // The cell is taken as the hop starts, and a lock ends the hop there.
    EXPECT_FALSE(IsFree(hen->GetGridX(), hen->GetGridY()));
    EXPECT_TRUE(IsFree(Home.x, Home.y));
    hen->Lock(true, false);
    EXPECT_EQ(hen->GetPos(), FarmTools::GridToPosItem(hen->GetGridX(), hen->GetGridY(), 1, 1, false));
    EXPECT_TRUE(staysPut());

    // The lock is lifted before the camera leaves, so that being out of view is the only thing
    // left to hold the hen.
    hen->Unlock();
    LookAway();
    EXPECT_FALSE(hen->Owner()->IsActive());
    EXPECT_TRUE(staysPut());

    // The option changes while the hen is out of view. On its return it is active again, yet it no
    // longer walks.
    User().Option->farmAnimeType = UserOption::FarmAnimTypeWalkOff;
    LookHome();
    EXPECT_TRUE(hen->Owner()->IsActive());
    EXPECT_TRUE(staysPut());
}

TEST_F(PartsItemTest, TheViewFollowsWhatMovesOrChangesUnderAStillCamera) {
    const auto crop = OpenWith(DrySeeds);
    ASSERT_TRUE(crop->IsShow());
    const auto moveTo = [&](int gridX) {
        const auto row = Make<UpdateFarmItem>();
        row->posX = gridX;
        crop->UpdateActionData(row, Season::Spring);
        Step(2);
    };
    // Column 20 is 66 columns away from a camera that does not move, so only the item's own update
    // can notice that it left the view.
    moveTo(20);
    EXPECT_FALSE(crop->IsShow());
    // With this set the item is shown wherever it stands. Clearing it brings back the ordinary
    // view check, which hides the item again.
    crop->SetEveryCheck(true);
    Step(2);
    EXPECT_TRUE(crop->IsShow());
    crop->SetEveryCheck(false);
    Step(2);
    EXPECT_FALSE(crop->IsShow());
    moveTo(Home.x);
    EXPECT_TRUE(crop->IsShow());

    // Its icons keep their size on the screen through a zoom, and after one made while it was out of view.
    ASSERT_FALSE(Drawn(*crop).StateIcons().empty());
    // Looks the icon up at each call and keeps no pointer, so a replaced icon cannot leave it
    // reading an old one.
    const auto iconScale = [&] { return Drawn(*crop).StateIcons().at(0)->Owner()->Child(0)->LocalScale().x; };
    Farm().FarmCamera->SetOrthographicSize(300);
    Step(2);
    EXPECT_FLOAT_EQ(iconScale(), HObject::CameraScale());
    // The zoom to 150 falls while the crop is away. If only visible items took the new scale, it
    // would return with the one for 300.
    moveTo(20);
    Farm().FarmCamera->SetOrthographicSize(150);
    Step(2);
    moveTo(Home.x);
    EXPECT_TRUE(crop->IsShow());
    EXPECT_FLOAT_EQ(iconScale(), HObject::CameraScale());
}

TEST_F(PartsItemTest, WithAnimationsOffAStarvingAnimalDroopsAndKeepsStill) {
    // Set before the farm opens, so that the hen starts under it. The animation is still chosen by
    // the hen's state, and only its playback is held.
    User().Option->farmAnimeType = UserOption::FarmAnimTypeOff;
    const auto hen = OpenWith(StarvingHen);
    EXPECT_EQ(hen->GetAnimationName(), "hungry");
    EXPECT_TRUE(Drawn(*hen).Pause());
}

TEST_F(PartsItemTest, AnUnlockWaitsForACallFunctionsAnimation) {
    const auto scarecrow = OpenWith(Scarecrow);
    scarecrow->Lock(false, false);
    scarecrow->SetCallFunctionUnlockWait();
    // The unlock comes at once but takes effect after the three rounds. If a round took 40 steps,
    // the item would be busy at step 119 and free by step 121.
    scarecrow->PlayAnimationLoop("standby1", 3);
    scarecrow->Unlock();
    Step(3 * PartsItem::Standby1Count - 1);
    EXPECT_TRUE(scarecrow->IsBusy());
    Step(2);
    EXPECT_FALSE(scarecrow->IsBusy());

    // Nor does it wait for ever when a change cuts the animation short.
    scarecrow->Lock(false, false);
    scarecrow->SetCallFunctionBeforePlayMode(true);
    scarecrow->PlayAnimation("standby2", [](Handle<PartsItem> item) { item->SetCallFunctionBeforePlayMode(false); });
    scarecrow->Unlock();
    Step(5);
    EXPECT_TRUE(scarecrow->IsBusy());
    // The change comes after five steps, before the callback was due to clear the mode. The unlock
    // asked for earlier must then go through without another call.
    Change(*scarecrow, Scarecrow);
    Step(2);
    EXPECT_FALSE(scarecrow->IsBusy());
}

TEST_F(PartsItemTest, WhatIsWaitedForEndsWithoutItsAnimationAndOutOfView) {
    const auto crop = OpenWith(Withered);
    int ends = 0;
    // Counts by reference, so the total runs on from the animation's end to the effect's.
    const PartsItem::EndAction count = [&](Handle<PartsItem>) { ++ends; };
    crop->PlayAnimation("standby2", count);
    EXPECT_TRUE(StepUntil([&] { return ends == 1; }));

    LookAway();
    crop->StartEffect(EffectNo::fm0002, count);
    EXPECT_TRUE(StepUntil([&] { return ends == 2; }));
    // The effect's end is reported although the item's drawing stays switched off.
    EXPECT_FALSE(crop->DrawGameObject()->IsActiveSelf());
}

TEST_F(PartsItemTest, TheClickFrameFollowsItsCounterAndSurvivesABadIndex) {
    const auto hive = OpenWith(Beehive);
    auto& calls = hive->GetFarmItem()->Info.CallFunctions;
    // A reference into the item's own master data, so the text written to it is what the next idle
    // animation reads.
    auto& call = *std::ranges::find(calls, CallFunctionType::FI_FUNC_ID_ATTR_CLICK_FRAME,
                                    &FarmItem::InfoData::CallFunctionData::no);
    const auto idleWith = [&](const std::string& options, int counter) {
        call.function = "Frame," + options;
        // The first option is the index of the counter and the second the start of the animation's
        // name. Counter 0 gives frame 1 and counter 3 frame 3. Counter 99, or an index of 8 or -1,
        // falls back to "standby1".
        hive->GetUserFarmItem()->quadCts.at(2) = counter;
        hive->StartIdleAnimation(false);
        return hive->GetAnimationName();
    };
    EXPECT_EQ(idleWith("2,standbyEX", 0), "standbyEX1");
    EXPECT_EQ(idleWith("2,standbyEX", 3), "standbyEX3");
    EXPECT_EQ(idleWith("2,standbyEX", 99), "standby1");
    EXPECT_EQ(idleWith("8,standbyEX", 3), "standby1");
    EXPECT_EQ(idleWith("-1,standbyEX", 3), "standby1");
}

TEST_F(PartsItemTest, APreviewRoundsADragToCellsAndOnlyACopyHoldsThem) {
    OpenWith(Bench);
    const auto make = [](bool isPutMode) {
        const auto dummy = PartsItemDummy::CreateInstance(Stall, isPutMode, 90, 98, true, &Farm());
        // A fatal assertion cannot stand in a lambda that returns a value, so this one is not
        // fatal.
        EXPECT_TRUE(StepUntil([&] { return dummy->IsReady(); }));
        return dummy;
    };
    const auto preview = make(false);
    EXPECT_EQ(preview->GetAssetId(), -1);
    EXPECT_TRUE(IsFree(90, 98));
    const Vec2 goal = FarmTools::GridToPosItem(82, 100, 3, 2, true);
    // A drag may end between cells: the cell is already (82, 100), but the position stays 5 and 3
    // off until AdjustPos snaps it.
    preview->SetPos(goal + Vec2(5, -3));
    EXPECT_EQ(CellOf(*preview), IVec2(82, 100));
    EXPECT_NE(preview->GetPos(), goal);
    preview->AdjustPos();
    EXPECT_EQ(preview->GetPos(), goal);

    const auto copy = make(true);
    // A plain preview has the id -1 and holds nothing. A copy gets a lower id and takes its cells.
    EXPECT_LT(copy->GetAssetId(), -1);
    EXPECT_FALSE(copy->OnTapped());
    // Flipped, the three by two stall covers columns 90 to 91 and rows 98 to 100, so (91, 100) is
    // its far corner and (92, 98) lies just outside.
    EXPECT_FALSE(IsFree(91, 100));
    EXPECT_TRUE(IsFree(92, 98));
    copy->Delete();
    EXPECT_TRUE(IsFree(91, 100));
}

TEST_F(PartsItemTest, OnlyAHandledTapRunsTheTutorialsAction) {
    const auto silo = Own(Silo, Home.x, Home.y), bench = Own(Bench, 90, 99);
    // Set before Open, so that the silo starts out with its food ready.
    silo->isMadeFood = true;
    Open();
    LookHome();
    int handled = 0;
    const auto count = [&] { ++handled; };

    // Its food is for guests to take: on the own farm a tap means nothing.
    const auto store = Items().GetItem(silo->assetId);
    ASSERT_EQ(store->GetFarmState(), State::FoodFut);
    store->SetTutoTap(count);
    store->OnTapped(Home.x, Home.y);
    Step(5);
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(store->IsBusy());
    EXPECT_EQ(store->GetFarmState(), State::FoodFut);

    // A function that answers no tap does nothing, but the tap still counts, and only once.
    const auto seat = Items().GetItem(bench->assetId);
    seat->GetFarmItem()->Info.CallFunctions = {{.no = 13, .function = "Nothing"}};
    seat->SetTutoTap(count);
    seat->OnTapped(90, 99);
    seat->OnTapped(90, 99);
    Step(5);
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(seat->IsBusy());
}

TEST_F(PartsItemTest, ActionStatesMoveOnlyAlongTheirTable) {
    const auto bench = OpenWith(Bench);
    const auto isSeen = [&] { return bench->Owner()->IsActiveSelf(); };

    // A locked item can be grayed out, and the gray-out outlasts an unlock.
    bench->Lock(false, false);
    bench->Hide();
    bench->Show();
    EXPECT_TRUE(bench->IsBusy());
    EXPECT_TRUE(isSeen()) << "a locked item is not hidden";
    // The gray-out takes the lock's place and does not stack on it: one release frees the item,
    // with no second unlock.
    bench->GrayOut();
    bench->Unlock();
    EXPECT_TRUE(bench->IsBusy());
    bench->ReleaseGrayOut();
    EXPECT_FALSE(bench->IsBusy());

    // A hidden item ignores the gray-out, and only Show brings it back.
    bench->Hide();
    EXPECT_FALSE(isSeen());
    bench->GrayOut();
    bench->ReleaseGrayOut();
    bench->Unlock();
    EXPECT_TRUE(bench->IsBusy());
    EXPECT_FALSE(isSeen());
    bench->Show();
    EXPECT_FALSE(bench->IsBusy());
    EXPECT_TRUE(isSeen());

    // Once marked deleted only a lock still takes.
    bench->SetDelete(true);
    bench->Hide();
    EXPECT_FALSE(bench->IsBusy());
    bench->Lock(false, false);
    EXPECT_TRUE(bench->IsBusy());
    bench->Unlock();
    EXPECT_TRUE(bench->IsBusy());
}

}  // namespace
