/*
 * Finds displayed entries by key and calls the derived list's _UpdateDisplayList when the sort
 * type or filter is set.
 */
#include "ui/lists/ItemDataListCom.h"

namespace MrlApp::Scenes::Explore {

int ItemDataListCom::GetIndexByKey(int key) const {
    const auto found = std::ranges::find(RefineList, key, &IItemDataData::GetKey);
    return found == RefineList.end() ? -1 : static_cast<int>(found - RefineList.begin());
}

void ItemDataListCom::SetSortType(int type, bool) {
    if (std::exchange(_sortType, type) != type) _UpdateDisplayList();
}

// Rebuilds even for the same object, unlike an unchanged sort type.
void ItemDataListCom::SetRefineData(Ref<UI::RefineData> refineData) {
    _refineData = std::move(refineData);
    _UpdateDisplayList();
}

}  // namespace MrlApp::Scenes::Explore
