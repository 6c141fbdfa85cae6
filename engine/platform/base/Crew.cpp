#include "platform/base/Crew.h"

#include <algorithm>
#include <system_error>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace Platform {

namespace {

// A part is over in far less than the scheduler takes to wake a thread that waits.
constexpr int SpinsBeforeYield = 2000;

void Pause() {
#if defined(__SSE2__)
    _mm_pause();
#endif
}

}  // namespace

namespace {

thread_local Crew* ownCrew = nullptr;

}  // namespace

Crew& Crew::Shared() {
    static Crew crew;
    return ownCrew ? *ownCrew : crew;
}

void Crew::UseOnThisThread(Crew& crew) { ownCrew = &crew; }

Crew::~Crew() {
    _isClosing = true;
    for (auto& hand : _hands) {
        hand->turn.fetch_add(1, std::memory_order_release);
        hand->turn.notify_one();
    }
    for (auto& thread : _threads) thread.join();
}

int Crew::Gather(int wanted) {
    while (CountOf(_threads) + 1 < wanted && !_hasFailed) {
        auto hand = std::make_unique<Hand>();
        Hand& mine = *hand;
        try {
            _threads.emplace_back([this, &mine] { _Serve(mine); });
        } catch (const std::system_error&) {
            Log::Warning("The work is shared by fewer threads: one did not start");
            _hasFailed = true;
            break;
        }
        _hands.push_back(std::move(hand));
    }
    return std::min(wanted, CountOf(_threads) + 1);
}

void Crew::Run(int parts, int workers, const Work& work) {
    _work = &work;
    _failure = nullptr;
    _done.store(0, std::memory_order_relaxed);
    // A new job, none of its parts taken; a thread still looking at the last one takes none of this one's by
    // mistake, as the job's number has changed.
    ++_job;
    _claims.store(std::uint64_t{_job} << JobShift | std::uint64_t(parts) << CountShift, std::memory_order_release);
    for (int i = 0; i + 1 < std::min({workers, parts, CountOf(_hands) + 1}); ++i) {
        _hands[i]->turn.fetch_add(1, std::memory_order_release);
        _hands[i]->turn.notify_one();
    }
    _TakeParts();
    for (int spins = 0;; ++spins) {
        const int done = _done.load(std::memory_order_acquire);
        if (done == parts) break;
        if (spins < SpinsBeforeYield) {
            Pause();
        } else {
            _done.wait(done, std::memory_order_acquire);
        }
    }
    _work = nullptr;
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void Crew::_Serve(Hand& hand) {
    for (std::uint32_t seen = 0;;) {
        hand.turn.wait(seen, std::memory_order_acquire);
        seen = hand.turn.load(std::memory_order_acquire);
        if (_isClosing) return;
        if (const auto delay = _holdOff.load(std::memory_order_relaxed); delay.count() > 0)
            std::this_thread::sleep_for(delay);
        _TakeParts();
    }
}

// Takes the next parts of the job that stands, until none is left.
void Crew::_TakeParts() {
    std::uint64_t claims = _claims.load(std::memory_order_acquire);
    while (true) {
        const auto part = static_cast<int>(claims & PartMask);
        const auto parts = static_cast<int>(claims >> CountShift & PartMask);
        if (part >= parts) return;
        if (!_claims.compare_exchange_weak(claims, claims + 1, std::memory_order_acq_rel, std::memory_order_acquire))
            continue;
        // The caller waits for this part, so the job's work stays.
        _Do(part);
        if (_done.fetch_add(1, std::memory_order_acq_rel) + 1 == parts) _done.notify_one();
        claims = _claims.load(std::memory_order_acquire);
    }
}

void Crew::_Do(int part) {
    try {
        (*_work)(part);
    } catch (...) {
        const std::lock_guard lock(_failing);
        if (!_failure) _failure = std::current_exception();
    }
}

}  // namespace Platform
