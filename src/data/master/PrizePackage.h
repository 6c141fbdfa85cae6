#pragma once

#include "common/PlatformCode.h"
#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Types::Master {

struct PrizePackage : Object {
    struct PrizeData : Object {
        std::uint16_t platformFlags = PlatformCode::GetFlag(PlatformCode::All);
        std::int16_t lotRate = 0;
        Ref<DataTypeValue> PrizeItem = Make<DataTypeValue>();
        FIELDS(platformFlags, lotRate, PrizeItem);
    };

    int packageNo = 0;
    std::uint8_t packageType = 0;
    std::vector<Ref<PrizeData>> Prizes;
    FIELDS(packageNo, packageType, Prizes);

    // Draws one prize. The first has one chance more than its rate says.
    Ref<DataTypeValue> Lot() const;
};

struct PrizePackageTable : Object {
    static constexpr int BlockSize = 100;

    // Sorted by number.
    std::vector<Ref<PrizePackage>> Items;
    // For each block, a bound above its numbers.
    std::vector<int> distributions;
    FIELDS(Items, distributions);

    Ref<PrizePackage> GetItem(int packageNo) const;
    bool IsExist(int packageNo) const { return GetItem(packageNo) != nullptr; }
};

}  // namespace MrlApp::Types::Master
