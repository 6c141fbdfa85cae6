/*
 * Carries the owner's side of a visitor's help through three requests: asking whether there is
 * any, previewing it, and answering it. Each action awaits the shared update step before sending
 * its own request, and stops early when checkError reports a problem. Preview and reply both turn
 * farm items into result rows through HelpRow, which compares them with what the user holds now.
 * For that reason the reply queues its rows first and stores the new data afterwards.
 */
#include "actions/farm/HelpActions.h"

#include "actions/Command.h"
#include "actions/farm/FarmDataManager.h"
#include "common/Localize.h"
#include "data/response/FarmReplies.h"
#include "data/user/UserOtomos.h"

namespace MrlApp::Parts {

namespace {

using Locate = UserFarmItemLocate;
using ResultType = ActionFarmItemResultType;

// Called from the constructors, so a missing id fails before any request is sent. The purpose is
// itself a text to be localized and fills the first placeholder.
void RequireMemberId(const std::string& memberId, std::string_view purpose) {
    if (!memberId.empty()) return;
    throw ActionException(
        MirrelActionResultCode::NgCodeError, 0,
        fmt::format(fmt::runtime(Localize("お手伝いの{}に必要な有効なmemberIdが設定されていません:{}")),
                    Localize(purpose), memberId));
}

// A row starts as an insert and becomes an update or a delete when the item is already held. The
// answer depends on the held items, so it must be made before the reply is stored.
Ref<UpdateFarmItem> HelpRow(const Response::ResponseUserFarmItemHelp& item) {
    const auto row =
        Make<UpdateFarmItem>(item.id, LogActionPlace::Help, item.x, item.y, item.d, Locate::Farm, ResultType::Insert);
    row->operationType = static_cast<OperationType>(item.op_type);
    if (UserFarmItemManager::IsExist(item.id)) {
        row->farmItemId = item.fid;
        row->deletedFlg = item.f;
        // IsDeleted is asked after the flag from the reply has been set on the row.
        row->resultType = row->IsDeleted() ? ResultType::Delete : ResultType::Update;
    } else {
        RequireFarmItemMaster(item.fid);
    }
    return row;
}

}  // namespace

Routine ActionFarmHelpCheck::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply =
        co_await Send<Response::ResponseFarmHelpCheck>("sm_farm_help_check.php", {{"is_visitor", isVisitor}});
    // On an error isHelped keeps its former value, so IsHelped tells something new only when
    // Result is ok.
    if (checkError(reply)) co_return;
    isHelped = reply->is_helped;
    UserDataResponse::SetResponseVisitor(reply->visitors);
    Result->SetOk();
}

ActionFarmHelpPreview::ActionFarmHelpPreview(const Ref<UserProfile>& inUser, std::string visitorId)
    : ActionFarm(inUser, nullptr), memberId(std::move(visitorId)) {
    RequireMemberId(memberId, "プレビュー");
}

Routine ActionFarmHelpPreview::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply =
        co_await Send<Response::ResponseFarmHelpPreview>("sm_farm_help_preview.php", {{"owner_member_id", memberId}});
    // Comes before the error check, so the old visitor data goes even when the request fails; on
    // success the reply's visitors are set at the end.
    GameManager::UserData->ClearVisitor();
    if (checkError(reply)) co_return;

    for (const auto* item : NonNull(reply->farm_items)) {
        Queue(HelpRow(*item));
        userFarmItems.push_back(Make<UserFarmItem>(*item, FarmItemManager::GetFarmItem(item->fid), Locate::Farm));
    }
    UserDataResponse::SetResponseVisitor(reply->visitors);
}

ActionFarmHelpReply::ActionFarmHelpReply(const Ref<UserProfile>& inUser, std::string visitorId, bool isApprove)
    : ActionFarm(inUser, nullptr), memberId(std::move(visitorId)), isApprove(isApprove) {
    RequireMemberId(memberId, "実行");
}

// Yes and no take the same path: the choice is sent as is_approve, and the rows follow from
// whatever the reply carries.
Routine ActionFarmHelpReply::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<Response::ResponseFarmHelpReply>(
        "sm_farm_help_reply.php", {{"owner_member_id", memberId}, {"is_approve", isApprove}});
    GameManager::UserData->ClearVisitor();
    if (checkError(reply)) co_return;

    // Must stay ahead of the setters below. Once they have run, new items would count as held and
    // the gain in hp would come out as 0.
    _QueueRows(*reply);
    using namespace UserDataResponse;
    SetUserProfile(reply->user);
    SetUserFarmItemHelps(reply->farm_items);
    SetUserWarehouse(reply->warehouse_items);
    SetUserOtomo(reply->otomos);
    SetUserAlbum(reply->albums);
    SetResponseVisitor(reply->visitors);
    actionFarmResult->SetResultOnly();
}

void ActionFarmHelpReply::_QueueRows(const Response::ResponseFarmHelpReply& reply) {
    for (const auto* item : NonNull(reply.farm_items)) Queue(HelpRow(*item));
    for (const auto* item : NonNull(reply.warehouse_items)) {
        if (UserFarmItemManager::IsExist(item->id)) continue;
        RequireFarmItemMaster(item->fid);
        Queue(Make<UpdateFarmItem>(item->id, LogActionPlace::Help, Locate::Warehouse, ResultType::Insert));
    }
    for (const auto* cared : NonNull(reply.otomos)) {
        const auto otomo = GameManager::UserData->Otomo->GetOtomo(cared->object_id);
        if (!otomo) continue;
        const auto row = Make<UpdateFarmItem>(cared->asset_id, LogActionPlace::Help, Locate::Farm, ResultType::Update);
        row->resultTypeOtomo = ResultType::Update;
        row->hp = cared->vit_cur;
        // The gain is the reply's value less the one still held: 80 against 50 gives 30, and a
        // drop gives a negative number.
        row->addHp = cared->vit_cur - otomo->vitCur;
        row->condition = static_cast<OtomoCondition>(cared->condition_state);
        Queue(row);
    }
}

}  // namespace MrlApp::Parts
