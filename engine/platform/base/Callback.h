#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/base/Object.h"

namespace Platform {

namespace Detail {

class CallbackBody : public Object {
public:
    virtual bool IsSameAs(const CallbackBody& other) const { return this == &other; }

    Ref<Object> target;
};

// What Bind returns; it becomes a Callback of whichever signature is wanted.
template <class Function>
struct Bound {
    Ref<Object> target;
    Function function;
};

template <class Self, class Method>
struct MethodCall {
    Self* self;
    Method method;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((self->*method)(std::forward<Args>(args)...)) {
        return (self->*method)(std::forward<Args>(args)...);
    }
    bool operator==(const MethodCall&) const = default;
};

template <class Function>
constexpr bool HasIdentity = std::is_pointer_v<Function>;
template <class Self, class Method>
constexpr bool HasIdentity<MethodCall<Self, Method>> = true;

}  // namespace Detail

// The untyped half of Callback.
class AnyCallback {
public:
    explicit operator bool() const { return static_cast<bool>(_body); }
    // The object given to Bind, if any.
    Ref<Object> Target() const { return _body ? _body->target : nullptr; }

    // Copies are equal, and so are two bindings of one method to one object.
    bool operator==(const AnyCallback& other) const {
        return _body == other._body || (_body && other._body && _body->IsSameAs(*other._body));
    }

protected:
    Ref<Detail::CallbackBody> _body;
};

template <class Signature = void()>
class Callback;

// A stored, nullable function. It may be replaced or dropped from inside its own call.
//
// Make one with Bind, or from a lambda that captures only values (Refs and Handles are values).
template <class Result, class... Args>
class Callback<Result(Args...)> : public AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
    Callback(Function function) {
        if constexpr (std::is_base_of_v<AnyCallback, Function>) {
            if (!function) return;
        }
        _body = Make<Stored<Function>>(std::move(function));
    }

    template <class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...>
    Callback(Detail::Bound<Function> bound) : Callback(std::move(bound.function)) {
        _body->target = std::move(bound.target);
    }

    // Throws NullError when there is no function.
    Result operator()(Args... args) const {
        const Ref<Detail::CallbackBody> pinned = _body;
        return static_cast<Body&>(*pinned).Call(std::forward<Args>(args)...);
    }

    void CallIfSet(Args... args) const
        requires std::is_void_v<Result>
    {
        if (_body) (*this)(std::forward<Args>(args)...);
    }

private:
    struct Body : Detail::CallbackBody {
        virtual Result Call(Args... args) = 0;
    };

    template <class Function>
    struct Stored final : Body {
        explicit Stored(Function stored) : function(std::move(stored)) {}

        Result Call(Args... args) override {
            if constexpr (std::is_void_v<Result>) {
                static_assert(
                    !requires { typename std::invoke_result_t<Function&, Args...>::MustBeStarted; },
                    "this callback would drop a routine unstarted: wrap the call in StartRoutine");
                function(std::forward<Args>(args)...);
            } else {
                return function(std::forward<Args>(args)...);
            }
        }

        bool IsSameAs(const Detail::CallbackBody& other) const override {
            if constexpr (Detail::HasIdentity<Function>) {
                const auto* twin = dynamic_cast<const Stored*>(&other);
                return twin && twin->function == function;
            } else {
                return this == &other;
            }
        }

        Function function;
    };
};

// Bind(this, &Class::Method) or Bind(this, [this] { ... }): a callback that keeps the target's
// memory alive. It can still be called after the target's life has ended; listener lists drop it then.
template <std::derived_from<Object> Self, class Function>
auto Bind(Self* self, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return Detail::Bound<Detail::MethodCall<Self, Function>>{self, {self, function}};
    } else {
        return Detail::Bound<Function>{self, std::move(function)};
    }
}

template <class Self, class Function>
auto Bind(const Ref<Self>& self, Function function) {
    return Bind(&*self, std::move(function));
}

template <class Self, class Function>
auto Bind(const Handle<Self>& self, Function function) {
    return Bind(&*self, std::move(function));
}

}  // namespace Platform
