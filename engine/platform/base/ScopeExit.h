#pragma once

#include <utility>

#include "platform/base/Log.h"

namespace Platform {

// Runs a function on every way out of a scope, the stop of a routine included.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : _function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (_isArmed) Guarded(_function);
    }

    void Dismiss() { _isArmed = false; }

private:
    Function _function;
    bool _isArmed = true;
};

}  // namespace Platform
