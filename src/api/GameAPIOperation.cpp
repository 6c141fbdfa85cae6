#include "api/GameAPIOperation.h"

#include "api/GameAPIExceptions.h"
#include "api/GameAPIUtility.h"
#include "api/LoadUnitGameAPI.h"
#include "api/MirrelSerializer.h"
#include "api/SceneSystemErrorConfirm.h"
#include "api/UserDataResponse.h"
#include "common/Localize.h"
#include "common/loader/LoadConfig.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "data/response/ResponseBase.h"
#include "data/rules/Utility.h"
#include "data/user/GameUserData.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserTutorial.h"
#include "platform/net/Http.h"

namespace MrlApp::Scenes::Global {

namespace {

using Dialog = SceneSystemErrorConfirm;

constexpr auto ToTitleLabel = "タイトルへ";
constexpr auto TransferFailureText = "通信に失敗しました\nもう一度接続を試みますか？";

// The request never got a whole reply: the connection was lost, stalled or answered with an HTTP error.
class TransferFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

UserAccount& Account() { return *GameManager::UserData->Account; }

[[noreturn]] void ThrowRefusal(ResponseCode code, const std::string& message) {
    switch (code) {
        case ResponseCode::MaintenanceMode: throw APIMaintenanceException(message);
        case ResponseCode::AppVersionUpdate: throw APIAppVersionUpdateException(message);
        case ResponseCode::DataVersionUpdate: throw APIDataVersionUpdateException(message);
        case ResponseCode::SvkeyError: throw APISvkeyException(message);
        default: throw APIWarningException(ToInt(code), message);
    }
}

void CheckEnvelope(const Response::ResponseHeader& envelope) {
    if (envelope.code == ResponseCode::Ok) return;
    Account().isLogin = false;
    if (envelope.code == ResponseCode::NgMessage) throw APIMessageException(ToInt(envelope.code), envelope.message);
    ThrowRefusal(envelope.code, envelope.message);
}

// The server's word that it has seen the request, and no longer keeps what it answered.
bool IsNoLongerKept(const std::string& text) {
    try {
        return FromJson<Response::ResponseHeader>(text)->code == ResponseCode::No_cache_data;
    } catch (const std::exception&) {
        return false;
    }
}

void TakeLoginKey(const std::string& svkey, const std::string& command) {
    if (svkey.empty() && GameAPIUtility::UsesSvkey(command)) {
        Account().isLogin = false;
        throw APIWarningException(ToInt(ResponseCode::SvkeyError), "svkeyが不正です");  // never shown: only reported
    }
    if (Account().svkey == svkey) return;
    Account().svkey = svkey;
    if (svkey.empty()) Account().isLogin = false;
}

void TakeBodyHeader(const Response::ResponseBase& reply, const std::string& command) {
    if (!reply.Has(reply.header)) throw APIBrokenReplyException("the reply has no header");
    const Response::Header& header = *reply.header;
    if (header.time != 0) {
        GameManager::ServerTime = header.time;
        Utility::SetServerTime(header.time);
    }
    GameManager::DataVersion = header.data_version;
    if (ToInt(reply.ErrorCode()) < 0) {
        Account().isLogin = false;
        ThrowRefusal(reply.ErrorCode(), reply.Message());
    }
    TakeLoginKey(header.svkey, command);
}

using ReadText = Ref<Object> (*)(std::string_view json);

// What a record refuses as it is read, a number that its field cannot hold, no server could have meant.
Ref<Object> ReadReply(ReadText read, std::string_view json) {
    try {
        return read(json);
    } catch (const DataError& error) {
        throw APIBrokenReplyException(error.what());
    }
}

// A plain reply whose payload cannot be read may be whole as it stands. One that is no more than its envelope is
// broken, for the reason that its payload gave.
Ref<Object> ReadAsItStands(ReadText read, std::string_view text, const DataError& refusal) {
    Ref<Object> record;
    try {
        record = read(text);
    } catch (const DataError&) {
        throw APIBrokenReplyException(refusal.what());
    }
    const auto reply = record.As<Response::ResponseBase>();
    if (reply && !reply->Has(reply->header)) throw APIBrokenReplyException(refusal.what());
    return record;
}

}  // namespace

AnyGameAPIOperation::AnyGameAPIOperation(std::string command, WebForm form, bool isRetry, ReadRecord readRecord)
    : _command(std::move(command)),
      _form(std::move(form)),
      _askedForm(_form),
      _readRecord(readRecord),
      _isRetry(isRetry) {}

void AnyGameAPIOperation::Start() {
    if (_isWWW) {
        IsRetry = true;
        return;
    }
    // A retry belongs to the session of the first go.
    if (!_sessionNo) _sessionNo = GameManager::SessionNo;
    Error = Common::Loader::OperationError::None;
    StartRoutine(GameManager::GameObject(), _Coroutine());
}

void AnyGameAPIOperation::OnDropped() {
    if (_isEnd || _isWWW) return;
    Error = Failed;
    ErrorMessage = Localize("キャンセルしました");
    _isEnd = true;
    // A retry's first go may have reached the server.
    if (!_wasPosted) std::exchange(OnDroppedUnsent, {}).CallIfSet();
}

Routine AnyGameAPIOperation::_Coroutine() {
    // A title restart drops the tables that a reply is read with, and the next start-up load reads everything
    // again: a request of the session that it ends is not posted any more, and its reply is not read. The restart
    // frees the way for the next request, which may be out already.
    co_await Until([] { return !GameManager::IsGameAPIOccur; });
    if (_IsSessionOver()) co_return;
    GameManager::IsGameAPIOccur = true;
    _isWWW = _wasPosted = true;
    ScopeExit onCancel([this] { ErrorMessage = Localize("キャンセルしました"); });
    try {
        const auto progress = GameManager::UserData->Tutorial->SendPacks();
        for (bool isAfresh = false;; isAfresh = true) {
            const auto post =
                HttpRequest::Post(LoadConfig::ApiURL + _command, GameAPIUtility::MakeRequestParameter(_form),
                                  GameAPIUtility::CommandLimits);
            co_await post;
            if (_IsSessionOver()) co_return;
            if (!post->IsOk()) throw TransferFailure(post->Error());
            if (isAfresh || !IsNoLongerKept(post->Body())) {
                _TakeOver(_ExchangeJson(post->Body()));
                break;
            }
            // The server has run this request before, but keeps its reply no more: it is asked for afresh, once,
            // with a time of its own, which a go within the same second would not have.
            _form = _askedForm;
            co_await UnscaledSeconds(1);
            if (_IsSessionOver()) co_return;
        }
        GameManager::UserData->Tutorial->RemoveSent(progress);
    } catch (const std::exception& error) {
        _WWWError(error);
    }
    onCancel.Dismiss();
}

Ref<Object> AnyGameAPIOperation::_ExchangeJson(const std::string& text) const {
    const auto envelope = FromJson<Response::ResponseHeader>(text);
    CheckEnvelope(*envelope);
    // The text is a JSON object by now: what fails in reading it as the record is the record's own refusal.
    if (envelope->st == SerializeType::Unknown) return ReadReply(_readRecord, text);

    Ref<Object> record;
    try {
        record = _readRecord(Common::Utility::MirrelSerializer::DeserializeText(envelope->data, envelope->st));
    } catch (const DataError& error) {
        // Read as it stands, a damaged wrapped reply would pass for an empty success.
        if (envelope->st != SerializeType::JsonGzip) return ReadAsItStands(_readRecord, text, error);
        throw APIBrokenReplyException(error.what());
    }
    if (const auto reply = record.As<Response::ResponseBase>()) TakeBodyHeader(*reply, _command);
    return record;
}

void AnyGameAPIOperation::_TakeOver(const Ref<Object>& response) {
    _response = response;
    _isEnd = true;
    SetNoticeResponse();
    _isWWW = false;
    GameManager::IsGameAPIOccur = false;
}

void AnyGameAPIOperation::SetNoticeResponse() {
    const auto reply = _response.As<Response::ResponseBase>();
    if (!reply || reply->notices.empty()) return;
    UserDataResponse::SetResponseNotices(reply->notices);
    GameUserData::SaveNotice(GameManager::UserData->Notice);
}

void AnyGameAPIOperation::_WWWError(const std::exception& error) {
    Error = Failed;
    ErrorMessage = error.what();
    // The transfer's own words are for the log: a caller that shows the failure says what the retry prompt says.
    if (dynamic_cast<const TransferFailure*>(&error)) {
        Log::Warning(fmt::format("{}: the transfer failed: {}", _command, error.what()));
        ErrorMessage = Localize(TransferFailureText);
    }
    if (const auto* broken = dynamic_cast<const APIBrokenReplyException*>(&error))
        Log::Warning(fmt::format("{}: a broken reply: {}", _command, broken->OrgMessage()));
    _isWWW = false;
    if (_ShowError(error)) return;
    // No button will end this request, and all others wait for it.
    _isEnd = true;
    GameManager::IsGameAPIOccur = false;
}

bool AnyGameAPIOperation::_ShowError(const std::exception& error) {
    const Callback<> toTitle = Bind(this, &AnyGameAPIOperation::_ReturnToTitle);
    if (dynamic_cast<const APISessionException*>(&error))
        return Dialog::CreateOneButton(ErrorMessage, Localize(ToTitleLabel), toTitle);
    if (dynamic_cast<const APIMessageException*>(&error)) return Dialog::CreateOneButton(ErrorMessage, "OK", toTitle);
    if (const auto* warning = dynamic_cast<const APIWarningException*>(&error)) {
        // The dialog's report needs its turn.
        GameManager::IsGameAPIOccur = false;
        return Dialog::CreateOneButton(ErrorMessage, Localize(ToTitleLabel), toTitle, {}, Dialog::ExType::ServerError,
                                       fmt::format("{}:{}", warning->Code(), warning->OrgMessage()));
    }
    return _isRetry && Dialog::CreateTwoButton(Localize(TransferFailureText), Localize("はい"), Localize("いいえ"),
                                               Bind(this, &AnyGameAPIOperation::_Retry), toTitle);
}

bool AnyGameAPIOperation::IsSessionOver() const { return _sessionNo && _sessionNo != GameManager::SessionNo; }

bool AnyGameAPIOperation::_IsSessionOver() {
    if (_sessionNo == GameManager::SessionNo) return false;
    Error = Failed;
    ErrorMessage = Localize("キャンセルしました");
    _isWWW = false;
    _isEnd = true;
    return true;
}

void AnyGameAPIOperation::_Retry() {
    // The way is another session's now.
    if (_IsSessionOver()) return;
    IsRetry = true;
    GameManager::IsGameAPIOccur = false;
    // A scene change under the prompt drops the unit, and then nothing would start the request again.
    if (!GameManager::Loader()->IsExistLoadUnit(HashCode()))
        GameManager::Loader()->AddLoadUnit(Make<LoadUnitGameAPI>(Ref<AnyGameAPIOperation>(this)));
}

void AnyGameAPIOperation::_ReturnToTitle() {
    _isEnd = true;
    GameManager::RestartToTitle();
}

}  // namespace MrlApp::Scenes::Global
