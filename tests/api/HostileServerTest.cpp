#include "api/GameAPIOperation.h"
#include "api/MirrelSerializer.h"
#include "api/SceneSystemErrorConfirm.h"
#include "common/loader/LoadConfig.h"
#include "data/response/FarmReplies.h"
#include "data/response/MarketReplies.h"
#include "data/response/ResponseBase.h"
#include "platform/net/Gzip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"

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
            // A count is read into its field as it wraps: 2^31-1 in a short is -1.
            const bool isBroken = Strings::Contains(body, "\"q\"") ? static_cast<std::int16_t>(number) < 0 : number < 0;
            EXPECT_EQ(request->IsError(), isBroken) << body;
            if (isBroken) EXPECT_EQ(request->ErrorMessage, "The data received is not valid") << body;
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

}  // namespace
