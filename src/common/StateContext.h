#pragma once

#include "common/Prelude.h"

namespace Common::Utility::StatePattern {

class Context;

class State : public Object {
public:
    using StateNormal = Callback<>;

    // Registers itself with the context, if there is one.
    State(int id, const Ref<Context>& context);

    int Id;
    StateNormal startEvent;
    StateNormal endEvent;
    StateNormal execEvent;
};

// A machine of numbered states. A callback may switch again from inside a switch.
class Context : public Object {
public:
    using States = OrderedMap<int, Ref<State>>;

    explicit Context(States states = {}) : StateDictionary(std::move(states)) {}

    // -1 when there is none.
    int CurrentStateId() const { return CurrentState ? CurrentState->Id : -1; }

    // Ends the current state and starts the new one, even when they are the same. An unknown id throws.
    virtual void SetState(int id);
    virtual void SetState(const Ref<State>& state) { SetState(state->Id); }
    virtual void Excecute();
    // An id that is taken throws.
    virtual void AddState(const Ref<State>& state) { StateDictionary.Add(state->Id, state); }

    States StateDictionary;
    Ref<State> CurrentState;
};

}  // namespace Common::Utility::StatePattern
