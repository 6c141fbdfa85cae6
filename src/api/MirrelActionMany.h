#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

// A family of commands: queue sub-actions, then execute. They run in order, with no flush before them unless the
// family asks for one. A failed flush or sub-action ends the run failed and empties the queue, so that nothing of
// it rides along with the family's next, unrelated run.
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

    // Neither unexecuted nor Ok.
    static bool IsFailed(const Ref<MirrelActionResult>& result);

    std::vector<Ref<SubAction>> SubActions;

protected:
    // Also while the family runs.
    void _AddSubAction(const Ref<SubAction>& subAction);
    // Runs the queue. When no sub-action left a result, or the one left is still unexecuted, the run is Ok.
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
    // The flush, with its failure in the operation's result and the queue emptied. A flush that another action
    // has under way is not this family's: the operation's result is then left as it was.
    Routine _ASyncUpdateExecuteCoroutine(Ref<MirrelOperation> operation) override;
    void _ASyncExecuteCoroutineErrorCallback(const std::exception&) override { SubActions.clear(); }
};

}  // namespace MrlApp::Parts
