/*
 * Asks the server about versions, maintenance and terms, and records the player's agreement to new
 * terms. Both requests identify the player by the account's user_key and get the same kind of
 * reply. SetResponseCheck copies it into updateInfos, which is then published through GameManager.
 * A reply with an error changes nothing and leaves the result without Ok.
 */
#include "actions/VersionActions.h"

#include "actions/Command.h"
#include "data/GameType.h"
#include "data/VolatilityKey.h"
#include "data/response/AccountReplies.h"
#include "data/user/UserAccount.h"

namespace MrlApp::Parts {

using Response::ResponseCheck;

Routine ActionVersionCheck::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    const auto reply = co_await SendWithoutKey<ResponseCheck>("sm_version_check.php",
                                                              {{"user_key", GameManager::UserData->Account->user_key}});
    if (checkError(reply)) co_return;
    SetResponseCheck(*reply);
    GameManager::SetUpdateInfo(updateInfos);
    // The address is kept in two places, the volatility data and GameType, and both must be
    // updated together. Agreeing to the terms does not touch either.
    GameManager::SetVolatilityData<std::string>(VolatilityKey::UrlInfomation, reply->url_info);
    GameType::UrlInfomation = reply->url_info;
    Result->SetOk();
}

// Flags compared with 1 are true for exactly that value: is_m of 1 means maintenance, while 0 or 2
// does not. isTempUser is copied without such a test.
void ActionVersionCheck::SetResponseCheck(const ResponseCheck& reply) {
    UpdateInfos& infos = *updateInfos;
    infos.isRegist = reply.is_regist == 1;
    infos.isUpdateApp = reply.is_update_app == 1;
    infos.isUpdateData = reply.is_update_data == 1;
    infos.isMaintenance = reply.is_m == 1;
    infos.maintenanceText = reply.m_text;
    infos.maintenanceEndTime = reply.m_e_time;
    infos.isTempUser = reply.is_temp_user;
    infos.isUpdateTermsOfService = reply.is_update_tos == 1;
    infos.isUpdatePrivacyPolicy = reply.is_update_pp == 1;
    infos.versionOfTermsOfService = reply.version_tos;
    infos.versionOfPrivacyPolicy = reply.version_pp;
    infos.urlTermsOfService = reply.url_tos;
    infos.urlOfficial = reply.url_official;
    infos.urlPrivacyPolicy = reply.url_pp;
    infos.urlCopyright = reply.url_c;
    infos.urlSpecifiedCommercialTransactions = reply.url_sct;
    infos.urlPaymentServicesAct = reply.url_psa;
    infos.urlInfomation = reply.url_info;
    infos.urlContact = reply.url_contact;
    infos.urlRegist = reply.url_regist;
    infos.urlFacebook = reply.url_fb;
    infos.urlTwitter = reply.url_twitter;
    infos.urlGoogle = reply.url_google;
    infos.urlYahoo = reply.url_yahoo;
    infos.urlLine = reply.url_line;
    infos.urlSiwa = reply.url_siwa;
    infos.urlStore = reply.url_store;
    infos.pathTitleImage = reply.path_title_image;
    infos.name = reply.name;
    // The cast checks no range, so a number without a matching enumerator is kept as it is, and
    // code that switches on accountType needs a default.
    infos.accountType = static_cast<AccountType>(reply.account_type);
}

Routine ActionVersionAgree::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    const auto reply = co_await SendWithoutKey<ResponseCheck>(
        "sm_version_agree.php", {{"user_key", GameManager::UserData->Account->user_key}, {"agree", versionAgreeType}});
    if (checkError(reply)) co_return;
    // The reply overwrites every field set by SetResponseCheck, not just the terms that were
    // agreed to.
    SetResponseCheck(*reply);
    GameManager::SetUpdateInfo(updateInfos);
    Result->SetOk();
}

}  // namespace MrlApp::Parts
