/*
 * Opens the shop and store screens with a stored sort index and checks that the dropdown and the
 * stored option agree afterwards. An index the dropdown does not have must become 0 in both
 * places, while a valid one stays. Each case goes through a whole life of the scene, from setting
 * the option to waiting for its removal.
 */
#include <gtest/gtest.h>

#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "platform/base/FrameLoop.h"
#include "platform/ui/Dropdown.h"
#include "shops/market/SceneShop.h"
#include "shops/market/SceneStore.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"

namespace Testing {
namespace {

using namespace MrlApp;
using Kind = UserOption::SortType;

class OfferScreensTest : public GlobalSceneTest {
public:
    OfferScreensTest() {
        LoadMastersAndTexts();
        server.Answer("sm_market.php", "{}");
        server.Answer("sm_shop.php", "{}");
    }
    ~OfferScreensTest() override { FrameLoop::Reset(); }

    // Returns void because ASSERT_TRUE needs that. The 40 further steps give the screen time to
    // finish setting itself up after its canvas becomes active.
    static void AwaitActive(std::string_view path) {
        ASSERT_TRUE(StepUntil([path] { return static_cast<bool>(Scene::FindActive(path)); })) << path;
        Step(40);
    }
    static int ShownSort() { return Scene::FindActive("DD_Sort")->GetComponent<Dropdown>()->Value(); }
};

TEST_F(OfferScreensTest, ASavedSortOutOfRangeFallsBackOnTheDefault) {
    const struct {
        Kind kind;
        int saved, shown;
    } cases[] = {{Kind::Store, 3, 3},     {Kind::Store, 4, 0}, {Kind::StoreSale, -1, 0}, {Kind::StoreSale, 12, 0},
                 {Kind::StoreSale, 1, 1}, {Kind::Shop, 7, 0},  {Kind::Shop, 2, 2}};
    for (const auto& row : cases) {
        const auto saved = GameManager::UserData->Option->GetSort(row.kind);
        // Has to be stored before the scene is created, because the screen reads it while it
        // opens.
        saved->index = static_cast<std::int16_t>(row.saved);
        const bool isShop = row.kind == Kind::Shop;
        const char* scene = isShop ? "shop_ui_00" : "store_ui_00";
        isShop ? Scenes::Shop::SceneShop::Create({}) : Scenes::Store::SceneStore::Create({}, {}, nullptr);
        AwaitActive(isShop ? "CV_shop_ui_00" : "CV_StoreUI_00");
        // The sale list shares the store scene but keeps its own sort, which comes into use after
        // its category tab is tapped.
        if (row.kind == Kind::StoreSale) {
            Touches::Tap("TG_Category02");
            Step(10);
        }
        EXPECT_EQ(ShownSort(), row.shown) << ToInt(row.kind) << " " << row.saved;
        EXPECT_EQ(saved->index, row.shown) << ToInt(row.kind) << " " << row.saved;
        GameManager::SceneDelete(scene);
        // The next case may open a scene of the same name, and AwaitActive would then find the old
        // canvas if it were still there.
        ASSERT_TRUE(StepUntil([scene] { return !GameManager::GetSceneNode(scene); }));
    }
}

}  // namespace
}  // namespace Testing
