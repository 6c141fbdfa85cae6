/*
 * Builds a raid boss's farm object around one skeletal drawing and sends later changes straight to
 * that drawing. CreateInstance stores the raid data before Setup, and Initialize loads the
 * drawing, attaches it and marks the item done. Order, colour and alpha are passed on rather than
 * kept, so a call made before the drawing exists has no effect.
 */
#include "objects/HObjectRaidBossItem.h"

#include "data/AnimationName.h"
#include "data/master/FarmItemResource.h"
#include "data/master/RaidBoss.h"
#include "data/rules/Utility.h"
#include "data/user/UserRaidboss.h"
#include "objects/drawing/LoadUnitTemplate.h"

namespace MrlApp::Parts {

namespace {

constexpr int StartOrder = 1;

}  // namespace

Handle<HObjectRaidBossItem> HObjectRaidBossItem::CreateInstance(const Ref<UserRaidboss>& raidBoss,
                                                                const Handle<SceneObject>& parent, Vec3 pos) {
    const auto item =
        CreateObject<HObjectRaidBossItem>(std::to_string(raidBoss->raidBossId), parent, {pos.x, pos.y, 0});
    item->_raidBossInfo = raidBoss;
    _destoryObj = item->Owner();
    item->Setup(Season::Unknown, 0);
    return item;
}

Routine HObjectRaidBossItem::Initialize() {
    // The drawing comes from the raid master's own resourceId, whereas Res goes by the farm item.
    const auto resource = OrBlank(Utility::GetItemResourceData(_raidBossInfo->MstRaidboss->resourceId));
    auto loading = LoadSkeletal(LoadUnitSpine::CreateLoadUnitSpine(resource->resNo));
    co_await loading.routine;
    DrawObject = loading.drawing;
    ListenToLabels(DrawObject);
    AddColliderBox();
    Hide();
    SetScale(1, 1);
    // Has to follow the assignment of DrawObject, as SetOrder drops the value without one.
    SetOrder(StartOrder);
    DrawObject->Show();
    _isDone = true;
    PlayAnimation(AnimationName::Standby2, true);
}

Ref<FarmItem> HObjectRaidBossItem::MItem() { return MasterOf(_raidBossInfo->MstRaidboss->farmItemId); }

Ref<FarmItemResource> HObjectRaidBossItem::Res() {
    // Looked up at the first call and kept from then on.
    if (!_Res) _Res = OrBlank(Utility::GetItemResourceData(MItem()));
    return _Res;
}

void HObjectRaidBossItem::SetOrder(int order) {
    if (DrawObject) DrawObject->SetOrder(order);
}

void HObjectRaidBossItem::SetColor(float r, float g, float b) {
    if (DrawObject) DrawObject->SetColor(r, g, b);
}

void HObjectRaidBossItem::SetAlpha(float a) {
    if (DrawObject) DrawObject->SetAlpha(a);
}

HTransform HObjectRaidBossItem::GetTransform(std::string_view name) {
    return name == IconAnchor || name == HpAnchor ? HObjectFarmItem::GetTransform(name) : AnchorAt(name, 0, 0);
}

void HObjectRaidBossItem::PlayAnimation(const std::string& label, bool loop) {
    HObjectDrawnItem::PlayAnimation(label, loop);
    // Another animation can have other bounds, so the collider is fitted again at each start.
    UpdateCollider();
}

}  // namespace MrlApp::Parts
