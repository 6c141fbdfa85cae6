#pragma once

#include "api/MirrelActionResult.h"
#include "common/Prelude.h"
#include "data/response/MirrelException.h"
#include "data/response/ResponseFwd.h"

namespace MrlApp::Scenes::Global {
template <class T>
class GameAPIOperation;
}  // namespace MrlApp::Scenes::Global

namespace MrlApp::Parts {

struct MirrelActionParam : Object {};

// One piece of server work, used once: make it, await its ASyncExecute, read its Result.
//
// An ActionException ends the action with that result. Any other exception leaves the operation undone and goes
// to the log, and so to the system error dialog. An action belongs to no scene: it goes on when its caller is gone.
class MirrelActionBase : public Object {
public:
    // Runs the action up to its first wait.
    virtual Ref<MirrelOperation> ASyncExecute(const Ref<MirrelActionParam>& param = {});
    // For the farm's actions, which work on the device. A server action does nothing here.
    virtual void Validate() {}
    virtual Ref<MirrelActionResult> Execute(const Ref<MirrelActionParam>& param = {});
    virtual bool Update() { return true; }

    // False for a reply without an error. Most codes throw ActionException, as a missing reply does; a few go
    // into Result and answer true.
    virtual bool checkError(const Ref<Response::ResponseBase>& response);
    // The same, but every positive code is NgServerError and answers true.
    virtual bool checkServerError(const Ref<Response::ResponseBase>& response);

    Ref<MirrelActionResult> Result = Make<MirrelActionResult>();

    // Actions begun and not yet ended: between their requests, and while a reply is being applied, no transfer
    // is under way, yet the game and the server may not agree.
    static int UnderWay() { return _underWay; }

protected:
    // A missing reply throws ActionException.
    static ResponseCode ErrorCodeOf(const Ref<Response::ResponseBase>& response);
    // Ends the action with the result and the message for the reply's error code.
    [[noreturn]] static void ThrowFailure(const Response::ResponseBase& response);

    // The action's work.
    virtual Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> /*operation*/) { return {}; }
    // Called first on every failure.
    virtual void _ASyncExecuteCoroutineErrorCallback(const std::exception& /*error*/) {}

    // Sends the pending rows of the change log, and leaves its outcome in the operation's Result.
    virtual Routine _ASyncUpdateExecuteCoroutine(Ref<MirrelOperation> operation);
    // False when the temporary ids could not be mapped; the rest of the reply is then not applied.
    virtual bool SetUpdateResponse(const Ref<Response::ResponseUpdateUser>& response);
    // For actions that take more from the reply to that flush.
    virtual void ResponseApplyParam(const Ref<Response::ResponseUpdateUser>& /*response*/) {}
    // Posts the log's rows, which leave it at once.
    static Ref<GameAPIOperation<Response::ResponseUpdateUser>> StartUpdateUser();

private:
    Routine _Run(Ref<MirrelOperation> operation);

    static inline int _underWay = 0;
};

}  // namespace MrlApp::Parts
