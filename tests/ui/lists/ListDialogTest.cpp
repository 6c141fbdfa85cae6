/*
 * Checks which sort choice a list dialog starts from and how a data list finds its entries. The
 * dialog tests put choices in a list and an index in the user's options, then ask the list for its
 * order; Saved clears isModify last, so a flag set afterwards comes from the list. The data test
 * needs no scene: Fill puts entries in MasterList, and _UpdateDisplayList derives from it the
 * RefineList that lookups search.
 */
#include "data/ListboxData.h"
#include "data/user/UserData.h"
#include "support/GlobalSceneTest.h"
#include "ui/lists/ItemDataListCom.h"
#include "ui/lists/ItemListModalCom.h"

namespace Testing {
namespace {

using namespace MrlApp;
using Scenes::Explore::ItemDataListCom;
using Scenes::Explore::ItemListModalCom;
using Scenes::Explore::ItemListModalPiyo;

// Choices(5, 2) gives the types 100 to 104 with 102 as the default.
Ref<ListboxData> Choices(int count, int defaultIndex) {
    const auto choices = Make<ListboxData>();
    choices->defaultIndex = defaultIndex;
    for (int i = 0; i < count; ++i) {
        const auto choice = Make<ListboxData::Data>();
        choice->sortName = fmt::format("Order {}", i);
        // Far from the numbers of SortType, so that a choice is told from the newest first.
        choice->type = 100 + i;
        choices->Items.push_back(choice);
    }
    return choices;
}

// Makes members of either dialog base public for the tests and supplies the one override that both
// need here.
template <class Base>
class SortedList : public Base {
public:
    using Base::_sortOpt;
    using Base::GetDDIndex;

    // The this-> is required: _listbox belongs to a base that depends on the template parameter,
    // where an unqualified name is not looked up.
    void SetChoices(Ref<ListboxData> choices) { this->_listbox = std::move(choices); }

private:
    Ref<typename Base::DisplayItemData> SetListModalThumnail(const Handle<SceneObject>&, const Ref<IItemDataData>&,
                                                             int) override {
        return nullptr;
    }
};

class PiyoList : public SortedList<ItemListModalPiyo> {
public:
    using ItemListModalPiyo::LoadSortOpt;
};

class ListDialogTest : public GlobalSceneTest {
public:
    Ref<UserOption::Sort> Saved(UserOption::SortType type, int index) {
        const Ref<UserOption::Sort> sort = GameManager::UserData->Option->GetSort(type);
        sort->index = static_cast<std::int16_t>(index);
        GameManager::UserData->Option->isModify = false;
        return sort;
    }

    Handle<SceneObject> object = SceneObject::Create("List");
};

TEST_F(ListDialogTest, TheChicksHouseStartsFromItsSavedOrderOrFromTheNewest) {
    struct Case {
        int saved, count, defaultIndex;
        int startType, indexAfter;
    };
    const int newest = ToInt(SortType::GetNew);
    // A valid index picks its choice: 1 gives 101. With -1 the default is taken and written to the
    // index, 2 here. An index past the end, 7 or the boundary value 5, gives the newest first and
    // stays as it was. With no choices at all, -1 becomes 0 but the order is still the newest
    // first.
    for (const Case& row : {Case{1, 5, 2, 101, 1}, Case{-1, 5, 2, 102, 2}, Case{7, 5, 2, newest, 7},
                            Case{5, 5, 0, newest, 5}, Case{-1, 0, 0, newest, 0}}) {
        const auto list = SceneObject::Create("Piyo")->AddComponent<PiyoList>();
        list->SetChoices(Choices(row.count, row.defaultIndex));
        Saved(UserOption::SortType::PiyoHouse, row.saved);
        EXPECT_EQ(ToInt(list->LoadSortOpt(UserOption::SortType::PiyoHouse)), row.startType) << row.saved;
        EXPECT_EQ(list->_sortOpt->index, row.indexAfter) << row.saved;
        // Only an applied choice is saved.
        EXPECT_FALSE(GameManager::UserData->Option->isModify) << row.saved;
    }
}

TEST_F(ListDialogTest, AnItemListReplacesAMissingOrLostChoiceByTheDefault) {
    const auto list = object->AddComponent<SortedList<ItemListModalCom>>();
    EXPECT_EQ(list->GetDDIndex(5), 0);
    list->SetChoices(Choices(5, 2));
    // Unlike the chicks' house, this list answers an index past the end with the default: 7 of 5
    // gives 2, just as -1 does. Index 4 is the last valid one and is kept.
    list->_sortOpt = Saved(UserOption::SortType::OtomoList, 7);
    EXPECT_EQ(list->GetDDIndex(5), 2);
    list->_sortOpt->index = -1;
    EXPECT_EQ(list->GetDDIndex(5), 2);
    list->_sortOpt->index = 4;
    EXPECT_EQ(list->GetDDIndex(5), 4);
    EXPECT_FALSE(GameManager::UserData->Option->isModify);
}

// Only the key differs between entries; the other getters return fixed values.
struct Entry : IItemDataData {
    explicit Entry(int key) : key(key) {}
    int GetKey() const override { return key; }
    int GetId() const override { return 0; }
    DataType GetDataType() const override { return DataType::Farm; }
    int GetQuantitiy() const override { return 1; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }
    int key;
};

// Shows the even keys.
class EvenList : public ItemDataListCom {
public:
    void Fill(std::initializer_list<int> keys) {
        for (const int key : keys) MasterList.push_back(Make<Entry>(key));
        _UpdateDisplayList();
    }
    int rebuilds = 0;

private:
    // Clears first, so that a repeated rebuild does not list entries twice, and counts each call
    // for the test to compare.
    void _UpdateDisplayList() override {
        ++rebuilds;
        RefineList.clear();
        for (const auto& entry : MasterList) {
            if (entry->GetKey() % 2 == 0) RefineList.push_back(entry);
        }
    }
};

TEST(ListDataTest, EntriesAreFoundByKeyAmongThoseOnDisplay) {
    const auto list = Make<EvenList>();
    // The keys on display are 4, 8, 4. Of the two entries with key 4 the first is found, at 0; key
    // 3 is in the master list but not on display, so it gives -1.
    list->Fill({3, 4, 8, 4});
    EXPECT_EQ(list->GetListCount(), 3);
    EXPECT_EQ(list->GetMasterCount(), 4);
    EXPECT_EQ(list->GetIndexByKey(4), 0);
    EXPECT_EQ(list->GetIndexByKey(8), 1);
    EXPECT_EQ(list->GetIndexByKey(3), -1);
    // A rebuilt entry of the same key is still found.
    EXPECT_EQ(list->GetIndexByData(Make<Entry>(8)), 1);
    EXPECT_EQ(list->GetIndexByData(nullptr), -1);

    // This call leaves the count at the 1 that Fill made. The change to 2 and false adds one, and
    // each SetRefineData adds one even when null is repeated: 1 + 1 + 2 = 4.
    list->SetSortType(0, true);
    EXPECT_EQ(list->rebuilds, 1);
    list->SetSortType(2, false);
    list->SetRefineData(nullptr);
    list->SetRefineData(nullptr);
    EXPECT_EQ(list->rebuilds, 4);
}

}  // namespace
}  // namespace Testing
