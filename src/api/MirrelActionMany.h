#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

// A family of commands: queue sub-actions, then execute. They run in order, with no flush before them. A failure
// ends the run and leaves the failing one, and those after it, in the list.
class MirrelActionMany : public MirrelAction {
public:
    class SubAction : public Object {
    public:
        virtual Routine UpdateAction(Ref<MirrelOperation> operation) = 0;

        // Null unless the family is a T.
        template <class T>
        Ref<T> GetParent() const {
            return Parent.As<T>();
        }

        Handle<MirrelAction> Parent;
    };

    using MirrelAction::MirrelAction;

    std::vector<Ref<SubAction>> SubActions;

protected:
    // Also while the family runs.
    void _AddSubAction(const Ref<SubAction>& subAction);
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts
