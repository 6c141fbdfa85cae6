#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Job.h"

namespace Platform {

class Routine;

namespace Detail {

class RoutineRun;

// Where in a frame a waiting routine is looked at.
enum class WaitPoint { FixedStep, Frame, EndOfFrame };

class Wait {
public:
    explicit Wait(WaitPoint point = WaitPoint::Frame) : _point(point) {}
    virtual ~Wait() = default;

    bool await_ready() { return IsOver(); }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const;

private:
    friend class RoutineRun;
    virtual bool IsOver() = 0;

    WaitPoint _point;
    std::exception_ptr _error;
};

class PromiseBase {
public:
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() noexcept;

    std::exception_ptr error;
    // A member routine's object: the routine ends with its life.
    Object* worksOn = nullptr;
};

struct FreePromise : PromiseBase {
    Routine get_return_object();
};

struct MemberPromise : PromiseBase {
    template <class... Args>
    explicit MemberPromise(const Object& object, Args&...) : self(const_cast<Object*>(&object)) {
        worksOn = self.Get();
    }
    Routine get_return_object();

    Ref<Object> self;
};

// A parameter that points into its caller would dangle after the first wait.
template <class T>
constexpr bool Borrows = std::is_reference_v<T> || std::is_pointer_v<T>;
template <class Char>
constexpr bool Borrows<std::basic_string_view<Char>> = true;
template <class T, std::size_t Extent>
constexpr bool Borrows<std::span<T, Extent>> = true;
template <class T>
constexpr bool Borrows<std::initializer_list<T>> = true;

}  // namespace Detail

// A coroutine that waits across frames. Calling it only prepares it: StartRoutine or `co_await` runs it.
//
// It can await another Routine (whose exception it inherits), a Ref to an Awaitable (a null one is
// done), or one of the waits below. Awaiting something finished costs no frame.
class [[nodiscard]] Routine {
public:
    using MustBeStarted = void;

    // A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !_frame; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const;

private:
    friend class Detail::RoutineRun;
    friend struct Detail::FreePromise;
    friend struct Detail::MemberPromise;
    Routine(std::coroutine_handle<> frame, Detail::PromiseBase& promise) : _frame(frame), _promise(&promise) {}

    std::coroutine_handle<> _frame;
    Detail::PromiseBase* _promise = nullptr;
};

// Runs the routine at once up to its first wait. It stops when the owner's life ends (pass nullptr for
// no owner), and goes on while the owner is merely inactive. It stops too when the life of an object ends
// while one of that object's member routines runs in it, nested ones included: a routine never resumes on
// an object that its scene has destroyed. Stopping unwinds its locals, so guards are released. `onEnd`
// runs only after a normal end; an exception goes to the log.
Ref<Job> StartRoutine(const Handle<Object>& owner, Routine routine, Callback<> onEnd = {});

class [[nodiscard]] Frames : public Detail::Wait {
public:
    explicit Frames(int count);

protected:
    Frames(int count, Detail::WaitPoint point);

private:
    bool IsOver() override;

    std::int64_t _frame;
};

struct [[nodiscard]] NextFrame : Frames {
    NextFrame() : Frames(1) {}
};

// The start of the next frame, before any component's update.
struct [[nodiscard]] NextFixedStep : Frames {
    NextFixedStep() : Frames(1, Detail::WaitPoint::FixedStep) {}
};

// After this frame's updates and layout, before its destructions.
class [[nodiscard]] EndOfFrame : public Detail::Wait {
public:
    EndOfFrame() : Wait(Detail::WaitPoint::EndOfFrame) {}

private:
    bool IsOver() override { return std::exchange(_hasWaited, true); }

    bool _hasWaited = false;
};

// Scaled game time, and at least one frame.
class [[nodiscard]] Seconds : public Detail::Wait {
public:
    explicit Seconds(double seconds);

private:
    bool IsOver() override;

    double _end;
};

class [[nodiscard]] UnscaledSeconds : public Detail::Wait {
public:
    explicit UnscaledSeconds(double seconds);

private:
    bool IsOver() override;

    double _end;
};

// Asks at once and then once a frame. The predicate may capture by reference: the routine holds it.
template <class Predicate>
class [[nodiscard]] Until : public Detail::Wait {
public:
    explicit Until(Predicate predicate) : _predicate(std::move(predicate)) {}

private:
    bool IsOver() override { return static_cast<bool>(_predicate()); }

    Predicate _predicate;
};

namespace Detail {

class AwaitableWait : public Wait {
public:
    explicit AwaitableWait(Ref<Awaitable> awaited) : _awaited(std::move(awaited)) {}

private:
    bool IsOver() override { return !_awaited || _awaited->IsDone(); }

    Ref<Awaitable> _awaited;
};

// The frame loop's side.
void ResumeRoutines(WaitPoint point);
void StopAllRoutines();

}  // namespace Detail

template <std::derived_from<Awaitable> T>
Detail::AwaitableWait operator co_await(const Ref<T>& awaited) {
    return Detail::AwaitableWait(awaited);
}

}  // namespace Platform

template <class... Params>
struct std::coroutine_traits<Platform::Routine, Params...> {
    static_assert(!(Platform::Detail::Borrows<Params> || ...), "a routine takes its parameters by value");
    using promise_type = Platform::Detail::FreePromise;
};

// A member's `this`, and a lambda's closure, arrive as a leading reference.
template <class Self, class... Params>
struct std::coroutine_traits<Platform::Routine, Self&, Params...> {
    static_assert(std::is_base_of_v<Platform::Object, Self>,
                  "a routine takes its parameters by value, is no lambda, and is a member only of an Object");
    static_assert(!(Platform::Detail::Borrows<Params> || ...), "a routine takes its parameters by value");
    using promise_type = Platform::Detail::MemberPromise;
};
