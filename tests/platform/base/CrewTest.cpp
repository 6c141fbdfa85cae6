#include "platform/base/Crew.h"

#include <gtest/gtest.h>

#include <set>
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
    for (const int microseconds : {0, 300, 100'000}) {
        SCOPED_TRACE(microseconds);
        crew.HoldOff(std::chrono::microseconds(microseconds));
        for (const int parts : {1, 3, 64}) {
            std::vector<std::atomic<int>> visits(parts);
            std::mutex guard;
            std::set<std::thread::id> threads;
            crew.Run(parts, workers, [&](int part) {
                ++visits[part];
                const std::lock_guard lock(guard);
                threads.insert(std::this_thread::get_id());
            });
            for (const auto& count : visits) EXPECT_EQ(count, 1);
            // Held off for longer than the work takes, no other thread gets a part.
            if (microseconds == 100'000) EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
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
