/*
 * Builds the forms that commands send, and turns replies into values or exceptions. A keyed form
 * is the plain form with the account's svkey put in front, so the account must be there before
 * such a form is built.
 */
#include "actions/Command.h"

#include "common/Localize.h"
#include "data/response/CommonRecords.h"
#include "data/response/MirrelException.h"
#include "data/rules/Utility.h"
#include "data/user/UserAccount.h"

namespace MrlApp::Parts {

WebForm MakeForm(const FormFields& fields) {
    WebForm form;
    // Unpacks FormField's one member; a second member there would break this line.
    for (const auto& [field] : fields) form.AddField(field.first, field.second);
    return form;
}

WebForm MakeKeyedForm(FormFields fields) {
    fields.emplace(fields.begin(), "svkey", GameManager::UserData->Account->svkey);
    return MakeForm(fields);
}

std::string JoinIds(const std::vector<int>& ids) { return fmt::to_string(fmt::join(ids, ",")); }

bool IsRefused(const Ref<Response::ResponseBase>& reply) { return !reply || reply->ErrorCode() != ResponseCode::Ok; }

void ThrowIfRefused(const Ref<Response::ResponseBase>& reply) {
    // Must come first: the next check also counts null as refused, and would then read the code
    // from it.
    if (!reply) throw ActionException(MirrelActionResultCode::NgServerError, Localize("サーバーエラー"));
    if (IsRefused(reply))
        throw ActionException(MirrelActionResultCode::NgServerError, reply->ErrorCode(), reply->Message());
}

std::vector<Ref<DataTypeValue>> ToValues(const std::vector<Ref<Response::ResponseDataTypeValue>>& rows) {
    std::vector<Ref<DataTypeValue>> values;
    // Null rows are dropped, so positions may differ from those in the input.
    for (auto* row : NonNull(rows)) values.push_back(UserDataResponse::convertDataTypeValue(row));
    return values;
}

void RequireFarmItemMaster(int farmItemId) {
    if (Utility::GetItemData(farmItemId)) return;
    throw ActionException(
        MirrelActionResultCode::NgMasterNotFound, 0,
        fmt::format(fmt::runtime(Localize("対応する牧場アイテムマスターデータが存在しません:{}")), farmItemId));
}

}  // namespace MrlApp::Parts
