/*
 * Runs FarmFunction inside a whole farm scene, with taps, button presses and previews as input and
 * prepared server answers as replies. A test first puts items into the user's data, then opens the
 * farm so that they are drawn, and only then starts a mode or taps. ExpectIdle waits for the
 * processing to end and checks that neither a move lock nor a busy item is left. Results are read
 * from the user's items, the placed parts, the previews and the requests the server received.
 */
#include "farm/operations/FarmFunction.h"

#include "actions/farm/ActionHistory.h"
#include "data/master/FarmItem.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"
#include "farm/ui/dialogs/ModalSelectSeason.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsItem.h"
#include "farm/world/items/PartsItemDummy.h"
#include "items/piyo/ModalPiyoHouse.h"
#include "myhome/actions/MyHomeRecords.h"
#include "platform/net/Http.h"
#include "shops/market/SceneStore.h"
#include "support/ActionTest.h"
#include "support/FarmSceneTest.h"
#include "support/Touches.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes;
using namespace MrlApp::Scenes::Farm;
using namespace Testing;

// These have to match rows in the master data. Watering turns Seeds into WateredSeeds, and
// attaching Bulbs turns an EmptyPot into a FlowerPot.
constexpr int Seeds = 1010, WateredSeeds = 1011, YoungCarrot = 1012, Well = 4007, Barrel = 6007, Snowman = 6012;
constexpr int EmptyPot = 6010, FlowerPot = 6011, Bulbs = 7402, Treat = 8001, Puppy = 9010;

class FarmFunctionTest : public FarmSceneTest {
protected:
    FarmFunctionTest() {
        UserProfile& profile = *User().Profile;
        profile.ap = profile.apMaxBase = 10;
        profile.warehouseMax = 50;
        // This sum is what bounds the market test: at a price of 50 it pays for five copies.
        profile.deny = 250;
        server.Answer("sm_update_user.php", "{}");
        server.Answer("sm_update_item.php", "{}");
    }

    // With its mode bar, which comes a little later.
    static void Open() {
        FarmSceneTest::Open();
        ASSERT_TRUE(StepUntil([] { return Farm().FarmFrame->UIModeMenu() != nullptr; }));
        Step(5);
    }
    // Makes the rules refuse the item for today.
    static void SpendTap(const Ref<UserFarmItem>& item) {
        // Sets both the click rule and a click time of now. Putting clickTime back to 0 is enough
        // to lift the refusal again, as the attach test does.
        item->MItem->Attribute.click = FarmItemType::AttrClickDairy;
        item->clickTime = Utility::NowUT();
    }

    static FarmFunction& Function() { return *Farm().FarmFunction; }
    static Ref<UserFarmItem> Store(int farmItemId, int quantity = 1) {
        // One above the largest absolute id, so several stored items in a row cannot clash with
        // each other or with placed ones.
        return ActionTest::Put(*User().Farm, User().Farm->GetMaxAbsAssetId() + 1, farmItemId, quantity);
    }
    // Looked up anew each time, so the handle is empty once the item has left the farm. Tap
    // dereferences it and therefore needs an item that is still placed.
    static Handle<PartsItem> Placed(const Ref<UserFarmItem>& item) { return Items().GetItem(item->assetId); }
    static void Tap(const Ref<UserFarmItem>& item) { Placed(item)->OnTapped(item->posX, item->posY); }

    static void Press(std::string_view button) {
        // A failed ASSERT leaves only this helper, and the calling test runs on. The steps after
        // it give the button time before the touch and its handler time afterwards.
        ASSERT_TRUE(StepUntil([&] { return Scene::FindActive(button) != nullptr; })) << button;
        Step(60);
        Touches::Tap(button);
        Step(5);
    }

    static void TapPreviewAt(std::int16_t gridX, std::int16_t gridY) {
        // The preview has to be valid and loaded before it can be used. The first tap then moves
        // it to the cell, and the tap on the preview itself lays it out.
        ASSERT_TRUE(StepUntil([] { return Items().GetDummyItem()->IsValid() && !Items().IsDummyItemLoading(); }));
        Function().OnTapped(gridX, gridY);
        Items().GetDummyItem()->OnTapped();
    }

    // Whatever ran has ended, and has left no lock behind.
    static void ExpectIdle() {
        ASSERT_TRUE(StepUntil([] { return Function().NowProcessing() == FarmFunction::ProcessingType::None; }, 3000));
        Step(5);
        EXPECT_FALSE(Items().IsItemMoveLock());
        // The lock is counted. One release too many would leave the count below zero, and this
        // single lock would then not be enough to read as locked.
        Items().SetItemMoveLock(true);
        EXPECT_TRUE(Items().IsItemMoveLock()) << "the lock was released once too often";
        Items().SetItemMoveLock(false);
        for (const auto& item : Items().Items()) EXPECT_FALSE(item->IsBusy()) << item->GetFarmItemId();
    }

    int Requests(const std::string& command) {
        return static_cast<int>(std::ranges::count(server.TakeRequests(), command));
    }
    ReturnListAction CountReturns() {
        // Only counts how often the way back is taken: 0 means that the mode ended on the farm
        // without it.
        return [this](Ref<IReturnListData>, SceneArgument::Handler) { ++returns; };
    }

    int returns = 0;
};

// ---- The queue

TEST_F(FarmFunctionTest, WorksInTapOrderUntilTheApRunsOutAndUploadsOnce) {
    // Tapped in the order of columns 82, 90, 86, so working by position would water the third crop
    // before the second.
    const std::array crops{Own(Seeds, 82, 98), Own(Seeds, 90, 98), Own(Seeds, 86, 98)};
    Open();
    // Each watering costs one point, so 2 points cover the first two crops and the third has to
    // stay as it was.
    User().Profile->ap = User().Profile->apMaxBase = 2;
    // A long span keeps a regained point from paying for the third crop while the test runs.
    User().Profile->apGainSpan = 3600;
    for (const auto& crop : crops) Tap(crop);
    ExpectIdle();
    EXPECT_EQ(crops[0]->farmItemId, WateredSeeds);
    EXPECT_EQ(crops[1]->farmItemId, WateredSeeds);
    EXPECT_EQ(crops[2]->farmItemId, Seeds);
    Settle();
    EXPECT_EQ(Requests("sm_update_item.php"), 1);
}

TEST_F(FarmFunctionTest, AnOperationWithAMessageWaitsForASecondTapAndAdmitsNoOther) {
    const auto asks = Own(Seeds, 82, 98), other = Own(YoungCarrot, 86, 98);
    // Set on the master entry of the seeds; the other crop is of another kind and asks nothing.
    asks->MItem->Info.operationMsg = "Really?";
    Open();
    Tap(asks);
    Tap(other);
    Step(600);
    // The tap on the other crop was dropped, not put off: it has not become busy even after a long
    // wait.
    EXPECT_FALSE(Placed(other)->IsBusy());
    Press("cancel_button/BTN_cansel");
    ExpectIdle();
    EXPECT_EQ(asks->farmItemId, Seeds);

    // After the cancel the item has to ask again from the start. The first tap brings the message
    // back and the second one agrees to it.
    Tap(asks);
    Step(60);
    Tap(asks);
    ExpectIdle();
    EXPECT_EQ(asks->farmItemId, WateredSeeds);
}

TEST_F(FarmFunctionTest, EachRequestKnowsForItselfWhetherItsItemIsUsed) {
    const auto used = Own(Seeds, 82, 98), plain = Own(Seeds, 86, 98);
    Open();
    server.Answer("sm_farm_use_item.php", "{}");
    // Both requests are queued before either has run. A single flag shared by the whole function
    // would give 0 or 2 use requests here instead of 1.
    Function().AddModifyList(Placed(used), ActionFarmType::FarmOperate, OperationType::Watering, true);
    Function().AddModifyList(Placed(plain), ActionFarmType::FarmOperate, OperationType::Watering, false);
    ExpectIdle();
    EXPECT_EQ(Requests("sm_farm_use_item.php"), 1);
}

TEST_F(FarmFunctionTest, PendingMovesRideAlongOnceButNotWithTheirOwnItemsAction) {
    Open();
    // Item 1 is moved twice, and only its last place and direction may be sent.
    for (const MoveData& move : {MoveData{1, 80, 96}, MoveData{2, 81, 96}, MoveData{1, 85, 97, true}})
        Function().AddMoveData(move);
    const auto param = Make<ActionFarmParam>();
    // The action on item 2 takes item 1's move along and leaves out item 2's own. The second call
    // finds nothing pending, or the count below would be 2.
    Function().AddActionMoveData(*param, 2);
    Function().AddActionMoveData(*param);
    ASSERT_EQ(CountOf(param->actionHistories), 1);
    EXPECT_EQ(param->GetActionHistory()->posX, 85);
    EXPECT_EQ(param->GetActionHistory()->dir, 1);
}

TEST_F(FarmFunctionTest, ScreensOverTheFarmStopTheQueueAndLeaveNoLock) {
    const auto crop = Own(Seeds, 82, 98);
    Open();
    Tap(crop);
    // Two starts are answered by one EndScene, so the second must not add a lock that nothing
    // would release. The crop tapped before them stays unwatered.
    Function().StartScene(false, FarmFunction::SelectType::Quest);
    Function().StartScene(false, FarmFunction::SelectType::Shop);
    ASSERT_TRUE(StepUntil([] { return !Farm().IsLive(); }));
    Function().EndScene();
    ExpectIdle();
    EXPECT_TRUE(Farm().IsLive());
    EXPECT_EQ(crop->farmItemId, Seeds);
}

// ---- Modes on placed items

TEST_F(FarmFunctionTest, TheWalkToAUseCanBeCancelledWithOrWithoutAQueueBeforeIt) {
    const auto well = Own(Well, 80, 96), crop = Own(Seeds, 92, 100);
    Open();
    for (const bool isQueueRunning : {false, true}) {
        // Sends the avatar away from the well at the start of each round, so that there is a walk
        // left to cancel.
        Function().OnTapped(95, 103);
        Step(300);
        if (isQueueRunning) Tap(crop);
        Tap(well);
        Step(5);
        // The lock is held during the walk, before the use itself, so cancelling the walk has to
        // release it.
        EXPECT_TRUE(Items().IsItemMoveLock());
        Items().MoveCancelMyAvatar();
        ExpectIdle();
    }
    // In the second round the crop was tapped before the well, and the cancel drops its watering
    // as well.
    EXPECT_EQ(crop->farmItemId, Seeds);
}

TEST_F(FarmFunctionTest, ReceivingStopsAtTheFreeSlotsAndDropsWhatHasExpired) {
    const auto first = Own(Barrel, 82, 98), second = Own(Barrel, 84, 98), snowman = Own(Snowman, 86, 98);
    Open();
    User().Profile->warehouseMax = 1;
    // Set after the farm has opened, so the snowman is already drawn when it turns out to have
    // expired.
    snowman->expireTime = 1;
    Function().StartReceiveMode();
    // The expired snowman is tapped first and must not take the only slot: the first barrel still
    // gets it, and the second stays on the farm.
    for (const auto& item : {snowman, first, second}) Tap(item);
    Press("BTN_Exit");
    ExpectIdle();
    EXPECT_EQ(first->locate, UserFarmItemLocate::Warehouse);
    EXPECT_FALSE(Placed(first));
    EXPECT_TRUE(Placed(second));
    EXPECT_FALSE(Placed(snowman));
}

TEST_F(FarmFunctionTest, ASaleHoldsTenItemsAndASecondTapUnpicks) {
    std::vector<Ref<UserFarmItem>> barrels;
    for (int i = 0; i < 11; ++i) barrels.push_back(Own(Barrel, 81 + i, 98));
    Open();
    Function().StartSellMode(nullptr);
    for (const auto& barrel : barrels) Tap(barrel);
    // Ten barrels are picked, so the eleventh tap is ignored.
    EXPECT_FALSE(Placed(barrels[10])->IsBusy());
    // Unpicking the first barrel frees one of the ten places, which the eleventh can then take.
    // Leaving the mode has to clear the marks of those still picked.
    Tap(barrels[0]);
    Tap(barrels[10]);
    EXPECT_FALSE(Placed(barrels[0])->IsBusy());
    EXPECT_TRUE(Placed(barrels[10])->IsBusy());
    Press("BTN_Exit");
    ExpectIdle();
}

TEST_F(FarmFunctionTest, AStoredSourceIsAttachedUntilItRunsOutAndAFailureCostsNone) {
    const std::array pots{Own(EmptyPot, 84, 98), Own(EmptyPot, 88, 98)};
    const FarmFunction::UserItems bulbs{Store(Bulbs), Store(Bulbs)};
    bulbs[0]->MItem->Attribute.isQuantity = false;
    Open();
    Function().StartAttachMode(nullptr, bulbs);

    Tap(pots[0]);
    // The source becomes refused between the two taps, so the second tap fails. Both bulbs must be
    // left afterwards, because the two pots below need one each.
    SpendTap(bulbs[0]);
    Tap(pots[0]);
    Step(600);
    bulbs[0]->clickTime = 0;

    for (const auto& pot : pots) {
        // The mode has to be still on after the failure and again after the first pot.
        ASSERT_TRUE(Farm().IsFarmMode(FarmModeType::Attach));
        Tap(pot);
        Tap(pot);
        Step(900);
    }
    // No exit button is pressed: the mode ends by itself when the second bulb is gone.
    ExpectIdle();
    EXPECT_EQ(std::ranges::count(Items().Items(), FlowerPot, [](const auto& item) { return item->GetFarmItemId(); }),
              2);
}

TEST_F(FarmFunctionTest, ACareItemIsSpentOnlyOnACompanionThatNeedsIt) {
    const auto puppy = Own(Puppy, 84, 98), barrel = Own(Barrel, 88, 98), treats = Store(Treat, 2);
    // A health of 1 out of 900 leaves room for both treats.
    const auto otomo = FromJson<UserOtomo>(
        R"({"objectId": 1, "assetId": 1, "exploreItemId": 1, "lv": 1, "vitCur": 1, "vitMax": 900})");
    otomo->condition = OtomoCondition::Good;
    otomo->MItem = Utility::GetOtomoData(1);
    // Ties the placed puppy to the companion above, whose health the treat raises.
    puppy->objectId = 1;
    User().Otomo->Add(otomo);
    User().Profile->recoverHpItemUpRate = 100;
    Open();
    Function().StartWarehouseUseToMode({treats}, nullptr, CountReturns());
    for (const auto& item : {barrel, puppy}) {
        Tap(item);
        Step(60);
    }
    // The barrel was tapped first and cost nothing; only the puppy used up a treat.
    EXPECT_EQ(treats->quantity, 1);
    // Uses the last treat, which ends the mode on the farm without taking the way back.
    Tap(puppy);
    ExpectIdle();
    EXPECT_GT(otomo->vitCur, 1);
    EXPECT_EQ(returns, 0);
}

// ---- Laying items out

TEST_F(FarmFunctionTest, AQuickSecondTapLaysOutNoSecondCopyAndTheLastCopyCommits) {
    const FarmFunction::UserItems barrels{Store(Barrel), Store(Barrel)};
    Open();
    Function().StartWarehousePutMode(barrels, nullptr, CountReturns());
    TapPreviewAt(84, 98);
    // Comes before the next preview is ready and must lay out nothing. The tap after it does wait,
    // but aims at the cell that the first copy has taken.
    Items().GetDummyItem()->OnTapped();
    TapPreviewAt(84, 98);
    EXPECT_EQ(Items().GetDummyItemsCount(), 1);
    // The second barrel is the last one, so laying it out commits both without a press of the fix
    // button.
    TapPreviewAt(86, 98);
    ExpectIdle();
    EXPECT_EQ(barrels[0]->posX, 84);
    EXPECT_EQ(barrels[1]->posX, 86);
    EXPECT_TRUE(StepUntil([&] { return Placed(barrels[0]) && Placed(barrels[1]); }));
    EXPECT_EQ(returns, 0);
}

// The warehouse hands the mode a way back that is bound to the function itself.
TEST_F(FarmFunctionTest, AModeStillRunningWhenTheFarmGoesLetsTheFunctionGo) {
    Open();
    // This handle does not keep the function alive, so it reads as empty later only if nothing
    // else holds on to it.
    const Handle<FarmFunction> function = Farm().FarmFunction;
    // The running mode keeps this callback and the callback is bound to the function. A binding
    // that owned the function would close a circle, and the function would outlive its farm.
    Function().StartWarehousePutMode({Store(Barrel)}, nullptr,
                                     Bind(Farm().FarmFunction, [](Ref<IReturnListData>, SceneArgument::Handler) {}));
    Open();
    EXPECT_FALSE(function);
}

TEST_F(FarmFunctionTest, AMarketAreaIsBoundedByLimitAndMoneyAndARefusalKeepsTheCopies) {
    const auto market = Make<Store::SceneStoreArgument>();
    const auto offer = market->ResultData = Make<UserMarketItem>();
    offer->farmItemId = Barrel;
    offer->price = 50;
    offer->limitNum = 5;
    // Two of the five are already used up, so three may still be laid out although the money would
    // pay for 250 / 50 = 5.
    offer->num = 2;
    Open();
    Function().StartStorePutMode(market, CountReturns());
    TapPreviewAt(81, 97);
    const auto dragOutArea = [] {
        EXPECT_TRUE(Function().OnTransformStarted(83, 98));
        EXPECT_FALSE(Function().SetTransformed(0.1f, 90, 101)) << "a pinch is the camera's";
        EXPECT_TRUE(Function().SetTransformed(0, 90, 101));
        Function().OnTransformCompleated();
        Step(120);
        return Items().GetDummyItemsCount();
    };
    // Before the area button is pressed, a drag is not taken by the function.
    EXPECT_FALSE(Function().OnTransformStarted(83, 98));
    Press("BTN_area");
    EXPECT_EQ(dragOutArea(), 3);
    Press("store_layout_mode/BTN_back");
    // Without a limit only the money counts, so the same drag now gives five copies.
    offer->limitNum = 0;
    EXPECT_EQ(dragOutArea(), 5);

    server.Answer("sm_market_buy_farm_pick.php", ActionTest::Refusal(1001));
    Press("BTN_fix");
    Settle();
    EXPECT_EQ(Requests("sm_market_buy_farm_pick.php"), 1);
    // The refused purchase leaves the layout as it was, so the player can try again or cancel.
    EXPECT_EQ(Items().GetDummyItemsCount(), 5);
    Press("store_layout_mode/BTN_cancel");
    ExpectIdle();
    EXPECT_EQ(returns, 0);
}

TEST_F(FarmFunctionTest, TheChicksHouseIsReopenedWhateverComesOfItsPut) {
    const auto house = Make<PiyoHouse::PiyoHouseArgument>();
    house->ResultData = Make<UserExteriorItem>(1, Barrel, ExteriorCategory{}, 1);
    Open();
    server.Answer("sm_exterior_pick.php", ActionTest::Refusal(1202));
    Function().StartExteriorPutMode(house, CountReturns());
    TapPreviewAt(84, 98);
    // There is one item to put, so a second cell must not add a second copy.
    TapPreviewAt(86, 98);
    EXPECT_EQ(Items().GetDummyItemsCount(), 1);
    Press("BTN_fix");
    ExpectIdle();
    // Unlike the other put modes tested here, this one takes the way back even though the server
    // refused.
    EXPECT_EQ(returns, 1);
}

TEST_F(FarmFunctionTest, ARefusedCompanionReportsACancelAndKeepsItsCell) {
    const auto puppy = Store(Puppy);
    puppy->locate = UserFarmItemLocate::Deposit;
    Open();
    server.Answer("sm_otomo_change_locate.php", ActionTest::Refusal(1008));
    // Stays empty if the callback is never called, which keeps that case apart from a reported
    // cancel.
    std::optional<CommonModeReturnType> reported;
    Function().StartOtomoPutMode(puppy, [&](CommonModeReturnType result) { reported = result; });
    TapPreviewAt(84, 98);
    ExpectIdle();
    EXPECT_EQ(reported, CommonModeReturnType::ModeCancel);
    // The cell chosen on the preview is not kept in the item when the server refuses.
    EXPECT_EQ(puppy->posX, 0);
}

TEST_F(FarmFunctionTest, ARefusedAccessoryReportsACancel) {
    const auto accessory = Store(Barrel);
    Open();
    server.Answer("sm_myhome_set_accessories.php", ActionTest::Refusal(1008));
    std::optional<CommonModeReturnType> reported;
    Function().StartAccessoryPutMode(
        Parts::MyHome::AccessorySlotType::Normal, accessory, [&](CommonModeReturnType result) { reported = result; },
        AccessoryPutFromType::RaidList);
    // The tap on the preview is enough to send the accessory; no fix button follows.
    TapPreviewAt(84, 98);
    ExpectIdle();
    EXPECT_EQ(reported, CommonModeReturnType::ModeCancel);
}

TEST_F(FarmFunctionTest, AnItemTooOldForTheChicksHouseLeavesTheFarmAllTheSame) {
    const auto barrel = Own(Barrel, 84, 98);
    Open();
    Function().StartExteriorReceiveMode({});
    for (const int refusal : {1200, 1201}) {
        // In the second round this shows that the first refusal left the barrel in place. After
        // the other code it has to go, although that store was refused too.
        ASSERT_TRUE(Placed(barrel));
        server.Answer("sm_exterior_store.php", ActionTest::Refusal(refusal));
        Tap(barrel);
        Step(30);
        Settle();
    }
    EXPECT_FALSE(Placed(barrel));
    Press("BTN_Exit");
    ExpectIdle();
}

// ---- Automatic watering

TEST_F(FarmFunctionTest, AFailedBatchLeavesNoDiscountBehind) {
    const auto crop = Own(Seeds, 82, 98);
    Open();
    User().Profile->wateringAutoExpireTime = Utility::NowUT() + 3600;
    ASSERT_TRUE(Function().StartModifyWateringAuto());
    // A second start is turned down while the first is still running.
    EXPECT_FALSE(Function().StartModifyWateringAuto());
    const auto batch = StartRoutine(nullptr, Function().OnModifyWateringAuto());
    Step(60);
    // Done after the batch has begun, so the crop is refused only when its turn comes and the
    // batch fails halfway.
    SpendTap(crop);
    Press("modal_auto_watering_ui_00/BTN_hai");
    Press("modal_small_01/BTN_center");
    Finish(batch);
    Function().EndModifyWateringAuto();
    ExpectIdle();
    // These values belong to the user and not to the batch, so whatever is left in them would
    // still be there for the next thing sent.
    EXPECT_FALSE(User().Send->IsOmakase);
    EXPECT_EQ(User().Send->OmakaseSubAp, 0);
    EXPECT_EQ(User().Send->OmakaseSubApAll, 0);
}

TEST_F(FarmFunctionTest, TouchesStayBlockedUntilAStoreHasBeenAnswered) {
    const auto barrel = Own(Barrel, 82, 98);
    Open();
    Function().StartReceiveMode();
    Tap(barrel);
    Http::SetLockstep(120);
    Press("BTN_Exit");
    // This touch lands about 65 steps after the first one, within the 120 given to SetLockstep. It
    // must not send the store again.
    Press("BTN_Exit");
    ExpectIdle();
    EXPECT_EQ(Requests("sm_update_user.php"), 1);
    EXPECT_FALSE(User().IsExistSends());
}

TEST_F(FarmFunctionTest, WhatAGuestAddsIsDrawn) {
    // The guest has to be known before the farm opens, since the preview below starts from the
    // farm's own list of guests.
    User().Visitor->OwnerProfiles.emplace_back(Make<OwnerProfile>())->memberId = "guest";
    for (const char* command : {"sm_farm_help_preview.php", "sm_farm_help_reply.php"})
        server.Answer(command, R"({"farm_items": [{"id": 70, "fid": 6007, "x": 84, "y": 98, "q": 1}]})");
    Open();
    Press("BTN_OK");
    Function().StartPreviewHelp(Items().Guests().at(0));
    Press("BTN_ok");
    ExpectIdle();
    // Item 70 comes only from the server's answers and was never put into the user's data by the
    // test, so the farm has to draw it from there.
    EXPECT_TRUE(Items().GetItem(70));
}

// ---- The calendar

TEST_F(FarmFunctionTest, AFailedDayLeavesTheFarmAsDrawnAndSaysWhy) {
    const auto expired = Own(Snowman, 82, 98);
    Own(WateredSeeds, 86, 98);
    Open();
    expired->expireTime = 1;
    // Gives the change of the watered seeds a condition that makes the day fail. It is set after
    // opening, so the farm itself is drawn normally.
    MasterDataUtility::GetFarmChanges(WateredSeeds).at(0)->Con.Expr = {.isEmpty = false, .body = "CT8>0"};
    Finish(Function().MoveDay({}));
    // The expired snowman would be the first thing to vanish. It has to stay, and the day has to
    // stay 1, so that nothing of a failed day is applied.
    EXPECT_TRUE(Placed(expired));
    EXPECT_EQ(User().Profile->day, 1);
    Press("BTN_center");
    ExpectIdle();
}

TEST_F(FarmFunctionTest, TheSeasonButtonDoesNotWaitForADialogThatWasDeclined) {
    User().Farm->userFarmInfos.push_back(
        FromJson<UserFarmInfo>(R"({"farmNo": 2, "locate": 9, "season": 1, "farmAreas": [190, 191]})"));
    FarmSceneTest::Open({}, true);
    Step(60);
    // Makes the first press arrive while the function is busy, so that no dialog opens.
    Function().SetProcessingType(FarmFunction::ProcessingType::FarmMode);
    Press("BTN_seasonChange");
    Function().SetProcessingType(FarmFunction::ProcessingType::None);
    ExpectIdle();
    // Works only if the declined press is not still waiting for its dialog to close.
    Press("BTN_seasonChange");
    EXPECT_TRUE(StepUntil([] { return SceneRoot::FindLoaded<ModalSelectSeason>() != nullptr; }));
}

}  // namespace
