/*
 * Shows a battle unit as a farm item, taking its master data from the companion or the enemy, and
 * can swap its drawing for that of another form. Labels from the drawing go through CallLabelEvent
 * into a queue that the battle empties. A form change runs as one routine that holds IsChanging,
 * covers the swap with an effect, and replaces the unit's UsrOtomo only at the end.
 */
#include "objects/HObjectExploreItem.h"

#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/master/Enemy.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/Otomo.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "objects/HObjectEffect.h"
#include "objects/drawing/LoadUnitTemplate.h"

namespace MrlApp::Parts {

namespace {

constexpr auto EndLabel = "end";
constexpr auto FormChangeEffect = "bt3001";
constexpr auto FormChangeAnchor = "anchor_change";

// An enemy need not be an item; it is then drawn from a resource of its own.
Ref<FarmItem> MasterItemOf(const Ref<Enemy>& enemy) {
    if (!enemy) return nullptr;
    if (const auto item = Utility::GetItemData(enemy->eneFarmItemId)) return item;
    const auto item = Make<FarmItem>();
    item->farmItemId = enemy->eneFarmItemId;
    // Both ids are filled: HObjectFarmItem::Res compares its cached resource with orgId.
    item->Resource.id = item->Resource.orgId = enemy->farmResouceId;
    return item;
}

}  // namespace

Handle<HObjectExploreItem> HObjectExploreItem::CreateInstance(const Ref<UserBattleOtomo>& unit,
                                                              const Handle<SceneObject>& parent, Vec3 pos,
                                                              float scale) {
    const auto item = CreateObject<HObjectExploreItem>(std::to_string(unit->objectId), parent, pos);
    item->BattleUnit = unit;
    item->BaseScale = scale;
    // BattleUnit must be set by now, because Setup queues the item for loading, and loading
    // reaches the master data through it.
    item->Setup(GameManager::UserData->Profile->season(), 0);
    return item;
}

Ref<UserFarmItem> HObjectExploreItem::UItem() {
    if (!_UItem && BattleUnit && BattleUnit->unitType == UnitType::Otomo) _UItem = BattleUnit->UsrOtomo->UserFarmItem();
    return _UItem;
}

Ref<FarmItem> HObjectExploreItem::MItem() {
    // Cached without comparing ids, unlike the base's version, so a new UsrOtomo does not alter
    // it.
    if (!_MItem) _MItem = UItem() ? UItem()->MItem : MasterItemOf(BattleUnit->MstOtomo.As<Enemy>());
    return _MItem;
}

ShadowType HObjectExploreItem::ShadowType() { return static_cast<Parts::ShadowType>(Res()->Param.shadowExplore); }

void HObjectExploreItem::InitRecieveLabel(bool flg) {
    LabelList.clear();
    _checkLabel = flg;
}

void HObjectExploreItem::CallLabelEvent(const std::string& label) {
    HObjectFarmItem::CallLabelEvent(label);
    GetLabel(label);
}

void HObjectExploreItem::GetLabel(const std::string& label) {
    if (!_checkLabel) return;
    LabelList.push_back(label);
    // The end label is itself queued before collecting stops: "a", "end", "b" leaves "a" and "end"
    // in the list.
    _checkLabel = label != EndLabel;
}

bool HObjectExploreItem::IsFormChange() {
    if (!_canChangeForm) _canChangeForm = OtomoUtility::IsFormChange(BattleUnit->UsrOtomo);
    return *_canChangeForm;
}

void HObjectExploreItem::FormChange(const Ref<UserBattleOtomo>& toOtomo, bool isRescission,
                                    const Callback<>& formChangeComplete) {
    if (!IsChanging) StartRoutine(this, _FormChange(toOtomo->UsrOtomo, isRescission, formChangeComplete));
}

// The arguments are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine HObjectExploreItem::_FormChange(Ref<UserOtomo> next, bool isRescission, Callback<> complete) {
    IsChanging = true;
    ScopeExit end([this] { IsChanging = false; });
    const auto effect = HObjectEffect::CreateInstance(FormChangeEffect, Owner(), Order() + 1);
    effect->ObjType = HObjectItemType::EffectA;
    // This waits for IsDone and not IsReady, so the effect may be played before its first OnFrame,
    // which then leaves it visible because an animation has a name by that time.
    co_await Until([&] { return IsDrawn() && effect->IsDone(); });
    if (!isRescission) PlayAnimation(next->FormChangeData->formChangeLabel, false);
    co_await NextFrame();

    // Zero offsets make AnchorAt look for the bone of the outgoing form; without one the effect
    // sits at the item's origin.
    const HTransform anchor = AnchorAt(FormChangeAnchor, 0, 0);
    effect->SetPosition(anchor.x, anchor.y);
    // Looped, since the time needed to load the next form is not known.
    effect->PlayAnimation(isRescission ? AnimationName::effect3 : AnimationName::effect1, true);

    const auto resource = OrBlank(Utility::GetItemResourceData(next->UserFarmItem()->MItem, _season));
    auto loading = LoadSkeletal(LoadUnitSpine::CreateLoadUnitSpine(resource->resNo));
    co_await loading.routine;
    const auto outgoing = DrawObject, incoming = loading.drawing;
    // From here on labels come from the incoming form alone.
    outgoing->RemoveCallbackEvent();
    ListenToLabels(incoming);
    PrepareSuccessor(incoming, *resource);
    incoming->PlayAnimation(isRescission ? AnimationName::Standby5 : AnimationName::Standby6, true);
    // IsPlay asks DrawObject, which is still the outgoing form, so the swap has to come after this
    // wait.
    if (!isRescission) co_await Until([this] { return !IsPlay(); });

    DrawObject = incoming;
    // The incoming form is shown transparent for a frame before the outgoing one is hidden, which
    // leaves no gap between them.
    incoming->SetAlpha(0);
    incoming->Show();
    co_await NextFrame();
    incoming->SetAlpha(1);
    outgoing->Hide();
    effect->PlayAnimation(AnimationName::effect2, false);
    co_await Until([&effect] { return !effect->IsPlay(); });

    effect->Delete();
    outgoing->Destroy();
    UpdateCollider();
    BattleUnit->UsrOtomo = next;
    // Called once the unit holds its new form, but with IsChanging still set: a FormChange started
    // directly from this callback is dropped.
    complete.CallIfSet();
}

}  // namespace MrlApp::Parts
