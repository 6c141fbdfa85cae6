#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

namespace Platform {

// Anything that ends some time: a routine can `co_await` a Ref to it.
class Awaitable : public Object {
public:
    virtual bool IsDone() const = 0;
};

// Something that goes on until it ends or is stopped: a routine, a timer, a tween, a listener.
// Dropping the Ref does not stop it.
class Job : public Awaitable {
public:
    bool IsDone() const final { return _isDone; }
    // Safe at any time: twice, after the end, or from inside the job itself.
    void Stop();
    // Stops the job when the owner's life ends, at once if it has. An empty handle binds nothing.
    void BindTo(const Handle<Object>& owner);

protected:
    // Runs once. Let go here of whatever the job holds.
    virtual void OnStop() = 0;

private:
    friend class Object;
    virtual void OnOwnerEnd() { Stop(); }

    bool _isDone = false;
    // The owner whose list holds this job, until the job stops or the owner ends.
    Object* _owner = nullptr;
};

// Stops the job, if there is one, and empties the Ref.
void StopAndClear(Ref<Job>& job);

// Calls back when the owner's life ends. Stopping the returned job calls it off.
Ref<Job> WhenDestroyed(const Handle<Object>& owner, Callback<> callback);

}  // namespace Platform
