/*
 * Decides from a reply's error code whether an action goes on, goes on with a refusal in its
 * result, or ends with an exception. Codes are looked up among the refusals, then among the
 * failures; one found in neither ends the action as an unclassified server error. The exceptions
 * travel up to MirrelActionBase::_Run, which copies their code and message into the result. Both
 * checks answer true for an error that was recorded, so a caller must test the answer before it
 * uses the reply's data.
 */
#include "api/BrokenReply.h"
#include "api/MirrelActionBase.h"
#include "common/Localize.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Parts {

using Response::ResponseBase;

namespace {

using Code = MirrelActionResultCode;

// A refusal that the action goes on from, with the server's message in its result.
struct Refusal {
    ResponseCode reply;
    Code result;
};

// A refusal that ends the action. In its message {0} is the reply code and {1} the server's message.
struct Failure {
    ResponseCode reply;
    Code result;
    // Localized before its placeholders are filled, so Localize is given the text as it stands
    // here, placeholders included.
    const char* message;
};

// A code listed here makes checkError return true, so the calling routine keeps running and must
// handle the refusal itself.
constexpr Refusal Refusals[] = {
    {ResponseCode::NgInvalid, Code::NgRequestError},
    {ResponseCode::NgUserProfileBirthSet, Code::NgRequestError},
    {ResponseCode::NgAdRecoverCountOver, Code::NgAdRecoverCountOver},
    {ResponseCode::NgPresent, Code::NgPresentError},
    {ResponseCode::NgTextEmpty, Code::NgTextEmpty},
    {ResponseCode::NgTextLong, Code::NgTextLong},
    {ResponseCode::NgTextNotPrint, Code::NgTextNotPrint},
    {ResponseCode::NgTextNgWord, Code::NgTextNgWord},
    {ResponseCode::NgTextUseSystem, Code::NgServerError},
    {ResponseCode::NgAccountUsernameUse, Code::NgAccountUsernameUsed},
    {ResponseCode::NgAccountUsernamePassword, Code::NgAccountUsernamePassword},
};

// Searched from the top by reply code, so a code needs one row; several replies may share a
// result, as the quest rows do.
constexpr Failure Failures[] = {
    {ResponseCode::NgDenyShortage, Code::NgDenyShortage, "デニー不足で購入できません:{0}"},
    {ResponseCode::NgFuncitemUnusable, Code::NgNotUsed, "現在は使用できません。:{0}"},
    {ResponseCode::NgWarehouseFull, Code::NgWarehouseFull, "倉庫がいっぱいで購入できません:{0}"},
    {ResponseCode::NgFoodOver, Code::NgFoodOver, "エサが最大値を超えます。:{0}"},
    {ResponseCode::NgGachaTicketOver, Code::NgGachaTicketOver,
     "錬金チケットの所持上限を超えるためこれ以上は受け取れません。:{0}"},
    {ResponseCode::NgApMax, Code::NgApMax, "APはまんたんです。"},
    {ResponseCode::NgFoodMax, Code::NgFoodMax, "エサはまんたんです。"},
    {ResponseCode::NgExteriorFull, Code::NgExteriorFull, "ピヨールハウス容量を超えました。:{0}"},
    {ResponseCode::NgExteriorTimeLimit, Code::NgExteriorTimeLimit, "ピヨールハウス期限ぎれ。:{0}"},
    {ResponseCode::NgExteriorStore, Code::NgExteriorStore,
     "ピヨールハウス収納不可アイテムを収納しようとしました。:{0}"},
    {ResponseCode::NgMarketLock, Code::NgMarketLock, "ロックされています:{0}"},
    {ResponseCode::NgMarketNotExist, Code::NgMarketNotExist, "存在しません:{0}"},
    {ResponseCode::NgMarketQuantityInvalid, Code::NgMarketQuantityInvalid, "購入数指定が不正です:{0}"},
    {ResponseCode::NgMarketLimitOver, Code::NgMarketLimitOver, "購入制限数を超えています:{0}"},
    {ResponseCode::NgNotNeedUse, Code::NgUnnecessary, "不要です:{1}"},
    {ResponseCode::NgQuestReceived, Code::NgQuestError, "すでに受託しています。:{0}"},
    {ResponseCode::NgQuestClear, Code::NgQuestError, "クエストクリアに失敗しました。:{0}"},
    {ResponseCode::NgQuestNotExist, Code::NgQuestError, "クエストが存在しない。:{0}"},
    {ResponseCode::NgQuestNotClear, Code::NgQuestError, "クエストはクリアしていない。:{0}"},
    {ResponseCode::NgQuestRewardReceived, Code::NgQuestError, "クエストはクリア報酬受け取り済み。:{0}"},
    {ResponseCode::ValidationError, Code::NgCodeValidation, "リクエストパラメータが不正です:{0}"},
    {ResponseCode::NgNoDataAttach, Code::NgNoDataAttach, "合成データが存在しません。:{0}"},
    {ResponseCode::AppVersionUpdate, Code::NgAppUpdate, "{1}"},
    {ResponseCode::DataVersionUpdate, Code::NgDataUpdate, "{1}"},
};

// Kept out of the table, so its empty reply code is never matched; it shows both the code and the
// server's message.
constexpr Failure Unclassified{{}, Code::NgServerError, "原因未分類のサーバーエラー:{0}:{1}"};

}  // namespace

// The detail goes to the log only; the exception carries a general message and the code 0.
ActionException BrokenReply(const std::string& detail) {
    Log::Warning("a broken reply: " + detail);
    return ActionException(Code::NgDataError, 0, Localize("通信データが不正です"));
}

ResponseCode MirrelActionBase::ErrorCodeOf(const Ref<ResponseBase>& response) {
    if (!response) throw ActionException(Code::NgServerError, Localize("サーバーエラー"));
    return response->ErrorCode();
}

void MirrelActionBase::ThrowFailure(const ResponseBase& response) {
    const ResponseCode code = response.ErrorCode();
    const auto known = std::ranges::find(Failures, code, &Failure::reply);
    const Failure& failure = known != std::end(Failures) ? *known : Unclassified;
    throw ActionException(failure.result, code, Format::Fill(Localize(failure.message), code, response.Message()));
}

bool MirrelActionBase::checkError(const Ref<ResponseBase>& response) {
    // Throws on a null reply, so the dereferences below are reached only with a reply.
    const ResponseCode code = ErrorCodeOf(response);
    if (code == ResponseCode::Ok) return false;
    if (const auto refusal = std::ranges::find(Refusals, code, &Refusal::reply); refusal != std::end(Refusals)) {
        // Only the result code and message are set; ResponseCode keeps its earlier value, unlike
        // after a thrown failure.
        Result->Set(refusal->result, response->Message());
        return true;
    }
    ThrowFailure(*response);
}

bool MirrelActionBase::checkServerError(const Ref<ResponseBase>& response) {
    // The sign picks the route: 5 is recorded as NgServerError without a look at the tables, -5
    // goes through checkError and may throw, and 0 is no error.
    const int code = ToInt(ErrorCodeOf(response));
    if (code == 0) return false;
    if (code < 0) return checkError(response);
    Result->Set(Code::NgServerError, response->Message());
    return true;
}

}  // namespace MrlApp::Parts
