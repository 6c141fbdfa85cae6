/*
 * Settles the times that hold on one platform and picks the periods that contain a given moment;
 * until SetOptimization has run, a period contains none.
 */
#include "data/master/ManagePeriod.h"

#include <limits>

namespace MrlApp::Types::Master {

void ManagePeriod::SetOptimization(int platform, int subNo) {
    // Platform 2 with sub-number 1 looks for 21.
    const auto own = std::ranges::find(platformTimes, platform * 10 + subNo, &PlatformTime::platformFindNo);
    const int start = own == platformTimes.end() ? sTime : own->sTime;
    const int end = own == platformTimes.end() ? eTime : own->eTime;
    // A stored 0 means no limit, but 0 in trueSTime marks a period that is not set yet, so an open
    // start becomes 1.
    trueSTime = start == 0 ? 1 : start;
    trueETime = end == 0 ? std::numeric_limits<int>::max() : end;
}

std::vector<Ref<ManagePeriod>> ManagePeriodTable::GetValidPeriods(int now) const {
    return Lookup::Where(Items, [now](const ManagePeriod& period) { return period.IsValidAt(now); });
}

}  // namespace MrlApp::Types::Master
