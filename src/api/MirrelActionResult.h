#pragma once

#include "common/Prelude.h"
#include "data/response/MirrelActionResultCode.h"
#include "data/response/ResponseCode.h"

namespace MrlApp::Parts {

class MirrelActionResult : public Object {
public:
    void Set(MirrelActionResultCode code, std::string message);
    // Keeps an outcome that is there already. Returns the outcome.
    MirrelActionResultCode SetOk();
    bool IsOk() const { return ResultCode == MirrelActionResultCode::Ok; }
    Types::ResponseCode ServerResponseCode() const { return static_cast<Types::ResponseCode>(ResponseCode); }

    // The action changed user data; a full item update is due. Once set, neither is cleared.
    bool IsUpdate() const { return _isUpdate; }
    void SetIsUpdate(bool isUpdate) { _isUpdate |= isUpdate; }
    bool IsFullUpdate() const { return _isFullUpdate; }
    void SetIsFullUpdate(bool isFullUpdate) { _isFullUpdate |= isFullUpdate; }

    MirrelActionResultCode ResultCode = MirrelActionResultCode::Unexecuted;
    std::string Message;
    // The server's or the client's error code behind a failure.
    int ResponseCode = 0;

private:
    bool _isUpdate = false;
    bool _isFullUpdate = false;
};

// Marks the outcome of a flush of the change log.
class ActionUpdateResult : public MirrelActionResult {};

// What executing an action returns. A routine can await it.
class MirrelOperation : public Awaitable {
public:
    bool IsDone() const override { return _isDone; }
    void SetDone() { _isDone = true; }

    // Null unless the result is a T.
    template <class T>
    Ref<T> GetResult() const {
        return Result.As<T>();
    }
    // Never null: after a failure, or another kind of step, an empty T with the operation's outcome.
    template <class T>
    Ref<T> GetResultOrEmpty() const {
        if (auto result = GetResult<T>()) return result;
        const auto empty = Make<T>();
        if (Result) static_cast<MirrelActionResult&>(*empty) = *Result;
        return empty;
    }

    // After a MirrelAction this is the outcome of its flush: read the action's own Result.
    Ref<MirrelActionResult> Result;

private:
    bool _isDone = false;
};

}  // namespace MrlApp::Parts
