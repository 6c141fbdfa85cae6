// The two ways in which the change log reaches the server.

#include "api/ActionUpdate.h"
#include "api/GameAPIOperation.h"
#include "api/UpdateManager.h"
#include "api/UserDataResponse.h"
#include "core/GameManager.h"
#include "data/response/UpdateReplies.h"
#include "data/user/GameUserData.h"
#include "data/user/RecordLists.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserSend.h"

namespace MrlApp::Parts {

namespace {

// What an upload took from the log.
Ref<UserSend> Taken(const UserSend& send) {
    auto taken = Make<UserSend>();
    taken->SendData = send.SendData;
    taken->IsOmakase = send.IsOmakase;
    taken->IsVisitorsGet = send.IsVisitorsGet;
    taken->OmakaseSubAp = send.OmakaseSubAp;
    taken->OmakaseSubApAll = send.OmakaseSubApAll;
    taken->OmakaseSubApCut = send.OmakaseSubApCut;
    return taken;
}

// The log is emptied before the reply comes, since sending its rows again could apply them twice. A request
// that the loader drops before posting it has sent nothing, so its rows go back.
template <class Reply>
Ref<GameAPIOperation<Reply>> PostChangeLog(const std::string& command) {
    const auto user = GameManager::UserData;
    UpdateManager::SetSendNowAp();
    WebForm form;
    form.AddField("svkey", user->Account->svkey);
    form.AddField("update", user->GetUpdateRequestParameter());
    form.AddField("is_visitors", user->Send->IsVisitorsGet);
    form.AddField("is_omakase", user->Send->IsOmakase);
    form.AddField("omakase_sub_ap", user->Send->OmakaseSubAp);

    const auto request = GameManager::GetAPI<Reply>(command, form);
    GameManager::KeepAcrossSceneChange(request);
    // The copy is made here, before ClearSend below empties the log; made later, it would have
    // nothing to give back. The lambda holds the log itself, so the rows return to the object they
    // came from and are saved at once.
    request->OnDroppedUnsent = [send = user->Send, taken = Taken(*user->Send)] {
        send->PutBack(*taken);
        GameUserData::SaveSend(send);
    };
    GameUserData::ClearSend(user->Send);
    user->Farm->KeepProvisionalIdsOfUpload();
    return request;
}

void SaveUpdatedParts() {
    const auto user = GameManager::UserData;
    GameUserData::SaveUser(user->Profile);
    GameUserData::SaveFarm(user->Farm);
    GameUserData::SaveOtomo(user->Otomo);
    GameUserData::SaveAlbum(user->Album);
    GameUserData::SaveCount(user->Count);
    GameUserData::SaveCollection(user->Collection);
    GameUserData::SaveQuest(user->Quest);
}

void SetMismatch(MirrelActionResult& result) { result.Set(MirrelActionResultCode::NgServerResponseMismatch, "Error."); }

bool ApplyItemData(const Response::ResponseUpdateItemData& data) {
    using namespace UserDataResponse;
    SetResponseProfile(data.user_profile);
    SetResponseFarmInfo(GameManager::UserData->Farm, data.farm_infos);
    // Both steps can fail, and the second is not tried after the first has failed. On false, the
    // reply's albums, counts, collections and quests are not applied, and nothing is saved here.
    if (!SetResponseFarmItemUpdate(data.farm_items) || !SetResponseOtomoUpdate(data.otomos)) return false;
    SetResponseAlbumUpdate(data.albums);
    SetResponseAlbumCount(data.counts);
    SetResponseCollection(data.collections);
    SetResponseQuest(data.quests, data.tasks);
    SaveUpdatedParts();
    SetResponseVisitor(data.visitors);
    return true;
}

}  // namespace

// Sends the log if it has rows, and puts the flush's outcome in a result of its own, apart from
// the action's Result. When a flush is already requested, it returns at once and leaves the
// operation's result as it was.
Routine MirrelActionBase::_ASyncUpdateExecuteCoroutine(Ref<MirrelOperation> operation) {
    if (GameManager::UserData->Send->IsRequested) co_return;
    operation->Result = Make<ActionUpdateResult>();
    if (GameManager::UserData->IsExistSends()) {
        GameManager::UserData->Send->IsRequested = true;
        const auto request = StartUpdateUser();
        co_await request;
        const auto response = request->GetResponse();
        // The refusal is written to the action's Result, while the operation's stays unexecuted.
        if (checkServerError(response)) co_return;
        if (!SetUpdateResponse(response)) SetMismatch(*operation->Result);
    }
    // SetOk replaces only an unexecuted outcome, so a mismatch stays; with nothing to send, the
    // flush is Ok.
    operation->Result->SetOk();
}

Ref<GameAPIOperation<Response::ResponseUpdateUser>> MirrelActionBase::StartUpdateUser() {
    return PostChangeLog<Response::ResponseUpdateUser>("sm_update_user.php");
}

bool MirrelActionBase::SetUpdateResponse(const Ref<Response::ResponseUpdateUser>& response) {
    using namespace UserDataResponse;
    // With any other value these lists are skipped, but the profile, farm info and visitors below
    // are still applied.
    if (response->is_update == 1) {
        if (!SetResponseUpdateUser(response)) return false;
        SetResponseAlbum(response->albums);
        SetResponseAlbumCount(response->counts);
        SetResponseCollection(response->collections);
        SetResponseQuest(response->quests, response->tasks);
    }
    SetResponseProfile(response->user_profile);
    SetResponseFarmInfo(GameManager::UserData->Farm, response->farm_infos);
    SetResponseVisitor(response->visitors);
    // Runs before SaveUpdatedParts, so what an override changes in those parts is saved with the
    // rest.
    ResponseApplyParam(response);
    GameManager::UserData->Send->IsVisitorsGet = false;
    SaveUpdatedParts();
    return true;
}

Routine ActionUpdate::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    // Gives the caller an operation that is not yet done; nothing is sent.
    co_await NextFrame();
    operation->Result = Make<ActionUpdateResult>();
    operation->Result->SetOk();
}

// Posts the log through the item command, without looking at IsRequested. An empty log sends
// nothing and ends Ok.
Routine ActionUpdateItem::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    if (GameManager::UserData->IsExistSends()) {
        const auto request = PostChangeLog<Response::ResponseUpdateItem>("sm_update_item.php");
        co_await request;
        // Kept after the run because ResultUpdate reads the new ids from it.
        responseWork = request->GetResponse();
        _TakeResponse();
    }
    Result->SetOk();
}

void ActionUpdateItem::_TakeResponse() {
    // A recorded refusal is turned into a mismatch with the server's message; an exception passes
    // through to _Run and skips the final SetOk.
    if (checkServerError(responseWork)) {
        Result->Set(MirrelActionResultCode::NgServerResponseMismatch, responseWork->Message());
    } else if (!responseWork->update_item_data || !ApplyItemData(*responseWork->update_item_data)) {
        SetMismatch(*Result);
    }
}

// Swaps provisional ids in the caller's list for the server's, so it is of use only after the
// action has run. A provisional assetId that equals a row's tid takes that row's id; one without a
// row keeps its value. The answer is true in every case and does not tell whether an id was
// replaced.
bool ActionUpdateItem::ResultUpdate(const UpdateFarmItemList& updateFarmItems) const {
    if (!responseWork || !responseWork->update_item_data) return true;
    const auto data = responseWork->update_item_data;
    for (const auto& update : updateFarmItems) {
        if (!UserFarm::IsProvisionalAssetId(update->assetId)) continue;
        const auto item = FirstWhere(data->farm_items, [&](const auto& row) { return row.tid == update->assetId; });
        if (!item) continue;
        update->assetId = item->id;

        // The optional is tested before it is read. An object id is looked at only once its
        // entry's asset id was mapped, since the steps above otherwise go on to the next entry.
        if (!update->objectId || !UserOtomos::IsProvisionalObjectId(*update->objectId)) continue;
        const auto otomo = FirstWhere(data->otomos, [&](const auto& row) { return row.toid == update->objectId; });
        if (otomo) update->objectId = otomo->object_id;
    }
    return true;
}

}  // namespace MrlApp::Parts
