/*
 * Checks how hourly animation entries are parsed and which clockwork show an hour gives.
 */
#include "farm/world/items/FarmItemTimers.h"

#include <gtest/gtest.h>

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

TEST(FarmItemTimers, AnHourlyTableSkipsMalformedPartsAndFallsBackToAnyHour) {
    // An entry reads hour, frame, loops. "7_standby4" lacks its loops and is skipped, so hour 7
    // gets the entry for -1.
    const FarmItemTimers::EohOptData table(
        {"EveryOneHour", "12_standby3_4", "7_standby4", "x_standby5_1", "-1_standby2_1"});
    EXPECT_EQ(table.At(12).Frame, "standby3");
    EXPECT_EQ(table.At(12).LoopNum, 4);
    EXPECT_EQ(table.At(7).Frame, "standby2");
    EXPECT_EQ(FarmItemTimers::EohOptData({"12_standby3_4"}).At(7).Frame, "");
}

TEST(FarmItemTimers, OnlyOneClockworkVersionFollowsTheHour) {
    using Show = FarmItemTimers::KarakuriShow;
    EXPECT_EQ(Show::At(6, "2015").sound, MrlSE::se_06_01);
    EXPECT_EQ(Show::At(7, "2015").animation, "standbyEX3");
    // An empty or non-numeric version gets the same sound as "2014".
    for (const auto version : {"", "2014", "x"}) EXPECT_EQ(Show::At(6, version).sound, MrlSE::se_12_short) << version;
}
