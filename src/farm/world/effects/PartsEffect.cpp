/*
 * Builds an effect object under its parent and runs one routine on it: make the drawing, play it
 * once, destroy the object, then call the end action with the item given at creation.
 */
#include "farm/world/effects/PartsEffect.h"

#include "objects/HObjectEffect.h"

namespace MrlApp::Scenes::Farm {

Handle<PartsEffect> PartsEffect::Create(EffectNo effNo, const Handle<SceneObject>& parent, Vec3 localPos, bool isFlip,
                                        int sortOrder, const EndAction& endAction, const Handle<PartsItem>& item) {
    // None is itself a member, so it needs its own test; the lookup refuses the gaps, such as 4 to
    // 101.
    if (effNo == EffectNo::None || !EnumInfo::Of<EffectNo>().Find(ToInt(effNo))) return nullptr;
    const auto object = SceneObject::Create(EnumName(effNo), parent);
    object->SetLocalPosition(localPos);
    if (isFlip) object->SetLocalScale({-1, 1, 1});

    const auto effect = object->AddComponent<PartsEffect>();
    effect->_effNo = effNo;
    effect->_sortOrder = sortOrder;
    effect->_endAction = endAction;
    effect->_endActionArg = item;
    StartRoutine(effect, effect->_Run());
    return effect;
}

Routine PartsEffect::_Run() {
    co_await NextFrame();
    const auto drawing = HObjectEffect::CreateInstance(EnumName(_effNo), Owner(), _sortOrder);
    co_await Until([&] { return drawing->IsReady; });
    drawing->PlayDefAnimation(false);
    co_await NextFrame();
    // Out of view the item is inactive and nothing plays, but an operation still waits for the end.
    co_await Until([&] { return !drawing->IsPlay() || !Owner()->IsActive(); });
    Owner()->Destroy();
    // The exchange empties the member before the call, so the action can't run twice from here.
    std::exchange(_endAction, nullptr).CallIfSet(_endActionArg);
}

}  // namespace MrlApp::Scenes::Farm
