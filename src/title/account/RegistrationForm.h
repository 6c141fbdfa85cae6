#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Title {

// The three fields of a registration, and what the server has refused so far.
struct RegistrationForm {
    static constexpr int MIN_LENGTH = 8;
    static constexpr int MAX_LENGTH = 20;

    bool IsIdRefused() const { return !id.empty() && id == errUserId; }
    // A bad length, a re-entry that differs, or the refused password. An empty field is no problem yet.
    bool HasProblem() const { return FirstProblem() != Problem::None; }
    // What the red line names of the problems, the first that holds: a length, a re-entry that differs, a refusal.
    enum class Problem { None, Length, Differs, Refused };
    Problem FirstProblem() const {
        const auto isBad = [](const std::string& text) {
            const int length = Utf8::Utf16Length(text);
            return length > 0 && (length < MIN_LENGTH || length > MAX_LENGTH);
        };
        if (isBad(id) || isBad(password)) return Problem::Length;
        if (reEntry != password) return Problem::Differs;
        if (!password.empty() && password == errPassword) return Problem::Refused;
        return Problem::None;
    }
    bool CanSend() const { return !id.empty() && !password.empty() && !IsIdRefused() && !HasProblem(); }

    std::string id;
    std::string password;
    std::string reEntry;
    std::string errUserId;
    std::string errPassword;
};

}  // namespace MrlApp::Scenes::Title
