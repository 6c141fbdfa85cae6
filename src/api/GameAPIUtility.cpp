/*
 * Turns a command's fields into the form that is posted. The caller's form gets the common fields,
 * is encoded to one query string, has its login key brought up to date, and is packed into an
 * outer form of two fields: the packing type and the payload. The key and the data version come
 * from GameManager::UserData at the time of the call, so the user data must exist first.
 */
#include "api/GameAPIUtility.h"

#include "api/MirrelSerializer.h"
#include "api/PaymentTypeConst.h"
#include "common/BuildType.h"
#include "common/UnixTime.h"
#include "core/GameManager.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserTutorial.h"
#include "data/user/UserVersion.h"
#include "platform/net/Url.h"

namespace MrlApp::Scenes::Global::GameAPIUtility {

namespace {

// Used both to pack the payload and to label it in the outer form, so the two agree.
constexpr SerializeType DefaultSerializeType = SerializeType::JsonGzip;

constexpr std::string_view CommandsNotUseSvkey[] = {
    "sm_url.php",
    "sm_init.php",
    "sm_account.php",
    "sm_regist.php",
    "sm_version_check.php",
    "sm_version_agree.php",
    "sm_login_check.php",
    "sm_get_agree_text.php",
    "sm_get_sclaw_text.php",
    "sm_get_various_notations.php",
};

}  // namespace

// Compares whole names: a command missing from the list counts as one that uses the key.
bool UsesSvkey(std::string_view command) { return std::ranges::count(CommandsNotUseSvkey, command) == 0; }

WebForm MakeRequestParameter(WebForm& form) {
    form.AddField(RequestKeyTime, static_cast<int>(UnixTime::Now()));
    form.AddField(RequestKeyPaymentType, PaymentTypeConst::GetPaymentType());
    form.AddField(RequestKeyGameVersion, GameVersion);
    form.AddField(RequestKeyAppVersion, BuildType::AppVersionDefault());
    form.AddField(RequestKeyDataVersion, GameManager::UserData->Version->DataVersion());
    form.AddField(RequestKeyUpdateTutorial, GameManager::UserData->Tutorial->GetSendParameter());
    std::string serializeData;
    return SerializeRequestParameter(form, serializeData);
}

WebForm SerializeRequestParameter(const WebForm& form, std::string& serializeData) {
    serializeData = Common::Utility::MirrelSerializer::Serialize(ReplaceSvkey(form.Encode()), DefaultSerializeType);
    WebForm outer;
    outer.AddField(RequestKeySerializeType, DefaultSerializeType);
    outer.AddField(RequestKeySerializeData, serializeData);
    return outer;
}

std::string ReplaceSvkey(std::string_view requestArray) {
    std::vector<std::string> pieces;
    for (const std::string& piece : Strings::Split(requestArray, '&')) {
        // A piece without '=' is all key, since substr accepts npos. With the key abc,
        // "a=1&&svkey=old&b=2" becomes "a=1&svkey=abc&b=2": the empty piece is dropped and the
        // order is kept.
        const std::string key = piece.substr(0, piece.find('='));
        if (key == RequestKeySvkey) {
            pieces.push_back(key + '=' + Url::Escape(GameManager::UserData->Account->svkey));
        } else if (!key.empty()) {
            pieces.push_back(piece);
        }
    }
    return Strings::Join(pieces, "&");
}

}  // namespace MrlApp::Scenes::Global::GameAPIUtility
