#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

// Threads that share a piece of work with the game's thread. They are started the first time they are wanted and
// then parked between pieces: a frame's share is over in a few milliseconds, and starting threads for each would
// cost a good part of that, and more on a busy machine. Only one thread hands them work at a time, and it waits
// until they are done with it.
//
// The work comes in parts, each taken by the first thread free to take it, in order. On a busy machine a woken thread
// may wait for a processor for longer than its part takes: the caller, done with its own, takes the parts that no
// thread has taken yet, and waits only for those under way. A part that waits for the one before it so waits for one
// already taken.
class Crew {
public:
    using Work = std::function<void(int part)>;

    // The calling thread's crew: the process's, which the farm's depth sort and the software rasteriser share on the
    // game's thread, unless the thread was given one of its own, as a window's drawing thread is.
    static Crew& Shared();
    // From now on Shared gives `crew` on the calling thread, which must not outlive it.
    static void UseOnThisThread(Crew& crew);

    Crew() = default;
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew();

    // How many threads there are to work, the caller's one of them: up to `wanted`, fewer should one not start.
    int Gather(int wanted);

    // Runs `work` for the parts from 0 to `parts` - 1 on the caller's thread and up to `workers` - 1 others, and
    // returns once all are done. What one of them throws is thrown here, once all are done: until then they may use
    // what the caller holds. At most 65535 parts.
    void Run(int parts, int workers, const Work& work);

    // Holds each woken thread off for so long before it takes a part, as a thread that waits for a processor is.
    void HoldOff(std::chrono::microseconds delay) { _holdOff = delay; }

private:
    struct Hand {
        // Raised once for each piece of work, and once to close.
        std::atomic<std::uint32_t> turn{0};
    };

    // The job's number, its parts, and the next part to take.
    static constexpr int JobShift = 32, CountShift = 16;
    static constexpr std::uint64_t PartMask = 0xFFFF;

    void _Serve(Hand& hand);
    void _TakeParts();
    void _Do(int part);

    std::vector<std::unique_ptr<Hand>> _hands;
    std::vector<std::thread> _threads;
    const Work* _work = nullptr;
    std::mutex _failing;
    std::exception_ptr _failure;
    std::uint32_t _job = 0;
    std::atomic<std::uint64_t> _claims{0};
    std::atomic<int> _done{0};
    std::atomic<std::chrono::microseconds> _holdOff{};
    std::atomic<bool> _isClosing{false};
    bool _hasFailed = false;
};

}  // namespace Platform
