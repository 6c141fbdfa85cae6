#pragma once

#include "data/response/ResponseFwd.h"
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
    // Names the account in the address of a sign-in page.
    std::string signInTicket;
    FIELDS(userKey, loginId, salt, passwordHash, passcode, signInTicket);

    static std::string NewSecret();
    // The first account with that value, which is not empty, in that field.
    static std::optional<Player> Find(Request& request, std::string Credentials::* field, const std::string& value);
    // The owner of the field "user_key".
    static std::optional<Player> Sender(Request& request);
    // With a farm and a user key, but no nickname yet.
    static Player NewPlayer(Request& request);
    // What a device keeps of the account.
    static Ref<Response::Account> Identity(const Player& player);

    void SetPassword(const std::string& password);
    bool IsPassword(const std::string& password) const;
};

}  // namespace Server
