#include "api/GameAPIOperation.h"
#include "api/SceneSystemErrorConfirm.h"
#include "core/loader/LoadConfig.h"
#include "data/response/ResponseBase.h"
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

}  // namespace
