/*
 * Tests the store's offer list and the limit on how many packs can be bought at once. The fixture
 * builds a small market by hand next to matching master tables, and the tests compare the keys
 * that StoreBuyList leaves after sorting and filtering. The quantity rule is tested apart, since
 * it needs only an offer, an item, money and room.
 */
#include <gtest/gtest.h>

#include "data/master/FarmItem.h"
#include "data/user/UserData.h"
#include "shops/market/ModalStoreBuy.h"
#include "shops/market/StoreBuyList.h"
#include "support/GameDataTest.h"
#include "ui/lists/RefineData.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Store;
using Category = UI::RefineData::CategoryType;
using Keys = std::vector<int>;
using Sort = StoreBuyList::SortType;

// Five offers cover the joins with the master tables: 1 to 3 are complete, 4 has an item but no
// master offer, and 5 has neither. Offer 4 is still listed when no filter is set, while 5 is
// dropped.
class OffersTest : public Testing::GameDataTest {
protected:
    OffersTest() {
        GameManager::UserData->Option = Make<UserOption>();
        UseTables(R"({
            "items": [{"farmItemId": 10, "Info": {"itemCategory": 1}}, {"farmItemId": 20, "Info": {"itemCategory": 2}}],
            "offers": [{"marketBuyId": 1, "farmItemId": 10}, {"marketBuyId": 2, "farmItemId": 10, "managePeriodId": 2},
                       {"marketBuyId": 3, "farmItemId": 20}]})");
        Offer(3, 20, 100, 1)->isUseTo = 1;
        Offer(1, 10, 200, 3);
        Offer(2, 10, 100, 2);
        // Without a master offer, and without a master item.
        Offer(4, 10, 300, 4);
        Offer(5, 99, 300, 5);
    }

    Ref<UserMarketItem> Offer(int key, int item, int saleTime, int sortOrder) {
        const auto offer = market->Items.emplace_back(Make<UserMarketItem>());
        offer->BuyId = key;
        offer->farmItemId = item;
        offer->saleTime = saleTime;
        offer->sortOrder = sortOrder;
        return offer;
    }

    // The second SetData with null must leave the entries of the first in place; if it cleared
    // them, the expected keys would all be missing.
    Keys Listed(Sort sort, bool isDescending, const Ref<UI::RefineData>& filter = {}) const {
        const auto list = Make<StoreBuyList>(sort, isDescending, filter);
        list->SetData(market);
        // As after a refused purchase.
        list->SetData(nullptr);
        Keys keys;
        for (const auto& entry : list->GetList()) keys.push_back(entry->GetKey());
        return keys;
    }

    // The period is a set of bits, and 0 sets no limit on it. With an empty category list the
    // period alone decides.
    Keys Filtered(int period, std::initializer_list<Category> categories) const {
        const auto filter = Make<UI::RefineData>();
        filter->SetData(UI::RefineDispType::GeneralStore, period, UI::RefineData::CategoryAll, UI::RefineData::RootAll);
        for (const Category category : categories) filter->OnCategoryFlag(ToInt(category), true);
        return Listed(Sort::SortOrder, false, filter);
    }

    // Initialised before the constructor body runs, which the body relies on when it adds offers.
    const Ref<UserMarket> market = Make<UserMarket>();
};

// Offers 2 and 3 share sale time 100, and 2 comes first although it was added later. Descending
// order is the exact reverse, ties included.
TEST_F(OffersTest, SortsAndLeavesUnknownItemsOut) {
    EXPECT_EQ(Listed(Sort::SortOrder, false), (Keys{3, 2, 1, 4}));
    EXPECT_EQ(Listed(Sort::RegistDate, false), (Keys{2, 3, 1, 4}));
    EXPECT_EQ(Listed(Sort::RegistDate, true), (Keys{4, 1, 3, 2}));
    EXPECT_EQ(Listed(Sort{}, false), (Keys{3, 1, 2, 4}));
}

// Offer 2 is the limited one through its managePeriodId. Offer 4 sells the same item as 1 and 2
// but appears in none of these results, because it has no master offer to compare with the filter.
TEST_F(OffersTest, FiltersByPeriodAndCategory) {
    constexpr int Normal = 1 << UI::RefineData::PeriodNormal, Limited = 1 << UI::RefineData::PeriodLimited;
    EXPECT_EQ(Filtered(Normal, {}), (Keys{3, 1}));
    EXPECT_EQ(Filtered(Limited, {}), (Keys{2}));
    EXPECT_EQ(Filtered(0, {Category::Plant}), (Keys{2, 1}));
    EXPECT_EQ(Filtered(0, {Category::Recovery}), (Keys{3}));
    EXPECT_EQ(Filtered(Limited, {Category::Animal}), Keys{});
}

// Without a limit the smaller of money and room decides, up to 100: 45 places hold 22 packs of 2,
// and 1000 buys 3 at 300. Too little money still gives 1, but too little room gives 0. With a
// limit only the remaining stock counts, so 10 less 7 gives 3 even though the money covers one,
// and 10 less 11 is held at 0.
TEST(BuyQuantityTest, IsBoundByMoneyAndRoomOrElseByStock) {
    const struct {
        const char* what;
        int price, pack, limit, bought;
        bool takesNoRoom;
        int money, room, expected;
    } cases[] = {
        {"room", 4, 2, 0, 0, false, 1000, 45, 22},
        {"money", 300, 1, 0, 0, false, 1000, 45, 3},
        {"too little money", 300, 1, 0, 0, false, 10, 45, 1},
        {"no room for a pack", 4, 5, 0, 0, false, 1000, 4, 0},
        {"outside the warehouse count", 4, 1, 0, 0, true, 1000, 0, 100},
        {"free", 0, 1, 0, 0, false, 0, 500, 100},
        {"limited, whatever the money", 300, 1, 10, 7, false, 300, 45, 3},
        {"oversold", 300, 1, 10, 11, false, 300, 45, 0},
    };
    for (const auto& row : cases) {
        UserMarketItem offer;
        offer.price = row.price;
        offer.quantity = row.pack;
        offer.limitNum = row.limit;
        offer.num = row.bought;
        FarmItem item;
        // An excluded item takes no warehouse space, so a room of 0 does not stop the purchase.
        item.Attribute.isExclusion = row.takesNoRoom;
        EXPECT_EQ(ModalStoreBuy::CalcStockNum(offer, item, row.money, row.room), row.expected) << row.what;
    }
}

}  // namespace
