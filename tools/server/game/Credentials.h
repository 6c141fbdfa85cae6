#pragma once

#include "server/game/Player.h"

namespace Server {

struct Credentials : Object {
    static constexpr auto PartName = "credentials";

    // The device's proof that the account is its own.
    std::string userKey;
    // Empty until the account is linked.
    std::string loginId;
    std::string salt;
    std::string passwordHash;
    // Handed out before a deletion.
    std::string passcode;
    FIELDS(userKey, loginId, salt, passwordHash, passcode);

    static std::string NewSecret();
    // The first account with that value, which is not empty, in that field.
    static std::optional<Player> Find(Request& request, std::string Credentials::* field, const std::string& value);
    // The owner of the field "user_key".
    static std::optional<Player> Sender(Request& request);

    void SetPassword(const std::string& password);
    bool IsPassword(const std::string& password) const;
};

}  // namespace Server
