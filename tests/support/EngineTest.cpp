/*
 * Sets the random seed, clock and log to a known state before each test, and drives the frame loop
 * for it. A log receiver gathers exceptions, and the destructor fails the test over those not
 * taken.
 */
#include "support/EngineTest.h"

#include "platform/base/FrameLoop.h"

namespace Testing {

EngineTest::EngineTest() {
    Random::Seed(1);
    Clock::SetVirtual(StartTime);
    Clock::SetZone(0);
    Log::SetEnabled(true);
    _receiver = Log::AddReceiver([this](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Exception) _exceptions.push_back(text);
    });
}

EngineTest::~EngineTest() {
    // The reset comes first, so that whatever it logs is still gathered.
    FrameLoop::Reset();
    _receiver->Stop();
    EXPECT_THAT(_exceptions, ::testing::IsEmpty()) << "exceptions reached the log";
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) FrameLoop::Step();
}

bool EngineTest::StepUntil(const Callback<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition(); ++i) FrameLoop::Step();
    return condition();
}

std::vector<std::string> EngineTest::TakeExceptions() { return std::exchange(_exceptions, {}); }

}  // namespace Testing
