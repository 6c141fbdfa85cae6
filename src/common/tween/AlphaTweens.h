#pragma once

#include "common/tween/TweenValue.h"

namespace Platform {
class CanvasGroup;
class SpriteRenderer;
}  // namespace Platform

// The tweens that fade a whole tree of objects. Their frames write only while they play.
namespace Common::Utility::Tween {

class TweenTreeAlpha : public TweenValue {
public:
    void Initialize(const Handle<SceneObject>& object, float from, float to, const Ref<Tween::Param>& newParam);

    // Null: the tween's own object.
    Handle<SceneObject> targetParent;
    bool ValueInitialize = true;
    float FromAlpha = 0;
    float ToAlpha = 0;
    FIELDS_AFTER(TweenValue, targetParent, ValueInitialize, FromAlpha, ToAlpha);

protected:
    Vector4 StartValue() const override { return {FromAlpha}; }
    Vector4 EndValue() const override { return {ToAlpha}; }
    bool ShowsStartWhileIdle() const override { return ValueInitialize; }
    const Handle<SceneObject>& Top() const { return targetParent ? targetParent : Owner(); }
};

// Through a canvas group, which it adds where there is none.
class TweenTransformAlphaChildren : public TweenTreeAlpha {
public:
    void EditFromAlpha(float from) { EditFromValue({FromAlpha = from}); }
    void EditToAlpha(float to) { EditToValue({ToAlpha = to}); }

protected:
    void Write(const Vector4& value) override;
    void FindTargets() override;
    void OnRestart() override;

private:
    Handle<CanvasGroup> canvasGroup;
};

// Scales the alpha that each sprite had at the last start.
class TweenTransformSpriteAlphaChildren : public TweenTreeAlpha {
protected:
    void Write(const Vector4& value) override;
    void FindTargets() override;
    void OnRestart() override { FindTargets(); }

private:
    std::vector<Handle<SpriteRenderer>> spriteGroup;
    std::vector<Color> colorGroup;
};

}  // namespace Common::Utility::Tween
