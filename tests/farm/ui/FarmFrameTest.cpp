/*
 * Drives the farm's frame in a running scene and checks what the player sees and can press. The
 * tests slide the frame out into a mode with MoveOut, switch modes with ChangeModeMenu and come
 * back with MoveIn. A button is either asked whether it can be pressed or really tapped, and a tap
 * arrives at the handler given to MoveOut. The modes share one menu and some of its buttons, so
 * many checks are about what one mode leaves behind for the next.
 */
#include "farm/ui/frames/FarmFrame.h"

#include "core/dialogs/ModalWebview.h"
#include "data/user/UserNotices.h"
#include "data/user/UserProfile.h"
#include "data/user/UserTutorial.h"
#include "farm/ui/frames/UIFrameBase.h"
#include "farm/ui/frames/UIPRBanner.h"
#include "platform/anim/Animator.h"
#include "platform/net/Http.h"
#include "platform/render/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "support/FarmSceneTest.h"
#include "support/Touches.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;
using ModeType = FarmUIModeMenu::ModeType;
using PartsType = FarmUIModeMenu::PartsType;

struct FarmFrameTest : Testing::FarmSceneTest {
    void SetUp() override {
        Open();
        // The mode menu may not be there yet when Open returns, and the tests use it at once. If
        // it never comes, this fatal failure in SetUp keeps the test's body from running.
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Frame().UIModeMenu()); }));
        Step(120);
    }

    static FarmFrame& Frame() { return *Farm().FarmFrame; }
    static bool CanPress(const Handle<SceneObject>& button) { return button->GetComponent<Button>()->IsInteractable(); }
    // Empty while it is hidden.
    static std::string Badge(const std::string& path) {
        // The badge is looked up by path even while it is inactive, so a hidden one gives an empty
        // text and not a failed lookup.
        const auto badge = Frame().FindFrameUI(path);
        return badge->IsActiveSelf() ? badge->Require<Text>("TX_Num")->GetText() : "";
    }
    static void Notify(NoticeType type, const std::string& data) {
        const auto notice = UserNotices::CreateNotice(type, data);
        notice->type = type;
        Frame().SetNotice(notice);
    }
};

TEST_F(FarmFrameTest, TheLatestSlideWins) {
    const auto frame = Frame().UIFrame();
    // The slide back in comes before the slide out has moved, in the middle of it, and after it
    // has ended. In none of these may the end of the older slide switch the frame off again.
    for (const int framesBetween : {0, 5, 60}) {
        Frame().MoveOut(false);
        Step(framesBetween);
        Frame().MoveIn(true);
        Step(60);
        EXPECT_TRUE(frame->IsLive());
        EXPECT_TRUE(frame->Require<Animator>("safe_area")->IsState("farm_ui_in"));
    }
    Frame().MoveOut(false);
    Step(60);
    EXPECT_FALSE(frame->IsLive());
}

TEST_F(FarmFrameTest, TheRaidBadgeLeavesTheGuildsRequestsToTheirOwn) {
    Notify(NoticeType::RaidRequest, "3");
    Notify(NoticeType::RaidBattleExist, "5");
    // The raids that exist include those the guild asked for: 5 in all less 3 requests leaves 2
    // for this badge, while the guild's own shows the 3.
    EXPECT_EQ(Badge("BTN_RaidBattle/Badge"), "2");
    EXPECT_EQ(Badge("BTN_RaidBattle/Badge_guild"), "3");
    // Now 2 less 3 would be below zero, and the badge is hidden instead of showing a negative
    // number.
    Notify(NoticeType::RaidBattleExist, "2");
    EXPECT_EQ(Badge("BTN_RaidBattle/Badge"), "");
}

TEST_F(FarmFrameTest, ALockedButtonStaysOffUntilItsLockIsLifted) {
    const auto nextDay = Frame().FindFrameUI("BTN_Hiokuri");
    User().Tutorial->Lock(Tutorial::LockNo::Daily);
    Frame().LockMenuUpdate();
    // The button is asked for while it is locked. The wish is kept: after the unlock no second
    // SetHiokuri is needed, only LockMenuUpdate, which works out the state anew.
    Frame().SetHiokuri(true);
    EXPECT_FALSE(CanPress(nextDay));
    User().Tutorial->UnLock(Tutorial::LockNo::Daily);
    Frame().LockMenuUpdate();
    EXPECT_TRUE(CanPress(nextDay));
}

TEST_F(FarmFrameTest, TheWayBackToTheWarehouseWorksAfterAnEmptyPurchase) {
    std::vector<PartsType> presses;
    // This handler also serves the warehouse mode below, because ChangeModeMenu is called there
    // without one.
    Frame().MoveOut(ModeType::StorePutSingle, [&presses](PartsType part) { presses.push_back(part); });
    Frame().SetupStoreParts();
    // Nothing has been bought yet, so the shop's setup turns the way back off. The warehouse bar
    // uses the same button, and its own setup has to turn it on again.
    EXPECT_FALSE(CanPress(Frame().FindModeMnuUI("store_layout_mode/BTN_back")));

    Frame().ChangeModeMenu(ModeType::WhPutSingle);
    Frame().SetupWhPutParts();
    Step(30);
    Testing::Touches::Tap("store_layout_mode/BTN_back");
    Step(2);
    EXPECT_THAT(presses, testing::ElementsAre(PartsType::StoreReturn));
}

TEST_F(FarmFrameTest, TheBarKeepsItsLayoutAndHandlerUntilToldOtherwise) {
    std::vector<PartsType> presses;
    const auto cancel = Frame().FindModeMnuUI("cancel_button/BTN_cansel");
    Frame().MoveOut(ModeType::Modify, [&presses](PartsType part) { presses.push_back(part); });
    // Hiding the button by hand shows whether the menu is laid out again: a new layout for Modify
    // would bring it back.
    Frame().SetActiveCancel(false);
    // The same layout again, and no handler: neither is laid out anew.
    Frame().ChangeModeMenu(ModeType::Modify);
    EXPECT_FALSE(cancel->IsActiveSelf());
    Frame().SetActiveCancel(true);
    Step(30);
    Testing::Touches::Tap("cancel_button/BTN_cansel");
    Step(2);
    EXPECT_THAT(presses, testing::ElementsAre(PartsType::CmnCancel));

    // The tutorial may swallow a press; it never sees the placement bar's buttons.
    std::vector<Handle<SceneObject>> asked;
    Frame().UIModeMenu()->SetTutorialModeAction([&asked](Handle<SceneObject> part) {
        asked.push_back(part);
        // Returning true swallows the press. A real button gives false and its press goes through;
        // an empty handle gives true.
        return !part;
    });
    Testing::Touches::Tap("cancel_button/BTN_cansel");
    Step(2);
    Frame().ChangeModeMenu(ModeType::WhPutSingle);
    Frame().SetupWhPutParts();
    Step(30);
    Testing::Touches::Tap("store_layout_mode/BTN_flip");
    Step(2);
    // The tap on the flip button asks with an empty handle, so the tutorial learns of a press but
    // not of which button. The answer was true, so the handler gets nothing for it and holds just
    // the two cancels.
    EXPECT_THAT(asked, testing::ElementsAre(cancel, nullptr));
    EXPECT_THAT(presses, testing::ElementsAre(PartsType::CmnCancel, PartsType::CmnCancel));
}

TEST_F(FarmFrameTest, TotalsCapTheirFigureAndOnlyAPositiveOneLetsThePlayerGoOn) {
    const auto text = [](const char* path) { return Frame().FindModeMnuUI(path)->GetComponent<Text>()->GetText(); };
    Frame().MoveOut(ModeType::Sale, {});
    // The figure stops at 99,999,999, and the plus behind it says that the real sum is higher. The
    // cap is for display: selling stays possible above it.
    for (const auto& [deny, shown, canSell] :
         {std::tuple{0, "+0", false}, {1234, "+1,234", true}, {100'000'000, "+99,999,999+", true}}) {
        Frame().SetSalePrice(deny);
        EXPECT_EQ(text("TMX_totalPriceNum"), shown);
        EXPECT_EQ(CanPress(Frame().FindModeMnuUI("sale_mode/BTN_sale")), canSell) << deny;
    }
    // A new round of selling starts from nothing.
    Frame().ChangeModeMenu(ModeType::Move);
    Frame().ChangeModeMenu(ModeType::Sale);
    EXPECT_EQ(text("TMX_totalPriceNum"), "+0");

    Frame().ChangeModeMenu(ModeType::StorePutSingle);
    // After the 250, the 0 must turn both buttons off again, so the state follows each new total
    // and not just the first.
    for (const int price : {250, 0}) {
        Frame().SetTotalPrice(price);
        EXPECT_EQ(CanPress(Frame().FindModeMnuUI("store_layout_mode/BTN_fix")), price > 0);
        EXPECT_EQ(CanPress(Frame().FindModeMnuUI("store_layout_mode/BTN_back")), price > 0);
    }
}

TEST_F(FarmFrameTest, EachPlacementSetsUpOnlyItsOwnBar) {
    User().Profile->deny = 4321;
    const auto money = Frame().FindModeMnuUI("store_layout_mode/Denny");
    // Each setup looks at the current mode and does nothing in a mode that is not its own. That is
    // why the shop's setup, called here in a warehouse mode, leaves the money hidden.
    Frame().MoveOut(ModeType::WhPutArea, {});
    Frame().SetupWhPutParts();
    Frame().SetupStoreParts();
    EXPECT_FALSE(money->IsActiveSelf());

    Frame().ChangeModeMenu(ModeType::StorePutArea);
    Frame().SetupExtPutParts();
    EXPECT_FALSE(money->IsActiveSelf());
    Frame().SetupStoreParts();
    EXPECT_TRUE(money->IsActiveSelf());
    EXPECT_THAT(money->Require<Text>("TX_num")->GetText(), testing::HasSubstr("4,321"));

    // The money was on just before, so this shows that the setup takes away what the shop's bar
    // had put up, and does not rely on a fresh menu.
    Frame().ChangeModeMenu(ModeType::ExtPutSingle);
    Frame().SetupExtPutParts();
    EXPECT_FALSE(money->IsActiveSelf());
    EXPECT_FALSE(CanPress(Frame().FindModeMnuUI("store_layout_mode/BTN_fix")));
}

TEST_F(FarmFrameTest, AFixedMessageGoesBeforeTheHint) {
    const auto hint = Frame().FindModeMnuUI("message_win");
    const auto fixed = Frame().FindModeMnuUI("message_win_fixed");
    // The third argument is the hint and the fourth the fixed message. With both given, just the
    // fixed one shows, and a later SetMessage cannot bring the hint up over it.
    Frame().MoveOut(ModeType::HelpReplayYesNo, {}, "A hint", "Accept the help?");
    EXPECT_TRUE(fixed->IsActiveSelf());
    EXPECT_FALSE(hint->IsActiveSelf());
    Frame().SetMessage("Another hint");
    EXPECT_FALSE(hint->IsActiveSelf());

    // Until the fixed message is ended, the hint below would stay hidden.
    Frame().EndMessage();
    Frame().SetMessage("A hint");
    EXPECT_TRUE(hint->IsActiveSelf());
    // The order of the calls does not matter: a fixed message also replaces a hint that is already
    // showing.
    Frame().SetFixMessage("Now this");
    EXPECT_FALSE(hint->IsActiveSelf());
    EXPECT_EQ(fixed->Require<Text>("TX_message")->GetText(), "Now this");

    // Leaving the mode takes both away, and the chosen item with them.
    Frame().SetSelectItem(true, 1010, 1);
    Frame().MoveIn(true);
    EXPECT_FALSE(fixed->IsActiveSelf() || hint->IsActiveSelf());
    EXPECT_FALSE(Frame().FindModeMnuUI("select_item")->IsActiveSelf());
}

TEST_F(FarmFrameTest, ABannerOpensOnlyWebLinks) {
    const auto banner = Make<PRBanner>();
    banner->linkUrl = "file:///etc/passwd";
    UIPRBanner::UpdatePRBanner({banner});
    // A refused link ends the routine in its first run, without waiting for a scene to load, so it
    // is done as soon as it is started.
    EXPECT_TRUE(StartRoutine(nullptr, Frame().UIFrame()->Require<UIPRBanner>("Banner")->OnTapped())->IsDone());
    EXPECT_FALSE(GameManager::GetSceneNode(UI::ModalWebview::SceneName));
}

TEST_F(FarmFrameTest, ALatePictureDoesNotCoverTheNextBanner) {
    server.Answer("late.png", Bitmap(4, 4).EncodePng());
    Http::SetLockstep(30);
    const auto banner = [](int id, int seconds, const char* picture) {
        const auto made = Make<PRBanner>();
        made->id = id;
        made->time = seconds;
        made->imageUrl = fmt::format("../{}", picture);
        return made;
    };
    const auto image = Frame().UIFrame()->Require<RawImage>("RIMG_Banner");
    // The server has a picture for banner 2 alone, and that banner has no showing time. If the
    // image is active while banner 1 is current, it can only be the picture that belongs to banner
    // 2.
    UIPRBanner::UpdatePRBanner({banner(1, 100, "none.png"), banner(2, 0, "late.png")});
    // These frames give the rotation time to come back to banner 1 and the picture time to arrive.
    Step(200);
    EXPECT_EQ(UIPRBanner::GetPRBanner()->Current()->id, 1);
    EXPECT_FALSE(image->Owner()->IsActive());
}

}  // namespace
