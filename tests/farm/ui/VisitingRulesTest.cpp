// The small rules of the visiting screens: which page shows, what a page holds, and who may give a present.

#include "data/user/OwnerProfile.h"
#include "data/user/UserProfile.h"
#include "farm/ui/dialogs/ModalMessage.h"
#include "farm/ui/dialogs/ModalPresent.h"
#include "farm/ui/frames/UIOtherFarmFrame.h"
#include "farm/ui/visiting/ModalUserSearch.h"
#include "support/UserDataTest.h"
#include "texts/Farm.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

using PageInfo = ModalUserSearch::PageInfoData;

// Each id is the mate's place in the list, so an id read from a page tells where that page begins.
ModalUserSearch::Users Mates(int count) {
    ModalUserSearch::Users mates;
    for (int i = 0; i < count; ++i) mates.emplace_back(Make<Search::User>())->memberId = std::to_string(i);
    return mates;
}

std::vector<std::string> IdsOf(const ModalUserSearch::Users& users) {
    std::vector<std::string> ids;
    for (const auto& user : users) ids.push_back(user->memberId);
    return ids;
}

TEST(UserSearchPages, APageStaysWithinTheList) {
    // The members are the number of pages, the page asked for, and the page that is kept.
    struct Case {
        int total, asked, kept;
    };
    // An empty list is page 1 of 0, and a page past the end is the last, not the one before it.
    for (const Case& each : {Case{0, 1, 1}, {0, 5, 1}, {3, 4, 3}, {3, -2, 1}, {3, 0, 1}, {3, 2, 2}}) {
        PageInfo page;
        // The page is held between 1 and the total, and the lower bound wins: with a total of 0,
        // page 5 becomes 1 and not 0.
        page.SetPage(each.asked, each.total);
        EXPECT_EQ(page.CurPage, each.kept) << each.asked << " of " << each.total;
    }
    // The own rank's request is 0, which only the force keeps.
    PageInfo page;
    // SetPage would turn this 0 into 1.
    page.SetCurPageForce(0);
    EXPECT_EQ(page.CurPage, 0);
}

TEST(UserSearchPages, EachListKeepsItsOwnPage) {
    PageInfo page;
    page.SetPage(3, 5);
    // SavePage copies the current page and the total into the list's slot, and LoadPage overwrites
    // both from another slot. A change of lists therefore has to save first, or the place in the
    // old list is lost.
    page.SavePage(ToInt(ModalUserSearch::PageType::WeekRanking));
    page.LoadPage(ToInt(ModalUserSearch::PageType::Favorite));
    // A slot that was never saved gives page 1 of 0, the same state as an empty list.
    EXPECT_EQ(page.CurPage, 1);
    EXPECT_EQ(page.TotalPage, 0);
    page.LoadPage(ToInt(ModalUserSearch::PageType::WeekRanking));
    EXPECT_EQ(page.CurPage, 3);
    EXPECT_EQ(page.TotalPage, 5);
    // A slot that does not exist changes nothing.
    page.LoadPage(9);
    EXPECT_EQ(page.CurPage, 3);
}

TEST(UserSearchPages, TheRankingTabUsesTheSlotOfItsKind) {
    ModalUserSearch::TabInfoData tabs;
    tabs.Tabs.resize(3);
    tabs.Tabs[2].Ranking.emplace();
    tabs.TabType = 2;
    // RankingIdx has not been set yet, and its starting value means the week's ranking.
    EXPECT_EQ(tabs.GetPageDataIdx(), ToInt(ModalUserSearch::PageType::WeekRanking));
    tabs.Tabs[2].RankingIdx = 1;
    EXPECT_EQ(tabs.GetPageDataIdx(), ToInt(ModalUserSearch::PageType::TotalRanking));
    // An index past the last kind is held at the last one.
    tabs.Tabs[2].RankingIdx = 7;
    EXPECT_EQ(tabs.GetPageDataIdx(), ToInt(ModalUserSearch::PageType::TotalRanking));
    tabs.TabType = 1;
    EXPECT_EQ(tabs.GetPageDataIdx(), ToInt(ModalUserSearch::PageType::Favorite));
    // There are just three tabs here, so the slot has to be found without reading the sixth.
    tabs.TabType = 5;
    EXPECT_EQ(tabs.GetPageDataIdx(), ToInt(ModalUserSearch::PageType::Guild));
}

TEST(UserSearchPages, AGuildOfElevenHasTwoPagesOfTen) {
    const auto mates = Mates(11);
    // The count rounds up: 11 mates fill one page of ten and start a second. No mates make no page
    // at all, unlike the current page, which stays at 1.
    EXPECT_EQ(ModalUserSearch::PageCountOf(11, 10), 2);
    EXPECT_EQ(ModalUserSearch::PageCountOf(0, 10), 0);
    EXPECT_EQ(ModalUserSearch::GuildPage(mates, 1, 10).size(), 10u);
    EXPECT_EQ(IdsOf(ModalUserSearch::GuildPage(mates, 2, 10)), std::vector<std::string>{"10"});
    // A page that is not there shows the first.
    for (const int page : {0, -1, 3}) EXPECT_EQ(IdsOf(ModalUserSearch::GuildPage(mates, page, 10)).front(), "0");
}

TEST(PresentGrid, TenToAPageInTwoRowsOfFive) {
    EXPECT_EQ(ModalPresent::_CalcPageNum(0), 0);
    EXPECT_EQ(ModalPresent::_CalcPageNum(10), 1);
    EXPECT_EQ(ModalPresent::_CalcPageNum(11), 2);
    EXPECT_EQ(ModalPresent::CellCenter(0), Vec2(118, 124));
    EXPECT_EQ(ModalPresent::CellCenter(4), Vec2(118 + 4 * 228, 124));
    EXPECT_EQ(ModalPresent::CellCenter(5), Vec2(118, 124 + 244));
    // The pages lie side by side, each 5 * 228 = 1140 wide. Cell 13 is the fourth on the second
    // page, so it is in the upper row at 1140 + 118 + 684 = 1942. Rows are 244 apart.
    EXPECT_EQ(ModalPresent::CellCenter(13), Vec2(1140 + 118 + 3 * 228, 124));
}

TEST(MessageScroll, BringsTheTileToTheTopOfTheViewAsFarAsTheContentGoes) {
    // Content no higher than the view has nothing to scroll, and its range of zero or less could
    // not be divided by. The result is then empty and the caller leaves the view as it is.
    EXPECT_FALSE(ModalMessage::ScrollToShow(300, 400, 280));
    EXPECT_FALSE(ModalMessage::ScrollToShow(400, 400, 0));
    // Content 1000 high in a view of 400: the tile's top from the content's top, and the position.
    for (const auto& [tileTop, position] :
         {std::pair{0.0f, 1.0f}, {150.0f, 0.75f}, {300.0f, 0.5f}, {600.0f, 0.0f}, {900.0f, 0.0f}}) {
        // Position 1 is the top and 0 the bottom. The range is 1000 - 400 = 600, so a tile at 150
        // gives 1 - 150 / 600 = 0.75. From 600 on the content is at its end, and 900 gives 0 as
        // well.
        EXPECT_FLOAT_EQ(*ModalMessage::ScrollToShow(1000, 400, tileTop), position) << tileTop;
    }
}

class PresentRulesTest : public Testing::UserDataTest {};

TEST_F(PresentRulesTest, SaysWhyNoPresentCanBeGiven) {
    struct Case {
        int mayGive;
        bool mayReceive;
        int left;
        std::optional<int> refusal;
    };
    // The reasons have an order: the player's own right, then the owner's, then the presents left.
    // The fourth case fails all three and reports the first.
    const Case cases[] = {
        {0, true, 3, TextLabel::FARM_PRESENT_JOIN_TIME},
        {1, false, 3, TextLabel::FARM_PRESENT_OWNER_JOIN_TIME},
        {1, true, 0, TextLabel::FARM_PRESENT_LIMT},
        {0, false, 0, TextLabel::FARM_PRESENT_JOIN_TIME},
        {1, true, 1, std::nullopt},
    };
    for (const Case& each : cases) {
        user->Profile->isSendGift = each.mayGive;
        user->OwnerProf->isSendGift = each.mayReceive;
        user->OwnerProf->presentLeft = each.left;
        // Neither function takes an argument; both read the current user data, so the profiles
        // have to be filled before the calls. They must also agree, or a present could be offered
        // and then refused.
        EXPECT_EQ(UIOtherFarmFrame::PresentRefusal(), each.refusal);
        EXPECT_EQ(ModalPresent::CanGive(), !each.refusal.has_value());
    }
}

TEST(HelpGauge, CountsTheHelpsLeftToday) {
    EXPECT_EQ(UIOtherFarmFrame::HelpsLeftInAll(0), 50);
    EXPECT_EQ(UIOtherFarmFrame::HelpsLeftInAll(48), 2);
    EXPECT_EQ(UIOtherFarmFrame::HelpsLeftInAll(50), 0);
    // More helps than the daily 50 leave 0 and not -70.
    EXPECT_EQ(UIOtherFarmFrame::HelpsLeftInAll(120), 0);
}

}  // namespace
