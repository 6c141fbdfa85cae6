#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/net/Base64.h"
#include "platform/net/Gzip.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "support/EngineTest.h"
#include "support/LocalStandIn.h"

namespace {

using namespace Platform;
using Result = HttpRequest::Result;

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    const std::pair<const char*, const char*> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xff\xfe\xfd", "//79"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: padding left out, a lone character that carries only 6 of a byte's 8 bits, data
    // after the padding, and a character outside the alphabet.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm8*"}) EXPECT_THROW(Base64::Decode(bad), DataError) << bad;
}

TEST(Gzip, IsBoundedAndNoticesDamage) {
    const std::string data(100'000, 'x');
    const std::string stream = Gzip::Compress(data);
    EXPECT_EQ(Gzip::Decompress(stream), data);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(data, Gzip::FastestLevel)), data);
    EXPECT_THROW(Gzip::Decompress(stream, data.size() - 1), DataError);
    // Losing the last byte leaves the packed data whole but cuts the trailer of checksum and
    // length, so the damage has to be noticed there. Bytes after the trailer are refused too.
    for (const std::string& bad : {std::string(), stream.substr(0, stream.size() - 1), stream + "junk"}) {
        EXPECT_THROW(Gzip::Decompress(bad), DataError);
    }
}

TEST(WebForm, EscapesWhatWouldBreakIt) {
    WebForm form;
    form.AddField("a b", "1+1=2&é");
    form.AddField("n", std::int8_t{-3});
    EXPECT_EQ(form.Encode(), "a+b=1%2B1%3D2%26%C3%A9&n=-3");
    EXPECT_EQ(WebForm::Parse(form.Encode()).Fields(), form.Fields());
    // An empty pair is skipped, the later of two equal names wins, and a broken escape stays as it
    // stands instead of failing.
    EXPECT_EQ(WebForm::Parse("x=1&&x=%zz%4").Find("x"), "%zz%4");
}

TEST(Url, TellsWebAddressesAndResolvesLinks) {
    EXPECT_TRUE(Url::IsWeb("HTTPS://example.com/a?b=c"));
    for (const char* other :
         {"file:///etc/passwd", "javascript:x", "example.com", "-http://a", "http://a/\nb", "http://"}) {
        EXPECT_FALSE(Url::IsWeb(other)) << other;
    }
    EXPECT_EQ(Url::Resolve("http://a/b/c.html", "../d.png"), "http://a/d.png");
}

TEST(Url, GivesTheOriginWithItsPort) {
    // A port that the address leaves out is filled in from the scheme, 443 or 80. Scheme and host
    // come out in lower case, a user name is dropped, and what is no web address gives an empty
    // origin.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTPS://Example.com/a?b", "https://example.com:443"},
        {"http://127.0.0.1:8080/x/y.php", "http://127.0.0.1:8080"},
        {"http://a.b", "http://a.b:80"},
        {"http://user@a.b:81/", "http://a.b:81"},
        {"ftp://a.b/", ""},
        {"not an address", ""},
    };
    for (const auto& [url, origin] : cases) EXPECT_EQ(Url::Origin(url), origin) << url;
}

// A made-up clock for the watch: it looks every tenth of a second at the bytes that the peer has moved by then,
// for 200 s at most. How long the transfer ran, and why it ended.
using Peer = std::function<std::int64_t(double seconds)>;
std::pair<double, std::string> Watch(TransferWatch& watch, const HttpLimits& limits, const Peer& moved) {
    constexpr double Look = 0.1;
    // The peer's time is worked out from a whole number of looks, so rounding does not pile up in
    // it. The peer gives a running total, not the bytes since the last look.
    for (int look = 1; look <= 2000; ++look) {
        std::string failure = watch.Charge(Look, moved(look * Look), limits);
        if (!failure.empty()) return {watch.RunSeconds(), failure};
    }
    return {watch.RunSeconds(), ""};
}

// The stand-in's drip: 4 bytes every 3 s.
const Peer Drip = [](double seconds) { return 4 * static_cast<std::int64_t>(seconds / 3); };
const Peer Silent = [](double) { return 0; };
const Peer KilobyteASecond = [](double seconds) { return static_cast<std::int64_t>(seconds * 1000); };
// The burst covers the first 10 s. From 10 s to 20 s the drip only goes from 12 to 24 bytes, so
// the second stretch falls short.
const Peer BurstThenDrip = [](double seconds) { return 100'000 + Drip(seconds); };
// Zero switches the floor off and leaves the stall and the deadline to end a transfer.
constexpr HttpLimits NoFloor{.floorBytes = 0};

TEST(TransferWatch, FailsATransferBelowTheFloorLongBeforeItsDeadline) {
    // Empty limits mean the defaults, which these cases show as a floor of 4096 bytes in 10 s, a
    // stall of 30 s and a deadline of 60 s. The first one reached decides: a kilobyte a second
    // brings about 10,000 bytes in each stretch, clears the floor and runs to 60 s, while silence
    // meets the floor before the stall.
    const struct {
        const char* name;
        Peer peer;
        HttpLimits limits;
        double seconds;
        const char* failure;
    } cases[] = {
        {"drip", Drip, {}, 10, "less than 4096 bytes came in 10 s"},
        {"silent", Silent, {}, 10, "less than 4096 bytes came in 10 s"},
        {"burst, then drip: every stretch counts", BurstThenDrip, {}, 20, "less than 4096 bytes came in 10 s"},
        {"steady and slow", KilobyteASecond, {}, 60, "it ran longer than 60 s"},
        {"silent, no floor", Silent, NoFloor, 30, "nothing came for 30 s"},
        {"drip, no floor", Drip, NoFloor, 60, "it ran longer than 60 s"},
        {"a short stall comes first", Silent, {.stallSeconds = 0.5}, 0.5, "nothing came for 0.5 s"},
    };
    for (const auto& test : cases) {
        TransferWatch watch;
        const auto [seconds, failure] = Watch(watch, test.limits, test.peer);
        EXPECT_NEAR(seconds, test.seconds, 0.25) << test.name;
        EXPECT_EQ(failure, fmt::format("the request timed out: {}", test.failure)) << test.name;
    }
}

// Tries one after another, as the loads of the start do: three at most, each with what is left of one minute.
TEST(LoadBudget, GivesEachTryWhatIsLeftOfOneDeadline) {
    const struct {
        const char* name;
        Peer peer;
        HttpLimits limits;
        std::vector<double> tries;
    } cases[] = {
        {"drip: the floor ends each try", Drip, {}, {10, 10, 10}},
        {"steady and slow: the first try takes it all", KilobyteASecond, {}, {60}},
        {"silent, no floor: two stalls", Silent, NoFloor, {30, 30}},
        {"drip, no floor, each try shorter than the whole",
         Drip,
         {.deadlineSeconds = 25, .floorBytes = 0},
         {25, 25, 10}},
    };
    for (const auto& test : cases) {
        LoadBudget budget(60);
        std::vector<double> tries;
        while (tries.size() < 3 && !budget.IsSpent()) {
            TransferWatch watch;
            // The deadline handed out is cut to what the budget has left: at 25 s a try, two tries
            // use 50 of the 60 s and the third gets 10.
            const auto [seconds, failure] = Watch(watch, budget.For(test.limits), test.peer);
            EXPECT_FALSE(failure.empty()) << test.name;
            // Has to follow each try, or the next one would start with the whole minute again.
            budget.Charge(seconds);
            tries.push_back(seconds);
        }
        ASSERT_EQ(tries.size(), test.tries.size()) << test.name;
        for (std::size_t i = 0; i < tries.size(); ++i) EXPECT_NEAR(tries[i], test.tries[i], 0.25) << test.name << i;
    }
}

struct Transfers : Testing::EngineTest {
    Transfers() { Http::SetLockstep(1); }
    ~Transfers() override { Http::SetLockstep(0); }

    Testing::LocalStandIn standIn;
    std::string table = standIn.Url() + "assets/Android/AssetBundleTable.json";
};

TEST_F(Transfers, EndInTheRightResult) {
    WebForm large;
    large.AddField("data", std::string(100'000, 'x'));
    // An answer with an error status is a ProtocolError. A reply over its byte limit, a scheme
    // that is not a web one and a port that takes no connection are ConnectionErrors.
    const std::pair<Ref<HttpRequest>, Result> cases[] = {
        {HttpRequest::Get(table), Result::Success},
        {HttpRequest::Post(standIn.Url() + "sm_url.php", large), Result::Success},
        {HttpRequest::Get(table + ".missing"), Result::ProtocolError},
        {HttpRequest::Get(table, {.maxBytes = 4}), Result::ConnectionError},
        {HttpRequest::Get("file:///etc/passwd"), Result::ConnectionError},
        {HttpRequest::Get("http://127.0.0.1:1/"), Result::ConnectionError},
    };
    for (const auto& [request, result] : cases) EXPECT_FALSE(request->IsDone());
    Step();
    for (const auto& [request, result] : cases) EXPECT_EQ(request->GetResult(), result) << request->Address();
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr("not wrapped")));
}

TEST_F(Transfers, RefuseARedirectWhenAskedTo) {
    standIn.Control(fmt::format("fail /AssetBundleTable.json x2 redirect {}sm_url.php", standIn.Url()));
    const auto followed = HttpRequest::Get(table);
    const auto refused = HttpRequest::Get(table, {.followsRedirects = false});
    Step();
    EXPECT_EQ(refused->GetResult(), Result::ProtocolError);
    EXPECT_EQ(refused->Status(), 302);
    EXPECT_EQ(followed->Address(), standIn.Url() + "sm_url.php");
    TakeExceptions();
}

// The server meets them one at a time, in the order they were made: a fault meets the first, though a long upload
// keeps it on the wire while a short one after it could have arrived whole.
TEST_F(Transfers, ReachTheServerInTheOrderTheyWereMade) {
    const std::string picture = standIn.Url() + "portraits/none";
    standIn.Control("fail /portraits/none http 599");
    WebForm large;
    large.AddField("data", std::string(15 << 20, 'x'));
    const auto first = HttpRequest::Post(picture, large);
    const auto second = HttpRequest::Get(picture);
    Step();
    EXPECT_EQ(first->Status(), 599);
    EXPECT_EQ(second->Status(), 404);
}

TEST_F(Transfers, AreAbortedWithTheirLastRef) {
    auto request = HttpRequest::Get(table);
    EXPECT_EQ(Http::ActiveCount(), 1);
    request = nullptr;
    EXPECT_EQ(Http::ActiveCount(), 0);
    Step();
}

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

// Sends a byte every 10 ms against a length of 2,000: it never falls silent, and takes 20 s.
class DrippingPeer {
public:
    DrippingPeer() {
        _server.Get("/drip", [this](const httplib::Request&, httplib::Response& response) {
            // The provider is called until 2,000 bytes are out or it returns false. It sends one
            // byte a call, whatever offset and length it is offered.
            response.set_content_provider(2'000, "text/plain",
                                          [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              std::this_thread::sleep_for(10ms);
                                              return !_isStopping && sink.write(" ", 1);
                                          });
        });
        // Binding comes before the thread starts, so the port is known for url. The wait below
        // keeps a request from coming before the server runs.
        const int port = _server.bind_to_any_port("127.0.0.1");
        url = fmt::format("http://127.0.0.1:{}/drip", port);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~DrippingPeer() {
        // Set before stop, so that a provider in the middle of its drip returns false at its next
        // byte instead of holding up the join for the rest of the reply.
        _isStopping = true;
        _server.stop();
        _thread.join();
    }

    std::string url;

private:
    httplib::Server _server;
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

struct HostileServerTransfers : Testing::EngineTest {
    ~HostileServerTransfers() override { Http::SetLockstep(0); }
};

// A reply that keeps coming, however slowly, never stalls. In a window the game waited for it with no end; in
// lockstep the frame did, since a transfer runs there to its end. Either it falls below the floor, or it runs out its
// deadline.
TEST_F(HostileServerTransfers, ThatDripEndAtTheirDeadlineOrBelowTheFloor) {
    DrippingPeer peer;
    const struct {
        HttpLimits limits;
        const char* failure;
    } cases[] = {
        {{.deadlineSeconds = 0.5, .floorBytes = 0}, "the request timed out: it ran longer than 0.5 s"},
        {{.floorSeconds = 0.5}, "the request timed out: less than 4096 bytes came in 0.5 s"},
    };
    for (const int lockstepFrames : {0, 1}) {
        for (const auto& [limits, failure] : cases) {
            // Lockstep holds the transfer's own deadline, which a test may shorten.
            Http::SetLockstep(lockstepFrames, HttpLimits().stallSeconds, limits.deadlineSeconds);
            HttpLimits held = limits;
            // The request's own deadline is moved far off, so an end after 0.5 s in the first case
            // shows that lockstep's deadline was the one that counted.
            if (lockstepFrames > 0) held.deadlineSeconds = 60;
            const auto request = HttpRequest::Get(peer.url, held);
            const auto start = RealClock::now();
            // The transfer runs on real time, so the loop sleeps between steps. One that is still
            // going after 30 s leaves the loop and fails the checks below.
            while (!request->IsDone() && RealClock::now() - start < 30s) {
                Step();
                std::this_thread::sleep_for(5ms);
            }
            EXPECT_EQ(request->GetResult(), Result::ConnectionError) << lockstepFrames;
            EXPECT_EQ(request->Error(), failure) << lockstepFrames;
            EXPECT_LT(RealClock::now() - start, 10s) << lockstepFrames;
        }
    }
}

// Speaks TLS as it is told to, with a certificate of its own that no client trusts, and tells whether a handshake
// went as far as its answer to the client's greeting: the protocol and the suite were agreed.
class TlsPeer {
public:
    TlsPeer(int version, const char* ciphers) : _context(SSL_CTX_new(TLS_server_method())) {
        // Level 0 lets OpenSSL on this side accept old protocols and weak suites, so that a
        // refusal comes from the client under test.
        SSL_CTX_set_security_level(_context, 0);
        SSL_CTX_set_min_proto_version(_context, version);
        SSL_CTX_set_max_proto_version(_context, version);
        // This call does not touch the suites of TLS 1.3, which OpenSSL keeps in a list of their
        // own, so the defaults stay there.
        if (version < TLS1_3_VERSION) SSL_CTX_set_cipher_list(_context, ciphers);
        EVP_PKEY* key = EVP_RSA_gen(2048);
        X509* certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Subject and issuer are the same name, and the certificate is signed with its own key.
        // Signing comes after the other fields are set, because the signature covers them.
        X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
        X509_sign(certificate, key, EVP_sha256());
        SSL_CTX_use_certificate(_context, certificate);
        SSL_CTX_use_PrivateKey(_context, key);
        X509_free(certificate);
        EVP_PKEY_free(key);
        // The server sends its hello once version and suite are chosen, and before the client can
        // judge the certificate, so the flag may be true for a connection that fails afterwards.
        // The lambda captures nothing, as a C callback requires, and gets the flag through its
        // last argument.
        SSL_CTX_set_msg_callback(_context, [](int isSent, int, int type, const void* bytes, std::size_t size, SSL*,
                                              void* agreed) {
            constexpr int Handshake = 22, ServerHello = 2;
            if (isSent && type == Handshake && size > 0 && static_cast<const unsigned char*>(bytes)[0] == ServerHello)
                *static_cast<std::atomic<bool>*>(agreed) = true;
        });
        SSL_CTX_set_msg_callback_arg(_context, &hasAgreed);

        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_socket, 4);
        socklen_t length = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        url = fmt::format("https://127.0.0.1:{}/", ntohs(address.sin_port));
        _thread = std::thread([this] { _Serve(); });
    }
    ~TlsPeer() {
        // Wakes the thread from accept with an error, which ends its loop. The socket and the
        // context are given up only after the join, since the thread uses both until then.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
        SSL_CTX_free(_context);
    }

    std::string url;
    std::atomic<bool> hasAgreed = false;

private:
    void _Serve() {
        for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0; close(connection)) {
            SSL* ssl = SSL_new(_context);
            SSL_set_fd(ssl, connection);
            // A failed handshake is an expected end here, and the message callback has noted how
            // far it came. SSL_set_fd does not hand over the descriptor, so SSL_free leaves the
            // connection open and the loop closes it.
            SSL_accept(ssl);
            SSL_free(ssl);
        }
    }

    SSL_CTX* _context;
    int _socket;
    std::thread _thread;
};

// The game offers only what keeps past traffic secret should the server's key leak later, and says in the log
// why it gave up, where the caller sees only that the server could not be reached.
TEST_F(HostileServerTransfers, SpeakNoTlsBelowTwelveNorWithoutForwardSecrecy) {
    std::vector<std::string> warnings;
    Log::SetEnabled(true);
    const auto receiver = Log::AddReceiver([&warnings](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Warning) warnings.push_back(text);
    });
    // Declared after warnings, so it runs first at the end of the test and stops the receiver
    // while the list it writes to still exists.
    const ScopeExit stop([receiver] { receiver->Stop(); });
    Http::SetLockstep(1);
    // The last three are refused for different reasons: two suites exchange the key by plain RSA,
    // which gives no forward secrecy, while the third has ECDHE but too old a protocol.
    const struct {
        int version;
        const char* ciphers;
        bool isAgreed;
    } cases[] = {
        {TLS1_3_VERSION, "", true},
        {TLS1_2_VERSION, "ECDHE-RSA-AES128-GCM-SHA256", true},
        {TLS1_2_VERSION, "ECDHE-RSA-CHACHA20-POLY1305", true},
        {TLS1_2_VERSION, "AES128-SHA", false},
        {TLS1_2_VERSION, "AES256-GCM-SHA384", false},
        {TLS1_1_VERSION, "ECDHE-RSA-AES128-SHA", false},
    };
    for (const auto& [version, ciphers, isAgreed] : cases) {
        TlsPeer peer(version, ciphers);
        const auto request = HttpRequest::Get(peer.url);
        Step(2);
        // Agreed or not, the peer's certificate is trusted by no one.
        EXPECT_EQ(request->GetResult(), Result::ConnectionError) << ciphers;
        EXPECT_EQ(peer.hasAgreed, isAgreed) << ciphers;
        EXPECT_THAT(warnings, testing::ElementsAre(testing::StartsWith(
                                  fmt::format("a secure connection to {} was refused: ", Url::Origin(peer.url)))))
            << ciphers;
        // Each peer must cause exactly one warning, so the list has to be empty before the next.
        warnings.clear();
    }
}

}  // namespace
