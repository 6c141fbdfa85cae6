#pragma once

#include <chrono>
#include <exception>

namespace Server {

struct QuietLogLimits {
    int burst = 10;
    std::chrono::steady_clock::duration window = std::chrono::minutes(1);
};

// Hands exceptions to the log, but only so many in a while: a sender who provokes them on purpose would otherwise
// fill the disk with stack traces. What is held back is counted, and the count told with the next one let through.
class QuietLog {
public:
    using Clock = std::chrono::steady_clock;

    using Limits = QuietLogLimits;

    explicit QuietLog(Limits limits = {}) : _limits(limits) {}

    void Exception(std::exception_ptr error);

private:
    Limits _limits;
    Clock::time_point _windowStart = Clock::now();
    int _told = 0;
    int _heldBack = 0;
};

}  // namespace Server
