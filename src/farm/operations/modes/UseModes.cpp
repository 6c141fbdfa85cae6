/*
 * Runs two ways of using an item: the avatar walks to a placed item and the player confirms, or
 * the player picks a companion to take a care item. The second mode gets its item either from the
 * farm, held in _modifyTargetItem, or from the warehouse, held in _stored, and a tap reads
 * whichever is set. A placed item is locked on entry and unlocked on the way out, so a path that
 * ends a mode has to pass through its closing steps.
 */
#include "farm/operations/modes/UseModes.h"

#include "actions/farm/OtomoCareActions.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserFarmItem.h"
#include "farm/operations/GainEffect.h"
#include "farm/operations/ItemFlows.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

void ApproachToUseMode::Start(const Handle<PartsItem>& target) {
    if (_RemoveIfExpired(target)) return;
    _Enter(FarmModeType::Normal);
    target->Lock(false, false);
    _OpenBar(ModeType::Modify);
    _Run(_WalkAndUse(target));
}

Routine ApproachToUseMode::_WalkAndUse(Handle<PartsItem> item) {
    // The caller must offer an item that can be reached: value() throws when no approach is found.
    const Signal walk = _WalkTo(Items().GetMyAvatar(), _FindApproach(*item, true).value(), item);
    co_await walk;
    Frame().SetActiveModeMenu(false);

    // A walk that ends with anything but 0 skips the question. The item may also have left the
    // farm during the walk, so its presence is checked after the wait.
    if (walk->IntArgument() == 0 && IsOnFarm(item)) {
        const auto answer = _Ask(_Text(TextLabel::FARM_USE_YN, item->GetUserFarmItem()->Name()));
        co_await answer;
        if (answer->isYes) co_await Make<ItemFlows>(_farmMgr)->Use(item);
    }
    // Using the item may have removed it, so the lock is lifted only if it is still there.
    if (IsOnFarm(item)) item->Unlock();
    _LeaveToFarm();
}

void UseToMode::Start(const Handle<PartsItem>& target) {
    if (_RemoveIfExpired(target)) return;
    _Enter(FarmModeType::Use);
    _modifyTargetItem = target;
    target->Lock(false, false);
    _Run(_AskFirst());
}

Routine UseToMode::_AskFirst() {
    const auto answer = _Ask(_Text(TextLabel::FARM_USE_YN, _modifyTargetItem->GetUserFarmItem()->Name()));
    co_await answer;
    if (answer->isYes && IsOnFarm(_modifyTargetItem)) {
        // The bar says what a tap does: only a companion takes a care item.
        _OpenBar(ModeType::Use, _Text(TextLabel::FARM_USE_PICK_MSG));
        Frame().SetSelectItem(true, _modifyTargetItem->GetFarmItemId(), 0);
    } else {
        // False leads back to the farm, since a placed item did not come from the warehouse list.
        _EndUseToMode(false);
    }
}

void UseToMode::Start(const FarmFunction::UserItems& itemList, const ListScreen& warehouse) {
    _Enter(FarmModeType::WhUse);
    _stored = StoredItems(itemList);
    _warehouse = warehouse;
    _OpenBar(ModeType::WarehouseUse, _Text(TextLabel::FARM_USE_PICK_MSG));
    _ShowStock();
}

void UseToMode::_ShowStock() const { Frame().SetSelectItem(false, _stored.Next()->farmItemId, _stored.Count()); }

void UseToMode::_OnButton(PartsType button) {
    if (button == PartsType::Exit || button == PartsType::Return) _EndUseToMode(button == PartsType::Return);
}

void UseToMode::OnItemTapped(const Handle<PartsItem>& target) {
    if (_RemoveIfExpired(target)) return;
    // A placed item takes precedence; the stock is asked only when there is none.
    const Ref<UserFarmItem> used = _modifyTargetItem ? _modifyTargetItem->GetUserFarmItem() : _stored.Next();
    const Ref<UserFarmItem> body = target->GetUserFarmItem();
    if (body->IsOtomo() && body->UserOtomo() && OtomoUtility::IsUseableCareItem(used->MItem, body->UserOtomo(), true)) {
        _Run(_UseOn(used, target));
    }
}

Routine UseToMode::_UseOn(Ref<UserFarmItem> used, Handle<PartsItem> companion) {
    // Lives in the coroutine's frame, so it lasts across the server call until the routine ends.
    const FarmTouchBlock block;
    const auto record = Make<ActionHistoryUseItemToOtomo>(used->assetId, companion->GetAssetId());
    const auto action = Make<ActionFarmUseItemToOtomo>(Profile(), Make<ActionFarmParam>(record));
    co_await action->ASyncExecute();

    if (const auto result = action->GetResult(); result->IsOk()) {
        _stored.DropUsed();
        _ShowChanges(result->updateFarmItems);
        if (IsOnFarm(companion)) _ShowCare(result->updateFarmItems, *companion);
    } else {
        _ActionExecFailed(*result);
    }
    // A refusal drops nothing from the stock, so the mode stays open for another tap. A placed
    // item leaves the stock count at 0, so the mode ends after one attempt.
    _stored.Count() > 0 ? _ShowStock() : _EndUseToMode(false);
}

void UseToMode::_ShowCare(const UpdateFarmItemList& updateFarmItems, PartsItem& companion) const {
    // Takes the first updated row located on this farm; rows for other places or with other
    // results give no effect.
    const auto found = std::ranges::find_if(updateFarmItems, [&](const auto& row) {
        return row->locateInfo == _farmMgr->Locate() && row->resultType == ActionFarmItemResultType::Update;
    });
    if (found == updateFarmItems.end()) return;
    const UpdateFarmItem& row = **found;
    // Health wins over condition: a row with both shows the health effect alone, and the number
    // floats up only if addHp is present.
    if (row.hp) {
        companion.StartEffect(EffectNo::cm0001, {});
        const Vec2 point = GainEffect::PointOver(companion, _farmMgr->Season());
        if (row.addHp) PartsUIEffect::Create(_farmMgr, UIEffectNo::OtomoRecovery, 0, point.x, point.y, {*row.addHp});
    } else if (row.condition != OtomoCondition::Unknown) {
        companion.StartEffect(EffectNo::cm0003, {});
    }
}

void UseToMode::_EndUseToMode(bool isReturnWarehouse) {
    if (IsOnFarm(_modifyTargetItem)) _modifyTargetItem->Unlock();
    _Leave();
    isReturnWarehouse ? _warehouse.Reopen() : Frame().MoveIn(true);
}

}  // namespace MrlApp::Scenes::Farm
