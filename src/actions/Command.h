#pragma once

#include "api/GameAPIOperation.h"
#include "api/UserDataResponse.h"
#include "common/Prelude.h"
#include "core/GameManager.h"
#include "data/DataTypeValue.h"
#include "data/response/ResponseBase.h"
#include "data/user/GameUserData.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

// What the sources of actions share: sending a command, and reading a reply that may lack anything.

// A text as it is; a number, a flag or an enumeration as a decimal number.
struct FormField {
    template <class Value>
    FormField(std::string name, const Value& value) {
        WebForm form;
        form.AddField(std::move(name), value);
        field = form.Fields().front();
    }

    WebForm::Field field;
};

using FormFields = std::vector<FormField>;

WebForm MakeForm(const FormFields& fields);
// The same, after the login key.
WebForm MakeKeyedForm(FormFields fields = {});
// "1,2,3"
std::string JoinIds(const std::vector<int>& ids);

// Awaiting it gives the reply, which is null when the request was given up.
template <class Reply>
class [[nodiscard]] PendingReply : public Until<Callback<bool()>> {
public:
    explicit PendingReply(const Ref<GameAPIOperation<Reply>>& request)
        : Until([request] { return request->IsDone(); }), _request(request) {}

    Ref<Reply> await_resume() const { return _request->GetResponse(); }

private:
    Ref<GameAPIOperation<Reply>> _request;
};

// Both queue the command at once.
template <class Reply>
PendingReply<Reply> Send(const std::string& command, const FormFields& fields = {}) {
    return PendingReply(GameManager::GetAPI<Reply>(command, MakeKeyedForm(fields)));
}

template <class Reply>
PendingReply<Reply> SendWithoutKey(const std::string& command, const FormFields& fields = {}) {
    return PendingReply(GameManager::GetAPI<Reply>(command, MakeForm(fields)));
}

// A missing reply counts as a refusal. The second throws ActionException with the server's code and message.
bool IsRefused(const Ref<Response::ResponseBase>& reply);
void ThrowIfRefused(const Ref<Response::ResponseBase>& reply);

// A record that the reply lacks reads as a blank one. Not for what goes into the user data.
template <class Row>
Ref<Row> OrBlank(const Ref<Row>& row) {
    return row ? row : Make<Row>();
}

// A number that the reply lacks must not become 0.
template <class Value>
void TakeIfSent(Value& target, const WireRecord& reply, const Value& field) {
    if (reply.Has(field)) target = field;
}

// A new Record for each row that is there, filled by `fill`.
template <class Record, class Row>
std::vector<Ref<Record>> FillEach(const std::vector<Ref<Row>>& rows, void (*fill)(Record&, const Row&)) {
    std::vector<Ref<Record>> records;
    for (const Row* row : NonNull(rows)) fill(*records.emplace_back(Make<Record>()), *row);
    return records;
}

std::vector<Ref<DataTypeValue>> ToValues(const std::vector<Ref<Response::ResponseDataTypeValue>>& rows);

// For a reply that lists every quest: an empty list ends them all, but the silence of a refusal does not.
template <class Reply>
void ReplaceQuests(const Ref<Reply>& reply) {
    UserDataResponse::SetResponseQuest(reply->quests, reply->tasks, !IsRefused(reply) || reply->Has(reply->quests));
}

// Throws ActionException (NgMasterNotFound) when the table lacks that item.
void RequireFarmItemMaster(int farmItemId);

inline void SaveProfile() { GameUserData::SaveUser(GameManager::UserData->Profile); }
inline void SaveFarm() { GameUserData::SaveFarm(GameManager::UserData->Farm); }
inline void SaveOtomos() { GameUserData::SaveOtomo(GameManager::UserData->Otomo); }
inline void SaveQuests() { GameUserData::SaveQuest(GameManager::UserData->Quest); }

}  // namespace MrlApp::Parts
