/*
 * Carries out the account requests: creating or naming an account, linking it to a login id,
 * logging in, and checking or refreshing that state. The actions share the account in
 * GameManager::UserData: ActionInit and ActionRegist can store a user_key there, and ActionLogin
 * sends that key to get the svkey. They write to it only after checkError has let the reply
 * through, so a refused request leaves the stored account as it was.
 */
#include "actions/AccountActions.h"

#include "actions/Command.h"
#include "api/BrokenReply.h"
#include "common/Localize.h"
#include "data/VolatilityKey.h"
#include "data/response/AccountReplies.h"
#include "data/response/ProfileRecords.h"
#include "data/user/UserAccount.h"

namespace MrlApp::Parts {

using namespace Response;

namespace {

using Code = MirrelActionResultCode;

// The server keeps one mark for all announcements.
constexpr int AnnounceId = 1;

UserAccount& OwnAccount() { return *GameManager::UserData->Account; }

void RequireUserKey(const char* message) {
    if (!OwnAccount().IsRegistUser()) throw ActionException(Code::NgNotFoundUserKey, Localize(message));
}

// Both checks come before the first write, so a broken reply changes nothing. Saving is left to
// the caller: ActionInit calls SaveUserData, and ActionRegist goes on to SaveLoginKey.
void TakeIdentity(const Ref<Account>& account) {
    // A blank key in place of the stored one would lose the account for good.
    if (!account) throw BrokenReply("the reply has no account");
    if (account->user_key.empty()) throw BrokenReply("the account has no user_key");
    OwnAccount().user_key = account->user_key;
    OwnAccount().view_id = account->view_id;
    OwnAccount().is_name = account->is_name;
    // Kept in the save, since the first farm may be a later life's.
    OwnAccount().isLookToChoose = true;
    OwnAccount().SetModify();
}

// The login state follows the key: a blank svkey also sets isLogin to false. The account is saved
// here at once.
void SaveLoginKey(const ResponseBase& reply) {
    OwnAccount().svkey = OrBlank(reply.header)->svkey;
    OwnAccount().isLogin = !OwnAccount().svkey.empty();
    OwnAccount().SetModify();
    GameUserData::SaveAccount(GameManager::UserData->Account);
}

}  // namespace

Routine ActionInit::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    // Counts UTF-16 units, not bytes: four kana count as 4 and pass, though they take 12 bytes in
    // UTF-8. Both limits are themselves allowed.
    const int length = Utf8::Utf16Length(nickname);
    if (length < NicknameMinLength || length > NicknameMaxLength) {
        Result->Set(Code::NgTextNgLong, Localize("入力したニックネームの長さが不正です"));
        co_return;
    }
    if (userKey.empty()) userKey = OwnAccount().user_key;
    const auto reply =
        co_await SendWithoutKey<ResponseAccount>("sm_init.php", {{"nickname", nickname}, {"user_key", userKey}});
    if (checkError(reply)) co_return;
    TakeIdentity(reply->account);
    GameManager::SaveUserData();
    Result->SetOk();
}

Routine ActionRegist::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    if (id.empty() || pass.empty()) {
        Result->Set(Code::NgTextNgLong, Localize("入力した情報が不正です"));
        co_return;
    }
    const auto reply = co_await Send<ResponseAccount>(
        "sm_regist.php", {{"id", id}, {"pass", pass}, {"user_key", OwnAccount().user_key}});
    if (checkError(reply)) co_return;
    // A device that already has an account keeps its identity, and the reply's account is not
    // read.
    if (!OwnAccount().IsRegistUser()) TakeIdentity(reply->account);
    SaveLoginKey(*reply);
    Result->SetOk();
}

Routine ActionLogin::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    RequireUserKey("ユーザーキーが設定されていません");
    const auto reply = co_await Send<ResponseLogin>("sm_login.php", {{"user_key", OwnAccount().user_key}});
    if (checkError(reply)) co_return;
    SaveLoginKey(*reply);
    // The reply's flags are numbers, and only 1 counts as true.
    GameManager::UserData->Profile->isTutorialEnd = reply->is_tutorial_end == 1;
    GameManager::SetVolatilityData<bool>(VolatilityKey::SaveDataClear, reply->is_data_clear == 1);
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ContinueExplore, reply->continue_explore);
    Result->SetOk();
}

Routine ActionLoginCheck::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    RequireUserKey("アカウント連携されていません");
    const auto reply = co_await Send<ResponseLoginCheck>("sm_login_check.php");
    if (checkError(reply)) co_return;
    // Stays false when the check fails, so it tells something only once Result is Ok.
    IsOtherLogin = reply->is_other_login == 1;
    Result->SetOk();
}

// Within the class this name hides the Response namespace, so Send<Response> below means this
// struct.
struct ActionApplicationPause::Response : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    FIELDS_AFTER(ResponseBase, user_profile);
};

Routine ActionApplicationPause::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    if (!GameManager::UserData->Profile->isValid) {
        operation->Result->ResultCode = Code::NgNotFoundUserKey;
        co_return;
    }
    co_await _ASyncUpdateExecuteCoroutine(operation);
    if (!operation->Result->IsOk()) co_return;
    // That Ok belongs to the update just sent, not to the refresh. It is taken back here, and a
    // good reply then leaves the code at Unexecuted.
    operation->Result->ResultCode = Code::Unexecuted;

    const auto reply = co_await Send<Response>("sm_check_update.php");
    if (IsRefused(reply)) {
        operation->Result->ResultCode = Code::NgServerError;
        co_return;
    }
    UserDataResponse::SetResponse(GameManager::UserData->Profile, reply->user_profile);
    GameManager::UserData->Profile->SetModify();
}

Routine ActionAnnounceRead::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseBase>("sm_announce_read.php", {{"id", AnnounceId}});
    if (!checkServerError(reply)) Result->SetOk();
}

}  // namespace MrlApp::Parts
