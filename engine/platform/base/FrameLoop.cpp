#include "platform/base/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/OwnerThread.h"
#include "platform/base/Routine.h"
#include "platform/base/Time.h"

namespace Platform {

namespace {

struct System {
    FramePhase phase;
    int order;
    void (*step)();
    void (*reset)();
};

std::vector<System>& Systems() {
    static std::vector<System> systems;
    return systems;
}

const FrameSystem FixedStepRoutines(FramePhase::FixedStep,
                                    [] { Detail::ResumeRoutines(Detail::WaitPoint::FixedStep); });
const FrameSystem Routines(FramePhase::Routines, [] { Detail::ResumeRoutines(Detail::WaitPoint::Frame); });
const FrameSystem EndOfFrameRoutines(FramePhase::EndOfFrame,
                                     [] { Detail::ResumeRoutines(Detail::WaitPoint::EndOfFrame); });

}  // namespace

FrameSystem::FrameSystem(FramePhase phase, void (*step)(), void (*reset)(), int order) {
    auto& systems = Systems();
    const auto later = std::ranges::find_if(
        systems, [&](const System& other) { return std::tie(other.phase, other.order) > std::tie(phase, order); });
    systems.insert(later, {phase, order, step, reset});
}

namespace {

using SteadyClock = std::chrono::steady_clock;
std::optional<SteadyClock::time_point> lastStart;
double lastFrameSeconds = Time::Step;

}  // namespace

double FrameLoop::LastFrameSeconds() { return lastFrameSeconds; }

void FrameLoop::Step() {
    OwnerThread::Claim();
    // Frames never follow closer than a step: a faster run, as without a window, is paced to the game's time.
    const SteadyClock::time_point start = SteadyClock::now();
    if (lastStart)
        lastFrameSeconds = std::max<double>(Time::Step, std::chrono::duration<double>(start - *lastStart).count());
    lastStart = start;
    Time::Advance();
    for (const System& system : Systems()) {
        if (system.step) Guarded(system.step);
    }
}

void FrameLoop::Reset() {
    // Routines unwind while their scenes still stand; the scenes go first among the systems, since
    // their hooks may use any other.
    Detail::StopAllRoutines();
    for (auto system = Systems().rbegin(); system != Systems().rend(); ++system) {
        if (system->reset) Guarded(system->reset);
        Detail::StopAllRoutines();
    }
    Time::SetScale(1);
}

}  // namespace Platform
