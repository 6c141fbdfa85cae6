/*
 * Checks the rules of the post box without opening its windows: how received entries merge into
 * lines, when a receive overflows, how lines, routes and uses are worded or coloured, and where
 * the pages and their cells lie. Tests that need item names or attributes use PostRulesTest, which
 * installs a small item table; the others are plain tests. Entry carries a type, an id and a
 * quantity through the interface that the rules read. What the id means depends on the type: an
 * item for farm goods, an amount for coins.
 */
#include "data/user/UserProfile.h"
#include "items/post/ModalPostLog.h"
#include "items/post/ModalReceiveCategory.h"
#include "items/post/ModalReceiveItem.h"
#include "items/post/PostItem.h"
#include "items/post/PostPages.h"
#include "items/post/ScenePost.h"
#include "support/GameDataTest.h"
#include "texts/Post.h"

namespace MrlApp::Scenes::Post {
namespace {

// These ids have to match the farmItemId values in the table that the fixture installs.
constexpr int Turnip = 1, Fence = 2, Ribbon = 3, Milk = 4;

// The key and the id are the same number. GetUserFarmItem gives null, so the names in the lines
// can only come from the item table by id.
struct Entry : IItemDataData {
    Entry(DataType type, int id, int quantity) : type(type), id(id), quantity(quantity) {}
    int GetKey() const override { return id; }
    int GetId() const override { return id; }
    DataType GetDataType() const override { return type; }
    int GetQuantitiy() const override { return quantity; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }

    DataType type;
    int id;
    int quantity;
};

class PostRulesTest : public Testing::GameDataTest {
protected:
    PostRulesTest() {
        // Turnip and Fence are ordinary goods. Ribbon is marked isExclusion and Milk has an
        // expiry, which are the two attributes that change the result of the overflow check.
        UseTables(R"({"items": [
            {"farmItemId": 1, "Info": {"farmItemName": "Turnip"}},
            {"farmItemId": 2, "Info": {"farmItemName": "Fence"}},
            {"farmItemId": 3, "Info": {"farmItemName": "Ribbon"}, "Attribute": {"isExclusion": true}},
            {"farmItemId": 4, "Info": {"farmItemName": "Milk", "expirationMinute": 60}}]})");
    }

    // Each line as "name x quantity".
    static std::string Lines(const std::vector<Ref<IItemDataData>>& entries) {
        std::vector<std::string> lines;
        for (const auto& line : ModalReceiveItem::_MakeDataList(entries))
            lines.push_back(fmt::format("{} x{}", line.Name, line.Quantity));
        return Strings::Join(lines, ", ");
    }
};

// Lines keep the order in which their first entry came: the later Turnip joins the first line as 2
// + 3 = 5, and the second coins entry joins the one before Fence as 300 + 200 = 500.
TEST_F(PostRulesTest, LinesMergeItemsByIdAndMoneyByKind) {
    // For money the id is the amount, which is what adds up.
    EXPECT_EQ(Lines({Make<Entry>(DataType::Farm, Turnip, 2), Make<Entry>(DataType::Deny, 300, 1),
                     Make<Entry>(DataType::Farm, Fence, 1), Make<Entry>(DataType::Farm, Turnip, 3),
                     Make<Entry>(DataType::Deny, 200, 1)}),
              "Turnip x5, Coins x500, Fence x1");
    // Five separate entries of one item make a single line.
    std::vector<Ref<IItemDataData>> five;
    for (int i = 0; i < 5; ++i) five.push_back(Make<Entry>(DataType::Farm, Turnip, 1));
    EXPECT_EQ(CountOf(ModalReceiveItem::_MakeDataList(five)), 1);
}

// Exactly full is still room enough, for the warehouse and for the tickets alike.
TEST_F(PostRulesTest, AReceiveOverflowsOnlyPastTheLimits) {
    using Result = ScenePost::CheckResult;
    const auto farm = [](int id) { return Make<Entry>(DataType::Farm, id, 1); };
    const auto ticket = [] { return Make<Entry>(DataType::GachaTicket, 0, 1); };
    struct Case {
        int stored, room, tickets;
        std::vector<Ref<Entry>> entries;
        Result result;
    } const cases[] = {
        {149, 150, 0, {farm(Turnip)}, Result::Ok},
        {150, 150, 0, {farm(Turnip)}, Result::WarehouseOverflow},
        {148, 150, 0, {farm(Turnip), farm(Fence)}, Result::Ok},
        {149, 150, 0, {farm(Turnip), farm(Fence)}, Result::WarehouseOverflow},
        // Kept apart from the warehouse's count.
        {150, 150, 0, {farm(Ribbon)}, Result::Ok},
        {149, 150, 0, {farm(Milk)}, Result::StartExpireCount},
        {0, 150, 998, {ticket()}, Result::Ok},
        {0, 150, 999, {ticket()}, Result::TicketOverflow},
        {0, 150, 997, {ticket(), ticket()}, Result::Ok},
        {0, 150, 998, {ticket(), ticket()}, Result::TicketOverflow},
        {150, 150, 999, {Make<Entry>(DataType::Farm, -1, 1)}, Result::Ok},
    };
    for (const auto& c : cases) {
        const auto profile = Make<UserProfile>();
        profile->warehouseNum = c.stored;
        profile->warehouseMax = c.room;
        profile->gachaTicket = c.tickets;
        // The check takes plain pointers. They are borrowed from c.entries, which outlives the
        // call.
        std::vector<const IItemDataData*> entries;
        for (const auto& entry : c.entries) entries.push_back(entry.Get());
        EXPECT_EQ(ScenePost::CheckReceiveOverflow(*profile, entries), c.result)
            << c.stored << "/" << c.room << " stored, " << c.tickets << " tickets, " << c.entries.size() << " entries";
    }
}

// LineOf gives a pair of the name and the number as text. The number is already formatted, with
// its grouping and, for experience, its unit.
TEST_F(PostRulesTest, ACategoryLineNamesItsKindAndSkipsWhatItDoesNotList) {
    EXPECT_EQ(ModalReceiveCategory::LineOf(DataType::Farm, 4).second, "4");
    // Coins are a row like the others, their amount in the number's column.
    EXPECT_EQ(ModalReceiveCategory::LineOf(DataType::Deny, 300).first, "Coins");
    EXPECT_EQ(ModalReceiveCategory::LineOf(DataType::Deny, 300).second, "300");
    EXPECT_EQ(ModalReceiveCategory::LineOf(DataType::Point, 30).second, "30");
    // Large amounts are grouped in every kind of line.
    EXPECT_EQ(ModalReceiveCategory::LineOf(DataType::Deny, 3000).second, "3,000");
    EXPECT_EQ(ModalReceiveCategory::LineOf(DataType::Point, 1800).second, "1,800");
    EXPECT_EQ(ModalReceiveCategory::LineOf(DataType::FriendShip, 12000).second, "12,000");
    EXPECT_EQ(ModalReceiveCategory::LineOf(DataType::Exp, 1200).second, "1,200 EXP");
    // Experience names itself otherwise than its unit, which its count carries.
    EXPECT_EQ(ModalReceiveCategory::LineOf(DataType::Exp, 1200).first, "Experience");
    // An empty name is the sign that a kind has no line.
    for (const DataType unlisted : {DataType::Package, DataType::Quest, DataType::Unknown})
        EXPECT_EQ(ModalReceiveCategory::LineOf(unlisted, 1).first, "") << EnumName(unlisted);
}

TEST(PostRules, ARouteOutsideTheTableIsNeutralAndAnUnknownUseReadsAsRanOut) {
    const std::vector<Color> table{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}};
    EXPECT_EQ(PostItem::RouteColor(table, RestrictRoute::All), table[1]);
    // The first route beyond the table supplies the colour that the others are compared with. The
    // test thus fixes that all of them agree, including with an empty table, but not which colour
    // it is.
    const Color neutral = PostItem::RouteColor(table, RestrictRoute::Other);
    EXPECT_EQ(PostItem::RouteColor({}, RestrictRoute::Unknown), neutral);
    EXPECT_EQ(PostItem::RouteColor(table, static_cast<RestrictRoute>(200)), neutral);

    EXPECT_EQ(ModalPostLog::UseText(PostToUse::Receive), TextLabel::POST_ROUTE_GET);
    EXPECT_EQ(ModalPostLog::UseText(PostToUse::Sell), TextLabel::POST_ROUTE_SELL);
    EXPECT_EQ(ModalPostLog::UseText(PostToUse::Task), TextLabel::POST_ROUTE_TASK);
    // Uses without a text of their own share the one for deletion.
    for (const PostToUse use : {PostToUse::Delete, PostToUse::Manage, PostToUse::Unknown})
        EXPECT_EQ(ModalPostLog::UseText(use), TextLabel::POST_ROUTE_DELETE);
}

// With ten entries to a page, the window starts one page before the current one and ends after the
// next, cut at both ends of the book. Page 2 of 5 covers 10 to 40, while page 4, the last, covers
// 30 to 50. The end is exclusive, so Holds accepts 49 there but not 50.
TEST(PostPages, TheBuiltWindowIsThePageAndItsNeighboursWithinTheBook) {
    struct Case {
        int page, pages, start, end;
    } const cases[] = {{0, 1, 0, 10}, {0, 5, 0, 20}, {2, 5, 10, 40}, {4, 5, 30, 50}};
    for (const auto& [page, pages, start, end] : cases) {
        const PageWindow window(page, pages, 10);
        EXPECT_EQ(window.start, start) << page << " of " << pages;
        EXPECT_EQ(window.end, end) << page << " of " << pages;
        EXPECT_TRUE(window.Holds(end - 1));
        EXPECT_FALSE(window.Holds(end));
    }
}

// Two columns of five rows on pages 1212 wide; the post box and its history keep their own steps.
TEST(PostPages, EachListPlacesItsCellsOnItsOwnGrid) {
    struct Case {
        // Kept as a reference because the messages below compare addresses to name the grid; a
        // copy would never equal PostBoxGrid.
        const PageGrid& grid;
        int page, i;
        Vec2 at;
    };
    for (const auto& [grid, page, i, at] : {
             Case{PostBoxGrid, 0, 0, {310, 55}},
             Case{PostBoxGrid, 0, 1, {910, 55}},
             Case{PostBoxGrid, 2, 9, {3334, 435}},
             Case{PostLogGrid, 0, 0, {310, 54}},
             Case{PostLogGrid, 0, 1, {912, 54}},
             Case{PostLogGrid, 2, 9, {3336, 438}},
         }) {
        // Cells run across before they run down, so cell 9 is the second column of the fifth row.
        // In the post box the steps are 600 and 95, which puts it on page 2 at 310 + 600 + 2 *
        // 1212 = 3334 and 55 + 4 * 95 = 435. The history steps by 602 and 96 from 310 and 54,
        // giving 3336 and 438.
        const Vec2 cell = grid.CellAt(page, i);
        EXPECT_EQ(cell.x, at.x) << (&grid == &PostBoxGrid ? "box" : "log") << " page " << page << " cell " << i;
        EXPECT_EQ(cell.y, at.y) << (&grid == &PostBoxGrid ? "box" : "log") << " page " << page << " cell " << i;
    }
}

}  // namespace
}  // namespace MrlApp::Scenes::Post
