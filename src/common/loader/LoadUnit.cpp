#include "common/loader/LoadUnit.h"

namespace Common::Loader {

Routine LoadUnit::Wait() {
    co_await Until([this] { return IsCancel || IsDone(); });
}

LoadUnitCoroutine::LoadUnitCoroutine(Callback<Routine()> coroutine, LoadType type)
    : LoadUnit(type), _makeRoutine(std::move(coroutine)) {}

LoadUnitCoroutine::LoadUnitCoroutine(Routine coroutine, LoadType type)
    : LoadUnit(type), _routine(std::move(coroutine)) {}

void LoadUnitCoroutine::OnUpdate() {
    // A routine's progress is unknown, so the bar eases towards its end.
    _progress += (1 - _progress) * Clamp01(Time::Delta());
    if (_state != State::Init) return;
    _state = State::Wait;
    StartRoutine(nullptr, _makeRoutine ? _makeRoutine() : std::move(_routine), Bind(this, &LoadUnitCoroutine::_OnEnd));
}

void LoadUnitCoroutine::_OnEnd() {
    _state = State::Exit;
    _progress = 1;
}

}  // namespace Common::Loader
