/*
 * Works out what a placed item needs at the moment and shows it through its state, icons and HP
 * bar. _UpdateConExprCheckType picks the one operation whose condition counts, _UpdateClickState
 * tests that condition along with the click record, and _UpdateElemAndIcon hands both results to
 * ItemStatus::Of. Each step reads members written by the one before, so that order has to be kept.
 * AlwaysCheckedFunc repeats the last two steps and redraws only if something has changed.
 */
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOption.h"
#include "data/user/UserOtomo.h"
#include "farm/world/FarmEvent.h"
#include "farm/world/FarmManager.h"
#include "farm/world/OperationRules.h"
#include "farm/world/items/ItemStatus.h"
#include "farm/world/items/PartsItem.h"
#include "objects/HObjectFarmItem.h"

namespace MrlApp::Scenes::Farm {

namespace {

using Operation = FarmItemOperation::Operation;

// The order of the operations in the data decides between several matches; nullopt means that none
// passed.
template <class Test>
std::optional<OperationType> FirstType(const FarmItemOperation& data, Test test) {
    const auto found = std::ranges::find_if(data.Operations, [&](const auto& operation) { return test(*operation); });
    return found == data.Operations.end() ? std::nullopt : std::optional((*found)->opType);
}

void ShowIcons(HObjectFarmItem& drawn, const std::vector<StateIcon>& wanted) {
    std::vector<StateIcon> shown;
    for (const auto& icon : drawn.StateIcons()) shown.push_back(icon->StateIcon());
    // Only the difference is applied: with A and B shown and B and C wanted, A is deleted, C is
    // added and B stays untouched.
    for (auto icon = shown.rbegin(); icon != shown.rend(); ++icon) {
        if (std::ranges::count(wanted, *icon) == 0) drawn.DelIcon(*icon);
    }
    for (const StateIcon icon : wanted) {
        if (std::ranges::count(shown, icon) > 0) continue;
        drawn.AddIcon(icon);
        // Remembered so that an icon listed twice in wanted is added once.
        shown.push_back(icon);
    }
}

}  // namespace

Ref<UserOtomo> PartsItem::_Otomo() const { return _userItem->IsOtomo() ? _userItem->UserOtomo() : nullptr; }

void PartsItem::UpdateState() {
    if (IsValid() && !IsBusy()) _UpdateElemAndIcon();
}

void PartsItem::AlwaysCheckedFunc() {
    if (!IsValid() || !_UpdateClickState(false)) return;
    _UpdateElemAndIcon();
    // An animation that somebody waits for must reach its end, and the idle one follows it anyway.
    if (!_acnimEndAction) StartIdleAnimation(false);
}

void PartsItem::_UpdateConExprCheckType() {
    _conExprCheckType.reset();
    if (!_dataOpe) return;
    // An operation marked isNow wins over an earlier one that merely has a condition.
    auto type = FirstType(*_dataOpe, [](const Operation& each) { return each.Con.Expr.isNow; });
    if (!type) {
        type = FirstType(*_dataOpe,
                         [](const Operation& each) { return !each.Con.Expr.isEmpty && !each.Con.Expr.body.empty(); });
    }
    _conExprCheckType = type;

    if (!_userItem->isCared && !_userItem->isMadeFood) return;
    const OperationType candidate = _userItem->isCared ? OperationType::Mascot : OperationType::Product;
    // Replaces the choice above only if the item has such an operation. An item both cared for and
    // with food made tries Mascot alone; Product is not a second attempt.
    if (FirstType(*_dataOpe, [&](const Operation& each) { return each.opType == candidate; }))
        _conExprCheckType = candidate;
}

bool PartsItem::_UpdateClickState(bool isDataUpdate) {
    const std::pair before(_isClicked, _isOpeChecked);
    // Without new data the record is looked at again only while it is set, so polling can clear a
    // click but never set one.
    if (isDataUpdate || (_isClicked && GetClickType() != Master::FarmItemType::AttrClickNone))
        _isClicked = _farmMgr->IsMyFarm() && Utility::IsItemClicked(GetFarmItem(), _userItem);

    // An item with no operation to check counts as met, and the reset flag then keeps its earlier
    // value.
    _isOpeChecked = !_conExprCheckType || FarmTools::IsItemOperation(_dataOpe, *_conExprCheckType, _userItem);
    if (_conExprCheckType) _isFarmStateReset = !_isOpeChecked;
    return before != std::pair(_isClicked, _isOpeChecked);
}

void PartsItem::_UpdateElemAndIcon() {
    const auto master = GetFarmItem();
    const auto owner = GameManager::UserData->OwnerProf;
    const bool isMine = _farmMgr->IsMyFarm();
    // Help is ruled out on a sub farm, allowed on the player's own, and on a member's farm depends
    // on isNoHelp. _IsUsable reads _isClicked and _isFarmStateReset, which must be up to date by
    // now.
    const ItemStatus status = ItemStatus::Of(
        *master, *_userItem, _Otomo(),
        {.isHelpable = !_farmMgr->IsSubFarm() && (isMine || (_farmMgr->IsMember() && !master->Attribute.isNoHelp)),
         .isOperable = _isOpeChecked,
         .isClicked = _isClicked,
         .isUsable = master->Info.operationIcon == ToInt(StateIcon::Function) && _IsUsable(),
         .isPiyoCared = owner && owner->isPiyoCared});
    _farmState = status.state;
    ShowIcons(*_hObject, status.icons);
}

void PartsItem::_UpdateHpBar() {
    // With the option off the drawing is left as it is; UpdateOtomoHpOnOff is what takes the bar
    // away.
    if (!GameManager::UserData->Option->isDispHpbar) return;
    _Otomo() ? _hObject->AddHp() : _hObject->DelHp();
}

void PartsItem::UpdateOtomoHpOnOff() {
    if (!IsValid() || !_Otomo()) return;
    GameManager::UserData->Option->isDispHpbar ? _hObject->AddHp() : _hObject->DelHp();
}

bool PartsItem::_IsUsable() const {
    const auto master = GetFarmItem();
    const bool isUsable = _userItem->IsUsable();
    if (!isUsable && !_userItem->IsUseTo()) return false;
    if (!Utility::IsStartedManagePeriod(master->Info.managePeriodId)) return false;
    if (Utility::IsBpItem(master) && !_farmMgr->FarmEvent->IsRaidEvent) return false;
    // A click uses up only an item that is usable by itself; one that passes through IsUseTo alone
    // is not blocked by it.
    const bool isUsedUp = isUsable && _isClicked && GetClickType() != Master::FarmItemType::AttrClickNone;
    return !isUsedUp && !_isFarmStateReset;
}

bool PartsItem::_IsBadStatus() const {
    using enum FarmStateType;
    if (_farmState == Starvation || _farmState == DamageAndStarvation || _farmState == CropAndStarvation) return true;
    const auto otomo = _Otomo();
    return otomo && otomo->condition != OtomoCondition::Good;
}

bool PartsItem::IsCanNotOperation() const {
    using enum FarmStateType;
    // Starvation by itself is absent here, though starvation together with damage counts.
    constexpr std::array needsCare{Weak, Trauma, Damage, DamageAndStarvation, OpeDamage};
    return _userItem->IsOtomo() && std::ranges::count(needsCare, _farmState) > 0;
}

bool PartsItem::IsCanNotCrop() const {
    const auto otomo = _Otomo();
    return otomo && GetFarmItem()->Attribute.isHarvestFlg && otomo->condition != OtomoCondition::Good;
}

}  // namespace MrlApp::Scenes::Farm
