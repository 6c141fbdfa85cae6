#pragma once

#include "common/Prelude.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

struct ManagePeriodType {
    // This id and the ones below it stand for "always".
    static constexpr int ExcusionPeriodId = 1;
};

// A span of time for which other rows are valid.
struct ManagePeriod : Object {
    struct PlatformTime {
        // The platform times 10, plus its sub-number.
        int platformFindNo = 0;
        int sTime = 0;
        int eTime = 0;
        FIELDS(platformFindNo, sTime, eTime);
    };

    int id = 0;
    std::string title;
    int sTime = 0;
    int eTime = 0;
    std::vector<PlatformTime> platformTimes;
    FIELDS(id, title, sTime, eTime, platformTimes);

    // The times that hold on this platform; 0 until SetOptimization.
    int trueSTime = 0;
    int trueETime = 0;

    void SetOptimization(int platform, int subNo);
    bool IsOptimization() const { return trueSTime != 0 && trueETime != 0; }
    bool IsValidAt(int now) const { return trueSTime <= now && now < trueETime; }
};

struct ManagePeriodTable : Object {
    std::vector<Ref<ManagePeriod>> Items;
    FIELDS(Items);

    Ref<ManagePeriod> GetItem(int id) const { return Lookup::First(Items, &ManagePeriod::id, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
    std::vector<Ref<ManagePeriod>> GetValidPeriods(int now) const;
};

}  // namespace MrlApp::Types::Master
