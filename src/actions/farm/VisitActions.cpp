/*
 * Carries out a visit to another player's farm: loading its main and sub farm, sending help,
 * changing a favourite and giving a present. Each coroutine sends one command with the owner's
 * member id and applies the reply to the shared user data unless it was refused. Help depends on
 * an earlier ActionOtherFarm, because both its request and the reading of its reply look items up
 * in OwnerFarm. The favourite and the present flush the change log before their own command.
 */
#include "actions/farm/VisitActions.h"

#include "actions/Command.h"
#include "common/Localize.h"
#include "data/response/FarmRecords.h"
#include "data/response/OwnerFarmReplies.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts {

using namespace Response;
using namespace UserDataResponse;

namespace {

using ChangeType = ActionFarmItemResultType;
using Locate = UserFarmItemLocate;

// The item's asset id and master id, the kind of action and the operation.
struct RequestOtherFarmEditItem {
    int uid = 0;
    int iid = 0;
    ActionFarmType at{};
    OperationType ot{};
    FIELDS(uid, iid, at, ot);
};

struct RequestOtherFarmEdit {
    std::vector<RequestOtherFarmEditItem> edititems;
    FIELDS(edititems);
};

bool IsHelp(ActionFarmType type) {
    using enum ActionFarmType;
    return type == FarmOperate || type == FarmRecoverHP || type == FarmRecoverCondition;
}

// Silently drops a history whose item is not in OwnerFarm or whose action is no help. Of a
// FarmOperate on a loaded item, one on an unloaded id and some other action on a loaded item, only
// the first is sent. Two helps on one item give two entries, in the order of the histories.
RequestOtherFarmEdit MakeHelpRequest(const ActionFarmParam& param) {
    RequestOtherFarmEdit request;
    for (const auto& history : param.actionHistories) {
        const auto item = GameManager::UserData->OwnerFarm->GetItem(history->assetId);
        if (!item || !IsHelp(history->actionFarmType)) continue;
        request.edititems.push_back(
            {history->assetId, item->farmItemId, history->actionFarmType, history->operationType});
    }
    return request;
}

// Null for an item that came and went on the server.
Ref<UpdateFarmItem> HelpChange(const ResponseUserFarmItem& row, LogActionPlace place) {
    const auto makeChange = [&](ChangeType type) {
        return Make<UpdateFarmItem>(row.id, place, row.x, row.y, row.d, Locate::Farm, type);
    };
    // Two questions decide the outcome: does OwnerFarm hold the id already, and does the row mark
    // a deletion? Held gives Update, or Delete if marked; not held gives Insert, or null if
    // marked.
    const bool isDeleted = UpdateFarmItem::IsDeletion(row.f);
    if (!GameManager::UserData->OwnerFarm->IsExist(row.id)) {
        if (isDeleted) return nullptr;
        RequireFarmItemMaster(row.fid);
        return makeChange(ChangeType::Insert);
    }
    const auto change = makeChange(ChangeType::Update);
    change->farmItemId = row.fid;
    change->deletedFlg = row.f;
    if (isDeleted) change->resultType = ChangeType::Delete;
    return change;
}

// A zero becomes an empty value, so the change tells "no gain" from an amount: ap 5 and ep 0 give
// addAp 5 and an empty addEp. Negative amounts are kept.
void AddGains(UpdateFarmItem& change, const ResponseUserFarmItemUser& gains) {
    const auto unlessZero = [](int amount) { return amount != 0 ? std::optional(amount) : std::nullopt; };
    change.addAp = unlessZero(gains.ap);
    change.addEp = unlessZero(gains.ep);
    change.addBp = unlessZero(gains.bp);
    change.addEvp = unlessZero(gains.evp);
    change.addRp = unlessZero(gains.rp);
    change.addExp = unlessZero(gains.exp);
    change.addPiyometal = unlessZero(gains.piyo);
}

// Throws unless the item is in the warehouse and may be given. For a missing item the message
// shows 0, as there is no farmItemId to read.
void RequirePresentable(int assetId) {
    const auto item = GameManager::UserData->Farm->GetWarehouseItem(assetId);
    if (item && item->IsPresent()) return;
    throw ActionException(
        MirrelActionResultCode::NgPresentNo,
        fmt::format(fmt::runtime(Localize("指定のアイテムはプレゼントできません:{}")), item ? item->farmItemId : 0));
}

}  // namespace

Routine ActionOtherFarm::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseOwnerFarm>("sm_other_farm.php", {{"owner_member_id", memberId}});
    // The order matters: checkServerError is not even called for a reply that IsRefused lets
    // through.
    if (IsRefused(reply) && checkServerError(reply)) co_return;
    // The visit record may be absent; OrBlank puts a blank one in its place, so the bonus can
    // still be read.
    visitBonus = convertDataTypeValue(OrBlank(reply->visit)->bonus);
    SetUserData(*reply);
}

void ActionOtherFarm::SetUserData(const ResponseOwnerFarm& reply) {
    SetResponseProfile(reply.user_profile);
    // Has to come before the owner setters below, or it would wipe what they have just stored.
    GameManager::UserData->ClearOwner();
    SetResponseOwnerProfile(reply.owner_profile);
    SetResponseCostume(GameManager::UserData->OwnerProf->OwnerCostume, reply.owner_avatar);
    SetResponseFarmAvatars(reply.farm_avatars);
    SetResponseOwnerFarmInfo(reply.owner_farm_infos);
    SetResponseOwnerFarm(reply.owner_farm_items, Locate::Farm);
    // Main and sub farm share one setter, and only the Locate value keeps their items apart.
    SetResponseOwnerFarm(reply.owner_farm_sub_items, Locate::Farm2);
    SetResponseOwnerOtomo(reply.owner_otomos);
    SaveProfile();
}

Routine ActionOtherFarmEdit::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    actionHistory = ToJson(MakeHelpRequest(*actionFarmParam));
    const auto reply = co_await Send<ResponseOwnerFarmEdit>(
        "sm_other_farm_edit.php", {{"owner_member_id", memberId}, {"action_history", actionHistory}});
    if (checkServerError(reply)) co_return;
    // In this order, while new items can still be told from known ones.
    SetResult(*reply);
    SetUserData(*reply);
    Result->SetOk();
}

// Pairs each farm row with the gains of the same id. With rows 4 and 9 and gains for 9 alone, both
// are listed, but only 9 carries amounts. Run after SetUserData, it would find a new item already
// in OwnerFarm and report an Update instead of an Insert.
void ActionOtherFarmEdit::SetResult(const ResponseOwnerFarmEdit& reply) {
    for (const auto* row : NonNull(reply.farm_items)) {
        const auto change = HelpChange(*row, GetLogActionPlace(row->id));
        if (!change) continue;
        const auto gains = FirstWhere(reply.farm_items_user, [row](const auto& each) { return each.id == row->id; });
        if (gains) AddGains(*change, *gains);
        actionFarmResult->updateFarmItems.push_back(change);
    }
}

// Hides the base's static function of the same name and, unlike it, does not call ClearOwner: the
// reply is applied on top of the visit already loaded.
void ActionOtherFarmEdit::SetUserData(const ResponseOwnerFarmEdit& reply) {
    SetResponseProfile(reply.user_profile);
    SetResponseOwnerProfile(reply.owner_profile);
    SetResponseOwnerFarm(reply.farm_items, Locate::Farm);
    SetResponseOwnerOtomo(reply.owner_otomos);
    SaveProfile();
}

// The first history for the asset decides, even if a later one has another operation type. A row
// that no history names gets Unknown.
LogActionPlace ActionOtherFarmEdit::GetLogActionPlace(int assetId) const {
    const auto history =
        FirstWhere(actionFarmParam->actionHistories, [assetId](const auto& each) { return each.assetId == assetId; });
    return history ? GetLogActionPlaceFromOperationType(history->operationType) : LogActionPlace::Unknown;
}

// Leaves out ClearOwner, which would throw away the main farm that the visit loaded before.
Routine ActionOtherFarmSub::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseOwnerFarm>("sm_other_farm_sub.php", {{"owner_member_id", memberId}});
    if (IsRefused(reply) && checkServerError(reply)) co_return;
    SetResponseProfile(reply->user_profile);
    // This command sends the sub farm under the main farm's key.
    SetResponseOwnerFarm(reply->owner_farm_items, Locate::Farm2);
    SetResponseOwnerOtomo(reply->owner_otomos);
    SaveProfile();
}

Routine ActionOtherFavoriteEdit::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<ResponseOtherFavoriteEdit>("sm_other_favorite_edit.php",
                                                                {{"owner_member_id", memberId}, {"is_add", isAdd}});
    if (!checkServerError(reply)) SetResponseOwnerProfile(reply->owner_profile);
}

Routine ActionPresentSend::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    // Checked after the flush and before the send, so an item that cannot be given ends the action
    // without the present command going out.
    RequirePresentable(assetId);
    const auto reply =
        co_await Send<ResponsePresentSend>("sm_present_send.php", {{"owner_member_id", memberId}, {"uid", assetId}});
    if (checkError(reply)) co_return;
    SetResponseProfile(reply->user_profile);
    SetResponseOwnerProfile(reply->owner_profile);
    // Must precede SaveFarm, so that the farm is saved with the reply's item rows already applied.
    SetResponseFarmItemRemove(reply->farm_items);
    SaveProfile();
    SaveFarm();
    Result->SetOk();
}

}  // namespace MrlApp::Parts
