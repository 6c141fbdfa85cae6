/*
 * Plays the farm's menu as a player would, pressing its buttons and stepping frames, and checks
 * what is chosen, marked and folded. The fixture creates the menu, records each selection that it
 * reports, and keeps a handle to it for the tests. Folding and unfolding take several frames, so
 * the helpers and tests wait for the animation before they judge the result.
 */
#include "farm/ui/menu/MenuUIFarm.h"

#include "data/user/UserNotices.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/ActionTest.h"

namespace {

using namespace MrlApp;
using UI::MenuUIFarm;
using SelectType = MenuUIFarm::SelectType;

class MenuUIFarmTest : public Testing::ActionTest {
public:
    MenuUIFarmTest() {
        MenuUIFarm::Create([this](SelectType type, auto, auto) { chosen.push_back(type); },
                           [this](auto) { menu = MenuUIFarm::GetComponent(); });
        // The menu is handed over by the second callback, which may come some frames later. The
        // check cannot be an ASSERT, since those return from the function and a constructor does
        // not allow that.
        EXPECT_TRUE(StepUntil([this] { return static_cast<bool>(menu); }));
    }

    bool IsMarked(const std::string& button) const { return menu->Require(button + "/IMG_newMark")->IsActiveSelf(); }
    bool Takes(const char* button) const { return menu->Require<Button>(button)->IsInteractable(); }
    bool IsUnfolded() const { return menu->Require<Animator>("MenuSet")->IsState("MenuOpen"); }
    void Unfold() {
        menu->Require<Button>("BTN_Menu")->onClick();
        // A test that went on during the animation would press buttons of a menu that is still on
        // its way.
        EXPECT_TRUE(StepUntil([this] { return !menu->IsWaitAnimation(); }));
    }

    Handle<MenuUIFarm> menu;
    std::vector<SelectType> chosen;
};

TEST_F(MenuUIFarmTest, OnlyAChangeOfTheSelectionForgetsTheOpenScreen) {
    menu->SelectBtn(SelectType::Shop);
    EXPECT_THAT(chosen, testing::ElementsAre(SelectType::Shop));
    EXPECT_FALSE(Takes("BTN_Shop"));

    MenuUIFarm::SetSelectCallback([] {});
    // Shop is already selected, so this changes nothing and the callback stays. HomeCallback below
    // does change the selection, which drops the callback and frees the shop's button.
    MenuUIFarm::SetSelect(SelectType::Shop);
    EXPECT_TRUE(MenuUIFarm::GetSelectCallback());
    MenuUIFarm::HomeCallback();
    EXPECT_FALSE(MenuUIFarm::GetSelectCallback());
    EXPECT_TRUE(Takes("BTN_Shop"));
}

TEST_F(MenuUIFarmTest, AModeThatEndsWhileTheMenuFoldsBringsItBack) {
    Unfold();
    // The unfolded menu counts as one open modal. It has to be gone at the end, or it would stay
    // registered over a menu that has folded.
    EXPECT_EQ(SceneModal::Modals().size(), 1u);
    menu->SelectBtn(SelectType::Sell);
    // Two frames are too few for the fold to end, so MoveIn meets it halfway. The end of that fold
    // must not hide the menu again.
    Step(2);
    menu->MoveIn();
    Step(60);
    EXPECT_TRUE(menu->Owner()->IsActive());
    EXPECT_TRUE(SceneModal::Modals().empty());
}

TEST_F(MenuUIFarmTest, ItsDialogsOpenOverTheOpenScreenAndLeaveItChosen) {
    menu->SelectBtn(SelectType::Shop);
    // The panel beside the shelf folds only an unfolded menu.
    menu->Require<Button>("Panel_menuClose")->onClick();
    Step(30);
    EXPECT_FALSE(IsUnfolded());
    for (const char* entry : {"BTN_Option", "BTN_help"}) {
        Unfold();
        ASSERT_TRUE(IsUnfolded());
        menu->Require<Button>(entry)->onClick();
        // Both conditions are needed: the state alone could change while the animation still runs,
        // and the next round unfolds the menu at once.
        EXPECT_TRUE(StepUntil([this] { return !IsUnfolded() && !menu->IsWaitAnimation(); })) << entry;
        // The shop's button still takes no press, which shows that the shop is still the chosen
        // screen.
        EXPECT_FALSE(Takes("BTN_Shop")) << entry;
    }
    EXPECT_THAT(chosen, testing::ElementsAre(SelectType::Shop));
}

TEST_F(MenuUIFarmTest, AListOfNoticesSetsEveryMarkButTheGuilds) {
    const auto invitation = Make<UserNotice>();
    invitation->type = NoticeType::InviteGuild;
    menu->SetNotice(invitation);
    menu->SetNoticeType({NoticeType::MarketNew});
    EXPECT_TRUE(IsMarked("BTN_Sundries") && IsMarked("BTN_Menu"));

    // The list replaces the earlier marks, so an empty one clears them. The guild's mark came
    // through SetNotice and stays.
    menu->SetNoticeType({});
    EXPECT_FALSE(IsMarked("BTN_Sundries") || IsMarked("BTN_Menu"));
    EXPECT_TRUE(IsMarked("BTN_Guild"));
}

TEST_F(MenuUIFarmTest, ItFollowsTheProfile) {
    EXPECT_FALSE(Takes("BTN_Guild"));
    User().Profile->isGuildOpen = true;
    User().Profile->exploreExpAddTimes = 150;
    // Nothing tells the menu about the change; it reads the profile by itself as frames pass. The
    // 150 is a percentage, shown as the factor 1.5.
    Step(2);
    EXPECT_TRUE(Takes("BTN_Guild"));
    EXPECT_EQ(menu->Require<Text>("expx2/TXM_num")->GetText(), "1.5");
}

}  // namespace
