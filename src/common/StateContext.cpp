/*
 * Switches between the states registered in a context and runs the callbacks of the current one.
 */
#include "common/StateContext.h"

namespace Common::Utility::StatePattern {

State::State(int id, const Ref<Context>& context) : Id(id) {
    if (context) context->AddState(this);
}

void Context::SetState(int id) {
    // A callback may drop the last reference to this context, so it is held until the switch
    // returns.
    const Ref<Context> pinned = this;
    if (CurrentState) CurrentState->endEvent.CallIfSet();
    CurrentState = StateDictionary.at(id);
    CurrentState->startEvent.CallIfSet();
}

void Context::Excecute() {
    if (CurrentState) CurrentState->execEvent.CallIfSet();
}

}  // namespace Common::Utility::StatePattern
