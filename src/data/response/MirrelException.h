/*
 * Defines the exceptions for client failures: a general base, one that ends an action with a
 * result, and one for outdated data. The base keeps a code and the original text, and what() goes
 * through the virtual Message(), so a subclass changes the visible text by overriding that one
 * method.
 */
#pragma once

#include <exception>

#include "common/Prelude.h"
#include "data/response/MirrelActionResultCode.h"
#include "data/response/ResponseCode.h"

namespace MrlApp::Parts {

// The base of the client's own failures.
class MirrelException : public std::exception {
public:
    static constexpr int ErrorGeneral = -1;

    // Uses code 0, so Message() gives "error code : 0" and the text is reachable through
    // OrgMessage().
    explicit MirrelException(std::string message = {}) : MirrelException(0, std::move(message)) {}
    MirrelException(int code, std::string message) : _code(code), _message(std::move(message)) {}
    // Keeps the code both as a number and as the enum. The constructor taking an int leaves
    // _responseCode at Ok, so an Ok there does not mean success.
    MirrelException(Types::ResponseCode code, std::string message)
        : _code(ToInt(code)), _message(std::move(message)), _responseCode(code) {}

    int Code() const { return _code; }
    Types::ResponseCode ResponseCode() const { return _responseCode; }
    const std::string& OrgMessage() const { return _message; }
    // The global error handler recognises this form.
    virtual std::string Message() const { return fmt::format("error code : {}", _code); }
    // The text is kept in _what because a returned pointer needs an owner. The pointer holds until
    // the next what() call on this object or its destruction.
    const char* what() const noexcept override { return (_what = Message()).c_str(); }

private:
    int _code;
    std::string _message;
    Types::ResponseCode _responseCode = Types::ResponseCode::Ok;
    mutable std::string _what;
};

// Ends an action with that result.
class ActionException : public MirrelException {
public:
    ActionException(MirrelActionResultCode resultCode, std::string message)
        : ActionException(resultCode, ErrorGeneral, std::move(message)) {}
    ActionException(MirrelActionResultCode resultCode, int code, std::string message)
        : MirrelException(code, std::move(message)), ResultCode(resultCode) {}
    ActionException(MirrelActionResultCode resultCode, Types::ResponseCode code, std::string message)
        : MirrelException(code, std::move(message)), ResultCode(resultCode) {}

    // Shows the original text instead of the code form, which also changes what().
    std::string Message() const override { return OrgMessage(); }

    MirrelActionResultCode ResultCode;
};

// The client's copy of some data is out of date. No action ends with it: it goes to the system error dialog.
class ActionReloadException : public MirrelException {
public:
    // Derives from MirrelException and not from ActionException, so a handler for ActionException
    // does not catch it. It keeps the base Message(): code 12 gives "error code : 12".
    ActionReloadException(MirrelActionResultCode resultCode, int code, std::string message)
        : MirrelException(code, std::move(message)), ResultCode(resultCode) {}
    ActionReloadException(MirrelActionResultCode resultCode, Types::ResponseCode code, std::string message)
        : MirrelException(code, std::move(message)), ResultCode(resultCode) {}

    MirrelActionResultCode ResultCode;
};

}  // namespace MrlApp::Parts
