/*
 * Keeps the occupants of one cell and the ground level that follows from them. Put and Remove work
 * the level out afresh from the whole list, so most tests just read it; IsJoinAttr has to recount,
 * as it leaves one asset out.
 */
#include "farm/world/map/GridData.h"

#include "farm/world/FarmType.h"

namespace MrlApp::Scenes::Farm {

namespace {

int AttrOf(int len) { return len < FarmType::AttrLenLand ? FarmType::AttrWater : FarmType::AttrLand; }

}  // namespace

void GridData::Put(const GridItemData& item) {
    _items.push_back(item);
    _len = _LenWithout({});
}

void GridData::Remove(int assetId, int farmItemId) {
    auto found = std::ranges::find_if(
        _items, [&](const auto& item) { return item.AssetId == assetId && item.FarmItemId == farmItemId; });
    if (found == _items.end())
        found = std::ranges::find_if(
            _items, [&](const auto& item) { return item.AssetId < 0 && item.FarmItemId == farmItemId; });
    if (found != _items.end()) _items.erase(found);
    _len = _LenWithout({});
}

void GridData::Dispose() {
    _items.clear();
    _len = _org;
}

bool GridData::IsPut(int assetId, int len, int attr) const {
    // The sole occupant may stay whatever the level or kind; the ground is tested only in an empty
    // cell.
    if (!_items.empty()) return _items.size() == 1 && _items.front().AssetId == assetId;
    return len >= _len && (attr == FarmType::AttrAll || IsAttr(attr));
}

bool GridData::IsAttr(int attr) const { return attr == AttrOf(_len); }

bool GridData::IsJoinAttr(int assetId, int attr) const { return attr == AttrOf(_LenWithout(assetId)); }

int GridData::_LenWithout(std::optional<int> assetId) const {
    // Raises do not add up, the highest counts: on ground 2, occupants of 1 and 3 give 5, not 6.
    int raise = 0;
    for (const GridItemData& item : _items) {
        if (item.AssetId != assetId) raise = std::max(raise, item.Len);
    }
    return _org + raise;
}

}  // namespace MrlApp::Scenes::Farm
