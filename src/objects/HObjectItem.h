#pragma once

#include "common/Prelude.h"
#include "objects/HObject.h"
#include "objects/drawing/DrawObject.h"

namespace Platform {
class BoxCollider;
}

namespace MrlApp::Parts {

class HObjectShadow;

NAMED_ENUM(HObjectItemType, int, FarmItem, FarmObject, Avatar, EffectA, EffectB, Window);

// Unkown asks for the item's own size.
NAMED_ENUM(ShadowType, std::int16_t, None, Size01, Size02, Size03, Size04, Size05, Size06, Size07, Size08, Size09,
           Size10, Size52 = 52, Size53, Size54, Size55, Size61 = 61, Size62, Unkown = 32767);

// A drawn object with a tint, a collider, a shadow and animations.
class HObjectItem : public HObject {
public:
    static constexpr auto IconAnchor = "st_icon";
    static constexpr auto HpAnchor = "st_hp";

    HObjectItemType ObjType = HObjectItemType::FarmItem;
    // A factor on every later SetScale.
    float BaseScale = 1;

    bool IsDone() const override { return _isDone; }
    void Dispose() override { RemoveShadow(); }
    const Handle<SceneObject>& GO() const { return Owner(); }
    // Both with the shadow.
    virtual void Show() { _SetShown(true); }
    virtual void Hide() { _SetShown(false); }

    void SetScale(float x, float y) override;
    void Flip(bool isFlip) override;
    int Order() const override { return _sortOrder; }
    void SetOrder(int order) override { _sortOrder = order; }
    virtual void SetColor(float r, float g, float b) { _color = {r, g, b, _color.a}; }
    virtual void SetAlpha(float a);

    // ---- Animation: see DrawObject

    virtual void PlayAnimation(const std::string& /*label*/, bool /*loop*/) {}
    virtual void PlayStop() {}
    virtual bool IsPlay() const { return false; }
    virtual bool Pause() const { return false; }
    virtual void SetPause(bool /*isPause*/) {}
    virtual void SetCurrentAnimationTime(float /*time*/) {}
    virtual void SetCurrentAnimationEnd() {}
    virtual std::string PlayAnimationName() const { return {}; }
    virtual void SetTimeScale(float /*scale*/) {}

    virtual void AddCallbackPlayComplete(const Callback<>& /*action*/) {}
    virtual void RemoveCallbackPlayComplete() {}
    virtual void RemoveCallbackPlayComplete(const Callback<>& /*action*/) {}
    virtual void AddCallbackEvent(const LabelCallback& /*action*/) {}
    virtual void RemoveCallbackEvent() {}
    virtual void RemoveCallbackEvent(const LabelCallback& /*action*/) {}

    // ---- Anchors and touches

    virtual HTransform GetTransform(std::string_view /*name*/) { return {}; }
    HTransform GetIconTransform() { return GetTransform(IconAnchor); }
    HTransform GetHpTransform() { return GetTransform(HpAnchor); }

    // Before the base scale and the flip.
    Rect GetBounds() const { return _Bounds; }
    // Fits the collider to the bounds.
    virtual void UpdateCollider();
    // Null when the object has none.
    virtual Handle<BoxCollider> GetCollider();
    void AddColliderBox(Vec2 size = {}, Vec2 offset = {});

    // ---- Shadow

    virtual Parts::ShadowType ShadowType() { return Parts::ShadowType::None; }
    // It stays hidden until the item is shown.
    void SetShadow(const Handle<HObjectShadow>& shadow);
    Handle<SceneObject> GetShadowObject() const;

protected:
    void RemoveShadow();

    Color _color;
    Rect _Bounds;
    Handle<BoxCollider> _Collider;
    Handle<HObjectShadow> _ShadowObj;
    int _sortOrder = 0;
    bool _isDone = false;

private:
    void _SetShown(bool isShown);
};

}  // namespace MrlApp::Parts
