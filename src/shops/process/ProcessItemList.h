#pragma once

#include "common/Prelude.h"
#include "data/ProcessItemData.h"

namespace MrlApp::Parts::UI {
class RefineData;
}  // namespace MrlApp::Parts::UI

namespace MrlApp::Scenes::Process {

// One list of recipes: those that can still be made, in server order, and the filtered, sorted list shown.
class ProcessItemList : public Object {
public:
    NAMED_MEMBER_ENUM(SortType, int, RecipeNo, CraftOK, NoMade, New, Old, Name);

    ProcessItemList(SortType type, bool isDescending, Ref<UI::RefineData> refineData);

    void SetData(std::vector<Ref<UserCraftItem>> data);
    // The descending flag is kept, but no order reads it.
    void SetSortType(SortType type, bool isDescending);
    void SetRefineData(Ref<UI::RefineData> refineData);

    const std::vector<Ref<ProcessItemData>>& GetList() const { return _refineSortBy; }
    const std::vector<Ref<ProcessItemData>>& GetCraftListData() const { return _refineSortBy; }
    const std::vector<Ref<ProcessItemData>>& GetMasterList() const { return _master; }
    int Count() const { return CountOf(_refineSortBy); }
    bool IsNew() const { return _isNew; }
    // The recipes that make the list new: marked new and unlocked.
    std::vector<int> NewOpusIds() const;
    SortType GetSortType() const { return _sortType; }

    // -1 for none.
    int GetIndexByKey(int key) const;
    int GetIndexByData(const Ref<ProcessItemData>& data) const { return data ? GetIndexByKey(data->GetKey()) : -1; }
    Ref<ProcessItemData> GetSlotData(int index) const { return _refineSortBy.at(index); }
    void Dispose();

    // The order of the name sort: only as many characters as the shorter name has are compared, so that a name
    // and a longer one that starts with it are equal. Missing display data counts as an empty name.
    static int CompareNames(const std::string& x, const std::string& y);

private:
    void _MakeMasterData();
    void _UpdateDisplayList();
    bool _isRefineData(const UserCraftItem& data) const;

    Ref<UI::RefineData> _refineData;
    SortType _sortType;
    bool _isDescending;
    bool _isNew = false;
    std::vector<Ref<UserCraftItem>> _org;
    std::vector<Ref<ProcessItemData>> _master;
    std::vector<Ref<ProcessItemData>> _refineSortBy;
};

}  // namespace MrlApp::Scenes::Process
