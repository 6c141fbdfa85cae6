#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"
#include "platform/net/WebForm.h"

namespace MrlApp::Scenes::Global {

// One server command on its way: it waits for its turn, posts the form and reads the reply. A failure shows the
// system error dialog, and the operation is done only when the player has given up. GameManager::GetAPI makes one.
class AnyGameAPIOperation : public Common::Loader::LoadRetryOperation {
public:
    // The value of Error after a failure.
    static constexpr int Failed = 1;

    bool IsDone() const override { return _isEnd; }
    float Progress() const override { return 0; }
    void Start() override;
    // Ends it as failed, unless it was posted or is over.
    void OnDropped() override;
    const std::string& Command() const { return _command; }
    // A title restart has closed the session that it was started in: what it brought belongs to the old game.
    bool IsSessionOver() const;

    // Runs when OnDropped has ended it before it was ever posted: not for a retry that waits.
    Callback<> OnDroppedUnsent;

protected:
    using ReadRecord = Ref<Object> (*)(std::string_view json);

    AnyGameAPIOperation(std::string command, WebForm form, bool isRetry, ReadRecord readRecord);

    virtual void SetNoticeResponse();

    Ref<Object> _response;

private:
    Routine _Coroutine();
    Ref<Object> _ExchangeJson(const std::string& text) const;
    void _TakeOver(const Ref<Object>& response);
    void _WWWError(const std::exception& error);
    bool _ShowError(const std::exception& error);
    // Ends a request of a session that a title restart has closed.
    bool _IsSessionOver();
    void _Retry();
    void _ReturnToTitle();

    std::string _command;
    WebForm _form;
    // The form as it was given, before any go added the common fields.
    WebForm _askedForm;
    ReadRecord _readRecord;
    bool _isEnd = false;
    bool _isRetry;
    bool _isWWW = false;
    bool _wasPosted = false;
    std::optional<int> _sessionNo;
};

template <class T>
class GameAPIOperation : public AnyGameAPIOperation {
public:
    // With isRetry, a network failure asks the player whether to try again; without, it ends quietly.
    GameAPIOperation(std::string command, WebForm form, bool isRetry)
        : AnyGameAPIOperation(std::move(command), std::move(form), isRetry,
                              [](std::string_view json) -> Ref<Object> { return FromJson<T>(json); }) {}

    // Null until a reply has been taken, and again once its session is over: the tables and the user data that
    // the reply would be applied to are the new game's, however late its reader wakes.
    Ref<T> GetResponse() const { return IsSessionOver() ? nullptr : _response.As<T>(); }
};

}  // namespace MrlApp::Scenes::Global
