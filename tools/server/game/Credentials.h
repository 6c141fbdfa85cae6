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
    // Names the account in the address of a sign-in page: taken once, and only until signInTicketEnds.
    std::string signInTicket;
    int signInTicketEnds = 0;
    // Digests of the senders that signed in to the id, the one that did so last at the end.
    std::vector<std::string> knownDevices;
    FIELDS(userKey, loginId, salt, passwordHash, passcode, signInTicket, signInTicketEnds, knownDevices);

    // A sender is known once it has signed in with the right password; only a sign-in to this account changes that.
    bool Knows(const std::string& sender) const;
    void Know(const std::string& sender);

    static std::string NewSecret();
    // Each field that is not empty, under a digest of its value: a lookup tells nothing by its timing.
    static std::vector<std::string> Lookups(const Credentials& credentials);
    // The first account with that value, which is not empty, in that field.
    static std::optional<Player> Find(Request& request, std::string Credentials::* field, const std::string& value);
    // The owner of the field "user_key".
    static std::optional<Player> Sender(Request& request);
    // With a farm and a user key, but no nickname yet. One sender can make only so many in a while.
    static Player NewPlayer(Request& request);
    // What a device keeps of the account.
    static Ref<Response::Account> Identity(const Player& player);

    // Takes the salt and hash that PreparePassword made on this thread for it, or makes them.
    void SetPassword(const std::string& password);
    // Makes, on this thread and ahead of the command, a new salt and the hash that SetPassword will need.
    static void PreparePassword(const std::string& password);
    // Whether the password is the holder's. Without a holder it is false, after as long a wait as with one.
    static bool IsPasswordOf(const std::optional<Player>& holder, const std::string& loginId,
                             const std::string& password);
    // Works out, on this thread and ahead of the command, the hash that IsPasswordOf will need.
    static void PrepareHash(const std::string& loginId, const std::string& password, const std::string& salt);
    // Drops a prepared hash that no check or SetPassword took, as when a fault stopped the command.
    static void ForgetPreparedHash();
    // The salt that a check of the password of this id hashes with.
    static std::string SaltFor(Request& request, const std::string& loginId);
    // How many rounds a password's hash takes from now on, 0 for the standing number: fewer only for a stand-in that
    // a test starts and that nothing measures the hash of, since hashes made with another number never match.
    static void SetHashRounds(int rounds);
    // Rounds of password hashing this process has worked out: the work a sign-in costs, which a clock on a busy
    // machine cannot tell.
    static long long RoundsWorkedOut();
};

}  // namespace Server
