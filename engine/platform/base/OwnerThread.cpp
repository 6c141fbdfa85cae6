#include "platform/base/OwnerThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Platform::OwnerThread {

namespace {

std::atomic<std::thread::id> games{};

}  // namespace

void Claim() {
    std::thread::id none{};
    games.compare_exchange_strong(none, std::this_thread::get_id(), std::memory_order_relaxed);
}

bool IsGames() { return std::this_thread::get_id() == games.load(std::memory_order_relaxed); }

bool IsAnothers() {
    const std::thread::id owner = games.load(std::memory_order_relaxed);
    return owner != std::thread::id{} && owner != std::this_thread::get_id();
}

void CheckGames(const char* what) {
    const std::thread::id owner = games.load(std::memory_order_relaxed);
    if (owner == std::this_thread::get_id() || owner == std::thread::id{}) [[likely]]
        return;
    // Not an exception: the thread that did it may be one whose exceptions nobody catches, and the damage is done.
    std::fprintf(stderr, "%s touched off the game's thread\n", what);
    std::abort();
}

bool AreChecked() {
#ifdef MIRREL_OWNER_CHECKS
    return true;
#else
    return false;
#endif
}

}  // namespace Platform::OwnerThread
