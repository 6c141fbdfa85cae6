#pragma once

#include "common/Prelude.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Types::Master {

// The ground of the farm, a byte a cell.
struct MapAttribute : Object {
    static constexpr int Size = 120;

    // The stored form, row after row; empty while the table is in use.
    std::vector<std::uint8_t> assetData;
    FIELDS(assetData);

    // These throw for a cell outside the map.
    std::uint8_t Get(int x, int y) const { return _data.at(y).at(x); }
    void Set(int x, int y, std::uint8_t attribute) { _data.at(y).at(x) = attribute; }

    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    std::array<std::array<std::uint8_t, Size>, Size> _data{};
};

}  // namespace MrlApp::Types::Master
