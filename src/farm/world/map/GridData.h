#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

// One occupant of a cell. An avatar's ids are its negated type and index.
struct GridItemData {
    int AssetId = 0;
    int FarmItemId = 0;
    int FenceNo = 0;
    // By how much it raises the ground.
    int Len = 0;
};

// A cell: its ground and what stands on it.
class GridData {
public:
    explicit GridData(int len) : _org(len), _len(len) {}

    void Put(const GridItemData& item);
    // Without such an occupant it takes one of that item with a negative id, which may have been replaced since.
    void Remove(int assetId, int farmItemId);
    void Dispose();

    // The ground suits and is free, or only that asset stands here.
    bool IsPut(int assetId, int len, int attr) const;
    bool IsAttr(int attr) const;
    // As IsAttr, but as the ground would be without that asset.
    bool IsJoinAttr(int assetId, int attr) const;
    int Len() const { return _len; }
    // In the order they came.
    const std::vector<GridItemData>& Items() const { return _items; }

private:
    int _LenWithout(std::optional<int> assetId) const;

    int _org;
    int _len;
    std::vector<GridItemData> _items;
};

}  // namespace MrlApp::Scenes::Farm
