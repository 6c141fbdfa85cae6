/*
 * Sizes an orthographic camera from the screen's aspect ratio and runs a blur on it through
 * routines. _customImageEffect holds the one effect that is up, and routines that overlap share
 * it, so each checks it again after a wait.
 */
#include "core/camera/CameraCtrl.h"

#include "core/graph/GaussEffect.h"
#include "platform/base/Screen.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(CameraCtrl);

namespace {

constexpr float ReferenceAspect = 1.7786666f;
constexpr float HomeY = -10;

// The scale is ReferenceAspect over the screen's aspect. At 4:3 it is about 1.334, so a
// _deviceSize of 375 becomes about 500 and half the visible width is 500 * 4/3 = 667, the same as
// 375 * 1.7786666.
float DeviceScale() { return 1 / (Screen::Size().x / Screen::Size().y / ReferenceAspect); }

}  // namespace

void CameraCtrl::OnCreate() {
    _deviceScale = DeviceScale();
    _camera = GetComponent<Platform::Camera>();
    if (_isAwakeSetting) _camera->orthographicSize = CameraOrthographicSize();
}

// A window can change its shape. A zoom that someone else has set is left alone.
void CameraCtrl::OnFrame() {
    // Taken before _deviceScale changes: the exact comparison below holds only if the camera still
    // has the size this class gave it.
    const float oldSize = CameraOrthographicSize();
    _deviceScale = DeviceScale();
    if (_isAwakeSetting && _camera && _camera->orthographicSize == oldSize)
        _camera->orthographicSize = CameraOrthographicSize();
}

void CameraCtrl::ResetPosition() {
    Owner()->SetLocalPosition(Vec3(0, HomeY, 0));
    Owner()->SetLocalEulerAngles({0, 0, 0});
    Owner()->SetLocalScale(1);
    _camera->orthographicSize = CameraOrthographicSize();
}

void CameraCtrl::OnImageEffect(ImageEffectType type) { StartRoutine(this, _OnImageEffectCoroutine(type)); }

void CameraCtrl::OffImageEffect(bool force) {
    if (!_customImageEffect) return;
    if (force) {
        _customImageEffect->Off(0);
        _RemoveImageEffect();
    } else {
        OnImageEffect(ImageEffectType::None);
    }
}

Routine CameraCtrl::_OnImageEffectCoroutine(ImageEffectType type) {
    // Again if another routine has put up an effect meanwhile, which would otherwise stay for good.
    while (const auto fading = _customImageEffect) {
        fading->Off(customImageEffectTime);
        // Also ends when another routine, or a forced OffImageEffect, has replaced or cleared the
        // effect; the check below then leaves the newer one alone.
        co_await Until([&] { return _customImageEffect != fading || !fading || !fading->isOn; });
        if (_customImageEffect == fading) _RemoveImageEffect();
    }
    if (type == ImageEffectType::None) co_return;

    const auto effect = Owner()->AddComponent<Common::Graph::Effects::GaussEffect>();
    _customImageEffect = effect;
    effect->On(customImageEffectTime);
    co_await Until([&] { return !effect || effect->isOn; });
}

void CameraCtrl::_RemoveImageEffect() {
    if (const auto effect = std::exchange(_customImageEffect, nullptr)) effect->DestroyComponent();
}

}  // namespace MrlApp::Parts
