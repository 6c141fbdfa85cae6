#pragma once

#include "common/Prelude.h"

namespace Common::Loader {

NAMED_ENUM(LoadType, int, Download, Api, Setting, Exclusive);

// One piece of work in the loader's queue. Exclusive units run one after another, the others side by side.
class LoadUnit : public Object {
public:
    explicit LoadUnit(LoadType type, bool isLoadCount = false) : loadType(type), IsLoadCount(isLoadCount) {}

    virtual bool IsDone() const = 0;
    // From 0 to 1.
    virtual float Progress() const = 0;
    // One frame's work.
    virtual void OnUpdate() {}
    // The loader has dropped it.
    virtual void OnCancel() {}

    // Waits until it is done or cancelled.
    Routine Wait();

    // By this, callers find a queued unit again.
    int HashCode = 0;
    LoadType loadType;
    // Counted by the progress bar.
    bool IsLoadCount;
    // Dropped by a scene change, or by the failure of a unit in the same queue.
    bool IsCancel = false;
    // Stays queued through a scene change that is no title restart.
    bool OutlastsSceneChange = false;
};

// Runs a routine as a unit, bound to the owner that it works on. Once started, the routine runs to its end even
// if the unit is cancelled, unless the owner's life ends first: then the unit is cancelled, and its queue with it.
class LoadUnitCoroutine : public LoadUnit {
public:
    LoadUnitCoroutine(Handle<Object> owner, Callback<Routine()> coroutine, LoadType type);
    LoadUnitCoroutine(Handle<Object> owner, Routine coroutine, LoadType type);

    bool IsDone() const override { return _state == State::Exit; }
    float Progress() const override { return _progress; }
    void OnUpdate() override;

private:
    enum class State : std::uint8_t { Init, Wait, Exit };

    void _OnEnd();

    Handle<Object> _owner;
    Routine _routine;
    Callback<Routine()> _makeRoutine;
    Ref<Job> _job;
    State _state = State::Init;
    float _progress = 0;
};

}  // namespace Common::Loader

namespace MrlApp {
using ::Common::Loader::LoadType;
using ::Common::Loader::LoadUnit;
using ::Common::Loader::LoadUnitCoroutine;
}  // namespace MrlApp
