/*
 * Checks a farm map built from a small table of ground rectangles and a short list of owned areas.
 * The fixture gives the player the areas, hands the farm its start data and starts the map's
 * InitData; the tests then take cells with Block or SetMapPut and ask the same map about placing,
 * blank cells, routes and the cell to work from. The area info is shared with the user's data, so
 * a test can change the owned areas after setup. FarmTools and PartsGridArea are checked without
 * the fixture.
 */
#include "farm/world/map/FarmMap.h"

#include "core/scenes/FarmStartData.h"
#include "data/master/MapAttribute.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "farm/world/ExtendAreaInfo.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/IItemBase.h"
#include "farm/world/items/PartsGridArea.h"
#include "farm/world/map/GridList.h"
#include "farm/world/map/MapPutData.h"
#include "farm/world/map/RootList.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;
using namespace FarmType;
using FarmTools::Cell;

// The len of a rule is the highest ground level it accepts. Plain ground has level 5 here, so 5
// passes, while a rule with 4 finds it too high.
constexpr SpotRule OnLand{.assetId = 1, .len = 5, .attr = AttrLand};

// Stands on land, as an avatar does.
struct Figure : IItemBase {
    Figure(int x, int y, int w = 1, int h = 1, bool isFlip = false) : x(x), y(y), w(w), h(h), isFlip(isFlip) {}

    bool IsReady() override { return true; }
    bool IsValid() const override { return true; }
    bool IsFlip() const override { return isFlip; }
    bool IsGround() const override { return false; }
    bool IsHit(float, float) const override { return true; }
    void SetSortingOrder(int) override {}
    void ReflectDisplayRange(Vec2, Vec2) override {}
    int GetAssetId() const override { return -1; }
    int GetFarmItemId() const override { return 0; }
    int CellPriority() const override { return 0; }
    HObjectItemType GetHObjectType() const override { return {}; }
    Handle<HObjectItem> GetHObject() const override { return nullptr; }
    Vec2 GetPos() const override { return {}; }
    int GetGridX() const override { return x; }
    int GetGridY() const override { return y; }
    int GetSizeW() const override { return w; }
    int GetSizeH() const override { return h; }
    // The walker treads land, so the river at x 40 stops SearchRoot.
    int GetSpotLen() const override { return AttrLenLand; }
    int GetSpotAttr() const override { return AttrLand; }
    int GetSpotJoin() const override { return AttrAll; }
    int GetSpotAfter() const override { return 0; }
    int GetFenceNo() const override { return 0; }

    int x, y, w, h;
    bool isFlip;
};

// "30,30> 31,30<", with the way the walker faces.
std::string Spell(const std::vector<Ref<RootData>>& steps) {
    std::vector<std::string> words;
    for (const auto& step : steps)
        words.push_back(fmt::format("{},{}{}", step->GridX, step->GridY, step->Flip ? '>' : '<'));
    return Strings::Join(words, " ");
}

// The farm owns the cells 24-39 both ways, but for 24-31 by 32-39; and 40-47 by 24-31, beyond a river at x 40.
// There is a puddle at 26, 26.
class FarmMapTest : public Testing::GameDataTest {
public:
    FarmMapTest() {
        // Later entries lie over earlier ones: the first has no place or size and sets level 5 for
        // the whole grid, then the river and the puddle lower their cells to 4 and 3. Both of
        // these count as water.
        UseTables(
            R"({"map": [{"level": 5}, {"at": [40, 0], "size": [1, 120], "level": 4}, {"at": [26, 26], "size": [1, 1], "level": 3}]})");
        info->farmNo = FarmNo::Main;
        // Areas are 8 by 8 cells, numbered row by row with 15 to a row. 64 is 4 * 15 + 4, so it
        // starts at 32, 32.
        info->farmAreas = {48, 49, 64, 50};
        user->Farm->userFarmInfos = {info};
        farm->SetStartData(Make<FarmStartData>(false));
        StartRoutine(nullptr, map->InitData());
    }

    // The occupant has asset id 9 and adds no height. The tests take it away again by passing the
    // same 9, 900 and rectangle to RemoveMapPut.
    void Block(int x, int y, int w = 1, int h = 1) const { map->SetMapPut(9, 900, x, y, false, w, h, 0, 0); }

    const Ref<UserFarmInfo> info = Make<UserFarmInfo>();
    // Must stay declared before map: members are built in order of declaration, and map is made
    // from farm.
    const Ref<FarmManager> farm = Make<FarmManager>();
    const Ref<FarmMap> map = Make<FarmMap>(farm);
};

TEST(FarmToolsTest, ConvertsBetweenCellsPositionsAndAreas) {
    EXPECT_EQ(FarmTools::GridToPos(1, 0), Vec2(2071, 73));
    // GridToPos gives the middle of a cell, so the way back yields 1.5 and 0.5, not 1 and 0.
    EXPECT_EQ(FarmTools::PosToGrid({2071, 73}), Vec2(1.5f, 0.5f));
    EXPECT_EQ(FarmTools::PosToCell({0, 97}), Cell(0, 42));
    // Flipped, a 3 by 1 item covers 1 by 3 cells, so its middle is at 10 + 1/2 and 20 + 3/2.
    EXPECT_EQ(FarmTools::GridToItemOfs(10, 20, 3, 1, true), FarmTools::GridToOfs(10.5f, 21.5f));
    EXPECT_EQ(FarmTools::GridToAreaNo(96, 103), AvatarDefaultArea);
    // Column 120 is one past the last. Plain division would count it as area 15, the first of the
    // next row.
    EXPECT_EQ(FarmTools::GridToAreaNo(120, 0), -1);
}

TEST_F(FarmMapTest, PlacesByGroundOwnershipAndOccupants) {
    Block(34, 26, 2, 2);
    // The fourth field asks for that ground next to the item. Placed at 27, 25 the item has the
    // puddle beside its cell 27, 26; placed at 27, 27 it meets the puddle at a corner, which does
    // not count.
    constexpr SpotRule ByWater{1, 5, AttrLand, AttrWater};
    const struct {
        const char* what;
        SpotRule rule;
        Footprint cells;
        bool fits;
    } cases[] = {
        {"free land", OnLand, {28, 28, 2, 2}, true},
        {"partly on water", OnLand, {25, 25, 2, 2}, false},
        {"a water item on land", {1, 5, AttrWater}, {28, 28}, false},
        {"any ground", {1, 5, AttrAll}, {25, 25, 2, 2}, true},
        {"ground too high", {1, 4, AttrAll}, {28, 28}, false},
        {"on another item", OnLand, {35, 27}, false},
        {"on its own cells", {9, 5, AttrLand}, {35, 26, 2, 2}, true},
        {"only the lower left corner unowned", OnLand, {31, 31, 2, 2}, false},
        {"water along an edge", ByWater, {27, 25, 2, 2}, true},
        {"water at a corner only", ByWater, {27, 27, 2, 2}, false},
        {"outside the grid", OnLand, {119, -1, 2, 2}, false},
    };
    for (const auto& one : cases) EXPECT_EQ(map->IsMapPut(one.rule, one.cells), one.fits) << one.what;
}

TEST_F(FarmMapTest, OccupantsRaiseTheGroundWhileTheyStay) {
    map->SetMapPut(1, 100, 26, 26, false, 1, 1, 1, 0);
    // Of several occupants the highest raise counts, not the sum: 3 + 5 makes 8, which can be
    // walked as land. Once this item is gone, 3 + 1 makes 4, water again.
    map->SetMapPut(-7, 200, 26, 26, false, 1, 1, 5, 0);
    EXPECT_EQ(map->GetGrid(26, 26)->Len(), 8);
    EXPECT_TRUE(map->IsMoveSimple(26, 26, AttrLand));
    // Its provisional id has been replaced by the server's.
    map->RemoveMapPut(55, 200, 26, 26, false, 1, 1);
    EXPECT_EQ(map->GetGrid(26, 26)->Len(), 4);
    EXPECT_TRUE(map->IsMoveSimple(26, 26, AttrWater));
}

TEST_F(FarmMapTest, FencesOfOneFamilyShareTheirEnds) {
    constexpr Footprint Standing{30, 30, 3, 1};
    // The grid asks this callback for the whole footprint of an occupant, since a shared cell
    // alone does not tell whether it is an end or the middle of the fence.
    const auto grid = Make<GridList>(*GameManager::MasterData->MapAttribute,
                                     [=](const GridItemData&) { return std::optional(Standing); });
    grid->Put({.AssetId = 2, .FenceNo = 3}, Standing);
    const auto fits = [&](int family, Footprint cells) { return grid->IsPut({1, 5, AttrLand, 0, family}, cells); };

    // The new fence takes 32 by 30-32 and shares 32, 30, an end of both. Started at y 29 instead,
    // it has the same cell as its middle and is refused.
    EXPECT_TRUE(fits(3, {32, 30, 1, 3}));
    EXPECT_FALSE(fits(4, {32, 30, 1, 3}));
    EXPECT_FALSE(fits(3, {31, 30, 1, 3})) << "against the other's middle";
    EXPECT_FALSE(fits(3, {32, 29, 1, 3})) << "with its own middle";
}

TEST_F(FarmMapTest, TheOverlayLearnsWhichCellsFail) {
    MapPutData data(3, 1);
    // Flipped, the item lies on 26 by 24-26 and its third cell is the puddle. Map keeps the
    // unflipped layout, so the marks run along Map[0].
    map->CheckMapPutData(OnLand, Footprint::Of(26, 24, true, 3, 1), true, data);
    EXPECT_FALSE(data.Flag || data.IsAll);
    EXPECT_EQ(data.Map[0], (std::vector{true, true, false}));

    // Flag tells whether the item fits as a whole, IsAll whether its cells pass one by one. Here
    // the cells are free land, but no water lies alongside.
    map->CheckMapPutData({1, 5, AttrLand, AttrWater}, {28, 28, 3, 1}, false, data);
    EXPECT_TRUE(!data.Flag && data.IsAll);
    // The same data is passed again, so a check has to overwrite what the one before it left.
    map->CheckMapPutData(OnLand, {28, 28, 3, 1}, false, data);
    EXPECT_TRUE(data.Flag);
}

TEST_F(FarmMapTest, SkipsAreasAndCellsOutOfRange) {
    // Valid areas are 0 to 224. 49 is owned and on offer at once, and the offer wins. 64 was owned
    // when the fixture ran, so InitAreaMaps has to clear old marks too.
    info->farmAreas = {-1, 48, 49, 225};
    info->extend->farmAreas = {49, 9999};
    map->InitAreaMaps();
    EXPECT_TRUE(map->IsExtendedArea(48));
    for (const int areaNo : {-1, 49, 64, 225}) EXPECT_FALSE(map->IsExtendedArea(areaNo)) << areaNo;
    EXPECT_TRUE(map->GetBlank(FarmNo::Main));

    // Three of the four cells fall outside, and the put is refused as a whole, so even 119, 119
    // stays empty.
    Block(119, 119, 2, 2);
    EXPECT_TRUE(map->GetGrid(119, 119)->Items().empty());
    EXPECT_FALSE(map->SearchRootEx(*Make<Figure>(500, -3), 30, 30));
}

TEST_F(FarmMapTest, ABlankCellComesFromTheHomeAreaFirstAndThenFromTheLast) {
    info->farmAreas = {48, AvatarDefaultArea, 49};
    const auto blankArea = [&] {
        const auto cell = map->GetBlank(FarmNo::Main);
        return cell ? FarmTools::GridToAreaNo(cell->x, cell->y) : -1;
    };
    // Filling each area moves the answer on: the home area, then the list from its end, 49 before
    // 48, and no cell once the three are full.
    for (const int areaNo : {AvatarDefaultArea, 49, 48}) {
        EXPECT_EQ(blankArea(), areaNo);
        Block(FarmTools::AreaNoToGridX(areaNo), FarmTools::AreaNoToGridY(areaNo), 8, 8);
    }
    EXPECT_EQ(blankArea(), -1);
}

// Cells kept off are passed over while the area has others, and taken where it has none.
TEST_F(FarmMapTest, ABlankCellKeepsOffWhereItIsAskedTo) {
    info->farmAreas = {AvatarDefaultArea, 49};
    const int x = FarmTools::AreaNoToGridX(AvatarDefaultArea), y = FarmTools::AreaNoToGridY(AvatarDefaultArea);
    // The first leaves the eighth row of the area free, hence the y + 7 below.
    const Footprint allButOne{x, y, 8, 7}, whole{x, y, 8, 8};
    // A single pick could fall in the free row by luck, so the check is repeated.
    for (int i = 0; i < 20; ++i) {
        const auto cell = map->GetBlank(FarmNo::Main, {allButOne});
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->y, y + 7);
        const auto anyway = map->GetBlank(FarmNo::Main, {whole});
        ASSERT_TRUE(anyway);
        EXPECT_EQ(FarmTools::GridToAreaNo(anyway->x, anyway->y), AvatarDefaultArea);
    }
}

TEST_F(FarmMapTest, RoutesGoRoundWhatIsInTheWay) {
    const auto walker = Make<Figure>(30, 28);
    EXPECT_EQ(Spell(map->SearchRoot(*walker, 33, 28, false)->Root), "30,28< 31,28> 32,28> 33,28>");
    EXPECT_EQ(Spell(map->SearchRoot(*walker, 31, 29, false)->Root), "30,28< 31,29<");
    // Standing on the goal already gives a route without steps, not null.
    EXPECT_TRUE(map->SearchRoot(*walker, 30, 28, false)->Root.empty());

    // Not between two corners that touch.
    Block(31, 28);
    Block(30, 29);
    // Cutting past 31, 28 by way of 31, 27 and 32, 28 would give 4 steps, so the bound rules out
    // that short way round.
    EXPECT_GT(CountOf(map->SearchRoot(*walker, 31, 29, false)->Root), 4);
    EXPECT_EQ(Spell(map->SearchRootNextGrid(*walker)), "29,28< 30,27>");
}

TEST_F(FarmMapTest, TheFallbackWalksThroughItemsAndJumpsWater) {
    const auto walker = Make<Figure>(37, 28);
    Block(38, 28, 2, 1);
    // The goal is taken: the last argument decides whether that yields an empty route or null.
    EXPECT_TRUE(map->SearchRoot(*walker, 39, 28, false)->Root.empty());
    EXPECT_FALSE(map->SearchRoot(*walker, 39, 28, true));
    EXPECT_EQ(Spell(map->SearchRootEx(*walker, 39, 28)->Root), "37,28< 38,28> 39,28>");

    EXPECT_FALSE(map->SearchRoot(*walker, 43, 28, false));
    // The route starts on the far bank at 41, 28, not at the walker's own cell.
    EXPECT_EQ(Spell(map->SearchRootEx(*walker, 43, 28)->Root), "41,28< 42,28> 43,28>");
    EXPECT_FALSE(map->SearchRootEx(*walker, 40, 28));
}

TEST_F(FarmMapTest, TheAvatarWorksFromTheNearestCellBesideTheTarget) {
    // Flipped, the target covers 34 by 28-29.
    const auto target = Make<Figure>(34, 28, 2, 1, true);
    const auto standFrom = [&](int x, int y) { return map->SearchTargetZone(*target, *Make<Figure>(x, y), false); };
    EXPECT_EQ(standFrom(33, 29), Cell(33, 29));
    EXPECT_EQ(standFrom(33, 27), Cell(33, 27));
    // 34, 30 and 35, 29 are both one step away. She leaves this corner cell for one along an edge,
    // while at the corner 33, 27 she stays.
    EXPECT_EQ(standFrom(35, 30), Cell(34, 30)) << "the first of two as near";
    EXPECT_EQ(standFrom(39, 28), Cell(35, 28));

    const auto unowned = Make<Figure>(70, 70);
    EXPECT_FALSE(map->SearchTargetZone(*unowned, *target, false));
    EXPECT_EQ(map->SearchTargetZone(*unowned, *target, true), Cell(70, 70));
}

// She stands on a free cell where she is seen before a nearer one: a cell that another thing takes has her stand
// inside it, and one where what is drawn in front of her hides her has her work unseen.
TEST_F(FarmMapTest, TheAvatarWorksFromAFreeCellWhereSheIsSeen) {
    const auto target = Make<Figure>(34, 28, 2, 1, true);
    // The cells behind the target leave her half hidden.
    const FarmMap::HiddenAt behindHides = [](int x, int y) { return x < 34 || y < 28 ? 5 : 0; };
    const FarmMap::HiddenAt nothingHides = [](int, int) { return 0; };
    // hiddenAt rates how much of her is covered at a cell, 0 meaning fully seen. With behindHides
    // the cells 35, 28 and 35, 29 and 34, 30 rate 0, and 35, 28 is the nearest of them to 33, 27.
    struct Case {
        std::vector<PositionInt16> taken;
        FarmMap::HiddenAt hiddenAt;
        int fromX, fromY;
        PositionInt16 stands;
        const char* why;
    } cases[] = {
        {{}, nothingHides, 33, 27, Cell(33, 27), "beside it and seen, she stays"},
        {{}, behindHides, 33, 27, Cell(35, 28), "from behind it to the nearest cell in front"},
        {{Cell(35, 28), Cell(35, 29)}, behindHides, 33, 27, Cell(34, 30), "past the taken cells in front"},
        {{Cell(34, 30), Cell(35, 28), Cell(35, 29)},
         behindHides,
         33,
         27,
         Cell(33, 27),
         "where no free cell shows her better, she stays"},
        {{Cell(34, 30)}, nothingHides, 34, 31, Cell(33, 29), "a nearer cell that is taken is passed over"},
        {{Cell(33, 29)}, nothingHides, 33, 29, Cell(33, 28), "off a taken cell that she stands on"},
        {{Cell(34, 30), Cell(34, 27), Cell(33, 28), Cell(33, 29), Cell(35, 28), Cell(35, 29)},
         nothingHides,
         34,
         32,
         Cell(34, 31),
         "with every cell beside it taken, the nearest free one of the next ring, not inside another thing"},
    };
    for (const Case& c : cases) {
        for (const PositionInt16& cell : c.taken) Block(cell.x, cell.y);
        EXPECT_EQ(map->SearchTargetZone(*target, *Make<Figure>(c.fromX, c.fromY), false, c.hiddenAt), c.stands)
            << c.why;
        // The cases share one map, so the cells are freed before the next one.
        for (const PositionInt16& cell : c.taken) map->RemoveMapPut(9, 900, cell.x, cell.y, false, 1, 1);
    }
    // A field all round, with no free cell within four rings of it: the nearest cell beside it after all.
    Block(30, 24, 4, 10);
    // Together the four blocks fill 30-38 by 24-33, four cells out on each side of the target, and
    // leave out its own two cells.
    Block(35, 24, 4, 10);
    Block(34, 24, 1, 4);
    Block(34, 30, 1, 4);
    // She starts on a free cell, but 34, 34 lies in the fifth ring and is not considered.
    EXPECT_EQ(map->SearchTargetZone(*target, *Make<Figure>(34, 34), false, nothingHides), Cell(34, 30))
        << "with no free cell near, the nearest beside it";
    map->RemoveMapPut(9, 900, 30, 24, false, 4, 10);
    map->RemoveMapPut(9, 900, 35, 24, false, 4, 10);
    map->RemoveMapPut(9, 900, 34, 24, false, 1, 4);
    map->RemoveMapPut(9, 900, 34, 30, false, 1, 4);

    // A path takes its cells, but she stands on it, not inside it: the cell above the target, on the path, is the only
    // one where nothing hides her, and she goes there only when the path counts as flat.
    const FarmMap::HiddenAt allButPathHide = [](int x, int y) { return x == 34 && y == 27 ? 0 : 5; };
    const FarmMap::FlatAt pathAt = [](int x, int y) { return x == 34 && y == 27; };
    Block(34, 27);
    EXPECT_EQ(map->SearchTargetZone(*target, *Make<Figure>(36, 28), false, allButPathHide), Cell(35, 28))
        << "a taken cell comes after the nearest free one, though she is hidden there";
    EXPECT_EQ(map->SearchTargetZone(*target, *Make<Figure>(36, 28), false, allButPathHide, pathAt), Cell(34, 27))
        << "on the path behind it, where nothing hides her";
}

TEST_F(FarmMapTest, AnExtensionAsksForLevelMoneyAndItemsOrForJewels) {
    UseTables(R"({"items": [{"farmItemId": 7, "Info": {"farmItemName": "Timber"}}]})");
    UserFarmExtend& offer = *info->extend;
    offer.reqFarmLevel = 3;
    offer.payDeny = 100;
    offer.payJewel = 5;
    offer.payItems = {Make<DataTypeValue>(DataType::Farm, 2, 7)};
    user->Profile->level = 2;
    user->Profile->deny = 100;
    user->Profile->jewel = 5;
    // A new object for each check, so that it reflects the latest profile and offer.
    const auto now = [&] { return Make<ExtendAreaInfo>(info); };
    // Money and jewels are exactly enough, so the level, 2 against 3, holds back both ways.
    EXPECT_FALSE(now()->IsItemOk() || now()->IsJewelOk());

    user->Profile->level = 3;
    EXPECT_TRUE(now()->IsJewelOk());
    EXPECT_FALSE(now()->IsItemOk());
    Own(7, 2);
    EXPECT_TRUE(now()->IsItemOk());
    EXPECT_EQ(now()->RequireItems().at(1)->RequipText(), "Timber x2");

    offer.requireType = 1;
    offer.afterStage = 101;
    // Jewels no longer do once these two fields are set, though the level and the amount are still
    // met.
    EXPECT_FALSE(now()->IsJewelOk());
    EXPECT_EQ(now()->NextAreaNum(), -1);
}

TEST(PartsGridAreaTest, GrowsInWholeCopies) {
    using Span = PartsGridArea::Span;
    EXPECT_EQ(Span::Reaching(50, 2, 52, false), (Span{50, 4}));
    // Growing backwards, the span starts at the far end of the first copy and its length is
    // negative: 51 down to 48.
    EXPECT_EQ(Span::Reaching(50, 2, 49, false), (Span{51, -4}));
    // With true, neighbouring copies share their end cell, so each copy after the first adds 2
    // cells to the 3: reaching 54 takes 5, reaching 55 takes 7.
    EXPECT_EQ(Span::Reaching(50, 3, 54, true), (Span{50, 5}));
    EXPECT_EQ(Span::Reaching(50, 3, 55, true), (Span{50, 7}));
    EXPECT_EQ(Span::Reaching(50, 1, 50, true), (Span{50, 2}));
}

}  // namespace
