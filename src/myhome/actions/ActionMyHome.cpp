/*
 * Builds the requests of my home and turns their replies into results and user data. Each public
 * method queues one Step, which pairs a command and its options with a reader function; nothing is
 * sent until the family is executed. Execution flushes first, then runs the queue, and each step
 * replaces the operation's result with its own, so the last step's result is the one left to read.
 * The readers share GameManager::UserData, which makes their order of lookup and update matter.
 */
#include "myhome/actions/ActionMyHome.h"

#include "actions/Command.h"
#include "data/response/MyHomeReplies.h"
#include "data/rules/Utility.h"
#include "data/user/RecordLists.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace {

namespace Wire = Response::MyHome;
using StepResult = Ref<ActionMyHome::ActionResult>;

// One command. `apply` writes its reply into the user data and makes its result.
template <class Reply>
class Step : public MirrelActionMany::SubAction {
public:
    using Apply = StepResult (*)(const Reply& reply);

    Step(const char* command, std::string option, Apply apply)
        : _command(command), _option(std::move(option)), _apply(apply) {}

    // The profile is written before the reader runs, so the reader already works on the new
    // profile. A step that throws at the check writes neither.
    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        // A refusal must not be written into the result of the step before.
        operation->Result = Make<ActionMyHome::ActionResult>();
        const Ref<Reply> reply = co_await Send<Reply>(_command, {{"option", _option}});
        ThrowIfRefused(reply);
        UserDataResponse::SetResponse(GameManager::UserData->Profile, reply->user_profile);
        GameManager::UserData->Profile->SetModify();
        operation->Result = _apply(*reply);
    }

private:
    const char* _command;
    // Already dumped to text when the step is queued, so later changes to the caller's data do not
    // reach the request.
    std::string _option;
    Apply _apply;
};

// Reply is deduced from the reader's parameter, so passing ReadCloset alone settles which reply
// type the step asks for. The reader is a plain function pointer and cannot capture state; what it
// needs must come from the reply or the user data.
template <class Reply>
Ref<MirrelActionMany::SubAction> MakeStep(const char* command, StepResult (*apply)(const Reply&),
                                          Json::Members option = {}) {
    return Make<Step<Reply>>(command, Json(std::move(option)).Dump(), apply);
}

MyHome::CostumeList SortedCostumes(const std::vector<Ref<Wire::Costume>>& rows) {
    MyHome::CostumeList costumes;
    for (const auto* row : NonNull(rows)) costumes.push_back(Make<MyHome::Costume>(*row));
    // Stable, so entries with the same costume id keep the order of the reply.
    std::ranges::stable_sort(costumes, {}, [](const auto& costume) { return costume->CostumeId; });
    return costumes;
}

StepResult ReadCloset(const Wire::ResponseMyHomeGetCostume& reply) {
    const auto rows = OrBlank(reply.costumes);
    const auto result = Make<ActionMyHome::GetCostumeResult>();
    // All five parts get a key, even where the list is empty.
    result->Costumes = {{AvatarPartsType::Body, SortedCostumes(rows->body)},
                        {AvatarPartsType::Eye, SortedCostumes(rows->eye)},
                        {AvatarPartsType::Hair, SortedCostumes(rows->hair)},
                        {AvatarPartsType::Clothes, SortedCostumes(rows->clothe)},
                        {AvatarPartsType::Goods, SortedCostumes(rows->goods)}};
    return result;
}

StepResult TakeOutfit(const Wire::ResponseMyHomeSetCostume& reply) {
    Utility::AvatarUpdateServerResponse(reply.user_avatar);
    // Saved after the avatar update, so that the save includes the new outfit.
    GameManager::SaveUserData();
    return Make<ActionMyHome::ActionResult>();
}

// Pairs each row's slot number with the farm item of that uid. A row whose item the player's data
// does not hold is dropped, so the list can be shorter than the reply's.
std::vector<Ref<UserAccessory>> OwnedAccessories(const std::vector<Ref<Wire::Accessory>>& rows) {
    std::vector<Ref<UserAccessory>> accessories;
    for (const auto* row : NonNull(rows)) {
        if (const auto item = GameManager::UserData->Farm->GetItem(row->uid))
            accessories.push_back(Make<UserAccessory>(row->ofs, item));
    }
    return accessories;
}

StepResult ReadAccessories(const Wire::ResponseMyHomeGetAccessory& reply) {
    // Must come before the lists are read: OwnedAccessories looks items up in the user data, and
    // an item that arrives with this very reply would otherwise be dropped.
    Utility::ServerResponseUpdateItemMultipleCase(reply.update_data, false);
    const auto lists = OrBlank(reply.accessories);
    const auto result = Make<ActionMyHome::GetAccessoryResult>();
    result->accessoryEquips = OwnedAccessories(OrBlank(lists->normal)->equips);
    result->accessoryStocks = OwnedAccessories(OrBlank(lists->normal)->stocks);
    result->otomoEquips = OwnedAccessories(OrBlank(lists->otomo)->equips);
    result->otomoStocks = OwnedAccessories(OrBlank(lists->otomo)->stocks);
    return result;
}

// Both farms count as one side, so a move from Farm to Farm2 is no change for TakeSlotChange.
bool IsOnFarm(UserFarmItemLocate locate) {
    return locate == UserFarmItemLocate::Farm || locate == UserFarmItemLocate::Farm2;
}

// Compares where each item was with where the reply puts it, and records only the crossings
// between farm and elsewhere. An item on Farm whose row gives a place off the farms yields a
// LocateDelete and sets IsFromFarm; the opposite way yields a LocateInsert with the row's position
// and sets IsToFarm. One reply can set both flags, as when a swap sends one item out and takes
// another in.
StepResult TakeSlotChange(const Wire::ResponseMyHomeSetAccessory& reply) {
    const auto result = Make<ActionMyHome::SetAccessoryResult>();
    const auto changes = OrBlank(reply.update_data);
    for (const auto* row : NonNull(changes->items)) {
        const auto item = GameManager::UserData->Farm->GetItem(row->asset_id);
        const auto next = static_cast<UserFarmItemLocate>(row->locate);
        if (!item || IsOnFarm(item->locate) == IsOnFarm(next)) continue;
        if (IsOnFarm(next)) {
            result->IsToFarm = true;
            result->UpdateFarmItems.push_back(Make<UpdateFarmItem>(item->assetId, LogActionPlace::Pick, row->pos_x,
                                                                   row->pos_y, row->dir, next,
                                                                   ActionFarmItemResultType::LocateInsert));
        } else {
            result->IsFromFarm = true;
            // Carries the place the item is leaving, which is still in the user data at this
            // point.
            result->UpdateFarmItems.push_back(Make<UpdateFarmItem>(item->assetId, LogActionPlace::Move, item->locate,
                                                                   ActionFarmItemResultType::LocateDelete));
        }
    }
    // Applied last, because it changes the items whose old places the loop compares. Done earlier,
    // both sides would be equal and no change would be recorded.
    Utility::ServerResponseUpdateItemMultipleCase(changes, true);
    return result;
}

StepResult ReadLimitItems(const Wire::ResponseMyHomeGetLimitItems& reply) {
    const auto result = Make<ActionMyHome::GetLimitItemsResult>();
    for (const auto* row : NonNull(reply.time_limit_items))
        result->UserLimitItemFunctions.push_back(Make<MyHome::UserLimitItemFunction>(*row));
    return result;
}

}  // namespace

void ActionMyHome::GetCostume() { _AddSubAction(MakeStep("sm_myhome_get_costume.php", ReadCloset)); }

void ActionMyHome::SetCostume(const std::vector<MyHome::SettingCostume>& settingCostumes) {
    _AddSubAction(MakeStep("sm_myhome_set_costume.php", TakeOutfit, {{"equip_orders", ToJsonValue(settingCostumes)}}));
}

void ActionMyHome::GetAccessory() { _AddSubAction(MakeStep("sm_myhome_get_accessories.php", ReadAccessories)); }

void ActionMyHome::SetAttachAccessory(FarmNo farmNo, MyHome::AccessorySlotType slotType, int toSlotNo,
                                      const UserFarmItem& userFarmItem) {
    // Attaching uses the a_ keys and names where the item is now; the two detaching calls use the
    // d_ keys.
    _SetAccessory(farmNo, slotType,
                  {{"a_locate", ToInt(userFarmItem.locate)}, {"a_uid", userFarmItem.assetId}, {"a_ofs", toSlotNo}});
}

void ActionMyHome::SetDetachToFarmAccessory(FarmNo farmNo, MyHome::AccessorySlotType slotType, int assetId, int x,
                                            int y, int dir) {
    _SetAccessory(farmNo, slotType, {{"d_uid", assetId}, {"d_x", x}, {"d_y", y}, {"d_dir", dir}});
}

void ActionMyHome::SetDetachToWarehouseAccessory(FarmNo farmNo, MyHome::AccessorySlotType slotType, int assetId) {
    // No position is sent, which is all that sets this request apart from a detach to the farm.
    _SetAccessory(farmNo, slotType, {{"d_uid", assetId}});
}

void ActionMyHome::_SetAccessory(FarmNo farmNo, MyHome::AccessorySlotType slotType, const Json::Members& change) {
    Json::Members option{{"work_farm_no", ToInt(farmNo)}, {"slot_type", ToInt(slotType)}};
    option.insert(option.end(), change.begin(), change.end());
    _AddSubAction(MakeStep("sm_myhome_set_accessories.php", TakeSlotChange, std::move(option)));
}

void ActionMyHome::GetLimitItems() { _AddSubAction(MakeStep("sm_myhome_get_limit_items.php", ReadLimitItems)); }

Routine ActionMyHome::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    // The member and the operation share this one object, so the outcome of the flush shows in
    // both.
    Result = operation->Result = Make<ActionResult>();
    co_await _ASyncUpdateExecuteCoroutine(operation);
    // Also while an earlier flush is under way: the family's own result is then still Unexecuted.
    if (!operation->Result->IsOk()) {
        // The queued steps are dropped, or they would run along with the next ones queued on this
        // family.
        SubActions.clear();
        Result = operation->Result;
        co_return;
    }
    // A fresh result, so that the flush's success is not read as that of the steps.
    operation->Result = Make<ActionResult>();
    co_await MirrelActionMany::_ASyncExecuteCoroutine(operation);
    // Marks the result left by the last step. It is reached only when the base routine ends
    // without throwing.
    operation->Result->SetOk();
}

}  // namespace MrlApp::Parts
