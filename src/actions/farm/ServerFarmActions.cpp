/*
 * Sends the farm's commands and puts the replies into the user's data. Each action checks its
 * input or flushes pending changes first, sends one command, and tests the reply for an error
 * before using any of it. The parts of the reply are then applied and saved. Using an item and
 * buying an area also queue rows, so that their farm result shows what was spent.
 */
#include "actions/farm/ServerFarmActions.h"

#include "actions/Command.h"
#include "actions/UserDataActions.h"
#include "actions/farm/FarmDataManager.h"
#include "common/Localize.h"
#include "data/response/FarmReplies.h"

namespace MrlApp::Parts {

using namespace UserDataResponse;

namespace {

using Code = MirrelActionResultCode;
using Locate = UserFarmItemLocate;
using ResultType = ActionFarmItemResultType;

// Wraps the list so that it is sent as the items field of an object.
struct RequestDataTypeValues {
    std::vector<Ref<DataTypeValueUid>> items;
    FIELDS(items);
};

// The message is an argument, so it is built even when the check passes.
void RequireValid(bool isValid, std::string message) {
    if (!isValid) throw ActionException(Code::NgCodeValidation, std::move(message));
}

// The reply of a command that is paid for with items.
template <class Reply>
void TakeSpending(const Reply& reply) {
    // Both parts are applied before either save, so what is saved already reflects the spending.
    SetResponseProfile(reply.user_profile);
    SetResponseFarmItemRemove(reply.farm_items);
    SaveProfile();
    SaveFarm();
}

}  // namespace

// Looks the item up at construction, so an action for a missing one is never created. The locate
// is kept because the row is made after TakeSpending, without another lookup.
ActionFarmUseItem::ActionFarmUseItem(const Ref<UserProfile>& inUser, const Ref<ActionFarmParam>& param)
    : ActionFarm(inUser, param) {
    const int assetId = actionFarmParam->GetAssetId();
    if (assetId == ActionHistory::ASSET_ID_INVALID)
        throw ActionException(Code::NgItemNotFound, 0,
                              fmt::format(fmt::runtime(Localize("アイテムが指定されていません:{}")), assetId));
    const auto item = UserFarmItemManager::GetItem(assetId);
    if (!item)
        throw ActionException(Code::NgItemNotFound, 0,
                              fmt::format(fmt::runtime(Localize("指定されたアイテムは存在しません:{}")), assetId));
    locate = item->locate;
}

Routine ActionFarmUseItem::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    // The flush may have given the item its real id.
    const int assetId = actionFarmParam->GetAssetId();
    // Checked again because the id was read anew after the flush.
    if (assetId == ActionHistory::ASSET_ID_INVALID)
        throw ActionException(Code::NgItemNotFound, Localize("操作対象アイテムが指定されていません"));
    const auto reply = co_await Send<Response::ResponseFarmUseItem>("sm_farm_use_item.php", {{"uid", assetId}});
    if (checkServerError(reply)) co_return;

    SetResponseOwnerProfile(reply->owner_profile);
    SetResponseUserFarmInfo(reply->farm_infos);
    TakeSpending(*reply);
    // Only the first item of the reply makes a row. An empty list makes none, and the result is
    // still closed below.
    if (const auto items = NonNull(reply->farm_items); !items.empty()) {
        const auto row = Make<UpdateFarmItem>(assetId, LogActionPlace::UseItem, locate);
        row->updateType = UpdateType::Update;
        row->quantity = items.front()->quantity;
        row->deletedFlg = items.front()->deleted_flg;
        // Asked only after the row has the server's deletedFlg.
        if (row->IsDeleted()) row->resultType = ResultType::Delete;
        Queue(row);
    }
    actionFarmResult->SetResultOnly();
}

Routine ActionFarmUseItemExtend::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    // A range check, so it depends on the enum's order: Warehouse first, OtomoStore last.
    RequireValid(ExtendType >= UseItemExtendType::Warehouse && ExtendType <= UseItemExtendType::OtomoStore,
                 Format::Fill(Localize("アイテム使用タイプが設定されていません:{0}"), ExtendType));
    // An item that pays needs a number of places, and without an item jewels must pay. Item 0 with
    // jewels passes with an add of 0; item 12 with an add of 0 is refused, and so is item 0
    // without jewels.
    RequireValid(farmItemId == 0 || add != 0, Localize("拡張枠数が設定されていません"));
    RequireValid(farmItemId != 0 || isJewel, Localize("消費物が設定されていません"));
    const auto reply = co_await Send<Response::ResponseFarmUseItemExtend>(
        "sm_farm_use_item_extend.php", {{"type", ExtendType}, {"id", farmItemId}, {"add", add}, {"jewel", isJewel}});
    if (checkServerError(reply)) co_return;
    TakeSpending(*reply);
    SetResponseStoreExtendInfo(reply->extend_info, extendInfo);
    Result->SetOk();
}

Routine ActionFarmUseItemRecovery::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    // Made before the checks because the message for an empty list shows it too.
    const std::string items = ToJson(RequestDataTypeValues{itemList});
    RequireValid(RecoveryType != UseItemRecoveryType::Unknown,
                 Format::Fill(Localize("アイテム使用タイプが設定されていません:{0}"), RecoveryType));
    RequireValid(!itemList.empty(), Localize("使用アイテムが設定されていません:") + items);
    // The AP goes along for every recovery type, not just for AP.
    const int ap = GameManager::UserData->Profile->ApCur();
    const auto reply = co_await Send<Response::ResponseFarmUseItem>(
        "sm_farm_use_item_recovery.php", {{"items", items}, {"type", RecoveryType}, {"ap_cur", ap}});
    if (checkError(reply)) co_return;
    TakeSpending(*reply);
    Result->SetOk();
}

// Works without a parameter: the farm and area numbers say what to buy.
ActionFarmExtend::ActionFarmExtend(FarmNo farmNo, int areaNo, int jewel)
    : ActionFarm(GameManager::UserData->Profile, nullptr), _farmNo(farmNo), _areaNo(areaNo), _jewel(jewel) {}

Routine ActionFarmExtend::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    // Pending changes go out before the purchase, so the server decides with them in hand.
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<Response::ResponseFarmExtend>(
        "sm_user_farm_extend.php", {{"pay_jewel", _jewel}, {"farm_no", _farmNo}, {"area_no", _areaNo}});
    ThrowIfRefused(reply);

    SetResponseProfile(reply->user_profile);
    SetResponseUserFarmUpdate(reply->farm_items);
    // Each item in the reply was used as payment and leaves the exterior store, so it gets a row
    // of its own.
    for (const auto* paid : NonNull(reply->farm_items))
        Queue(
            Make<UpdateFarmItem>(paid->id, LogActionPlace::ExteriorStore, Locate::Exterior, ResultType::LocateDelete));
    SetResponseUserFarmInfo(reply->farm_info);
    GameUserData::Save(GameManager::UserData);
    Result->SetOk();
}

Routine ActionFarmServer::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<Response::ResponseFarmServer>("sm_farm_server.php");
    if (checkError(reply)) co_return;
    SetResponseProfile(reply->user_profile);
    SetResponseOwnerProfile(reply->owner_profile);
    SetResponseUserFarm(reply->farm_items, Locate::Farm);
    SetResponseFarm(reply->warehouse_items);
    SetResponseAlbum(reply->albums);
    SetResponseAlbumCount(reply->counts);
    SetResponseCollection(reply->collections);
    SetResponseQuest(reply->quests, reply->tasks);
    ActionUserOtomo::SetUserOtomo(reply->otomos, nullptr);
    // One save at the end covers all the parts above; an error reply returns before any of them is
    // applied.
    GameUserData::Save(GameManager::UserData);
    Result->SetOk();
}

}  // namespace MrlApp::Parts
