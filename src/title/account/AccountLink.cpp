/*
 * Turns a server's account answer into the device's stored account, then logs in with it.
 * RegistUserKey writes the key and id into GameManager::UserData and saves them before
 * AgreeAndReLogin sends the consent and logs in, so a failed request leaves the link in place.
 */
#include "title/account/AccountLink.h"

#include "actions/AccountActions.h"
#include "actions/VersionActions.h"
#include "core/GameManager.h"
#include "data/response/AccountReplies.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserVersion.h"

namespace MrlApp::Scenes::Title::AccountLink {

bool IsUsable(const Ref<Response::Account>& account) {
    return account && !account->user_key.empty() && !account->view_id.empty();
}

Ref<Response::Account> ParseSignIn(std::string_view json) {
    try {
        const auto account = FromJson<Response::ResponseAccount>(json)->account;
        // Json that raises DataError and an account with a blank key both end as null, so callers
        // have one case to test.
        return IsUsable(account) ? account : nullptr;
    } catch (const DataError&) {
        return nullptr;
    }
}

void RegistUserKey(const std::string& userKey, const std::string& viewId, int isName) {
    UserAccount& account = *GameManager::UserData->Account;
    // The login key at hand is the previous account's.
    if (account.user_key != userKey) account.isLogin = false;
    // Written after the comparison above: the other way round the keys would always match, and
    // isLogin would outlive a change of account.
    account.user_key = userKey;
    account.view_id = viewId;
    account.is_name = isName;
    account.is_linkaged = true;
    // A farm that exists has its look.
    account.isLookToChoose = false;
    account.SetModify();
    GameManager::SaveUserData();
}

Routine PassOnConsent() {
    const auto version = GameManager::UserData->Version;
    // With agreementVersion 3 and policyVersion 0, nothing is sent.
    if (version->agreementVersion > 0 && version->policyVersion > 0) {
        co_await Make<ActionVersionAgree>(VersionAgreeType::Both)->ASyncExecute();
    }
}

Routine AgreeAndReLogin() {
    co_await PassOnConsent();
    const auto login = Make<ActionLogin>();
    co_await login->ASyncExecute();
    if (login->Result->IsOk()) GameManager::SaveUserData();
}

}  // namespace MrlApp::Scenes::Title::AccountLink
