/*
 * Feeds hand-made units into KyoukaItemList and SkillKyoukaItemList and checks the order that
 * comes back for a sort type and a flag. Unit builds an entry, SetData hands the entries over,
 * SetSortType puts them in order, and Shown reads the result as pairs of key and checkNo, so units
 * of one stack can be told apart.
 */
#include "companions/list/ItemDataList_OtomoMenuCom.h"

#include "data/master/Otomo.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "support/EngineTest.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Otomo;
using testing::ElementsAre;

struct GrowthListsTest : Testing::EngineTest {
    // A unit of a stack, or a companion of that level.
    static Ref<listItemData> Unit(int assetId, int farmItemId, int checkNo, int level = 0, int time = 0) {
        const auto item = Make<UserFarmItem>(assetId);
        item->farmItemId = farmItemId;
        item->updateTime = item->registTime = time;
        // Level 0 leaves the item a plain stack without an otomo; a companion's item and otomo
        // share the asset id as their object id.
        if (level > 0) {
            const auto otomo = Make<UserOtomo>();
            otomo->objectId = assetId;
            otomo->lv = level;
            item->objectId = assetId;
            item->SetUserOtomo(otomo);
        }
        return Make<listItemData>(item, checkNo);
    }
    static std::vector<std::pair<int, int>> Shown(const ItemDataList_OtomoMenuCom& list) {
        std::vector<std::pair<int, int>> shown;
        for (const auto& entry : list.GetList()) {
            const auto unit = entry.As<listItemData>();
            shown.emplace_back(unit->GetKey(), unit->checkNo);
        }
        return shown;
    }
};

TEST_F(GrowthListsTest, TheStrengthenListSortsByLevelThenIdsAndReversesWhileTheFlagIsOff) {
    KyoukaItemList list(0, 0);
    list.SetData({Unit(7, 60, 0), Unit(7, 60, 1), Unit(21, 50, 0, 3), Unit(22, 50, 0, 3), Unit(23, 51, 0, 5),
                  Make<listItemData>(nullptr, 0)});
    // The count of 6 includes the entry without an item, while the sorted list below shows only
    // the five units.
    EXPECT_EQ(list.GetMasterCount(), 6);
    EXPECT_TRUE(list.SetSortType(1, false));
    // Highest level first; of equal level the higher ids first, and the item, level 0, last.
    EXPECT_THAT(Shown(list),
                ElementsAre(std::pair{23, 0}, std::pair{22, 0}, std::pair{21, 0}, std::pair{7, 1}, std::pair{7, 0}));
    // Asking again for the type and flag already in force returns false.
    EXPECT_FALSE(list.SetSortType(1, false));
    list.SetSortType(1, true);
    EXPECT_EQ(Shown(list).front(), (std::pair{7, 0}));
}

TEST_F(GrowthListsTest, TheSkillListPutsPetUnitsFirstOrLast) {
    SkillKyoukaItemList list(0, 0);
    list.SetData({Unit(7, 70, 0), Unit(8, 71, SkillKyoukaItemList::PetCheckNo), Unit(7, 70, 1)});
    list.SetSortType(2, true);
    EXPECT_EQ(Shown(list).front().first, 8);
    list.SetSortType(1, false);
    EXPECT_EQ(Shown(list).back().first, 8);
    EXPECT_EQ(list.GetUserFarmItemByKey(7)->quantity, 0);
    // Three entries fill slots 0 to 2, so slot 3 is one past the end and gives null.
    EXPECT_EQ(list.GetSlotData(3), nullptr);
}

}  // namespace
