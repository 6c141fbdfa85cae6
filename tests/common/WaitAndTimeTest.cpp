/*
 * Checks that waiting on chores ends as soon as they are done, and that Unix times convert through
 * the zone set on the clock.
 */
#include "common/Coroutines.h"
#include "common/UnixTime.h"
#include "support/EngineTest.h"

namespace Common {
namespace {

struct Chore : Object, IDone {
    bool isDone = false;
    bool IsDone() const override { return isDone; }
};

// The arguments are taken by value, so the routine holds them itself while it is suspended.
Routine Finish(Ref<Chore> chore, std::vector<Ref<Chore>> others) {
    co_await Coroutines::IsDoneWaits(others);
    // These are done by now, so this second wait must not cost a frame.
    if (!others.empty()) co_await Coroutines::IsDoneWait(others.front());
    chore->isDone = true;
}

using CoroutinesTest = Testing::EngineTest;
using UnixTimeTest = Testing::EngineTest;

TEST_F(CoroutinesTest, WaitOnlyForWhatIsNotDone) {
    const auto first = Make<Chore>(), second = Make<Chore>(), last = Make<Chore>();
    // With nothing to wait for, the routine ends within the call, without a step.
    StartRoutine(first, Finish(first, {}));
    EXPECT_TRUE(first->isDone);

    StartRoutine(last, Finish(last, {first, second}));
    Step(3);
    EXPECT_FALSE(last->isDone);
    second->isDone = true;
    Step();
    EXPECT_TRUE(last->isDone);
}

TEST_F(UnixTimeTest, GoesThroughTheDevicesZone) {
    Clock::SetZone(9 * 3600);
    // Midnight UTC is nine o'clock in this zone.
    EXPECT_EQ(UnixTime::FromUnixTime(0), (DateTime{1970, 1, 1, 9}));
    EXPECT_EQ(UnixTime::FromUtcDateTime(UnixTime::UNIX_EPOCH), 0);
    // The round trip must also hold before the epoch.
    for (const std::int64_t time : {std::int64_t{-1}, UnixTime::Now()})
        EXPECT_EQ(UnixTime::FromDateTime(UnixTime::FromUnixTime(time)), time);
}

}  // namespace
}  // namespace Common
