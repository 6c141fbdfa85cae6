#include "platform/base/Routine.h"

#include <algorithm>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace Platform {

namespace Detail {

// One started routine with the routines nested in it. The root frame owns the nested ones.
class RoutineRun final : public Job {
public:
    static inline RoutineRun* current = nullptr;

    RoutineRun(Routine root, Callback<> onEnd) : _root(std::move(root)), _onEnd(std::move(onEnd)) {}

    void Begin() {
        if (_root._frame) _Push(_root);
    }

    void Enter(const Routine& nested) { _Push(nested); }

    void WaitFor(Wait& wait) {
        _wait = &wait;
        _point = wait._point;
    }

    void Poll(WaitPoint point) {
        if (_point != point || IsDone()) return;
        // The predicate may stop its own routine, whose frame must outlast the call.
        _isRunning = true;
        bool isOver = true;
        try {
            isOver = _wait->IsOver();
        } catch (...) {
            _wait->_error = std::current_exception();
        }
        _isRunning = false;
        if (isOver || IsDone()) Run();
    }

    void Run() {
        RoutineRun* const outer = std::exchange(current, this);
        _isRunning = true;
        _wait = nullptr;
        while (!_stack.empty() && !_wait && !IsDone()) {
            const std::coroutine_handle<> frame = _stack.back().handle;
            frame.resume();
            if (frame.done() && !_stack.empty() && _stack.back() == frame) _Pop();
        }
        _isRunning = false;
        current = outer;

        if (_stack.empty()) {
            _Finish();
        } else if (IsDone()) {
            OnStop();
        }
    }

private:
    struct Frame {
        std::coroutine_handle<> handle;
        // Stops the run when the life of the frame's object ends.
        Ref<Job> watch;
        bool operator==(std::coroutine_handle<> other) const { return handle == other; }
    };

    void _Push(const Routine& routine) {
        _stack.push_back({routine._frame, nullptr});
        Object* const worksOn = routine._promise ? routine._promise->worksOn : nullptr;
        if (!worksOn) return;
        Ref<Job> watch = WhenDestroyed(Handle<Object>(worksOn), Bind(this, [this] { Stop(); }));
        // An object whose life has already ended stops the run at once, which may have let go of its frames.
        if (_stack.empty()) return StopAndClear(watch);
        _stack.back().watch = std::move(watch);
    }

    // Once a member routine has ended, its object's end no longer concerns the routine that awaited it.
    void _Pop() {
        Ref<Job> watch = std::move(_stack.back().watch);
        _stack.pop_back();
        StopAndClear(watch);
    }

    void _Finish() {
        const std::exception_ptr error = _root._promise ? _root._promise->error : nullptr;
        const Callback<> onEnd = IsDone() ? nullptr : _onEnd;
        Stop();
        OnStop();
        if (error) {
            Log::Exception(error);
        } else {
            Guarded([&] { onEnd.CallIfSet(); });
        }
    }

    void OnStop() override {
        if (_isRunning) return;
        while (!_stack.empty()) _Pop();
        _onEnd = nullptr;
        _root = Routine();
    }

    Routine _root;
    Callback<> _onEnd;
    std::vector<Frame> _stack;
    Wait* _wait = nullptr;
    WaitPoint _point = WaitPoint::Frame;
    bool _isRunning = false;
};

namespace {

// In the order in which they started.
std::vector<Ref<RoutineRun>> waiting;

}  // namespace

void ResumeRoutines(WaitPoint point) {
    // Routines started meanwhile have had their step.
    const std::size_t count = waiting.size();
    for (std::size_t i = 0; i < count; ++i) waiting[i]->Poll(point);
    if (point == WaitPoint::EndOfFrame) std::erase_if(waiting, [](const auto& run) { return run->IsDone(); });
}

void StopAllRoutines() {
    while (!waiting.empty()) {
        for (const Ref<RoutineRun>& run : std::exchange(waiting, {})) run->Stop();
    }
}

void Wait::await_suspend(std::coroutine_handle<>) { RoutineRun::current->WaitFor(*this); }

void Wait::await_resume() const {
    if (_error) std::rethrow_exception(_error);
}

void PromiseBase::unhandled_exception() noexcept { error = std::current_exception(); }

Routine FreePromise::get_return_object() { return {std::coroutine_handle<FreePromise>::from_promise(*this), *this}; }

Routine MemberPromise::get_return_object() {
    return {std::coroutine_handle<MemberPromise>::from_promise(*this), *this};
}

}  // namespace Detail

Routine::Routine(Routine&& other) noexcept
    : _frame(std::exchange(other._frame, nullptr)), _promise(std::exchange(other._promise, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    Routine taken(std::move(other));
    std::swap(_frame, taken._frame);
    std::swap(_promise, taken._promise);
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) {
    if (!_frame.done()) Detail::RoutineRun::current->Enter(*this);
}

void Routine::await_resume() const {
    if (_promise && _promise->error) std::rethrow_exception(_promise->error);
}

Ref<Job> StartRoutine(const Handle<Object>& owner, Routine routine, Callback<> onEnd) {
    const auto run = Make<Detail::RoutineRun>(std::move(routine), std::move(onEnd));
    run->BindTo(owner);
    run->Begin();
    if (!run->IsDone()) run->Run();
    if (!run->IsDone()) Detail::waiting.push_back(run);
    return run;
}

namespace {

// 0.1f is a hair more than six steps; without the slack it would take seven.
constexpr double Slack = 1e-5;
// A loop that waits zero seconds must still let frames pass.
constexpr double ShortestWait = 1e-3;

double EndOfWait(double now, double seconds) { return now + (seconds > ShortestWait ? seconds : ShortestWait) - Slack; }

}  // namespace

Frames::Frames(int count) : Frames(count, Detail::WaitPoint::Frame) {}
Frames::Frames(int count, Detail::WaitPoint point) : Wait(point), _frame(Time::Frame() + count) {}
bool Frames::IsOver() { return Time::Frame() >= _frame; }

Seconds::Seconds(double seconds) : _end(EndOfWait(Time::Now(), seconds)) {}
bool Seconds::IsOver() { return Time::Now() >= _end; }

UnscaledSeconds::UnscaledSeconds(double seconds) : _end(EndOfWait(Time::UnscaledNow(), seconds)) {}
bool UnscaledSeconds::IsOver() { return Time::UnscaledNow() >= _end; }

}  // namespace Platform
