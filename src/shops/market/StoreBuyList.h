#pragma once

#include "common/Prelude.h"
#include "data/StoreBuyData.h"

namespace MrlApp::Parts::UI {
class RefineData;
}  // namespace MrlApp::Parts::UI

namespace MrlApp::Scenes::Store {

// The offers of the market or the shop, filtered and sorted. An index is a position among those on display.
class StoreBuyList : public Object {
public:
    // Any other value keeps the server's order.
    enum class SortType { RegistDate = 1, SortOrder };

    // The filter may be null.
    StoreBuyList(SortType type, bool isDescending, Ref<UI::RefineData> refineData);

    // Null changes nothing. Offers of unknown items are left out.
    void SetData(const Ref<UserMarket>& data);
    void SetSortType(SortType type, bool isDescending);
    void SetRefineData(Ref<UI::RefineData> refineData);
    void Dispose();

    std::vector<Ref<IItemDataData>> GetList() const { return {_refineSortBy.begin(), _refineSortBy.end()}; }
    int Count() const { return CountOf(_refineSortBy); }
    // -1 when there is none.
    int GetIndexByKey(int key) const;
    int GetIndexByData(const Ref<IItemDataData>& data) const { return data ? GetIndexByKey(data->GetKey()) : -1; }
    Ref<StoreBuyData> GetSlotData(int index) const { return _refineSortBy.at(index); }

private:
    void _UpdateDisplayList();
    bool _isRefineData(const UserMarketItem& offer) const;

    Ref<UI::RefineData> _refineData;
    SortType _sortType;
    bool _isDescending;
    std::vector<Ref<StoreBuyData>> _master;
    std::vector<Ref<StoreBuyData>> _refineSortBy;
};

}  // namespace MrlApp::Scenes::Store
