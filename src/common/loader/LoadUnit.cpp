#include "common/loader/LoadUnit.h"

namespace Common::Loader {

Routine LoadUnit::Wait() {
    co_await Until([this] { return IsCancel || IsDone(); });
}

LoadUnitCoroutine::LoadUnitCoroutine(Handle<Object> owner, Callback<Routine()> coroutine, LoadType type)
    : LoadUnit(type), _owner(std::move(owner)), _makeRoutine(std::move(coroutine)) {}

LoadUnitCoroutine::LoadUnitCoroutine(Handle<Object> owner, Routine coroutine, LoadType type)
    : LoadUnit(type), _owner(std::move(owner)), _routine(std::move(coroutine)) {}

void LoadUnitCoroutine::OnUpdate() {
    // A routine's progress is unknown, so the bar eases towards its end.
    _progress += (1 - _progress) * Clamp01(Time::Delta());
    if (_state == State::Init) {
        _state = State::Wait;
        _job = StartRoutine(_owner, _makeRoutine ? _makeRoutine() : std::move(_routine),
                            Bind(this, &LoadUnitCoroutine::_OnEnd));
    }
    // Stopped rather than ended (what it worked on is gone, or it threw), so what waits for it must not go on.
    if (_state == State::Wait && _job->IsDone()) IsCancel = true;
}

void LoadUnitCoroutine::_OnEnd() {
    _state = State::Exit;
    _progress = 1;
}

}  // namespace Common::Loader
