/*
 * Tests the rules of the recipe list and of the make dialog: whether a recipe can be made, how the
 * list is filtered and sorted, how many can be made, and whether the products fit the warehouse.
 * The fixture supplies the master tables and helpers that build recipes, and held items are set
 * with Own. Item 1 stands for a lock: a recipe that lists it among its materials is locked, not
 * short of something.
 */
#include <gtest/gtest.h>

#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "shops/process/ProcessItemList.h"
#include "shops/process/ProcessModal.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Process;
using Sort = ProcessItemList::SortType;
using Keys = std::vector<int>;

// Recipe numbers run against the opus ids on purpose (1 has 7, 2 has 3, 3 has 5, 4 has 1), so a
// list ordered by the wrong one of the two shows up at once.
class RecipesTest : public Testing::GameDataTest {
protected:
    RecipesTest() {
        UseTables(R"({
            "items": [{"farmItemId": 1}, {"farmItemId": 10, "Info": {"farmItemName": "Bun"}},
                      {"farmItemId": 11, "Info": {"farmItemName": "Bun with jam"}},
                      {"farmItemId": 12, "Info": {"farmItemName": "Apple"}}, {"farmItemId": 20}, {"farmItemId": 21}],
            "recipes": [{"opusId": 1, "recipeNo": 7}, {"opusId": 2, "recipeNo": 3}, {"opusId": 3, "recipeNo": 5},
                        {"opusId": 4, "recipeNo": 1}, {"opusId": 5, "recipeNo": 9}]})");
    }

    // The materials are pairs of item id and the quantity needed for one make. Limits stay unset,
    // so a test that needs them sets numLimited and numMake itself.
    static Ref<UserCraftItem> Recipe(int opusId, int product, std::vector<std::pair<int, int>> materials) {
        const auto recipe = Make<UserCraftItem>();
        recipe->OpusId = opusId;
        recipe->type = DataType::Farm;
        recipe->id = product;
        recipe->quantity = 1;
        for (const auto& [id, quantity] : materials) {
            const auto material = recipe->Materials.emplace_back(Make<UserCraftMaterialItem>());
            material->type = DataType::Farm;
            material->id = id;
            material->quantity = quantity;
        }
        return recipe;
    }

    static Keys Listed(const ProcessItemList& list) {
        Keys keys;
        for (const auto& entry : list.GetList()) keys.push_back(entry->GetKey());
        return keys;
    }

    // Turns a recipe's materials into the form the dialog works on, in the same order. The order
    // matters, because GetCraftMax is also tested with the lock marker in first place.
    static std::vector<ProcessModal::ProcessMaterial> Materials(const UserCraftItem& recipe) {
        std::vector<ProcessModal::ProcessMaterial> materials;
        for (const auto& material : recipe.Materials)
            materials.push_back(
                {.itemData = Utility::GetItemData(material->id), .id = material->id, .useCnt = material->quantity});
        return materials;
    }
};

// With 5 of item 20 held, needing exactly 5 is enough, while item 21 is not held at all and gives
// NG. The marker wins over a material that is covered, and it locks the made history together with
// the craft state.
TEST_F(RecipesTest, StatesFollowTheWarehouseAndTheLockMarker) {
    Own(20, 5);
    const struct {
        std::vector<std::pair<int, int>> materials;
        ProcessItemData::CraftEnable craft;
    } cases[] = {{{{20, 2}, {21, 1}}, ProcessItemData::CraftEnable::NG},
                 {{{20, 5}}, ProcessItemData::CraftEnable::OK},
                 {{{20, 1}, {1, 1}}, ProcessItemData::CraftEnable::Lock}};
    for (const auto& row : cases) {
        const ProcessItemData entry(Recipe(1, 10, row.materials), 1);
        EXPECT_EQ(entry.isCraft, row.craft);
        EXPECT_EQ(entry.isMade == ProcessItemData::MadeHistory::Lock, row.craft == ProcessItemData::CraftEnable::Lock);
    }
}

TEST_F(RecipesTest, ListsDropUsedUpAndUnknownRecipesAndSortStably) {
    Own(20, 1);
    // Numbered 7 (NG), 3 (OK), 5 (locked), 1 (NG), and one that the tables do not know.
    auto used = Recipe(5, 10, {{20, 1}});
    // Made 3 times out of 3, so the recipe is used up and must leave the list, although its
    // material is in stock.
    used->numLimited = used->numMake = 3;
    auto open = Recipe(3, 12, {{1, 1}});
    open->isNew = true;
    const std::vector data{Recipe(1, 10, {{21, 1}}), Recipe(2, 11, {{20, 1}}), open, Recipe(4, 12, {{21, 1}}), used,
                           Recipe(99, 10, {})};
    const auto list = Make<ProcessItemList>(Sort::RecipeNo, false, nullptr);
    list->SetData(data);
    EXPECT_EQ(Listed(*list), (Keys{4, 2, 3, 1}));
    // A locked recipe counts for no new mark.
    EXPECT_FALSE(list->IsNew());
    // Makeable recipes come first, then those short of material, then the locked one. Recipes 4
    // and 1 are both NG and follow their recipe numbers, 1 before 7.
    list->SetSortType(Sort::CraftOK, false);
    EXPECT_EQ(Listed(*list), (Keys{2, 4, 1, 3}));
    list->SetSortType(Sort::Old, true);
    EXPECT_EQ(Listed(*list), (Keys{4, 3, 2, 1}));
    // "Bun" and "Bun with jam" are equal, so they keep their master order.
    list->SetSortType(Sort::Name, false);
    // The list stood at 4, 3, 2, 1 before this call, yet the equal names come out as 3, 4 and 1,
    // 2. So a new sort does not build on the order shown last.
    EXPECT_EQ(Listed(*list), (Keys{3, 4, 1, 2}));
    EXPECT_EQ(list->GetIndexByKey(5), -1);
}

// Only the part both names have is compared: "Bun" against the first three letters of the longer
// name gives 0. An empty name leaves nothing to compare and is therefore equal to "Apple".
TEST_F(RecipesTest, NamesCompareOnTheShorterLength) {
    EXPECT_EQ(ProcessItemList::CompareNames("Bun", "Bun with jam"), 0);
    EXPECT_EQ(ProcessItemList::CompareNames("", "Apple"), 0);
    EXPECT_LT(ProcessItemList::CompareNames("Apple", "Bun"), 0);
    EXPECT_GT(ProcessItemList::CompareNames("Bun", "Apple"), 0);
}

// One make takes 3 of the first material and 2 of the second, and the scarcer one decides: 10 and
// 3 held allow 3 and 1, so 1. A limit of 0 means none; otherwise what is left of it counts too, so
// 30 and 30 held with 3 of 5 made gives 2.
TEST_F(RecipesTest, MostMakesFollowMaterialsAndLimit) {
    const struct {
        int heldA, heldB, limit, made, most;
    } cases[] = {{10, 3, 0, 0, 1}, {10, 3, 5, 4, 1}, {20, 100, 0, 0, 6}, {300, 300, 0, 0, 100}, {30, 30, 5, 3, 2}};
    UseTables(R"({"items": [{"farmItemId": 1}, {"farmItemId": 20}, {"farmItemId": 30}, {"farmItemId": 31},
                            {"farmItemId": 32}, {"farmItemId": 33}, {"farmItemId": 34}, {"farmItemId": 35},
                            {"farmItemId": 36}, {"farmItemId": 37}, {"farmItemId": 38}, {"farmItemId": 39}]})");
    // Ids 30 to 39 serve the five rows, two each. A further row needs two more items in the table
    // above.
    int id = 30;
    for (const auto& row : cases) {
        // Each row holds its own pair of materials.
        const int a = id++, b = id++;
        Own(a, row.heldA);
        Own(b, row.heldB);
        auto recipe = Recipe(1, 20, {{a, 3}, {b, 2}});
        recipe->numLimited = row.limit;
        recipe->numMake = row.made;
        EXPECT_EQ(ProcessModal::GetCraftMax(Materials(*recipe), *recipe), row.most) << row.heldA << " " << row.limit;
    }
    // The marker first, or a material needed 0 times, counts nothing.
    for (const auto& materials : {std::vector<std::pair<int, int>>{{1, 1}, {20, 1}}, {{20, 0}}}) {
        const auto recipe = Recipe(1, 20, materials);
        EXPECT_EQ(ProcessModal::GetCraftMax(Materials(*recipe), *recipe), 0);
    }
}

// The materials used up free their places first: 9 held less 1 plus 2 products is 10, which just
// fits. Without materials it would be 11 and over the maximum. Item 31 is excluded from the count,
// so even 15 of it fit.
TEST_F(RecipesTest, TheWarehouseOverflowsOnlyForItemsThatCountInIt) {
    UseTables(
        R"({"items": [{"farmItemId": 20}, {"farmItemId": 30}, {"farmItemId": 31, "Attribute": {"isExclusion": true}}]})");
    GameManager::UserData->Profile->warehouseMax = 10;
    GameManager::UserData->Profile->warehouseNum = 9;
    const auto counted = Recipe(1, 30, {{20, 1}});
    counted->quantity = 2;
    EXPECT_FALSE(ProcessModal::CheckWareHouseOver(Materials(*counted), *counted, 1));
    EXPECT_TRUE(ProcessModal::CheckWareHouseOver({}, *counted, 1));
    const auto apart = Recipe(2, 31, {});
    apart->quantity = 5;
    EXPECT_FALSE(ProcessModal::CheckWareHouseOver({}, *apart, 3));
}

}  // namespace
