#pragma once

#include "common/Prelude.h"
#include "platform/render/Camera.h"

namespace Common::Graph::Effects {
class CustomImageEffect;
}

namespace MrlApp::Parts {

// Keeps the same world width in view on every screen shape, and fades a blur over its camera.
class CameraCtrl : public Component {
public:
    enum class ImageEffectType { None, Gauss };

    float CameraOrthographicSize() const { return _deviceSize * _deviceScale; }
    const Handle<Platform::Camera>& Camera() const { return _camera; }
    void ResetPosition();

    // Fades out the current effect first.
    void OnImageEffect(ImageEffectType type);
    void OffImageEffect(bool force = false);

    // Seconds for a full fade.
    float customImageEffectTime = 0.4f;
    FIELDS(_isAwakeSetting, _deviceSize, customImageEffectTime);

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine _OnImageEffectCoroutine(ImageEffectType type);
    void _RemoveImageEffect();

    bool _isAwakeSetting = true;
    Handle<Platform::Camera> _camera;
    float _deviceSize = 375;
    float _deviceScale = 1;
    Handle<Common::Graph::Effects::CustomImageEffect> _customImageEffect;
};

}  // namespace MrlApp::Parts
