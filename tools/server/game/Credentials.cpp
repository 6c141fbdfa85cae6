#include "server/game/Credentials.h"

#include "data/response/AccountReplies.h"
#include "platform/net/Crypto.h"
#include "server/game/Village.h"

namespace Server {

namespace {

constexpr std::size_t SecretBytes = 16;
constexpr std::size_t HashBytes = 20;
constexpr int HashRounds = 600'000;

std::string SlowHash(const std::string& password, const std::string& salt) {
    return Crypto::Hex(Crypto::Pbkdf2Sha1(password, salt, HashRounds, HashBytes));
}

}  // namespace

std::string Credentials::NewSecret() { return Crypto::Hex(Crypto::RandomBytes(SecretBytes)); }

std::optional<Player> Credentials::Find(Request& request, std::string Credentials::* field, const std::string& value) {
    if (value.empty()) return std::nullopt;
    for (const Account& account : request.store.Accounts()) {
        if (Crypto::AreEqual(account.Part<Credentials>().*field, value)) return Player(request, account);
    }
    return std::nullopt;
}

std::optional<Player> Credentials::Sender(Request& request) {
    return Find(request, &Credentials::userKey, request.TextOr("user_key"));
}

Player Credentials::NewPlayer(Request& request) {
    const Player player = Village::Settle(request);
    player.Part<Credentials>().userKey = NewSecret();
    return player;
}

Ref<Response::Account> Credentials::Identity(const Player& player) {
    const auto account = Make<Response::Account>();
    account->user_key = player.Part<Credentials>().userKey;
    account->view_id = player.profile.searchKey;
    account->is_name = !player.profile.nickname.empty();
    return account;
}

void Credentials::SetPassword(const std::string& password) {
    salt = NewSecret();
    passwordHash = SlowHash(password, salt);
}

bool Credentials::IsPassword(const std::string& password) const {
    return Crypto::AreEqual(SlowHash(password, salt), passwordHash);
}

}  // namespace Server
