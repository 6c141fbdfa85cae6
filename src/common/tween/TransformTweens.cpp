/*
 * Sets up the transform tweens and holds the longer steps of the position and curve tweens. The
 * Initialize methods only store the target, the end values and the parameters, except that the
 * position tween also takes its origin at once.
 */
#include "common/tween/TransformTweens.h"

namespace Common::Utility::Tween {

REGISTER_COMPONENT(TweenTransformPosition);
REGISTER_COMPONENT(TweenTransformRect);
REGISTER_COMPONENT(TweenTransformQuadraticBezierCurve);
REGISTER_COMPONENT(TweenTransformScale);
REGISTER_COMPONENT(TweenTransformRotate);

void TweenTransformMove::Initialize(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                    const Ref<Tween::Param>& newParam) {
    targetTransform = object;
    FromPosition = from;
    ToPosition = to;
    param = newParam;
}

void TweenTransformPosition::Initialize(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                        const Ref<Tween::Param>& newParam) {
    TweenTransformMove::Initialize(object, from, to, newParam);
    // Must follow the base call, as a relative tween reads its origin from the new target.
    // IsRelative counts here as it stands now; a later change waits for the next start.
    FindTargets();
}

void TweenTransformPosition::EditPosition(Vec3 from, Vec3 to) {
    FromPosition = from;
    ToPosition = to;
    // StartValue and EndValue read the two fields, so these must be set first.
    EditFromValue(StartValue());
    EditToValue(EndValue());
}

void TweenTransformPosition::StartTween() {
    CancelPendingStarts();
    Prepare();
    // Puts the object at its start within this call; ReStartTween alone would leave it where it
    // stands until a later write.
    Write(StartValue());
    ReStartTween();
}

void TweenTransformQuadraticBezierCurve::Initialize(const Handle<SceneObject>& object, PositionType type, Vec3 from,
                                                    Vec3 to, Vec3 control, const Ref<Tween::Param>& newParam) {
    TweenTransformMove::Initialize(object, from, to, newParam);
    positionType = type;
    ControlPoint = control;
}

void TweenTransformQuadraticBezierCurve::Write(const Vector4& value) {
    const float t = value[0];
    // The three weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so x values of 0, 10
    // and 0 for start, control and end give 5: the curve is drawn towards the control point
    // without reaching it.
    const Vec3 point = (1 - t) * (1 - t) * FromPosition + 2 * t * (1 - t) * ControlPoint + t * t * ToPosition;
    if (positionType == PositionType::Position) {
        targetTransform->SetPosition(point);
    } else if (positionType == PositionType::LocalPosition) {
        targetTransform->SetLocalPosition(point);
    } else if (targetTransform) {
        // An anchored position has two axes, so z is dropped.
        targetTransform->SetAnchoredPosition(Vec2(point));
    }
}

void TweenTransformScale::Initialize(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                     const Ref<Tween::Param>& newParam) {
    targetTransform = object;
    FromScale = from;
    ToScale = to;
    param = newParam;
}

void TweenTransformRotate::Initialize(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                      const Ref<Tween::Param>& newParam) {
    targetTransform = object;
    FromRotate = from;
    ToRotate = to;
    param = newParam;
}

}  // namespace Common::Utility::Tween
