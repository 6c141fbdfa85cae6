/*
 * Keeps an item's shadow and touch box in step with the item. Visibility, scale, flip and alpha
 * are passed on to the shadow if there is one, between SetShadow and RemoveShadow.
 */
#include "objects/HObjectItem.h"

#include "core/GameManager.h"
#include "objects/HObjectShadow.h"
#include "objects/HObjectShadowManager.h"
#include "platform/render/Collider.h"

namespace MrlApp::Parts {

void HObjectItem::_SetShown(bool isShown) {
    Owner()->SetActive(isShown);
    if (_ShadowObj) _ShadowObj->Owner()->SetActive(isShown);
}

void HObjectItem::SetScale(float x, float y) {
    HObject::SetScale(BaseScale * x, BaseScale * y);
    if (_ShadowObj) _ShadowObj->SetScale(BaseScale * x, BaseScale * y);
}

void HObjectItem::Flip(bool isFlip) {
    HObject::Flip(isFlip);
    if (_ShadowObj) _ShadowObj->Flip(isFlip);
}

void HObjectItem::SetAlpha(float a) {
    _color.a = a;
    if (_ShadowObj) _ShadowObj->SetAlpha(a);
}

void HObjectItem::UpdateCollider() {
    const auto collider = GetCollider();
    // The bounds are unscaled and unflipped. A centre of (10, 30) at BaseScale 0.5 becomes (5,
    // 15), or (-5, 15) when flipped; the size is scaled but never mirrored.
    collider->offset = _Bounds.Center() * BaseScale * Vec2(IsFlip() ? -1 : 1, 1);
    collider->size = _Bounds.Size() * BaseScale;
}

Handle<BoxCollider> HObjectItem::GetCollider() {
    // Only looks for an existing collider and remembers it; AddColliderBox is what creates one.
    if (!_Collider) _Collider = GetComponent<BoxCollider>();
    return _Collider;
}

void HObjectItem::AddColliderBox(Vec2 size, Vec2 offset) {
    _Collider = Owner()->GetOrAddComponent<BoxCollider>();
    _Collider->size = size;
    _Collider->offset = offset;
}

void HObjectItem::SetShadow(const Handle<HObjectShadow>& shadow) {
    _ShadowObj = shadow;
    // A new shadow starts hidden even under a visible item, until the next _SetShown(true).
    shadow->Owner()->SetActive(false);
}

Handle<SceneObject> HObjectItem::GetShadowObject() const { return _ShadowObj ? _ShadowObj->Owner() : nullptr; }

void HObjectItem::RemoveShadow() {
    // Detached first, so the setters above no longer reach it. Without a shadow nothing happens,
    // and without a manager the shadow is merely let go.
    const auto shadow = std::exchange(_ShadowObj, nullptr);
    if (const auto manager = shadow ? GameManager::ShadowMgr() : nullptr) manager->Remove(shadow);
}

}  // namespace MrlApp::Parts
