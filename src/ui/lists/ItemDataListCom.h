#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"

namespace MrlApp::Parts::UI {
class RefineData;
}  // namespace MrlApp::Parts::UI

namespace MrlApp::Scenes::Explore {

// The data behind an item list: every entry, and those on display, filtered and sorted. A derived list says where
// they come from, and how they are filtered and sorted.
class ItemDataListCom : public Object {
public:
    using Entries = std::vector<Ref<IItemDataData>>;

    const Entries& GetList() const { return RefineList; }
    Entries& GetListData() { return RefineList; }
    int GetListCount() const { return CountOf(RefineList); }
    virtual int GetMasterCount() const { return CountOf(MasterList); }
    // By key, among those on display; -1 when there is none.
    int GetIndexByKey(int key) const;
    int GetIndexByData(const Ref<IItemDataData>& data) const { return data ? GetIndexByKey(data->GetKey()) : -1; }

    // Only a change of type counts; a list that sorts both ways keeps the direction itself.
    void SetSortType(int type, bool isDescending);
    void SetRefineData(Ref<UI::RefineData> refineData);

    Entries MasterList;
    Entries RefineList;

protected:
    virtual void _MakeMasterData() {}
    virtual void _UpdateDisplayList() {}
    // Whether the entry with this master record passes the filter.
    virtual bool _isRefineData(const Ref<Object>& /*data*/) const { return true; }

    Ref<UI::RefineData> _refineData;
    int _sortType = 0;
    bool _isDescending = false;
};

}  // namespace MrlApp::Scenes::Explore
