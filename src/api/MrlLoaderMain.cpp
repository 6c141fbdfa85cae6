#include "api/MrlLoaderMain.h"

#include "api/GameAPIUtility.h"
#include "api/MirrelSerializer.h"
#include "common/BuildType.h"
#include "common/Localize.h"
#include "common/loader/LoadConfig.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "core/SystemError.h"
#include "data/response/AccountReplies.h"
#include "data/response/MirrelException.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserVersion.h"
#include "platform/net/Http.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(MrlLoaderMain);

using namespace Types::Response;

namespace {

constexpr int UrlSetTries = 3;
// All the tries together wait no longer than one command may.
constexpr double UrlSetSeconds = GameAPIUtility::CommandLimits.deadlineSeconds;

using GameAPIUtility::CommandLimits;

WebForm UrlSetForm() {
    using namespace GameAPIUtility;
    WebForm form;
    form.AddField(RequestKeyTime, Utility::NowUT());
    form.AddField(RequestKeyGameVersion, GameVersion);
    form.AddField(RequestKeyAppVersion, BuildType::AppVersionDefault());
    form.AddField(RequestKeyDataVersion, GameManager::UserData->Version->DataVersion());
    std::string payload;
    return SerializeRequestParameter(form, payload);
}

Ref<ResponseURL> Unwrap(const std::string& text) {
    Ref<ResponseHeader> header;
    try {
        header = FromJson<ResponseHeader>(text);
    } catch (const DataError&) {
        throw MirrelException("ヘッダが解析できないのでエラー");
    }
    if (header->code != ResponseCode::Ok) throw MirrelException(header->code, header->message);
    if (header->st == SerializeType::Unknown) throw MirrelException("シリアライズエラー");
    try {
        return Common::Utility::MirrelSerializer::Deserialize<ResponseURL>(header->data, header->st);
    } catch (const std::exception& error) {
        throw MirrelException(fmt::format(fmt::runtime(Localize("シリアライズエラー:{}")), error.what()));
    }
}

std::array<std::string*, 4> Addresses() {
    return {&LoadConfig::ApiURL, &LoadConfig::DownloadURL, &LoadConfig::AssetDownloadURL, &LoadConfig::ImageURL};
}

// All or none: every later request and bundle goes to these.
void TakeAddresses(const ResponseURL& reply) {
    std::array<std::string, 4> before;
    std::ranges::transform(Addresses(), before.begin(), [](const std::string* address) { return *address; });
    LoadConfig::SetApiUrl(reply.api_url);
    LoadConfig::SetResUrl(reply.res_url, reply.res_ver, reply.img_url);
    for (const std::string* address : Addresses()) {
        if (LoadConfig::IsUsableBase(*address)) continue;
        const std::string refused = *address;
        for (std::size_t i = 0; i < before.size(); ++i) *Addresses()[i] = before[i];
        throw MirrelException("an address that cannot be used: " + refused);  // never shown
    }
}

// False for a reply that holds no URL set.
bool TakeUrlSet(const std::string& text) {
    try {
        const auto reply = Unwrap(text);
        if (reply->header->time != 0) {
            GameManager::ServerTime = reply->header->time;
            Utility::SetServerTime(reply->header->time);
        }
        if (reply->ErrorCode() != ResponseCode::Ok) throw MirrelException(reply->ErrorCode(), reply->Message());
        TakeAddresses(*reply);
        LoadConfig::SetDataVersion(reply->data_version);
        return true;
    } catch (const MirrelException& error) {
        Log::Warning(fmt::format("no URL set: {} {}", error.Code(), Localize(error.OrgMessage())));
    } catch (const NullError&) {
        Log::Warning("no URL set: the reply has no header");
    }
    return false;
}

}  // namespace

Routine MrlLoaderMain::GetStartUrl() {
    LoadConfig::SetApiUrl({});
    const WebForm form = UrlSetForm();
    IsError = false;
    LoadBudget budget(UrlSetSeconds);
    for (int tries = 0; tries < UrlSetTries && !budget.IsSpent(); ++tries) {
        const auto request = HttpRequest::Post(LoadConfig::ApiURL + "sm_url.php", form, budget.For(CommandLimits));
        co_await request;
        budget.Charge(request->RunSeconds());
        if (!request->IsOk()) {
            Log::Warning(fmt::format("no URL set, try {} of {}: {}", tries + 1, UrlSetTries, request->Error()));
            continue;
        }
        IsError = !TakeUrlSet(request->Body());
        co_return;
    }
    IsError = true;
}

void MrlLoaderMain::LoadBegin() { _Connection()->SetActive(true); }

void MrlLoaderMain::LoadEnd() { _Connection()->SetActive(false); }

void MrlLoaderMain::LoadProgress(LoadType currentLoadType, float) {
    const auto connection = _Connection();
    connection->Require<Text>("Text")->SetText(currentLoadType == LoadType::Api ? textConnecting : textLoading);
    // In and out once every two seconds.
    connection->GetComponent<CanvasGroup>()->alpha = static_cast<float>(1 - std::abs(std::fmod(Time::Now(), 2) - 1));
}

void MrlLoaderMain::ErrorMessage(const std::string& message, Callback<> endAction) {
    SystemError::Tell(GameManager::Loader(), message, endAction);
}

void MrlLoaderMain::ConfirmErrorMessage(const std::string& message, Callback<> endYesAction, Callback<> endNoAction) {
    SystemError::Ask(GameManager::Loader(), message, endYesAction, endNoAction);
}

void MrlLoaderMain::OnRestart() { GameManager::RestartToTitle(); }

}  // namespace MrlApp::Parts
