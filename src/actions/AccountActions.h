#pragma once

#include "api/MirrelActionBase.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

// Creates the account, or names a temporary one.
class ActionInit : public MirrelActionBase {
public:
    static constexpr int NicknameMinLength = 4;
    static constexpr int NicknameMaxLength = 8;

    // An empty key stands for the stored one.
    explicit ActionInit(std::string inNickname, std::string inUserKey = {})
        : nickname(std::move(inNickname)), userKey(std::move(inUserKey)) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    std::string nickname;
    std::string userKey;
};

// Links the account to a login id and password. A device without an account takes over the one that they name.
class ActionRegist : public MirrelActionBase {
public:
    ActionRegist(std::string id, std::string pass) : id(std::move(id)), pass(std::move(pass)) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    std::string id;
    std::string pass;
};

// Gets a login key for the stored user key.
class ActionLogin : public MirrelActionBase {
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

// Asks whether another device has logged in since.
class ActionLoginCheck : public MirrelActionBase {
public:
    bool IsOtherLogin = false;

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

// Refreshes the profile after a pause. It never reports Ok.
class ActionApplicationPause : public MirrelActionBase {
public:
    // The server has its own clock, so the time away is not sent.
    explicit ActionApplicationPause(int /*elapsedTime*/) {}

private:
    struct Response;

    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

class ActionAnnounceRead : public MirrelActionBase {
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts
