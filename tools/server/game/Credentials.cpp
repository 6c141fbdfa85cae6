#include "server/game/Credentials.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "data/response/AccountReplies.h"
#include "platform/net/Crypto.h"
#include "server/game/Village.h"

namespace Server {

namespace {

constexpr std::size_t SecretBytes = 16;
constexpr std::size_t HashBytes = 20;
constexpr int HashRounds = 600'000;
std::atomic<int> RoundsInUse = HashRounds;
std::atomic<long long> RoundsDone = 0;
// Phones, tablets and reinstalls of one owner, with room to spare; beyond it the longest unused is forgotten.
constexpr std::size_t MostKnownDevices = 32;

constexpr std::pair<std::string Credentials::*, const char*> Fields[] = {
    {&Credentials::userKey, "user_key"},
    {&Credentials::loginId, "login_id"},
    {&Credentials::passcode, "passcode"},
    {&Credentials::signInTicket, "sign_in_ticket"},
};

std::string LookupOf(std::string Credentials::* field, const std::string& value) {
    const auto named = std::ranges::find(Fields, field, &std::pair<std::string Credentials::*, const char*>::first);
    return Crypto::Sha256Hex(fmt::format("{}={}", named->second, value));
}

// A flood of hashes would take the cores from the game's own requests: only so many are worked out at once, on
// threads of their own that the kernel runs only after the threads that answer. Lowered, a thread's priority cannot
// be raised again without privilege, so no answering thread ever lowers its own.
class HashPool {
public:
    static constexpr int Threads = 2;
    static constexpr int Niceness = 10;

    HashPool() {
        for (int i = 0; i < Threads; ++i) _threads.emplace_back([this] { _Run(); });
    }

    std::string Hash(const std::string& password, const std::string& salt) {
        std::packaged_task<std::string()> task([&, rounds = RoundsInUse.load()] {
            std::string hash = Crypto::Hex(Crypto::Pbkdf2Sha1(password, salt, rounds, HashBytes));
            RoundsDone += rounds;
            return hash;
        });
        auto hash = task.get_future();
        {
            const std::scoped_lock lock(_lock);
            _tasks.push_back(std::move(task));
        }
        _signal.notify_one();
        return hash.get();
    }

private:
    void _Run() {
        // Where the kernel refuses, the hashes only lose their place behind the answers.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), Niceness);
        for (;;) {
            std::unique_lock lock(_lock);
            _signal.wait(lock, [this] { return !_tasks.empty(); });
            auto task = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            task();
        }
    }

    std::mutex _lock;
    std::condition_variable _signal;
    std::deque<std::packaged_task<std::string()>> _tasks;
    // Never joined: the pool lasts as long as the process.
    std::vector<std::jthread> _threads;
};

std::string SlowHash(const std::string& password, const std::string& salt) {
    static HashPool pool;
    return pool.Hash(password, salt);
}

struct PreparedHash {
    std::string loginId, password, salt, hash;
};
// Left by a preparation for the command that this thread runs next. Never destroyed with its thread (the build
// destroys no static or thread-local object), so what no command takes must be forgotten.
thread_local std::optional<PreparedHash> Prepared;
thread_local std::optional<PreparedHash> PreparedPassword;

std::string HashFor(const std::string& loginId, const std::string& password, const std::string& salt) {
    std::optional<PreparedHash> prepared = std::exchange(Prepared, std::nullopt);
    if (prepared && prepared->loginId == loginId && prepared->password == password && prepared->salt == salt)
        return prepared->hash;
    return SlowHash(password, salt);
}

// An id that no account has is checked against a salt of its own, made from a secret of this process, as if it had one.
std::string UnknownSalt(const std::string& loginId) {
    static const std::string Secret = Crypto::RandomBytes(SecretBytes);
    return Crypto::Hex(Crypto::Sha256(Secret + loginId).substr(0, SecretBytes));
}

}  // namespace

std::string Credentials::NewSecret() { return Crypto::Hex(Crypto::RandomBytes(SecretBytes)); }

std::vector<std::string> Credentials::Lookups(const Credentials& credentials) {
    std::vector<std::string> lookups;
    for (const auto& [field, name] : Fields) {
        if (!(credentials.*field).empty()) lookups.push_back(LookupOf(field, credentials.*field));
    }
    return lookups;
}

std::optional<Player> Credentials::Find(Request& request, std::string Credentials::* field, const std::string& value) {
    if (value.empty()) return std::nullopt;
    const auto account = request.store.FindByLookup(LookupOf(field, value));
    if (!account || !Crypto::AreEqual(account->Part<Credentials>().*field, value)) return std::nullopt;
    return Player(request, *account);
}

std::optional<Player> Credentials::Sender(Request& request) {
    return Find(request, &Credentials::userKey, request.TextOr("user_key"));
}

Player Credentials::NewPlayer(Request& request) {
    if (!request.limits.TakeNewAccount(request.address))
        Refuse(ResponseCode::User_regist_limit, "Too many farms have been made from here. Try again in a few minutes.");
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

bool Credentials::Knows(const std::string& sender) const {
    return std::ranges::count(knownDevices, Crypto::Sha256Hex(sender)) > 0;
}

void Credentials::Know(const std::string& sender) {
    // Every program of the machine shares an address: it tells no device.
    if (sender.starts_with("address ")) return;
    const std::string digest = Crypto::Sha256Hex(sender);
    std::erase(knownDevices, digest);
    knownDevices.push_back(digest);
    if (knownDevices.size() > MostKnownDevices)
        knownDevices.erase(knownDevices.begin(), knownDevices.end() - MostKnownDevices);
}

void Credentials::SetPassword(const std::string& password) {
    std::optional<PreparedHash> prepared = std::exchange(PreparedPassword, std::nullopt);
    if (prepared && prepared->password == password) {
        salt = prepared->salt;
        passwordHash = prepared->hash;
        return;
    }
    salt = NewSecret();
    passwordHash = SlowHash(password, salt);
}

void Credentials::PreparePassword(const std::string& password) {
    const std::string newSalt = NewSecret();
    PreparedPassword = PreparedHash{{}, password, newSalt, SlowHash(password, newSalt)};
}

bool Credentials::IsPasswordOf(const std::optional<Player>& holder, const std::string& loginId,
                               const std::string& password) {
    if (!holder) {
        HashFor(loginId, password, UnknownSalt(loginId));
        return false;
    }
    const auto& credentials = holder->Part<Credentials>();
    return Crypto::AreEqual(HashFor(loginId, password, credentials.salt), credentials.passwordHash);
}

std::string Credentials::SaltFor(Request& request, const std::string& loginId) {
    const auto holder = Find(request, &Credentials::loginId, loginId);
    return holder ? holder->Part<Credentials>().salt : UnknownSalt(loginId);
}

void Credentials::PrepareHash(const std::string& loginId, const std::string& password, const std::string& salt) {
    Prepared = PreparedHash{loginId, password, salt, SlowHash(password, salt)};
}

void Credentials::SetHashRounds(int rounds) { RoundsInUse = rounds > 0 ? rounds : HashRounds; }

long long Credentials::RoundsWorkedOut() { return RoundsDone.load(); }

void Credentials::ForgetPreparedHash() {
    Prepared.reset();
    PreparedPassword.reset();
}

}  // namespace Server
