/*
 * Records the call stack of a throw while it still exists, to be looked up later by the
 * exception's address. The throw wrapper fills the next slot of a ring that belongs to its thread,
 * then hands on to the real throw. ThrowTrace therefore finds only what its own thread threw,
 * among its last eight throws.
 */
#include "platform/base/ThrowTrace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <string_view>
#include <typeinfo>

namespace Platform {

namespace {

struct Throw {
    const void* exception = nullptr;
    std::array<void*, 16> calls{};
    int depth = 0;
};

thread_local std::array<Throw, 8> recent;
thread_local std::size_t throwCount = 0;

std::string Describe(void* returnAddress) {
    Dl_info module{};
    if (!dladdr(returnAddress, &module) || !module.dli_fname) return {};
    const std::string_view path = module.dli_fname;
    // A return address points behind the call; one byte back lies inside it, so the offset
    // resolves to the calling line.
    const auto offset = static_cast<char*>(returnAddress) - static_cast<char*>(module.dli_fbase) - 1;
    return fmt::format("  at {}+{:#x}\n", path.substr(path.rfind('/') + 1), offset);
}

}  // namespace

std::string ThrowTrace(const void* exception) {
    for (std::size_t age = 1; age <= recent.size(); ++age) {
        // Newest first, as a freed exception's address can be used again. Before eight throws the
        // subtraction may wrap, but 8 divides the range of size_t: count 1 and age 2 give slot 7,
        // still empty.
        const Throw& record = recent[(throwCount - age) % recent.size()];
        if (record.exception != exception) continue;
        std::string trace;
        // Entry 0 is the throw wrapper itself.
        for (int i = 1; i < record.depth; ++i) trace += Describe(record.calls[i]);
        return trace;
    }
    return {};
}

}  // namespace Platform

// The linker routes our throws through here (--wrap): by the time one is caught, its stack is gone.
extern "C" {

[[noreturn]] void __real___cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*));

[[noreturn]] void __wrap___cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    auto& record = Platform::recent[Platform::throwCount++ % Platform::recent.size()];
    record.exception = exception;
    record.depth = backtrace(record.calls.data(), static_cast<int>(record.calls.size()));
    __real___cxa_throw(exception, type, destroy);
}
}
