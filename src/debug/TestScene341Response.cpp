/*
 * Signs in with the developer's key, fetches that account's farm and builds a watering action from
 * the reply. Each step waits for the one before it, since the farm request needs the session key
 * held after the login. The device's own account is copied beforehand and written back however the
 * routine ends.
 */
#include "debug/TestScene341Response.h"

#include "actions/farm/ActionHistory.h"
#include "actions/farm/RuleActions.h"
#include "api/GameAPIOperation.h"
#include "api/UserDataResponse.h"
#include "core/GameManager.h"
#include "data/response/AccountReplies.h"
#include "data/response/FarmReplies.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/device/Settings.h"
#include "platform/net/WebForm.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene341Response);

namespace {

// A zero-based index, so the reply must hold at least three farm items.
constexpr int WateredEntry = 2;

// What the device's account holds, to be put back after the test login.
struct SavedAccount {
    std::string svkey;
    std::string userKey;
    std::string viewId;
    bool isLogin = false;
};

}  // namespace

void TestScene341Response::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene341Response::_Start() {
    Log::Info("mirrel response test start");
    co_await GameManager::Ready();
    const std::string userKey = Settings::Current().developerUserKey;
    // Without the developer's test account there is nobody to sign in.
    if (userKey.empty()) co_return;

    const auto& account = GameManager::UserData->Account;
    // Copied by value before the login can change the account. The order follows the struct's
    // fields; three of them are strings, so a swap would go unnoticed by the compiler.
    const SavedAccount saved{account->svkey, account->user_key, account->view_id, account->isLogin};
    // Set up before the login so that every later co_return also restores the account. The values
    // are captured by copy, and the account is looked up anew when the restore runs. SetModify
    // comes last, after all four fields are back.
    ScopeExit restore([saved] {
        const auto& own = GameManager::UserData->Account;
        own->svkey = saved.svkey;
        own->user_key = saved.userKey;
        own->view_id = saved.viewId;
        own->isLogin = saved.isLogin;
        own->SetModify();
    });

    WebForm login;
    login.AddField("user_key", userKey);
    const auto loggedIn = GameManager::GetAPI<Response::ResponseLogin>("sm_login.php", login, true);
    co_await loggedIn;
    co_await GameManager::Ready();

    WebForm farmForm;
    // account is a reference, so this reads the key as it stands after the login, not the saved
    // one.
    farmForm.AddField("svkey", account->svkey);
    const auto farm = GameManager::GetAPI<Response::ResponseFarm>("sm_user_farm.php", farmForm, true);
    co_await farm;
    const auto reply = farm->GetResponse();
    // The farm reply is read only where it holds what the test needs.
    if (!reply || CountOf(reply->farm_items) <= WateredEntry || !reply->farm_items[WateredEntry]) co_return;
    if (reply->farm_infos.empty() || reply->warehouse_items.empty()) co_return;
    const int assetId = reply->farm_items[WateredEntry]->id;
    // A separate profile filled from the reply, so the action is built for the test account and
    // the device's own profile is left alone.
    const auto profile = Make<UserProfile>();
    UserDataResponse::SetResponse(profile, reply->user_profile);

    const auto param = Make<ActionFarmParam>(Make<ActionHistory>(assetId, ActionFarmType::FarmOperate,
                                                                 OperationType::Watering, std::nullopt, std::nullopt,
                                                                 std::nullopt, UserFarmItemLocate::Unknown, 0, 0, 1));
    // The synchronous execute performs nothing: the farm is not watered here.
    std::ignore = Make<ActionFarmOperate>(profile, param)->Execute(Make<MirrelActionParam>());
}

}  // namespace MrlApp::Tests
