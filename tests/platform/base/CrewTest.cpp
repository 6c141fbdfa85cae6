#include "platform/base/Crew.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace {

using namespace Platform;

// Every part once, whether the threads come at once or so late that the caller takes over what they have not begun;
// what a part throws comes out of Run once all are done, and the crew works on after it.
TEST(CrewTest, RunsEveryPartOnceAndPassesOnWhatAPartThrows) {
    Crew crew;
    const int workers = crew.Gather(4);
    ASSERT_GE(workers, 1);
    ASSERT_LE(workers, 4);
    constexpr auto LongHold = std::chrono::seconds(2);
    for (const auto delay :
         {std::chrono::microseconds(0), std::chrono::microseconds(300), std::chrono::microseconds(LongHold)}) {
        SCOPED_TRACE(delay.count());
        crew.HoldOff(delay);
        for (const int parts : {1, 3, 64}) {
            std::vector<std::atomic<int>> visits(parts);
            const auto start = std::chrono::steady_clock::now();
            crew.Run(parts, workers, [&](int part) { ++visits[part]; });
            const auto took = std::chrono::steady_clock::now() - start;
            for (const auto& count : visits) EXPECT_EQ(count, 1);
            // Held off for far longer than the work takes, the caller does not wait for the others to wake: it
            // takes the parts itself. (A thread woken for an earlier job may still take one, so who ran them is
            // not asked.)
            if (delay == LongHold) EXPECT_LT(took, LongHold);
        }
    }
    crew.HoldOff({});

    std::atomic<int> done{0};
    const auto failing = [&](int part) {
        if (part % 7 == 3) throw std::runtime_error("part " + std::to_string(part));
        ++done;
    };
    EXPECT_THROW(crew.Run(40, workers, failing), std::runtime_error);
    EXPECT_EQ(done, 40 - 6);
    done = 0;
    crew.Run(40, workers, [&](int) { ++done; });
    EXPECT_EQ(done, 40);
}

}  // namespace
