#pragma once

#include <chrono>
#include <mutex>
#include <optional>

namespace Server {

// Says when the memory that requests far larger than the game's left behind may all be handed back: once none of
// them is being answered, and the host has had the time to let go of the last one's buffers, which outlive its
// handler. Handed back in the handler instead, the buffers of every such request still being read or answered
// stay with the allocator after a flood of them.
class LargeRequests {
public:
    using Clock = std::chrono::steady_clock;

    explicit LargeRequests(Clock::duration settling = std::chrono::milliseconds(100)) : _settling(settling) {}

    void Began();
    void Ended(Clock::time_point now = Clock::now());
    // True once after each time that the last of them ended and settled.
    bool TakeHandBack(Clock::time_point now = Clock::now());

private:
    std::mutex _mutex;
    Clock::duration _settling;
    int _answering = 0;
    std::optional<Clock::time_point> _lastEnded;
};

}  // namespace Server
