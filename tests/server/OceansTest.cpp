/*
 * Checks the ocean map of a new player and then a search that finds the next island. The searches
 * depend on items handed out through control lines, and the stock lines afterwards show what was
 * really spent. The map is fetched anew at the end to show that the find is kept.
 */
#include "data/response/OceanReplies.h"
#include "support/WireTest.h"

namespace {

using namespace Server;

constexpr auto CalmSea = "1";
constexpr auto Spyglass = 8601, Telescope = 8602, SeaChart = 8611;

struct StandInOceans : Testing::WireTest {
    StandInOceans() { Register(); }

    Ref<UserOceanArea> Area() { return Post<ResponseGetOcean>("sm_get_ocean")->ocean_area; }
    // The glasses field is left out altogether when none are given, so a search can also go out
    // with the ocean alone.
    Ref<SearchIsland> Search(const std::string& glasses = {}) {
        Fields fields{{"ocean_id", CalmSea}};
        if (!glasses.empty()) fields.emplace_back("use_glasses", glasses);
        return Post<ResponseSearchIsland>("sm_search_island", fields)->search_island;
    }
};

TEST_F(StandInOceans, EveryOceanComesWithItsIslandsAndTheFirstIslandIsKnown) {
    const auto area = Area();
    ASSERT_EQ(area->oceans.size(), 3u);
    EXPECT_EQ(area->start_ocean_id, 1);
    for (const auto& ocean : area->oceans) {
        ASSERT_FALSE(ocean->islands.empty());
        EXPECT_TRUE(ocean->islands.front()->is_discovered);
        // A check point opens once the one before it is cleared.
        const auto& points = ocean->islands.front()->check_points;
        ASSERT_FALSE(points.empty());
        EXPECT_TRUE(points.front()->is_enter);
        for (std::size_t i = 1; i < points.size(); ++i) EXPECT_FALSE(points[i]->is_enter);
    }
    // The second island is the one the search test goes on to discover.
    EXPECT_FALSE(area->oceans.front()->islands.at(1)->is_discovered);
}

TEST_F(StandInOceans, ASearchSpendsAChartAndTheGlassesSentByQuantity) {
    // The player holds no sea chart yet, so even a search without glasses is refused.
    ExpectRefusal(ResponseCode::NgItemNotFound, "sm_search_island", {{"ocean_id", CalmSea}});
    // Two charts, so that the stock can show one spent and one left.
    Control(fmt::format("do give {} 2", SeaChart));
    Control(fmt::format("do give {} 3", Spyglass));
    Control(fmt::format("do give {} 1", Telescope));
    // More glasses than are held: refused, and nothing spent.
    ExpectRefusal(
        ResponseCode::NgItemNotFound, "sm_search_island",
        {{"ocean_id", CalmSea}, {"use_glasses", fmt::format(R"({{"data":[{{"id":{},"quantity":4}}]}})", Spyglass)}});
    EXPECT_THAT(Control(fmt::format("stock {}", Spyglass)), testing::HasSubstr("3 stored"));

    // 50 of the sea, 25 of the telescope and 10 of each of three spyglasses: a find is certain.
    const auto search =
        Search(fmt::format(R"({{"data":[{{"id":{},"quantity":1}},{{"id":{},"quantity":3}}]}})", Telescope, Spyglass));
    // The shares add up to 50 + 25 + 3 × 10 = 105, so the result does not hang on luck.
    ASSERT_TRUE(search->is_discover);
    ASSERT_TRUE(search->new_island);
    EXPECT_EQ(search->new_island->island_id, 2);
    EXPECT_TRUE(search->new_island->is_discovered);
    int spent = 0;
    for (const auto& item : search->consume_items) spent += item->quantity;
    // One chart, one telescope and three spyglasses: the chart is listed among the consumed items
    // although the request never named it.
    EXPECT_EQ(spent, 5);
    EXPECT_THAT(Control(fmt::format("stock {}", Spyglass)), testing::HasSubstr("0 stored"));
    EXPECT_THAT(Control(fmt::format("stock {}", SeaChart)), testing::HasSubstr("1 stored"));
    EXPECT_TRUE(Area()->oceans.front()->islands.at(1)->is_discovered);
}

}  // namespace
