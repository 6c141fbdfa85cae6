/*
 * A pointer press makes the manager take an idle TouchEffect from its pool, or instantiate one,
 * and play it at the pressed point. The effect checks its track each frame and, once that is
 * complete, calls back so that the manager deactivates it and keeps it for the next press. An
 * effect sits in the pool only between its return and the next _Rent.
 */
#include "core/TouchEffect.h"

#include "platform/anim/SkeletonGraphic.h"
#include "platform/base/Screen.h"
#include "platform/scene/Template.h"
#include "platform/ui/UiQuery.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(TouchEffect);
REGISTER_COMPONENT(TouchEffectManager);

void TouchEffect::Play(Vec3 localPosition, Callback<void(Handle<TouchEffect>)> onComplete) {
    constexpr float MaxTilt = 45;
    Owner()->SetLocalPosition(localPosition);
    Owner()->SetEulerAngles({0, 0, Random::Range(-MaxTilt, MaxTilt)});
    _track = Require<SkeletonGraphic>("effect")->SetAnimation("animation", false);
    _onComplete = std::move(onComplete);
}

void TouchEffect::OnFrame() {
    if (!_track || !_track->IsComplete() || !_onComplete) return;
    _track = nullptr;
    // The member is emptied before the call, so one Play reports its end once, and a callback
    // stored by a new Play during the call is kept.
    std::exchange(_onComplete, nullptr)(this);
}

unsigned TouchEffectManager::CursorPixelSize() const { return TruncateToInt(cursorSize * Screen::DotsPerCm()); }

void TouchEffectManager::OnEnable() { Input::onPointerDown.Add(Bind(this, &TouchEffectManager::_OnPressed)); }

void TouchEffectManager::OnDisable() { Input::onPointerDown.Remove(Bind(this, &TouchEffectManager::_OnPressed)); }

void TouchEffectManager::_OnPressed(Pointer pointer) {
    _Rent()->Play(Vec3(UiQuery::ScreenToLocal(*Owner(), pointer.position), 0),
                  Bind(this, &TouchEffectManager::_OnObjectReturn));
}

Handle<TouchEffect> TouchEffectManager::_Rent() {
    // New effects go under the owner, in whose local space _OnPressed gives the position.
    if (_effectPool.empty()) return _effectPrefab->Instantiate(Owner())->GetComponent<TouchEffect>();
    const Handle<TouchEffect> effect = _effectPool.back();
    _effectPool.pop_back();
    effect->Owner()->SetActive(true);
    return effect;
}

void TouchEffectManager::_OnObjectReturn(Handle<TouchEffect> effect) {
    effect->Owner()->SetActive(false);
    _effectPool.push_back(effect);
}

}  // namespace MrlApp::Parts
