/*
 * Collects tapped items and sends them to the warehouse in one request when the mode is left.
 * Start takes the count of free slots once, and each tap then works on that local count, hiding
 * the item and queueing it. Exit runs _EndReceiveMode, which awaits _Store before it lifts the
 * grey-out and leaves, so the mode lasts until the request is answered.
 */
#include "farm/operations/modes/ReceiveMode.h"

#include "actions/farm/ItemActions.h"
#include "common/Localize.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "platform/render/TextLayout.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

void ReceiveMode::Start() {
    _Enter(FarmModeType::Receive);
    _freeSlots = Profile()->warehouseMax - Profile()->warehouseNum;
    _OpenBar(ModeType::Receive, _Text(TextLabel::FARM_RECIEVE_MSG));
    Items().GrayOutRecive();
}

void ReceiveMode::_OnButton(PartsType button) {
    if (button == PartsType::Exit) _Run(_EndReceiveMode());
}

void ReceiveMode::OnItemTapped(const Handle<PartsItem>& target) {
    if (_RemoveIfExpired(target)) return;
    if (!target->GetFarmItem()->Attribute.isExclusion) {
        // Items with isExclusion skip this count both ways. With warehouseMax 50 and warehouseNum
        // 49, one ordinary tap brings _freeSlots from 1 to 0 and the next is refused, while an
        // isExclusion item is still taken.
        if (_freeSlots < 1) {
            _Toast(_Text(TextLabel::FARM_RECIEVE_OVER));
            return;
        }
        --_freeSlots;
    }
    _modifyTargetList.push_back(target);
    target->Hide();
    GameManager::PlaySE(MrlSE::se0016);
    // It only leaves the farm at Done, which says what went; until then, vanishing said nothing of where it went.
    if (const auto item = target->GetUserFarmItem())
        _Toast(Strings::Replace(Localize("#name#は「完了」で倉庫にしまいます。"), "#name#",
                                Platform::TextLayout::Literal(item->Name())));
}

void ReceiveMode::OnItemRefused(const Handle<PartsItem>& target) const {
    const auto item = target->GetUserFarmItem();
    if (!item) return;
    _Toast(_Text(TextLabel::FARM_RECIEVE_REFUSED, item->Name()));
    GameManager::PlaySE(MrlSE::se0003);
}

Routine ReceiveMode::_EndReceiveMode() {
    // A queued item may have left the farm since its tap; _Store reads each one's data without a
    // check. If none remain, no request is sent.
    std::erase_if(_modifyTargetList, std::not_fn(IsOnFarm));
    if (!_modifyTargetList.empty()) co_await _Store();
    Items().ReleaseGrayOut();
    _LeaveToFarm();
    // The view the player dragged about to store things would leave her under the frame as it comes back.
    Items().KeepMyAvatarClearOfFrame();
}

Routine ReceiveMode::_Store() {
    const FarmTouchBlock block;
    std::vector<std::string> names;
    const auto param = Make<ActionFarmParam>();
    for (const auto& item : _modifyTargetList) {
        names.push_back(item->GetUserFarmItem()->Name());
        Function().RemoveMoveData(item->GetAssetId());
        param->Add(Make<ActionHistoryStore>(item->GetAssetId()));
    }
    Function().AddActionMoveData(*param);
    const auto action = Make<ActionFarmStore>(Profile(), param);
    co_await action->ASyncExecute();

    const auto result = action->GetResult();
    if (result->IsOk()) {
        _ShowChanges(result->updateFarmItems);
        _ToastStored(names);
    } else if (result->ResultCode == MirrelActionResultCode::NgWarehouseFull) {
        _OfferWarehouseExtension();
    } else {
        _ActionExecFailed(*result);
    }
    // Reached after success and failure alike: whatever still stands on the farm loses the hiding
    // its tap gave it.
    for (const auto& item : _modifyTargetList) {
        if (IsOnFarm(item)) item->Show();
    }
}

}  // namespace MrlApp::Scenes::Farm
