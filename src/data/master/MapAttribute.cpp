/*
 * Flattens the map's grid into one list for storage and fills the grid from that list again.
 */
#include "data/master/MapAttribute.h"

namespace MrlApp::Types::Master {

void MapAttribute::OnBeforeSerialize() {
    assetData.clear();
    for (const auto& row : _data) assetData.insert(assetData.end(), row.begin(), row.end());
}

void MapAttribute::OnAfterDeserialize() {
    if (assetData.empty()) return;
    if (CountOf(assetData) != Size * Size) throw DataError(fmt::format("a map of {} cells", assetData.size()));
    // Cell 250 goes to x = 10, y = 2, as 250 = 2 * 120 + 10.
    for (int cell = 0; cell < Size * Size; ++cell) Set(cell % Size, cell / Size, assetData[cell]);
    assetData = {};
}

}  // namespace MrlApp::Types::Master
