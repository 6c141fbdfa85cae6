#pragma once

#include "common/Prelude.h"
#include "platform/input/Input.h"

namespace Platform {
class Template;
class TrackEntry;
}  // namespace Platform

namespace MrlApp::Parts {

// The spark under a finger.
class TouchEffect : public Component {
public:
    void Play(Vec3 localPosition, Callback<void(Handle<TouchEffect>)> onComplete);

private:
    void OnFrame() override;

    Ref<TrackEntry> _track;
    Callback<void(Handle<TouchEffect>)> _onComplete;
};

// Plays a spark for every press, whatever scene is showing.
class TouchEffectManager : public Component {
public:
    // In centimetres.
    float cursorSize = 1;
    FIELDS(_effectPrefab, cursorSize);

    unsigned CursorPixelSize() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void _OnPressed(Pointer pointer);
    Handle<TouchEffect> _Rent();
    void _OnObjectReturn(Handle<TouchEffect> effect);

    Ref<Template> _effectPrefab;
    std::vector<Handle<TouchEffect>> _effectPool;
};

}  // namespace MrlApp::Parts
