/*
 * Runs one drawing at a time on a thread that is started once and then reused. Start publishes the
 * work by raising _turn, _Serve runs it and lowers _isUnderWay, and Finish waits for that and
 * passes on a failure. The plain members rely on these two atomics for their order between the
 * threads.
 */
#include "platform/render/DrawingThread.h"

#include <system_error>
#include <utility>

#include "platform/base/Log.h"

namespace Platform {

namespace {

// The thread whose drawing may be under way: a process has one window.
std::atomic<const DrawingThread*> drawing{nullptr};
std::atomic<std::chrono::microseconds> holdOff{};

}  // namespace

DrawingThread::~DrawingThread() {
    if (!_thread.joinable()) return;
    _Wait();
    const DrawingThread* self = this;
    // Clears the pointer only if it is still this object, so another's drawing stays registered.
    drawing.compare_exchange_strong(self, nullptr);
    _isClosing = true;
    _turn.fetch_add(1, std::memory_order_release);
    _turn.notify_one();
    _thread.join();
}

void DrawingThread::Start(std::function<void()> draw) {
    _draw = std::move(draw);
    _starter = std::this_thread::get_id();
    _isStarted = true;
    if (!_thread.joinable()) {
        try {
            _thread = std::thread([this] { _Serve(); });
        } catch (const std::system_error&) {
            Log::Warning("The window draws on the game's thread: its own did not start");
            // Runs before Start returns, with _isUnderWay still down, so Finish has nothing to
            // wait for.
            return _draw();
        }
    }
    // Must go up before _turn: a quick drawing could otherwise lower it first, and _Wait would
    // then block for good.
    _isUnderWay.store(true, std::memory_order_release);
    drawing.store(this, std::memory_order_release);
    _turn.fetch_add(1, std::memory_order_release);
    _turn.notify_one();
}

void DrawingThread::Finish() {
    if (!std::exchange(_isStarted, false)) return;
    _Wait();
    // What it captured goes on this thread, as it came.
    _draw = nullptr;
    // Emptied as it is thrown, so the next drawing does not report it again.
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void DrawingThread::Await() {
    const DrawingThread* under = drawing.load(std::memory_order_acquire);
    if (under && under->_starter == std::this_thread::get_id()) under->_Wait();
}

bool DrawingThread::IsStartedHere() {
    const DrawingThread* under = drawing.load(std::memory_order_acquire);
    return under && under->_starter == std::this_thread::get_id() && under->_isStarted;
}

void DrawingThread::HoldOff(std::chrono::microseconds delay) { holdOff = delay; }

void DrawingThread::_Serve() {
    Crew::UseOnThisThread(_crew);
    for (std::uint32_t seen = 0;;) {
        _turn.wait(seen, std::memory_order_acquire);
        // Comparing numbers instead of relying on the wake-up means a turn raised before the wait
        // began is not missed.
        seen = _turn.load(std::memory_order_acquire);
        if (_isClosing) return;
        if (const auto delay = holdOff.load(std::memory_order_relaxed); delay.count() > 0)
            std::this_thread::sleep_for(delay);
        try {
            _draw();
        } catch (...) {
            // An exception that left the thread's function would end the process. It is stored
            // before _isUnderWay drops, so Finish can read it.
            _failure = std::current_exception();
        }
        _isUnderWay.store(false, std::memory_order_release);
        _isUnderWay.notify_all();
    }
}

void DrawingThread::_Wait() const {
    while (_isUnderWay.load(std::memory_order_acquire)) _isUnderWay.wait(true, std::memory_order_acquire);
}

}  // namespace Platform
