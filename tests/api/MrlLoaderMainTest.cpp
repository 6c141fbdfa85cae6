#include "api/MrlLoaderMain.h"

#include "common/loader/LoadConfig.h"
#include "data/rules/Utility.h"
#include "platform/base/Json.h"
#include "platform/device/Settings.h"
#include "platform/net/Gzip.h"
#include "platform/net/Http.h"
#include "support/GlobalSceneTest.h"
#include "support/LocalStandIn.h"

namespace {

using namespace MrlApp;

// The URL set wrapped as the server sends it: a plain payload ("st" 1) under a header.
std::string Wrapped(const std::string& record) {
    Json reply;
    reply.Set("st", 1);
    reply.Set("data", record);
    return reply.Dump();
}

struct UrlSetCase {
    const char* name;
    // Empty: the server is down.
    std::string reply;
    int posts;
    bool isError;
};

void PrintTo(const UrlSetCase& c, std::ostream* os) { *os << c.name; }

struct UrlSetTest : Testing::GlobalSceneTest {
    static Handle<Parts::MrlLoaderMain> Hooks() {
        return GameManager::GameObject()->GetComponent<Parts::MrlLoaderMain>();
    }
};

struct UrlSet : UrlSetTest, testing::WithParamInterface<UrlSetCase> {};

// Only a lost reply is worth another try; every answer ends the series at once.
TEST_P(UrlSet, TriesThreeTimesOnlyWhenNoAnswerCame) {
    const UrlSetCase& c = GetParam();
    server.SetDown(c.reply.empty());
    server.Answer("sm_url.php", c.reply);
    GameManager::ServerTime = 77;

    Finish(Hooks()->GetStartUrl());
    EXPECT_EQ(Hooks()->IsError, c.isError);
    EXPECT_EQ(CountOf(server.TakeRequests()), c.posts);
    EXPECT_EQ(GameManager::ServerTime, 77) << "no time came";
}

INSTANTIATE_TEST_SUITE_P(
    Replies, UrlSet,
    testing::Values(UrlSetCase{"Down", "", 3, true}, UrlSetCase{"NoHeader", "not json", 1, true},
                    UrlSetCase{"RefusedHeader", R"({"code": -9000, "message": "closed"})", 1, true},
                    UrlSetCase{"NotWrapped", R"({"st": 0, "data": "{}"})", 1, true},
                    UrlSetCase{"DamagedPayload", R"({"st": 1, "data": "{"})", 1, true},
                    UrlSetCase{"RefusedRecord", Wrapped(R"({"header": {"error": {"code": -50001}}})"), 1, true},
                    UrlSetCase{"Whole", Wrapped(R"({"api_url": "http://api/", "res_url": "http://res/"})"), 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UrlSetTest, TakesTheAddressesTheVersionFolderAndTheClock) {
    server.Answer("sm_url.php", Wrapped(R"({"header": {"time": 1234}, "api_url": "http://api/",
        "res_url": "http://res", "res_ver": "v2", "data_version": "d7"})"));
    Finish(Hooks()->GetStartUrl());
    ASSERT_FALSE(Hooks()->IsError);
    EXPECT_EQ(LoadConfig::ApiURL, "http://api/android/");
    EXPECT_EQ(LoadConfig::AssetDownloadURL, "http://res/v2/");
    EXPECT_EQ(LoadConfig::DownloadURL, "http://res");
    EXPECT_EQ(LoadConfig::ImageURL, "http://res");
    EXPECT_EQ(LoadConfig::DataVersion, "d7");
    EXPECT_EQ(GameManager::ServerTime, 1234);
    EXPECT_NEAR(Utility::NowUT(), 1234, 1);
}

}  // namespace

namespace {

// Every later command and bundle goes where the URL set points, so it must point at web addresses, which keep
// the command's name at their end.
struct HostileServerUrlSet : UrlSetTest {};

TEST_F(HostileServerUrlSet, MovesNoAddressOutsideTheWeb) {
    const std::string start = LoadConfig::ApiURL;
    for (const char* urls : {R"({"api_url": "file:///etc/", "res_url": "http://res/"})",
                             R"({"api_url": "http://api/", "res_url": "ftp://res/"})",
                             R"({"api_url": "http://api/?command=", "res_url": "http://res/"})",
                             R"({"api_url": "http://api/", "res_url": "http://res/", "res_ver": "v1#"})",
                             R"({"api_url": "http://api/", "res_url": "http://res/", "img_url": "javascript:go"})",
                             R"({"api_url": "http://a pi/", "res_url": "http://res/"})"}) {
        server.Answer("sm_url.php", Wrapped(urls));
        Finish(Hooks()->GetStartUrl());
        EXPECT_TRUE(Hooks()->IsError) << urls;
        EXPECT_EQ(LoadConfig::ApiURL, start) << urls;
        EXPECT_EQ(LoadConfig::DownloadURL, server.AssetUrl()) << urls;
        EXPECT_EQ(LoadConfig::ImageURL, server.AssetUrl()) << urls;
    }
}

TEST_F(HostileServerUrlSet, CannotTakeAGameThatStartedOnHttpsBackToHttp) {
    struct Case {
        const char* start;
        const char* address;
        bool isUsable;
    };
    for (const Case& c :
         {Case{"https://game.example/", "https://other.example/api/", true},
          Case{"https://game.example/", "http://game.example/", false},
          Case{"https://game.example/", "HTTP://other.example/", false}, Case{"https://game.example/", "", true},
          Case{"http://127.0.0.1:8080/", "http://other.example/", true},
          Case{"http://127.0.0.1:8080/", "https://other.example/", true},
          Case{"http://127.0.0.1:8080/", "other.example/", false}}) {
        Settings::Current().server = c.start;
        EXPECT_EQ(LoadConfig::IsUsableBase(c.address), c.isUsable) << c.start << " " << c.address;
    }
}

// What the tries of the URL set told the log, which --verbose prints.
class TriesLogged {
public:
    TriesLogged() {
        Log::SetEnabled(true);  // the game switches it off as it starts
        _receiver = Log::AddReceiver([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Warning) _warnings.push_back(text);
        });
    }
    ~TriesLogged() { _receiver->Stop(); }

    // Each of the three tries failed for this reason.
    void Expect(const std::string& reason) {
        std::vector<std::string> expected;
        for (int i = 1; i <= 3; ++i) expected.push_back(fmt::format("no URL set, try {} of 3: {}", i, reason));
        EXPECT_EQ(std::exchange(_warnings, {}), expected);
    }

private:
    std::vector<std::string> _warnings;
    Ref<Job> _receiver;
};

// The URL set is read as any other command is: it followed a redirect that a lying server gave, and read replies of
// up to 256 MB (a 100 MB one peaked at 289 MiB). Nothing said why a try failed.
TEST_F(HostileServerUrlSet, IsReadWithTheLimitsOfACommandAndSaysWhyItFailed) {
    TriesLogged tries;
    const std::string urls = Wrapped(R"({"api_url": "http://api/", "res_url": "http://res/"})");
    server.Answer("sm_url.php", urls + std::string(Gzip::DefaultMaxBytes, ' '));
    Finish(Hooks()->GetStartUrl());
    EXPECT_TRUE(Hooks()->IsError);
    tries.Expect("the reply is too large");

    Testing::CannedServer elsewhere("");
    elsewhere.Answer("sm_url.php", urls);
    server.Redirect("sm_url.php", elsewhere.Url() + "sm_url.php");
    Finish(Hooks()->GetStartUrl());
    EXPECT_TRUE(Hooks()->IsError);
    EXPECT_THAT(elsewhere.TakeRequests(), testing::IsEmpty());
    tries.Expect("HTTP 307");
}

// A reply that drips never stalls, and held the start at "Connecting..." for good.
TEST_F(HostileServerUrlSet, ThatDripsEndsEachTryAtItsDeadline) {
    TriesLogged tries;
    Testing::LocalStandIn standIn;
    Settings::Current().server = standIn.Url();
    // Its clock is ours, which an earlier URL set may have moved the game's away from.
    Utility::SetServerTime(static_cast<int>(StartTime));
    Http::SetLockstep(1, HttpLimits().stallSeconds, 0.5);
    standIn.Control("fail sm_url x3 drip 0.05");
    Finish(Hooks()->GetStartUrl());
    EXPECT_TRUE(Hooks()->IsError);
    tries.Expect("the request timed out: it ran longer than 0.5 s");
    Finish(Hooks()->GetStartUrl());
    EXPECT_FALSE(Hooks()->IsError);
    EXPECT_EQ(standIn.Control("count sm_url"), "4");
}

}  // namespace
