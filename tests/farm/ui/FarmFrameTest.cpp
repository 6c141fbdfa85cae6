#include "farm/ui/frames/FarmFrame.h"

#include "core/dialogs/ModalWebview.h"
#include "data/user/UserNotices.h"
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
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Frame().UIModeMenu()); }));
        Step(120);
    }

    static FarmFrame& Frame() { return *Farm().FarmFrame; }
    static bool CanPress(const Handle<SceneObject>& button) { return button->GetComponent<Button>()->IsInteractable(); }
    // Empty while it is hidden.
    static std::string Badge(const std::string& path) {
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
    EXPECT_EQ(Badge("BTN_RaidBattle/Badge"), "2");
    EXPECT_EQ(Badge("BTN_RaidBattle/Badge_guild"), "3");
    Notify(NoticeType::RaidBattleExist, "2");
    EXPECT_EQ(Badge("BTN_RaidBattle/Badge"), "");
}

TEST_F(FarmFrameTest, ALockedButtonStaysOffUntilItsLockIsLifted) {
    const auto nextDay = Frame().FindFrameUI("BTN_Hiokuri");
    User().Tutorial->Lock(Tutorial::LockNo::Daily);
    Frame().LockMenuUpdate();
    Frame().SetHiokuri(true);
    EXPECT_FALSE(CanPress(nextDay));
    User().Tutorial->UnLock(Tutorial::LockNo::Daily);
    Frame().LockMenuUpdate();
    EXPECT_TRUE(CanPress(nextDay));
}

TEST_F(FarmFrameTest, TheWayBackToTheWarehouseWorksAfterAnEmptyPurchase) {
    std::vector<PartsType> presses;
    Frame().MoveOut(ModeType::StorePutSingle, [&presses](PartsType part) { presses.push_back(part); });
    Frame().SetupStoreParts();
    EXPECT_FALSE(CanPress(Frame().FindModeMnuUI("store_layout_mode/BTN_back")));

    Frame().ChangeModeMenu(ModeType::WhPutSingle);
    Frame().SetupWhPutParts();
    Step(30);
    Testing::Touches::Tap("store_layout_mode/BTN_back");
    Step(2);
    EXPECT_THAT(presses, testing::ElementsAre(PartsType::StoreReturn));
}

TEST_F(FarmFrameTest, ABannerOpensOnlyWebLinks) {
    const auto banner = Make<PRBanner>();
    banner->linkUrl = "file:///etc/passwd";
    UIPRBanner::UpdatePRBanner({banner});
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
    UIPRBanner::UpdatePRBanner({banner(1, 100, "none.png"), banner(2, 0, "late.png")});
    Step(200);
    EXPECT_EQ(UIPRBanner::GetPRBanner()->Current()->id, 1);
    EXPECT_FALSE(image->Owner()->IsActive());
}

}  // namespace
