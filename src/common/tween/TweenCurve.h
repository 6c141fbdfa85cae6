#pragma once

#include "common/tween/TweenValue.h"
#include "platform/anim/Curve.h"

namespace Platform {
class Renderer;
}

namespace Common::Utility::Tween {

// The active renderers on the object and below it: all of them, or only the first.
std::vector<Handle<Renderer>> FindRenderers(const Handle<SceneObject>& object, bool all);

// Colours renderers by four keyed curves. It ignores the ease type, and always plays forwards.
class TweenCurve : public TweenValue {
public:
    // UIAlpha writes nothing.
    NAMED_MEMBER_ENUM(TweenTargetType, int, RendererAlpha, RendererColor, UIAlpha);

    // Fits the curves to From, To and the length of a pass.
    void SyncParamTime();

    Handle<SceneObject> targetObject;
    bool InChildren = false;
    TweenTargetType tweenTargetType = TweenTargetType::RendererAlpha;
    Vector4 From{0, 0, 0, 0};
    Vector4 To{1, 1, 1, 1};
    Curve curveX, curveY, curveZ, curveW;
    FIELDS_AFTER(TweenValue, targetObject, InChildren, tweenTargetType, From, To, curveX, curveY, curveZ, curveW);

protected:
    Vector4 StartValue() const override { return From; }
    Vector4 EndValue() const override { return To; }
    void Apply() override;
    void Write(const Vector4& value) override;
    void FindTargets() override;
    void OnRestart() override;

private:
    void syncCurve(Curve& curve, float from, float to) const;

    std::vector<Handle<Renderer>> targetMaterials;
};

}  // namespace Common::Utility::Tween
