// The stand-in against a client that means it harm: floods, replays, guesses and numbers out of range.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "api/MirrelSerializer.h"
#include "data/response/AccountReplies.h"
#include "data/response/AlchemyReplies.h"
#include "data/response/ExploreReplies.h"
#include "data/response/GuildReplies.h"
#include "platform/assets/Resources.h"
#include "platform/device/Device.h"
#include "platform/net/Gzip.h"
#include "server/HttpHost.h"
#include "server/LargeRequests.h"
#include "server/Wire.h"
#include "server/game/Credentials.h"
#include "support/WireTest.h"

namespace {

// For tests whose sign-ins are many and whose point is not what a hash costs.
constexpr int CheapHashRounds = 1'000;

using namespace std::chrono_literals;
using namespace Server;
using Code = ResponseCode;
using Stopwatch = std::chrono::steady_clock;
namespace Serializer = Common::Utility::MirrelSerializer;

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return socket;
}

// Whether the stand-in has closed the connection within that time.
bool IsClosedWithin(int socket, std::chrono::milliseconds patience) {
    const auto end = Stopwatch::now() + patience;
    std::array<char, 512> bytes{};
    while (Stopwatch::now() < end) {
        pollfd in{.fd = socket, .events = POLLIN, .revents = 0};
        if (poll(&in, 1, 20) > 0 && recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT) <= 0) return true;
    }
    return false;
}

// One request on a connection of its own, read to the close, for a test's other threads. The web library's client
// reads every answer with a regex that it makes at the first one; the thread sanitizer, blind inside the library,
// cannot see it made before another thread reads it, so only one thread of a test uses that client.
std::string Exchange(int port, std::string_view request, std::chrono::seconds patience) {
    const int socket = Connect(port);
    const timeval wait{.tv_sec = patience.count(), .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    std::array<char, 4096> bytes{};
    for (ssize_t got = 0; (got = recv(socket, bytes.data(), bytes.size(), 0)) > 0;)
        answer.append(bytes.data(), static_cast<std::size_t>(got));
    close(socket);
    return answer;
}

std::string PostRequest(std::string_view path, std::string_view body) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}", path,
        body.size(), body);
}

Outgoing Hello(const Incoming& incoming) { return {.body = "hello " + incoming.path}; }

// A host with a trivial handler, serving on a thread of its own.
class Host {
public:
    explicit Host(HttpHost::Limits limits = {}, HttpHost::Handler handler = Hello)
        : _host(0, limits), _handler(std::move(handler)) {}
    ~Host() {
        _shouldStop = true;
        _shouldStop.notify_all();
    }
    int Port() const { return std::stoi(_host.BaseUrl().substr(_host.BaseUrl().rfind(':') + 1)); }
    std::size_t Waiting() const { return _host.Waiting(); }

private:
    HttpHost _host;
    HttpHost::Handler _handler;
    std::atomic<bool> _shouldStop = false;
    std::jthread _thread{[this] {
        _host.Serve(_handler, [this] {
            _shouldStop.wait(false);
            return true;
        });
    }};
};

TEST(HostileClient, SlowSendersLockNobodyOut) {
    Host host;
    std::vector<int> drippers;
    for (int i = 0; i < 200; ++i) {
        drippers.push_back(Connect(host.Port()));
        const std::string_view head =
            i % 2 == 0 ? "GET /sm_url.php HTTP/1.1\r\n" : "POST /x.php HTTP/1.1\r\nContent-Length: 100000\r\n\r\nst=";
        send(drippers.back(), head.data(), head.size(), MSG_NOSIGNAL);
    }
    std::atomic<bool> isDripping = true;
    std::jthread drip([&] {
        while (isDripping) {
            for (const int socket : drippers) send(socket, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(300ms);
        }
    });
    std::this_thread::sleep_for(200ms);

    httplib::Client client("127.0.0.1", host.Port());
    client.set_read_timeout(1s);
    const auto start = Stopwatch::now();
    const auto answer = client.Get("/sm_url.php");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->body, "hello /sm_url.php");
    EXPECT_LT(Stopwatch::now() - start, 1s);
    isDripping = false;
    drip = {};
    for (const int socket : drippers) close(socket);
}

TEST(HostileClient, AFullGateLetsTheSlowestGoAndNotTheNewcomer) {
    // Only a full gate lets a connection go here, however long a busy machine takes: neither the deadline nor a pause.
    Host host({.deadline = 1h, .silence = 1h, .waiting = 8});
    std::vector<int> drippers;
    for (int i = 0; i < 8; ++i) {
        drippers.push_back(Connect(host.Port()));
        send(drippers.back(), "GET /x HTTP/1.1\r\n", 17, MSG_NOSIGNAL);
        // Each in the gate before the next comes, so that the first is the one that has waited longest.
        const auto end = Stopwatch::now() + 60s;
        while (host.Waiting() < drippers.size() && Stopwatch::now() < end) std::this_thread::sleep_for(1ms);
        ASSERT_EQ(host.Waiting(), drippers.size());
    }

    httplib::Client client("127.0.0.1", host.Port());
    client.set_read_timeout(60s);
    for (int i = 0; i < 3; ++i) {
        const auto answer = client.Get("/sm_url.php");
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer->body, "hello /sm_url.php");
    }
    // The first newcomer found the gate full; the others found the room that the first dripper left.
    EXPECT_TRUE(IsClosedWithin(drippers.front(), 60s));
    for (std::size_t i = 1; i < drippers.size(); ++i) EXPECT_FALSE(IsClosedWithin(drippers[i], 10ms)) << i;
    EXPECT_EQ(host.Waiting(), 7u);
    for (const int socket : drippers) close(socket);
}

TEST(HostileClient, ALongRunOfAnsweredRequestsKeepsTheGateOpen) {
    // Everything that passes through counts against a limit on what waits at once, unless what was answered is let go.
    Host host({.waitingBytes = 64 << 10});
    httplib::Client client("127.0.0.1", host.Port());
    client.set_read_timeout(1s);
    const httplib::Headers padded{{"X-Padding", std::string(2000, 'p')}};
    for (int i = 0; i < 100; ++i) {
        const auto answer = client.Get("/sm_url.php", padded);
        ASSERT_TRUE(answer) << "request " << i << ": " << httplib::to_string(answer.error());
        ASSERT_EQ(answer->status, 200);
    }
}

TEST(HostileClient, LargeRequestsLeaveTheGameItsTurn) {
    // Large requests that take their time to serve, more than there are threads.
    std::atomic<bool> mayEnd = false;
    Host host({.threads = 4, .largeThreads = 2, .largeBytes = 1 << 10}, [&](const Incoming& incoming) {
        const auto end = Stopwatch::now() + 2s;
        while (incoming.body.size() > 1 << 10 && !mayEnd && Stopwatch::now() < end) std::this_thread::sleep_for(5ms);
        return Hello(incoming);
    });
    std::vector<std::jthread> senders;
    for (int i = 0; i < 8; ++i) {
        senders.emplace_back([&] { Exchange(host.Port(), PostRequest("/large.php", std::string(4 << 10, 'b')), 10s); });
    }
    std::this_thread::sleep_for(200ms);

    httplib::Client client("127.0.0.1", host.Port());
    const auto start = Stopwatch::now();
    const auto answer = client.Post("/sm_url.php", "st=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->body, "hello /sm_url.php");
    EXPECT_LT(Stopwatch::now() - start, 500ms);
    mayEnd = true;
}

TEST(HostileClient, LargeRequestsHandBackTheirMemoryOnceTheLastHasGoneAndSettled) {
    using Clock = LargeRequests::Clock;
    LargeRequests large(100ms);
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(large.TakeHandBack(start)) << "nothing large came";
    // A flood of them: none is handed back while any is being answered, nor before the last has settled.
    large.Began();
    large.Began();
    large.Ended(start);
    EXPECT_FALSE(large.TakeHandBack(start + 1s));
    large.Ended(start + 1s);
    EXPECT_FALSE(large.TakeHandBack(start + 1s + 50ms));
    EXPECT_TRUE(large.TakeHandBack(start + 1s + 100ms));
    EXPECT_FALSE(large.TakeHandBack(start + 2s)) << "once for each flood";
}

TEST(HostileClient, ARequestThatNeverEndsIsLetGoAtItsDeadline) {
    Host host({.deadline = 1s, .silence = 2s});
    for (const std::string_view head :
         {"GET /sm_url.php HTTP/1.1\r\nX-", "POST /x.php HTTP/1.1\r\nContent-Length: 9\r\n\r\n"}) {
        const int socket = Connect(host.Port());
        send(socket, head.data(), head.size(), MSG_NOSIGNAL);
        // A byte well within the pause allowed, again and again: only the deadline ends it.
        bool isClosed = false;
        for (int i = 0; i < 8 && !isClosed; ++i) {
            send(socket, "a", 1, MSG_NOSIGNAL);
            isClosed = IsClosedWithin(socket, 250ms);
        }
        EXPECT_TRUE(isClosed) << head;
        close(socket);
    }
}

TEST(HostileClient, AHeadThatReadsTwoWaysIsRefused) {
    Host host;
    const int socket = Connect(host.Port());
    const std::string_view request = "POST /x.php HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 30\r\n\r\nabc";
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    EXPECT_TRUE(IsClosedWithin(socket, 500ms));
    close(socket);
}

struct HostileClientWire : Testing::WireTest {
    // The body that the game would post, the common fields once for each go.
    std::string Wrapped(const Fields& fields, int goes = 1, std::optional<int> time = {},
                        std::optional<std::string> loginKey = {}) const {
        WebForm inner, outer;
        inner.AddField("svkey", loginKey.value_or(phone.loginKey));
        for (const auto& [name, value] : fields) inner.AddField(name, value);
        for (int go = 0; go < goes; ++go) {
            inner.AddField("time", time.value_or(static_cast<int>(Clock::UnixSeconds())) + go);
            inner.AddField("pt", 2);
            inner.AddField("version", 140);
        }
        outer.AddField("st", SerializeType::JsonGzip);
        outer.AddField("data", Serializer::Serialize(inner.Encode(), SerializeType::JsonGzip));
        return outer.Encode();
    }
    Outgoing Send(const std::string& command, const std::string& body, const std::string& address = "127.0.0.1") {
        return standIn->Answer({.isPost = true, .path = "/" + command + ".php", .body = body, .address = address});
    }
    // The code of a reply, wherever the stand-in put it.
    static int CodeOf(const Outgoing& answer) {
        const auto envelope = FromJson<ResponseHeader>(answer.body);
        if (envelope->code != Code::Ok) return ToInt(envelope->code);
        return ToInt(FromJson<ResponseBase>(Serializer::DeserializeText(envelope->data, envelope->st))->ErrorCode());
    }
    int Gems() { return std::stoi(Control("get profile.jewel")); }

    static Fields Draw() { return {{"option", R"({"gacha_price_id":11,"num":1})"}}; }

    // A new stand-in on the same data, with these options.
    void RestartWith(const Callback<void(StandIn::Options&)>& change) {
        StandIn::Options options{.dataFolder = Device::DataFolder(),
                                 .contentFolder = Resources::ContentFolder(),
                                 .baseUrl = "http://stand-in/",
                                 .isTest = true};
        change(options);
        standIn.emplace(options);
    }
    std::string Message(const Outgoing& answer) {
        const auto envelope = FromJson<ResponseHeader>(answer.body);
        if (envelope->code != Code::Ok) return envelope->message;
        return FromJson<ResponseBase>(Serializer::DeserializeText(envelope->data, envelope->st))->Message();
    }
};

TEST_F(HostileClientWire, ReplaysAreAnsweredAsBeforeAndStaleOnesRefused) {
    Register();
    Control("do gems 1000");
    const int now = static_cast<int>(Clock::UnixSeconds());

    // A captured request posted again gets the reply it had, and draws once.
    const std::string captured = Wrapped(Draw(), 1, now - 3);
    const Outgoing first = Send("sm_alchemy_lottery", captured);
    ASSERT_EQ(CodeOf(first), 0);
    EXPECT_EQ(Gems(), 970);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Send("sm_alchemy_lottery", captured).body, first.body);
    EXPECT_EQ(Gems(), 970);

    // The game's retry of a request whose reply was lost: its first go, then the common fields again.
    const Outgoing lost = Send("sm_alchemy_lottery", Wrapped(Draw(), 1, now - 2));
    ASSERT_EQ(CodeOf(lost), 0);
    EXPECT_EQ(Send("sm_alchemy_lottery", Wrapped(Draw(), 2, now - 2)).body, lost.body);
    EXPECT_EQ(Send("sm_alchemy_lottery", Wrapped(Draw(), 3, now - 2)).body, lost.body);
    EXPECT_EQ(Gems(), 940);
    // One whose first go never arrived is run; a request like another, but new, is run too.
    const Outgoing retried = Send("sm_alchemy_lottery", Wrapped(Draw(), 2, now - 5));
    EXPECT_EQ(CodeOf(retried), 0);
    // Should that first go come after all, it gets the retry's reply.
    EXPECT_EQ(Send("sm_alchemy_lottery", Wrapped(Draw(), 1, now - 5)).body, retried.body);
    EXPECT_EQ(CodeOf(Send("sm_alchemy_lottery", Wrapped(Draw(), 1, now - 2))), 0);
    EXPECT_EQ(Gems(), 880);

    // Without a time, with one long gone, and a week later: stale.
    const int beforeStale = Gems();
    WebForm timeless, outer;
    timeless.AddField("svkey", phone.loginKey);
    timeless.AddField("option", Draw().at(0).second);
    outer.AddField("st", SerializeType::JsonGzip);
    outer.AddField("data", Serializer::Serialize(timeless.Encode(), SerializeType::JsonGzip));
    EXPECT_EQ(CodeOf(Send("sm_alchemy_lottery", outer.Encode())), ToInt(Code::SecurityTimeError));
    EXPECT_EQ(CodeOf(Send("sm_alchemy_lottery", Wrapped(Draw(), 1, 1))), ToInt(Code::SecurityTimeError));
    const std::string late = Wrapped(Draw());
    Clock::SetVirtual(Clock::UnixSeconds() + 7 * 24 * 60 * 60);
    EXPECT_EQ(CodeOf(Send("sm_alchemy_lottery", late)), ToInt(Code::SecurityTimeError));
    EXPECT_EQ(CodeOf(Send("sm_alchemy_lottery", captured)), ToInt(Code::SecurityTimeError));
    EXPECT_EQ(Gems(), beforeStale);
}

TEST_F(HostileClientWire, BombsInflateNoFurtherThanABodyMayHold) {
    Register();
    const std::string bomb = Wrapped({{"guild", R"({"text":")" + std::string(Wire::MaxRequestBytes + 1, 'a') + "\"}"}});
    ASSERT_LT(bomb.size(), 100'000u);
    EXPECT_THROW(Wire::ReadRequest(bomb), DataError);
    EXPECT_EQ(CodeOf(Send("sm_guild_add_board", bomb)), ToInt(Code::Input_data_fault));
    TakeExceptions();
    // Large, but within what a body may hold.
    EXPECT_EQ(Wire::ReadRequest(Wrapped({{"text", std::string(1 << 20, 'a')}})).Find("text")->size(), 1u << 20);
}

TEST_F(HostileClientWire, MakesAccountsOnlyAtAPace) {
    const auto now = std::make_shared<SenderLimits::Clock::time_point>(SenderLimits::Clock::now());
    RestartWith([now](StandIn::Options& options) {
        options.senderRules.newAccounts = {3, std::chrono::hours(1)};
        options.senderRules.clock = [now] { return *now; };
    });
    const auto init = [&](const std::string& address) {
        return CodeOf(Send("sm_init", Wrapped({{"nickname", "Clover"}}, 1, {}, ""), address));
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(init("10.0.0.1"), 0);
    EXPECT_EQ(init("10.0.0.1"), ToInt(Code::User_regist_limit));
    EXPECT_EQ(init("10.0.0.2"), 0);
    // A spent budget is a pace: the next farm comes a third of the hour later, and not an hour.
    *now += 20min + 1s;
    EXPECT_EQ(init("10.0.0.1"), 0);
    EXPECT_EQ(init("10.0.0.1"), ToInt(Code::User_regist_limit));

    // Any process of the machine may take any loopback address: they all share one budget.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(init(fmt::format("127.0.0.{}", i + 1)), 0) << i;
    for (const std::string address : {"127.0.0.9", "127.1.2.3", "::1", "::ffff:127.0.0.1"})
        EXPECT_EQ(init(address), ToInt(Code::User_regist_limit)) << address;

    // A state kept before accounts were found by an index gets the index when it is opened.
    const Phone first = Register();
    {
        Database database(Device::DataFolder() + "/server.db");
        database.Run("DROP TABLE lookups");
    }
    Restart();
    phone = first;
    Login();
    EXPECT_EQ(phone.memberId, first.memberId);
}

TEST_F(HostileClientWire, GuessesPasswordsOnlyAFewTimesAndLearnsNoIds) {
    RestartWith([](StandIn::Options& options) {
        options.senderRules.failedSignIns = {2, std::chrono::minutes(15)};
        options.senderRules.unknownSenderSignIns = {100, std::chrono::minutes(15)};
    });
    Register();
    Control("do login farmer0001 rightpass1");
    const auto guess = [&](const std::string& id, const std::string& password, const std::string& address) {
        return Send("sm_account", Wrapped({{"username", id}, {"password", password}}), address);
    };

    // An id that no account has costs as much hashing as a wrong password, so that no clock can tell them apart. The
    // work is counted, not timed: on a busy machine the hashing threads, which yield to the answers, wait at random.
    const auto worked = [&](const std::string& id, const std::string& address) {
        const long long before = Credentials::RoundsWorkedOut();
        EXPECT_EQ(CodeOf(guess(id, "wrongpass1", address)), ToInt(Code::NgAccountNotFound));
        return Credentials::RoundsWorkedOut() - before;
    };
    const long long wrong = worked("farmer0001", "10.0.0.1");
    EXPECT_GT(wrong, 0);
    EXPECT_EQ(worked("nobody0001", "10.0.0.2"), wrong);

    // Two wrong tries close the id for a while to their sender; one sender's two close every id to them.
    guess("farmer0001", "wrongpass2", "10.0.0.1");
    EXPECT_THAT(Message(guess("farmer0001", "rightpass1", "10.0.0.1")), testing::HasSubstr("too many"));
    guess("nobody0002", "wrongpass1", "10.0.0.2");
    EXPECT_THAT(Message(guess("nobody0003", "wrongpass1", "10.0.0.2")), testing::HasSubstr("too many"));
}

TEST_F(HostileClientWire, HashesPasswordsOffTheLockThatOthersWaitOn) {
    RestartWith(
        [](StandIn::Options& options) { options.senderRules.unknownSenderSignIns = {100, std::chrono::minutes(15)}; });
    Register();
    Control("do login farmer0001 rightpass1");
    HttpHost host(0);
    std::atomic<bool> shouldStop = false;
    std::jthread serving([&] {
        host.Serve([&](const Incoming& incoming) { return standIn->Answer(incoming); },
                   [&] {
                       shouldStop.wait(false);
                       return true;
                   });
    });
    const int port = std::stoi(host.BaseUrl().substr(host.BaseUrl().rfind(':') + 1));
    const auto guess = [&] {
        const std::string answer = Exchange(
            port, PostRequest("/sm_account.php", Wrapped({{"username", "farmer0001"}, {"password", "wrongpass1"}})),
            30s);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    };
    auto start = Stopwatch::now();
    guess();
    const auto hashing = Stopwatch::now() - start;

    std::jthread guesser(guess);
    std::this_thread::sleep_for(hashing / 4);
    httplib::Client client("127.0.0.1", port);
    start = Stopwatch::now();
    const auto answer = client.Get("/pages/none.html");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404);
    EXPECT_LT(Stopwatch::now() - start, hashing / 2);
    guesser = {};
    // A password given by the control, too.
    start = Stopwatch::now();
    Control("do login farmer0002 rightpass2");
    const auto giving = Stopwatch::now() - start;
    std::jthread giver([&] { Control("do login farmer0003 rightpass3"); });
    std::this_thread::sleep_for(giving / 4);
    start = Stopwatch::now();
    EXPECT_EQ(client.Get("/pages/none.html")->status, 404);
    EXPECT_LT(Stopwatch::now() - start, giving / 2);
    giver = {};
    shouldStop = true;
    shouldStop.notify_all();
}

TEST_F(HostileClientWire, AFloodOfNewIdsKeepsNoPlayerWaiting) {
    RestartWith(
        [](StandIn::Options& options) { options.senderRules.newAccounts = {1'000'000, std::chrono::hours(1)}; });
    Register();
    // New farms that each ask for an id, from several threads and ever new addresses, each a password to hash.
    std::atomic<bool> shouldStop = false;
    std::atomic<int> linked = 0;
    std::vector<double> took;
    std::mutex hashesGuard;
    std::vector<double> hashes;
    {
        std::vector<std::jthread> flood;
        for (int thread = 0; thread < 6; ++thread) {
            flood.emplace_back([&, thread] {
                for (int n = 0; !shouldStop; ++n) {
                    const auto fields = Fields{{"id", fmt::format("flood{}x{:05}", thread, n)}, {"pass", "floodpass1"}};
                    const auto start = Stopwatch::now();
                    const Outgoing answer = Send("sm_regist", Wrapped(fields, 1, {}, ""),
                                                 fmt::format("10.{}.{}.{}", thread, n / 256 % 256, n % 256));
                    if (CodeOf(answer) != 0) continue;
                    ++linked;
                    const std::scoped_lock lock(hashesGuard);
                    hashes.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
                }
            });
        }
        // Once the hashes are under way.
        for (int i = 0; linked < 2 && i < 1000; ++i) std::this_thread::sleep_for(10ms);
        for (int i = 0; i < 25; ++i) {
            const auto start = Stopwatch::now();
            Post("sm_user_farm");
            took.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
            std::this_thread::sleep_for(20ms);
        }
        shouldStop = true;
    }
    std::ranges::sort(took);
    std::ranges::sort(hashes);
    const double median = took[took.size() / 2];
    const double hashing = hashes.empty() ? 0 : hashes[hashes.size() / 2];
    std::printf("a signed-in command under %d new ids: median %.1f ms, longest %.1f ms; a new id takes %.1f ms\n",
                linked.load(), median, took.back(), hashing);
    EXPECT_GE(linked, 5);
    // Measured against what a new id takes on this machine and build, so that a slow or busy one does not fail it:
    // a command that waited behind the hashes would take about as long as one of them.
    EXPECT_LT(median, std::max(50.0, hashing / 4));
}

TEST_F(HostileClientWire, FloodsNeitherTheLogNorTheRecord) {
    RestartWith([](StandIn::Options& options) {
        options.logLimits.burst = 3;
        options.controlLimits = {.receivedLines = 5, .receivedBytes = 1 << 20, .valueBytes = 100};
    });
    Register();
    for (int i = 0; i < 20; ++i) Send("sm_login", "st=11&data=AAAA");
    EXPECT_EQ(TakeExceptions().size(), 3u);
    for (int i = 0; i < 20; ++i) Send("sm_url", Wrapped({{"n", std::to_string(i)}, {"long", std::string(1000, 'x')}}));
    EXPECT_EQ(Control("count"), "5");
    const std::string last = Control("last");
    EXPECT_THAT(last, testing::HasSubstr("n=19"));
    EXPECT_LT(last.size(), 300u);
}

TEST_F(HostileClientWire, NumbersOutOfRangeAndProbesGetNothing) {
    Register();
    Control("do ep 30");
    ExpectRefusal(Code::NgRequestInvalid, "sm_explore_start", {{"checkpoint_id", "1"}, {"deck_no", "-255"}});
    ExpectRefusal(Code::NgRequestInvalid, "sm_explore_start", {{"checkpoint_id", "1"}, {"deck_no", "257"}});
    const auto start =
        Post<Response::Explore::ExploreStart>("sm_explore_start", {{"checkpoint_id", "1"}, {"deck_no", "1"}});
    Post("sm_explore_move");
    Post("sm_explore_battle_in", {{"battle_select", "1"}});
    const auto won = Post<Response::Explore::BattleOut>(
        "sm_explore_battle_out",
        {{"battle_out", fmt::format(R"({{"update_progress":{{"battle_of_issue":1}},"update_otomos":[)"
                                    R"({{"object_id":{},"vit_cur":2147483647}}],"down_enemies":[303]}})",
                                    start->explore_otomos.front()->object_id)}});
    EXPECT_EQ(std::to_string(won->after_otomos.front()->vit_cur), Control("get companions.all.0.vit_max"));
    EXPECT_EQ(Control("get voyage.otomos.0.vit_cur"), Control("get companions.all.0.vit_max"));

    // A whole number is taken as sent or not at all: neither cut to 1 nor wrapped to 11.
    Control("do gems 100");
    for (const char* option : {R"({"gacha_price_id":11,"num":1.5})", R"({"gacha_price_id":4294967307,"num":1})"})
        ExpectRefusal(Code::Input_data_fault, "sm_alchemy_lottery", {{"option", option}});

    // The parser's words, and the sender's digits with them, stay with the stand-in.
    const Outgoing refused = Send("sm_alchemy_lottery", Wrapped({{"option", std::string(400, '9')}}));
    EXPECT_EQ(CodeOf(refused), ToInt(Code::Input_data_fault));
    EXPECT_THAT(Message(refused), testing::Not(testing::HasSubstr("999")));
    const Outgoing page = standIn->Answer({.path = "/legal/nope"});
    EXPECT_EQ(page.status, 404);
    EXPECT_THAT(page.body, testing::Not(testing::HasSubstr("unordered_map")));
}

TEST_F(HostileClientWire, CancelsNoInvitationThatTheMasterSent) {
    const Phone outsider = Register("Outsider");
    // The outsider turns down the invitations that a new farm finds, so that a member's own is the one in question.
    const auto invited = Post<ResponseInvitedGuilds>("sm_guild_invited_guilds", {{"guild", "{}"}});
    for (const auto& guild : invited->invited_guilds) {
        Post("sm_guild_invite_request_reject",
             {{"guild", R"({"guild_id":)" + std::to_string(guild->organize_hq_id) + "}"}});
    }
    const Phone member = Register("Member");
    JoinTheNeighboursGuild();
    const Fields invite{{"guild", R"({"member_id":")" + outsider.memberId + R"("})"}};
    Post("sm_guild_invite_request_send", invite);
    // One's own invitation may be taken back.
    Post("sm_guild_invite_request_cancel", invite);
    Post("sm_guild_invite_request_send", invite);

    // The master's may not.
    const Json guilds = Json::Parse(Control("get @world guilds.guilds"));
    for (std::size_t i = 0; i < guilds.Items().size(); ++i) {
        const Json& guild = guilds.Items()[i];
        const auto& invites = guild["invites"].Items();
        for (std::size_t j = 0; j < invites.size(); ++j) {
            if (std::to_string(invites[j]["account"].AsInteger()) != outsider.memberId) continue;
            ASSERT_EQ(std::to_string(invites[j]["from"].AsInteger()), member.memberId);
            Control(fmt::format("set @world guilds.guilds.{}.invites.{}.from {}", i, j, guild["master"].AsInteger()));
        }
    }
    ExpectRefusal(Code::Ng_not_guild_master, "sm_guild_invite_request_cancel", invite);
}

TEST_F(HostileClientWire, AFutureTimeMakesNobodyElsesRequestsStale) {
    RestartWith(
        [](StandIn::Options& options) { options.replayLimits.names = options.replayLimits.anonymousNames = 50; });
    const Phone honest = Register("Honest");
    Control("do gems 1000");
    const Phone flooder = Register("Flooder");
    const int now = static_cast<int>(Clock::UnixSeconds());
    const auto send = [&](const std::string& n, int time, const std::string& loginKey) {
        return CodeOf(Send("sm_nothing", Wrapped({{"n", n}}, 1, time, loginKey)));
    };
    const int stale = ToInt(Code::SecurityTimeError);

    // Far ahead of the clock: refused, and not remembered.
    EXPECT_EQ(CodeOf(Send("sm_nothing", Wrapped({}, 1, now + 590, ""))), stale);
    // Within what the clock allows, more of them than are remembered, without an account: no floor goes up, and
    // a device whose clock is a minute slow still starts.
    for (int i = 0; i < 60; ++i) send(std::to_string(i), now + 20, "");
    EXPECT_NE(send("slow", now - 60, ""), stale);
    const std::string kept = Wrapped({{"n", "kept"}}, 1, now + 20, "");
    const Outgoing first = Send("sm_nothing", kept);
    EXPECT_EQ(Send("sm_nothing", kept).body, first.body) << "the newest are still told";

    // With an account: its floor goes up to their time, and nobody else's.
    for (int i = 0; i < 60; ++i) send(std::to_string(i), now + 20, flooder.loginKey);
    EXPECT_EQ(send("late", now, flooder.loginKey), stale);
    EXPECT_NE(send("slow again", now - 60, ""), stale);
    phone = honest;
    EXPECT_EQ(CodeOf(Send("sm_alchemy_lottery", Wrapped(Draw(), 1, now))), 0);
    EXPECT_EQ(Gems(), 970);
}

TEST_F(HostileClientWire, AnonymousFloodsKeepAPlayersRepliesAndAReplyGoneIsAskedAfresh) {
    Register();
    Control("do gems 1000");
    const int now = static_cast<int>(Clock::UnixSeconds());
    const Outgoing drawn = Send("sm_alchemy_lottery", Wrapped(Draw(), 1, now - 2));
    const Outgoing login = Send("sm_login", Wrapped({{"user_key", phone.userKey}}, 1, now - 2, ""));
    ASSERT_EQ(CodeOf(drawn), 0);
    ASSERT_EQ(CodeOf(login), 0);
    for (int n = 0; n < 3'000; ++n) Send("sm_url", Wrapped({{"n", std::to_string(n)}}, 1, now - 1, ""));
    EXPECT_EQ(Send("sm_alchemy_lottery", Wrapped(Draw(), 2, now - 2)).body, drawn.body);
    EXPECT_EQ(Send("sm_login", Wrapped({{"user_key", phone.userKey}}, 2, now - 2, "")).body, login.body);
    EXPECT_EQ(Gems(), 970);

    // A share that holds no reply: the player's retry is told to ask afresh, and nothing is run twice; an anonymous
    // request, which a second run answers alike, is run again.
    RestartWith([](StandIn::Options& options) {
        options.replayLimits.replyBytes = options.replayLimits.anonymousReplyBytes = 1;
    });
    Login();
    const Outgoing gone = Send("sm_alchemy_lottery", Wrapped(Draw(), 1, now - 1));
    ASSERT_EQ(CodeOf(gone), 0);
    EXPECT_EQ(CodeOf(Send("sm_alchemy_lottery", Wrapped(Draw(), 2, now - 1))), ToInt(Code::No_cache_data));
    EXPECT_EQ(Gems(), 940);
    const std::string url = Wrapped({{"n", "again"}}, 1, now - 1, "");
    ASSERT_EQ(CodeOf(Send("sm_url", url)), 0);
    EXPECT_EQ(CodeOf(Send("sm_url", url)), 0);
}

TEST_F(HostileClientWire, RemembersRequestsAcrossARestart) {
    Register();
    Control("do gems 1000");
    const int now = static_cast<int>(Clock::UnixSeconds());
    const std::string captured = Wrapped(Draw(), 1, now - 3);
    const Outgoing first = Send("sm_alchemy_lottery", captured);
    ASSERT_EQ(CodeOf(first), 0);
    // The game's retry comes after the stand-in was started anew.
    const Outgoing lost = Send("sm_alchemy_lottery", Wrapped(Draw(), 1, now - 2));
    ASSERT_EQ(CodeOf(lost), 0);
    EXPECT_EQ(Gems(), 940);

    Restart();
    EXPECT_EQ(Send("sm_alchemy_lottery", captured).body, first.body);
    EXPECT_EQ(Send("sm_alchemy_lottery", Wrapped(Draw(), 2, now - 2)).body, lost.body);
    Post("sm_user_profile_get");
    EXPECT_EQ(Gems(), 940);
    EXPECT_EQ(CodeOf(Send("sm_alchemy_lottery", Wrapped(Draw(), 1, now - 1))), 0);
    EXPECT_EQ(Gems(), 910);
}

TEST_F(HostileClientWire, ASignInPageWantsATicketThatWasGivenOut) {
    const auto page = [&](const std::string& ticket) { return standIn->Answer({.path = "/signin/Google/" + ticket}); };
    const auto accounts = [&] { return Database(Device::DataFolder() + "/server.db").Run("SELECT id FROM accounts"); };
    // Before a link: no farm is made for a made-up ticket.
    const auto before = accounts().size();
    EXPECT_EQ(page("anything").status, 400);
    EXPECT_EQ(accounts().size(), before);

    const Phone owner = Register();
    const auto addresses = Post<ResponseCheck>("sm_version_check", {{"user_key", owner.userKey}});
    const std::string own = addresses->url_google.substr(addresses->url_google.rfind('/') + 1);
    ASSERT_FALSE(own.empty());
    const Outgoing linked = page(own);
    ASSERT_EQ(linked.status, 200);
    EXPECT_THAT(linked.body, testing::HasSubstr(owner.userKey));
    // A ticket is good for one visit, and the record names the page without it.
    EXPECT_EQ(page(own).status, 400);
    const std::string received = Control("received /");
    EXPECT_THAT(received, testing::HasSubstr("/signin/"));
    EXPECT_THAT(received, testing::Not(testing::HasSubstr(own)));
    EXPECT_THAT(received, testing::Not(testing::HasSubstr("Google")));
    // Nor does it last: one shown and left for a quarter of an hour has ended, and the next check gives another.
    const auto late = Post<ResponseCheck>("sm_version_check", {{"user_key", owner.userKey}});
    const std::string lateTicket = late->url_google.substr(late->url_google.rfind('/') + 1);
    EXPECT_NE(lateTicket, own);
    Clock::SetVirtual(Clock::UnixSeconds() + 15 * 60);
    EXPECT_EQ(page(lateTicket).status, 400);
    Post<ResponseCheck>("sm_version_check", {{"user_key", owner.userKey}});

    // Once linked, neither no ticket nor a made-up one is shown the owner's key.
    for (const std::string ticket : {"anything", "", "anything/more"}) {
        const Outgoing refused = page(ticket);
        EXPECT_EQ(refused.status, 400) << ticket;
        EXPECT_THAT(refused.body, testing::Not(testing::HasSubstr(owner.userKey))) << ticket;
    }
    // A device without a farm is led to it, once for each page that it was shown.
    phone = {};
    const auto shown = Post<ResponseCheck>("sm_version_check");
    const std::string device = shown->url_google.substr(shown->url_google.rfind('/') + 1);
    EXPECT_THAT(page(device).body, testing::HasSubstr(owner.userKey));
    EXPECT_EQ(page(device).status, 400);
    const auto stale = Post<ResponseCheck>("sm_version_check");
    Clock::SetVirtual(Clock::UnixSeconds() + 15 * 60);
    EXPECT_EQ(page(stale->url_google.substr(stale->url_google.rfind('/') + 1)).status, 400);
}

TEST_F(HostileClientWire, AskingForIdsTellsNothingOfWhichAreTaken) {
    RestartWith([](StandIn::Options& options) { options.senderRules.refusedIds = {3, std::chrono::minutes(15)}; });
    Register();
    Control("do login farmer0001 rightpass1");
    const Phone linked = Register("Linked");
    Control("do login linked0001 rightpass2");
    const auto regist = [&](const Phone& device, const std::string& id) {
        return Send("sm_regist",
                    Wrapped({{"id", id}, {"pass", "goodpass1"}, {"user_key", device.userKey}}, 1, {}, device.loginKey));
    };
    const std::string tooMany = "There were too many tries. Try again later.";

    // A farm that has an id is told so whatever it asks for, and only so many times; then every ask is refused alike.
    for (const std::string id : {"farmer0001", "freeid0001", "farmer0001"})
        EXPECT_EQ(Message(regist(linked, id)), "This farm already has a sign-in ID.") << id;
    for (const std::string id : {"farmer0001", "freeid0001", "x"})
        EXPECT_EQ(Message(regist(linked, id)), tooMany) << id;

    // A farm without one: a refusal of any kind counts, and a spent budget refuses a free id as it does a taken one.
    const Phone stranger = Register("Stranger");
    EXPECT_EQ(Message(regist(stranger, "short")), "That sign-in ID cannot be used.");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Message(regist(stranger, "farmer0001")), "That sign-in ID cannot be used.");
    for (const std::string id : {"farmer0001", "freeid0002"}) {
        const Outgoing refused = regist(stranger, id);
        EXPECT_EQ(Message(refused), tooMany) << id;
        EXPECT_NE(CodeOf(refused), ToInt(Code::NgAccountUsernameUse)) << "the game would mark " << id << " as taken";
        // A kind that the game shows in these words, not as a server error of an unknown cause.
        EXPECT_EQ(CodeOf(refused), ToInt(Code::NgInvalid)) << id;
    }
    // What was refused was not taken.
    EXPECT_EQ(CodeOf(regist(Register("Third"), "freeid0002")), 0);
}

TEST_F(HostileClientWire, WrongGuessesFromAnyLoopbackAddressOnlySlowTheNextTry) {
    const auto now = std::make_shared<SenderLimits::Clock::time_point>(SenderLimits::Clock::now());
    RestartWith([now](StandIn::Options& options) {
        options.senderRules.failedSignIns = {2, std::chrono::minutes(15)};
        options.senderRules.unknownSenderSignIns = {100, std::chrono::minutes(15)};
        options.senderRules.clock = [now] { return *now; };
    });
    Register();
    Control("do login farmer0001 rightpass1");
    const auto signIn = [&](const std::string& password, const std::string& address) {
        return Message(
            Send("sm_account", Wrapped({{"username", "farmer0001"}, {"password", password}}, 1, {}, ""), address));
    };
    signIn("wrongpass1", "127.0.0.2");
    signIn("wrongpass2", "127.0.0.3");
    EXPECT_THAT(signIn("rightpass1", "127.0.0.4"), testing::HasSubstr("too many"));
    // One more try in each half of the budget's window, not a wait for all of it.
    *now += 7min + 31s;
    EXPECT_EQ(signIn("wrongpass3", "127.0.0.5"), "The sign-in ID or the password is wrong.");
    EXPECT_THAT(signIn("rightpass1", "127.0.0.5"), testing::HasSubstr("too many"));
    *now += 7min + 31s;
    EXPECT_EQ(CodeOf(Send("sm_account", Wrapped({{"username", "farmer0001"}, {"password", "rightpass1"}}, 1, {}, ""),
                          "127.0.0.6")),
              0);
}

TEST_F(HostileClientWire, StrangersLockOutOnlyThemselves) {
    RestartWith([](StandIn::Options& options) {
        options.senderRules.failedSignIns = {2, std::chrono::minutes(15)};
        options.senderRules.unknownSenderSignIns = {100, std::chrono::minutes(15)};
    });
    const Phone owner = Register();
    Control("do login farmer0001 rightpass1");
    const Phone stranger = Register("Stranger");
    // Every sender has the same address. The stranger's wrong guesses close the id to the stranger, not to its owner.
    const auto takeOver = [&](const std::string& password, const Phone& device) {
        return Send("sm_account",
                    Wrapped({{"username", "farmer0001"}, {"password", password}, {"user_key", device.userKey}}));
    };
    for (const Phone& guesser : {stranger, Phone{}}) {
        for (int i = 0; i < 2; ++i) takeOver(fmt::format("wrongpass{}", i), guesser);
        EXPECT_THAT(Message(takeOver("rightpass1", guesser)), testing::HasSubstr("too many"));
    }
    const Outgoing taken = takeOver("rightpass1", owner);
    ASSERT_EQ(CodeOf(taken), 0) << Message(taken);
}

TEST_F(HostileClientWire, StrangersOnlySlowTheTriesAtAnIdAndNeverShutItToItsOwner) {
    // The limits' clock, stepped by hand: only the rule's own pace, and no wall clock, decides what is held.
    const auto now = std::make_shared<SenderLimits::Clock::time_point>(SenderLimits::Clock::now());
    // Some fifty sign-ins: cheap hashes, since what is held here is the rule's and not the hash's doing.
    RestartWith([now](StandIn::Options& options) {
        options.senderRules.clock = [now] { return *now; };
        options.passwordHashRounds = CheapHashRounds;
    });
    const SenderRule pace = SenderRules{}.unknownSenderSignIns;
    const Phone owner = Register();
    ASSERT_EQ(
        CodeOf(Send("sm_regist", Wrapped({{"id", "ownerid01"}, {"pass", "rightpass1"}, {"user_key", owner.userKey}}, 1,
                                         {}, owner.loginKey))),
        0);
    // Every install has the same address; a stranger's is a fresh one each time.
    int installs = 0;
    const auto signIn = [&](const std::string& password, const Fields& device = {}) {
        Fields fields{{"username", "ownerid01"}, {"password", password}};
        if (device.empty()) fields.emplace_back("install_id", fmt::format("{:032x}", ++installs));
        fields.insert(fields.end(), device.begin(), device.end());
        return Send("sm_account", Wrapped(fields, 1, {}, ""));
    };
    const std::string wrong = "The sign-in ID or the password is wrong.";
    const std::string paced = "There were too many tries at this sign-in ID. Try again in a few seconds.";

    // 31 wrong guesses, one every 11 s, as the stand-in's own pace lets them through: each is checked, and none
    // shuts the id.
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(Message(signIn(fmt::format("wrongpass{}", i))), wrong) << i;
        *now += 11s;
    }
    // Beyond the pace, a try waits for its turn, a right one too, from a stranger or the owner's new install alike.
    *now += pace.window + 1s;
    for (int i = 0; i < pace.times; ++i) EXPECT_EQ(Message(signIn("wrongpass")), wrong);
    EXPECT_EQ(Message(signIn("wrongpass")), paced);
    EXPECT_EQ(Message(signIn("rightpass1")), paced);
    // The device that made the id holds its keys, and waits for no stranger.
    EXPECT_EQ(CodeOf(signIn("rightpass1", {{"install_id", std::string(32, 'a')}, {"user_key", owner.userKey}})), 0);

    // Once the pace has passed, the right password gets in from a new install, which is known from then on.
    *now += pace.window + 1s;
    const Fields newPhone{{"install_id", std::string(32, 'b')}};
    EXPECT_EQ(CodeOf(signIn("rightpass1", newPhone)), 0);
    for (int i = 0; i < pace.times + 1; ++i) signIn("wrongpass");
    EXPECT_EQ(Message(signIn("rightpass1")), paced);
    EXPECT_EQ(CodeOf(signIn("rightpass1", newPhone)), 0);
}

TEST_F(HostileClientWire, AFreshInstallGetsThroughAStrangersLockAndNewInstallsGuessOnlyAtAPace) {
    RestartWith([](StandIn::Options& options) {
        options.senderRules.failedSignIns = {2, std::chrono::minutes(15)};
        options.senderRules.unknownSenderSignIns = {4, std::chrono::minutes(15)};
    });
    Register();
    Control("do login farmer0001 rightpass1");
    // Every install has the same address and none has an account of its own, nor the owner's keys.
    const auto signIn = [&](const std::string& password, const std::string& install) {
        Fields fields{{"username", "farmer0001"}, {"password", password}};
        if (!install.empty()) fields.emplace_back("install_id", install);
        return Send("sm_account", Wrapped(fields, 1, {}, ""));
    };
    const auto installId = [](int n) { return fmt::format("{:032x}", n); };
    const auto isLockedOut = [&](const Outgoing& answer) {
        return Message(answer).find("too many") != std::string::npos;
    };
    const std::string owner = installId(1);

    // A stranger who sends no install id closes the id to the address; the owner's fresh install still gets in.
    for (int i = 0; i < 2; ++i) signIn(fmt::format("wrongpass{}", i), "");
    EXPECT_TRUE(isLockedOut(signIn("rightpass1", "")));
    const Outgoing first = signIn("rightpass1", owner);
    ASSERT_EQ(CodeOf(first), 0) << Message(first);

    // Installs cost nothing to make: those that never signed in to the id share a few wrong guesses at it, and then
    // even a right password from a new one waits.
    for (int n = 100; n < 102; ++n)
        EXPECT_EQ(CodeOf(signIn("wrongpass9", installId(n))), ToInt(Code::NgAccountNotFound));
    EXPECT_TRUE(isLockedOut(signIn("wrongpass9", installId(102))));
    EXPECT_TRUE(isLockedOut(signIn("rightpass1", installId(103))));
    // The owner's install, known to the id, is held only by its own wrong guesses.
    EXPECT_EQ(CodeOf(signIn("wrongpass9", owner)), ToInt(Code::NgAccountNotFound));
    const Outgoing again = signIn("rightpass1", owner);
    EXPECT_EQ(CodeOf(again), 0) << Message(again);
    // A form that is no install id counts as none.
    EXPECT_TRUE(isLockedOut(signIn("rightpass1", "not an install id, but long enough")));
}

TEST_F(HostileClientWire, AnOwnersDeviceStaysKnownWhateverOtherIdsDoAndAfterARestart) {
    const auto now = std::make_shared<SenderLimits::Clock::time_point>(SenderLimits::Clock::now());
    const auto withClock = [now](StandIn::Options& options) {
        options.senderRules.clock = [now] { return *now; };
        options.passwordHashRounds = CheapHashRounds;
    };
    RestartWith(withClock);
    Register();
    Control("do login ownerid01 rightpass1");
    Register("Attacker");
    Control("do login attacker1 rightpass2");
    const auto signIn = [&](const std::string& id, const std::string& password, const std::string& install) {
        return Send("sm_account",
                    Wrapped({{"username", id}, {"password", password}, {"install_id", install}}, 1, {}, ""));
    };
    const std::string ownersPhone(32, 'a');
    ASSERT_EQ(CodeOf(signIn("ownerid01", "rightpass1", ownersPhone)), 0);

    // The attacker's own id, signed in to from many fresh installs, and a restart of the stand-in.
    for (int n = 0; n < 12; ++n) ASSERT_EQ(CodeOf(signIn("attacker1", "rightpass2", fmt::format("{:032x}", n))), 0);
    RestartWith(withClock);

    // Strangers take every try that the id's pace gives them; the owner's phone is no stranger.
    const SenderRule pace = SenderRules{}.unknownSenderSignIns;
    for (int n = 0; n < pace.times; ++n) signIn("ownerid01", "wrongpass", fmt::format("{:032x}", 1000 + n));
    EXPECT_THAT(Message(signIn("ownerid01", "rightpass1", std::string(32, 'b'))), testing::HasSubstr("too many"));
    const Outgoing owner = signIn("ownerid01", "rightpass1", ownersPhone);
    EXPECT_EQ(CodeOf(owner), 0) << Message(owner);
}

TEST_F(HostileClientWire, TheRecordOfRequestsHoldsNoSecrets) {
    Register();
    const std::string install(32, 'e');
    Send("sm_account", Wrapped({{"username", "farmer0001"},
                                {"password", "secretpass1"},
                                {"user_key", phone.userKey},
                                {"install_id", install}}));
    Send("sm_regist", Wrapped({{"id", "farmer0002"}, {"pass", "secretpass2"}, {"user_key", phone.userKey}}));
    const std::string received = Control("received");
    EXPECT_THAT(received, testing::HasSubstr("username=farmer0001"));
    for (const std::string& secret : {std::string("secretpass"), phone.userKey, phone.loginKey, install})
        EXPECT_THAT(received, testing::Not(testing::HasSubstr(secret)));
}

TEST_F(HostileClientWire, TheControlShowsNoSecretsAndSetsNone) {
    const Phone owner = Register();
    Control("do login farmer0001 rightpass1");
    const std::string install(32, 'c');
    Post("sm_account", {{"username", "farmer0001"}, {"password", "rightpass1"}, {"install_id", install}});
    const auto addresses = Post<ResponseCheck>("sm_version_check", {{"user_key", owner.userKey}});
    const std::string ticket = addresses->url_google.substr(addresses->url_google.rfind('/') + 1);
    Control("do leave-guild");
    const std::string passcode = Post<ResponseDeleteAccount>("sm_pre_delete_account")->passcode;
    const Phone other = Register("Other");
    phone = {};
    const auto farmless = Post<ResponseCheck>("sm_version_check");
    const std::string deviceTicket = farmless->url_google.substr(farmless->url_google.rfind('/') + 1);
    ASSERT_FALSE(ticket.empty() || passcode.empty() || deviceTicket.empty());

    const std::string whose = "@" + owner.memberId + " ";
    const Json credentials = Json::Parse(Control("get " + whose + "credentials"));
    ASSERT_EQ(credentials.Find("knownDevices")->Items().size(), 1u);
    for (const auto& [field, value] : credentials.Entries()) {
        // A ticket's end is a time, and tells nothing.
        if (field == "signInTicketEnds") continue;
        const testing::Matcher<std::string> expected =
            field == "loginId" ? testing::Matcher<std::string>(testing::StrEq("farmer0001"))
                               : testing::Matcher<std::string>(testing::StartsWith("hidden "));
        if (value.IsArray()) {
            for (const Json& item : value.Items()) EXPECT_THAT(item.AsString(), expected) << field;
        } else {
            EXPECT_THAT(value.AsString(), expected) << field;
        }
    }
    for (const std::string& line :
         {"get " + whose + "credentials", "get " + whose + "credentials.userKey", "get " + whose + "credentials.salt",
          std::string("get @world outside_login_tickets"), std::string("get @world outside_login_tickets.tickets.0")}) {
        const std::string shown = Control(line);
        for (const std::string& secret : {owner.userKey, ticket, passcode, deviceTicket, install})
            EXPECT_THAT(shown, testing::Not(testing::HasSubstr(secret))) << line;
    }
    // What a journey does with a key still works: the same key shows alike, another key otherwise.
    const std::string key = Control("get " + whose + "credentials.userKey");
    EXPECT_EQ(Control("get " + whose + "credentials.userKey"), key);
    EXPECT_NE(Control("get @" + other.memberId + " credentials.userKey"), key);

    const auto control = [&](const std::string& line) {
        return standIn->Answer({.isPost = true, .path = "/test/control", .body = line});
    };
    for (const std::string line : {"set credentials.userKey \"mine\"", "set credentials {}",
                                   "set @world outside_login_tickets.tickets.0 \"mine\""})
        EXPECT_EQ(control(line).status, 400) << line;
    EXPECT_EQ(Control("get @" + other.memberId + " credentials.loginId"), "\"\"");
}

}  // namespace
