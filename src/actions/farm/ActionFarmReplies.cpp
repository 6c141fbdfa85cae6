// What a farm action makes of the server's replies.

#include "actions/farm/ActionFarm.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/response/UpdateReplies.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"

namespace MrlApp::Parts {

namespace {

using Code = MirrelActionResultCode;

// A refusal that the action goes on from. In its message {0} is the server's.
struct Refusal {
    // The code the server sends, by which RecordRefusal finds the entry.
    ResponseCode reply;
    // The code the action's own result gets in its place.
    Code result;
    const char* message;
};

// Tried by checkError; a code that is not listed here ends in ThrowFailure.
constexpr Refusal CommandRefusals[] = {
    {ResponseCode::NgApMax, Code::NgApMax, "APはまんたんです。"},
    {ResponseCode::NgFoodMax, Code::NgFoodMax, "エサはまんたんです。"},
    {ResponseCode::NgHelp, Code::NgHelp, "受けることのできるお手伝いはありませんでした。"},
    {ResponseCode::NgNotNeedUse, Code::NgUnnecessary, "不要です:{0}"},
};

// Tried first for codes above zero, before the base class has its say.
constexpr Refusal ServerRefusals[] = {
    {ResponseCode::NgHelpApShortage, Code::NgHelpApShortage, "お手伝いAPが不足しています。"},
    {ResponseCode::NgApOver, Code::NgApMax, "APは最大です。"},
    {ResponseCode::NgHelpApTotalShortage, Code::NgHelpApAllShortage, "今日はもうお手伝いできません。"},
    {ResponseCode::NgEpOver, Code::NgEpMax, "EPは最大です。"},
    {ResponseCode::NgBpOver, Code::NgBpMax, "BPは最大です。"},
};

// False when the reply's code is not among them.
bool RecordRefusal(std::span<const Refusal> refusals, const Response::ResponseBase& reply, MirrelActionResult& result) {
    // Searches by the reply field, so if a code were listed twice the first entry would count.
    const auto refusal = std::ranges::find(refusals, reply.ErrorCode(), &Refusal::reply);
    if (refusal == refusals.end()) return false;
    result.Set(refusal->result, Format::Fill(Localize(refusal->message), reply.Message()));
    return true;
}

}  // namespace

// True means the server refused but the action goes on, with code and message in Result. A failure
// outside the table leaves by exception, so false means success.
bool ActionFarm::checkError(const Ref<Response::ResponseBase>& response) {
    if (ErrorCodeOf(response) == ResponseCode::Ok) {
        Result->SetOk();
        return false;
    }
    if (!RecordRefusal(CommandRefusals, *response, *Result)) ThrowFailure(*response);
    return true;
}

bool ActionFarm::checkServerError(const Ref<Response::ResponseBase>& response) {
    // Codes of zero and below, success among them, are left to checkError. The base class is asked
    // only about a positive code that has no entry in ServerRefusals.
    if (ToInt(ErrorCodeOf(response)) <= 0) return checkError(response);
    return RecordRefusal(ServerRefusals, *response, *Result) || MirrelAction::checkServerError(response);
}

// Puts the server's ids in place of the provisional ones in the rows kept here, so that later work
// on those rows finds the real items.
void ActionFarm::ResponseApplyParam(const Ref<Response::ResponseUpdateUser>& response) {
    for (const auto* record : NonNull(response->update)) {
        if (record->table != UpdateTable::UserFarmItem || !UserFarm::IsProvisionalAssetId(record->temp_uid)) continue;
        // A template lambda, so that one body serves both the histories and the result rows. It
        // goes through the whole list, as several rows may carry the same provisional id.
        const auto renumber = [record](const auto& rows) {
            for (const auto& row : rows) {
                if (row->assetId == record->temp_uid) row->assetId = record->uid;
            }
        };
        // The histories take the new id only once the farm data knows it; the result rows take it
        // either way.
        if (GameManager::UserData->Farm->IsExist(record->uid)) renumber(actionFarmParam->actionHistories);
        renumber(actionFarmResult->updateFarmItems);
    }
}

}  // namespace MrlApp::Parts
