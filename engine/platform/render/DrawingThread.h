#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <thread>

#include "platform/base/Crew.h"

namespace Platform {

// A thread that rasterises one list at a time while the thread that handed it over steps the game on: a window's,
// so that a frame costs the longer of the step and the drawing, not both. It has a crew of its own, so that the
// farm's depth sort and the drawing can share the processors at once.
//
// Nothing that the drawing reads may change under it. The list is the window's until the drawing is done; a
// texture that the list draws waits for it (Await) before it changes or lets go of anything that a rasteriser reads.
class DrawingThread {
public:
    DrawingThread() = default;
    DrawingThread(const DrawingThread&) = delete;
    DrawingThread& operator=(const DrawingThread&) = delete;
    // Waits for the drawing under way, if any.
    ~DrawingThread();

    // Draws on the thread. The drawing before must be finished.
    void Start(std::function<void()> draw);
    // Started and not yet finished.
    bool IsStarted() const { return _isStarted; }
    // Waits until the drawing started is done, and throws what it threw.
    void Finish();

    // On the thread that started a drawing that is still under way, waits until it is done; on any other, and when
    // none is under way, returns at once.
    static void Await();
    // On the thread that started it, whether a drawing has been started and not yet finished: until it is, a change
    // to what it draws waits for it, or is kept aside to be taken up once it is finished.
    static bool IsStartedHere();

    // For tests: holds each drawing off for so long before it starts, as a thread that waits for a processor is.
    static void HoldOff(std::chrono::microseconds delay);

private:
    void _Serve();
    void _Wait() const;

    Crew _crew;
    std::thread _thread;
    std::function<void()> _draw;
    std::thread::id _starter;
    std::exception_ptr _failure;
    // Raised once for each drawing, and once to close.
    std::atomic<std::uint32_t> _turn{0};
    std::atomic<bool> _isUnderWay{false};
    bool _isClosing = false;
    bool _isStarted = false;
};

}  // namespace Platform
