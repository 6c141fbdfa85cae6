#include "api/GameAPIOperation.h"
#include "api/MirrelSerializer.h"
#include "api/SceneSystemErrorConfirm.h"
#include "common/loader/LoadConfig.h"
#include "data/response/AccountReplies.h"
#include "data/response/FarmReplies.h"
#include "data/response/MarketReplies.h"
#include "data/response/ResponseBase.h"
#include "data/rules/Utility.h"
#include "platform/net/Gzip.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"
#include "support/LocalStandIn.h"

// The game against a server that lies: what it answers must not move secrets, memory or the player anywhere.
namespace {

using namespace MrlApp;
using Response::ResponseBase;

struct HostileServer : Testing::GlobalSceneTest {
    HostileServer() { LoadConfig::SetApiUrl(server.Url()); }

    static Ref<GameAPIOperation<ResponseBase>> Send(const std::string& command, bool isRetry = false) {
        WebForm form;
        form.AddField("user_key", "the player's own key");
        form.AddField("password", "secret");
        return GameManager::GetAPI<ResponseBase>(command, form, isRetry);
    }

    // Another host, which a lying reply may point at.
    Testing::CannedServer elsewhere{""};
};

enum class Shade : std::int8_t { Light, Dark };

// A reply with an integer field of every size.
struct Numbers : ResponseBase {
    std::int8_t int8 = 0;
    std::uint8_t uint8 = 0;
    std::int16_t int16 = 0;
    std::uint16_t uint16 = 0;
    int int32 = 0;
    std::uint32_t uint32 = 0;
    std::int64_t int64 = 0;
    Shade shade{};
    FIELDS_AFTER(ResponseBase, int8, uint8, int16, uint16, int32, uint32, int64, shade);
};

struct FieldCase {
    const char* key;
    long double min, max;
    long double (*read)(const Numbers& reply);
};

template <auto Member>
FieldCase Case(const char* key) {
    using Field = std::remove_cvref_t<decltype(std::declval<Numbers>().*Member)>;
    using Held =
        std::conditional_t<std::is_enum_v<Field>, std::underlying_type<Field>, std::type_identity<Field>>::type;
    return {key, static_cast<long double>(std::numeric_limits<Held>::min()),
            static_cast<long double>(std::numeric_limits<Held>::max()),
            [](const Numbers& reply) { return static_cast<long double>(static_cast<Held>(reply.*Member)); }};
}

// Wrapped, in a plain envelope, or as the whole text.
Ref<GameAPIOperation<Numbers>> SendNumbers(Testing::CannedServer& server, SerializeType type, const std::string& body) {
    using namespace Common::Utility::MirrelSerializer;
    server.Answer("sm_test_numbers.php",
                  type == SerializeType::Unknown
                      ? body
                      : fmt::format(R"({{"st": {}, "data": {}}})", ToInt(type), Json(Serialize(body, type)).Dump()));
    return GameManager::GetAPI<Numbers>("sm_test_numbers.php", WebForm(), false);
}

// A 307 keeps the method and the body: followed, the whole enciphered form would go to the other host.
TEST_F(HostileServer, ARequestThatCarriesTheAccountFollowsNoRedirect) {
    for (const std::string command : {"sm_login.php", "sm_regist.php", "sm_update_user.php"}) {
        elsewhere.Answer(command, R"({"code": 0})");
        server.Redirect(command, elsewhere.Url() + command);
        const auto request = Send(command);
        Finish(request);
        EXPECT_TRUE(request->IsError()) << command;
        EXPECT_THAT(elsewhere.TakeRequests(), testing::IsEmpty()) << command;
        EXPECT_THAT(server.TakeRequests(), testing::ElementsAre(command));
    }
}

// Read the reply's own code, the player could look it up; a reply that is broken has none to give.
TEST_F(HostileServer, ABrokenReplyIsAPlainSentenceAndTheDetailGoesToTheLog) {
    std::vector<std::string> warnings;
    Log::SetEnabled(true);  // the game switches it off as it starts
    const auto receiver = Log::AddReceiver([&warnings](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Warning) warnings.push_back(text);
    });
    const ScopeExit stop([receiver] { receiver->Stop(); });
    server.Answer("sm_test_broken.php", R"({"st": 1, "data": "{\"notices\": []}"})");
    const auto broken = Send("sm_test_broken.php");
    ASSERT_TRUE(StepUntil([] {
        const auto button = Scene::FindActive("BTN_center");
        return button && button->GetComponent<Button>()->IsInteractable();
    }));
    const std::string shown = Scene::FindActive("TX_Message00")->GetComponent<Text>()->GetText();
    EXPECT_EQ(shown, "The data received is not valid");
    EXPECT_EQ(broken->ErrorMessage, shown);
    EXPECT_THAT(warnings,
                testing::Contains(testing::HasSubstr("sm_test_broken.php: a broken reply: the reply has no header")));

    // While that dialog is up, the next failure ends without one, with what its dialog would have said.
    server.Answer("sm_test_refused.php", R"({"st": 1, "data": "{\"header\": {\"error\": {\"code\": -50001}}}"})");
    const auto refused = Send("sm_test_refused.php");
    Finish(refused);
    EXPECT_EQ(refused->ErrorMessage, "error code : -50001");
}

// Prices, counts and balances as a lying server may send them: shown, they read as other numbers ("-1" for a count of
// 2^31-1), and an "after" balance of a price of -2^31 came out as 0.
TEST_F(HostileServer, ACountPriceOrBalanceBelowZeroIsABrokenReply) {
    const struct {
        bool isMarket;
        const char* part;
    } cases[] = {
        {true, R"("market": {"items": [{"buy_id": 1, "price": {}}]})"},
        {true, R"("market": {"items": [{"buy_id": 1, "price": 10, "num": {}}]})"},
        {true, R"("user": {"deny": {}})"},
        {false, R"("user_profile": {"jewel": {}})"},
        {false, R"("user_profile": {"deny": {}})"},
        {false, R"("warehouse_items": [{"id": 1, "fid": 1, "q": {}}])"},
    };
    const auto send = [this](bool isMarket, const std::string& body) -> Ref<AnyGameAPIOperation> {
        using namespace Common::Utility::MirrelSerializer;
        const std::string wrapped = Serialize(R"({"header": {"svkey": "key"}, )" + body + "}", SerializeType::JsonGzip);
        server.Answer("sm_test_numbers.php", R"({"st": 11, "data": ")" + wrapped + R"("})");
        WebForm form;
        if (isMarket)
            return GameManager::GetAPI<Response::ResponseMarketBuyFarmAttach>("sm_test_numbers.php", form, false);
        return GameManager::GetAPI<Response::ResponseFarm>("sm_test_numbers.php", form, false);
    };
    for (const auto& [isMarket, part] : cases) {
        for (const long long number : {5ll, -5ll, -2147483648ll, 2147483647ll}) {
            const std::string body = Strings::Replace(part, "{}", std::to_string(number));
            const auto request = send(isMarket, body);
            ASSERT_TRUE(StepUntil([&request] { return request->IsDone() || request->IsError(); }));
            // A count is a short: past its range, it is as broken as below zero.
            const bool isBroken = number < 0 || (Strings::Contains(body, "\"q\"") && number > INT16_MAX);
            EXPECT_EQ(request->IsError(), isBroken) << body;
            if (isBroken) EXPECT_EQ(request->ErrorMessage, "The data received is not valid") << body;
        }
    }
}

// Every kind of integer field as a lying server may fill it. Read as they wrapped, 65541 in a short was 5, -2^31 was 0
// and 2.5 was 2, each passing for an honest number; the detail of the refusal reaches the log however the reply came.
TEST_F(HostileServer, ANumberThatItsFieldCannotHoldIsABrokenReply) {
    std::vector<std::string> warnings;
    Log::SetEnabled(true);
    const auto receiver = Log::AddReceiver([&warnings](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Warning) warnings.push_back(text);
    });
    const ScopeExit stop([receiver] { receiver->Stop(); });
    const FieldCase fields[] = {Case<&Numbers::int8>("int8"),   Case<&Numbers::uint8>("uint8"),
                                Case<&Numbers::int16>("int16"), Case<&Numbers::uint16>("uint16"),
                                Case<&Numbers::int32>("int32"), Case<&Numbers::uint32>("uint32"),
                                Case<&Numbers::int64>("int64"), Case<&Numbers::shade>("shade")};
    // The number that each text stands for, none for one with a fraction.
    const std::pair<const char*, std::optional<long double>> numbers[] = {
        {"5", 5},
        {"-5", -5},
        {"255", 255},
        {"-129", -129},
        {"65541", 65541},
        {"-2147483648", -2147483648.0L},
        {"4294967295", 4294967295.0L},
        {"-9223372036854775808", -9223372036854775808.0L},
        {"18446744073709551615", 18446744073709551615.0L},
        {"3.0", 3},
        {"1e2", 100},
        {"1e30", 1e30L},
        {"2.5", std::nullopt},
        {"-0.5", std::nullopt},
        {"true", 1},
    };
    for (const SerializeType type : {SerializeType::JsonGzip, SerializeType::Json, SerializeType::Unknown}) {
        for (const auto& field : fields) {
            for (const auto& [text, number] : numbers) {
                const std::string body = fmt::format(R"({{"header": {{"svkey": "key"}}, "{}": {}}})", field.key, text);
                const auto request = SendNumbers(server, type, body);
                ASSERT_TRUE(StepUntil([&request] { return request->IsDone() || request->IsError(); }));
                const bool fits = number && *number >= field.min && *number <= field.max;
                ASSERT_EQ(request->IsError(), !fits) << body << " as " << ToInt(type);
                if (fits) {
                    EXPECT_EQ(field.read(*request->GetResponse()), *number) << body;
                } else {
                    EXPECT_EQ(request->ErrorMessage, "The data received is not valid") << body;
                    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(fmt::format(
                                              "a broken reply: {}: expected a whole number that fits", field.key))))
                        << body << " as " << ToInt(type);
                    warnings.clear();
                }
            }
        }
    }
}

// A reply of 250 MB took the game to a gigabyte, held at once as it came, as its Base64 and as its decryption.
TEST_F(HostileServer, AReplyIsReadNoLargerThanAWrappedOneMayInflate) {
    const std::string reply = R"({"header": {"time": 0}})";
    for (const std::size_t padding : {std::size_t{100}, Gzip::DefaultMaxBytes}) {
        server.Answer("sm_test_large.php", reply + std::string(padding, ' '));
        const auto request = Send("sm_test_large.php");
        Finish(request);
        EXPECT_EQ(request->IsError(), padding > 100) << padding;
    }
}

// A reply that drips never stalls, and held the game at "Connecting..." for good: the lockstep's deadline stands
// for the command's own.
TEST_F(HostileServer, ADrippingReplyEndsInThePromptOfALostConnection) {
    Testing::LocalStandIn standIn;
    LoadConfig::SetApiUrl(standIn.Url());
    // Its clock is ours, which an earlier reply may have moved the game's away from.
    Utility::SetServerTime(static_cast<int>(StartTime));
    Http::SetLockstep(1, HttpLimits().stallSeconds, 0.5);
    standIn.Control("fail sm_url drip 0.05");
    const auto request = GameManager::GetAPI<Response::ResponseURL>("sm_url.php", WebForm(), true);
    const auto find = [] { return Scene::FindActive("BTN_right"); };
    ASSERT_TRUE(StepUntil([find] { return find() && find()->GetComponent<Button>()->IsInteractable(); }));
    EXPECT_THAT(Scene::FindActive("TX_Message00")->GetComponent<Text>()->GetText(),
                testing::HasSubstr("Could not reach the server"));
    EXPECT_FALSE(request->IsDone());
    find()->GetComponent<Button>()->onClick();
    Finish(request);
    EXPECT_FALSE(request->IsError());
    EXPECT_EQ(standIn.Control("count sm_url"), "2");
}

}  // namespace
