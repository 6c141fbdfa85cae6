#pragma once

#include "common/Prelude.h"
#include "data/Season.h"

namespace MrlApp::Parts {

// The farm's own calendar, read from its count of days.
struct MirrelYear {
    static constexpr int DayCountInSeason = 30;
    static constexpr int DayCountInYear = 4 * DayCountInSeason;

    // From 0.
    static int GetYear(int days) { return FloorToInt(static_cast<float>(days) / DayCountInYear); }
    static Season GetSeason(int days) {
        return static_cast<Season>(FloorToInt(static_cast<float>(days % DayCountInYear) / DayCountInSeason) + 1);
    }
    // The day of the season, from 1.
    static int GetDay(int days) { return days % DayCountInSeason + 1; }
};

}  // namespace MrlApp::Parts
