/*
 * Fills an OtomoItemList with companions and checks their order under several sorts, and which of
 * them a place filter leaves. Adopt stores a companion's item in the farm and its otomo in the
 * user data, then collects an entry for it; SetData passes the entries to the list, and Shown
 * reads back the keys.
 */
#include "companions/list/OtomoItemList.h"

#include "data/master/FarmItem.h"
#include "data/master/Otomo.h"
#include "data/user/UserOtomos.h"
#include "support/ActionTest.h"
#include "ui/lists/RefineData.h"

namespace {

using namespace MrlApp;
using Scenes::Otomo::listItemData;
using Scenes::Otomo::OtomoItemList;
using Sort = Scenes::Otomo::ItemDataList_OtomoMenuCom::SortType;
using Locate = UserFarmItemLocate;
using testing::ElementsAre;

class OtomoItemListTest : public Testing::ActionTest {
public:
    Ref<UserOtomo> Adopt(int id, Locate locate, int level, int attack) {
        const auto body = Put(*User().Farm, id, FineGlass, 1, locate);
        body->objectId = id;
        // A higher id means an earlier registration: 23 gets 977 and 21 gets 979.
        body->registTime = 1000 - id;
        const auto otomo = Make<UserOtomo>();
        otomo->objectId = otomo->assetId = id;
        otomo->lv = level;
        otomo->atkCur = attack;
        otomo->MItem = Make<Master::Otomo>();
        // The entry is built from the item alone, so level and attack have to be found through the
        // user's otomo data, under the id both share.
        User().Otomo->Add(otomo);
        entries.push_back(Make<listItemData>(body, 0));
        return otomo;
    }
    std::vector<int> Shown() const {
        std::vector<int> keys;
        for (const auto& entry : list->GetList()) keys.push_back(entry->GetKey());
        return keys;
    }

    // The first entry has no item: it counts towards the master count of 4, but is not among the
    // keys shown.
    std::vector<Ref<listItemData>> entries{Make<listItemData>(nullptr, 0)};
    const Ref<OtomoItemList> list = Make<OtomoItemList>(0, 0);
};

TEST_F(OtomoItemListTest, SortsAscendingAndReversesWhileTheFlagIsOff) {
    Adopt(21, Locate::Farm, 5, 30);
    Adopt(22, Locate::Deposit, 7, 10);
    Adopt(23, Locate::Farm2, 5, 20);
    list->SetData(entries);
    // The levels of 21, 22 and 23 are 5, 7 and 5. Ascending gives 21, 23, 22; with the flag off
    // the whole list is turned round to 22, 23, 21, ties included.
    const struct {
        Sort sort;
        bool isDescending;
        std::vector<int> keys;
    } cases[] = {
        // Equal levels go by asset id, before the reversal.
        {Sort::Lv, false, {22, 23, 21}},
        {Sort::Lv, true, {21, 23, 22}},
        {Sort::Atk, false, {21, 23, 22}},
        // Registered in the order 23, 22, 21: the newest last before the reversal.
        {Sort::GetDate, false, {21, 22, 23}},
    };
    for (const auto& expected : cases) {
        list->SetSortType(ToInt(expected.sort), expected.isDescending);
        EXPECT_EQ(Shown(), expected.keys) << ToInt(expected.sort) << expected.isDescending;
    }
    EXPECT_EQ(list->GetMasterCount(), 4);
    EXPECT_FALSE(list->SetSortType(ToInt(Sort::GetDate), false));
}

TEST_F(OtomoItemListTest, TheFilterKeepsTheChosenPlaces) {
    Adopt(21, Locate::Farm, 1, 1);
    Adopt(22, Locate::Deposit, 1, 1);
    Adopt(23, Locate::Farm2, 1, 1);
    list->SetData(entries);
    list->SetSortType(ToInt(Sort::Lv), true);
    const auto filter = Make<UI::RefineData>();
    filter->SetupData(UI::RefineDispType::OtomoList);
    filter->OnCategoryFlag(ToInt(UI::RefineData::CategoryType::Farm), true);
    filter->OnCategoryFlag(ToInt(UI::RefineData::CategoryType::Azukari), true);
    list->SetRefineData(filter);
    EXPECT_THAT(Shown(), ElementsAre(21, 22));
    filter->ResetData();
    // The list still holds the same filter object, so after a change to it the list only has to be
    // told to apply it again.
    list->UpDataOmotoList();
    EXPECT_THAT(Shown(), ElementsAre(21, 22, 23));
}

}  // namespace
