/*
 * Moves, scales and turns an object by tweening between two vectors. StartValue and EndValue hand
 * the end points to TweenValue as a Vector4, and Write puts each current value on targetTransform.
 * Most edit methods change the field and the base's value together; the curve tween differs, since
 * its value is a parameter from 0 to 1 and its points are read anew in Write.
 */
#pragma once

#include "common/tween/TweenValue.h"

// The tweens that move, scale and turn an object.
namespace Common::Utility::Tween {

// What the tweens between two positions share.
class TweenTransformMove : public TweenValue {
public:
    void Initialize(const Handle<SceneObject>& object, Vec3 from, Vec3 to, const Ref<Tween::Param>& newParam);

    Handle<SceneObject> targetTransform;
    // Whether it shows its start while it waits to be started.
    bool ValueInitialize = true;
    Vec3 FromPosition;
    Vec3 ToPosition;
    FIELDS_AFTER(TweenValue, targetTransform, ValueInitialize, FromPosition, ToPosition);

protected:
    Vector4 StartValue() const override { return ToVector4(FromPosition); }
    Vector4 EndValue() const override { return ToVector4(ToPosition); }
    bool ShowsStartWhileIdle() const override { return ValueInitialize; }
};

class TweenTransformPosition : public TweenTransformMove {
public:
    // Hides the base method rather than overriding it, so a call through TweenTransformMove stores
    // the same values but does not take the origin.
    void Initialize(const Handle<SceneObject>& object, Vec3 from, Vec3 to, const Ref<Tween::Param>& newParam);
    void EditPosition(Vec3 from, Vec3 to);
    void StartTween() override;
    // Leaves a pending start alone, and writes nothing at once.
    void ReStartTween() { TweenValue::StartTween(); }

    // The positions count from where the object is at each start.
    bool IsRelative = false;
    FIELDS_AFTER(TweenTransformMove, IsRelative);

protected:
    void Write(const Vector4& value) override { targetTransform->SetLocalPosition(StartPos + ToVec3(value)); }
    // For a relative tween at (5, 0, 0), a ToPosition of (2, 0, 0) ends at (7, 0, 0). Otherwise
    // the origin is zero and the positions are plain local ones.
    void FindTargets() override { StartPos = IsRelative ? targetTransform->LocalPosition() : Vec3(0); }
    void OnRestart() override { FindTargets(); }

private:
    // Added to each value in Write, and renewed by FindTargets.
    Vec3 StartPos;
};

// Moves the anchored position.
class TweenTransformRect : public TweenTransformMove {
public:
    // The field is assigned within the argument, so StartValue and the base's own start value stay
    // equal.
    void EditFromPosition(Vec3 from) { EditFromValue(ToVector4(FromPosition = from)); }
    void EditToPosition(Vec3 to) { EditToValue(ToVector4(ToPosition = to)); }

protected:
    // The z of both positions has no effect.
    void Write(const Vector4& value) override { targetTransform->SetAnchoredPosition({value[0], value[1]}); }
};

class TweenTransformQuadraticBezierCurve : public TweenTransformMove {
public:
    NAMED_MEMBER_ENUM(PositionType, int, Position, LocalPosition, AnchoredPosition);

    void Initialize(const Handle<SceneObject>& object, PositionType type, Vec3 from, Vec3 to, Vec3 control,
                    const Ref<Tween::Param>& newParam);
    // Setting the field is enough, since Write computes the point from the fields each time.
    // Passing a position to EditFromValue would replace the curve's parameter.
    void EditFromPosition(Vec3 from) { FromPosition = from; }
    void EditToPosition(Vec3 to) { ToPosition = to; }
    void EditControlPoint(Vec3 control) { ControlPoint = control; }

    // Chooses the setter that Write uses, and so the space in which all three points are given.
    PositionType positionType = PositionType::Position;
    Vec3 ControlPoint;
    FIELDS_AFTER(TweenTransformMove, positionType, ControlPoint);

protected:
    // The value is the curve's parameter.
    Vector4 StartValue() const override { return {0}; }
    Vector4 EndValue() const override { return {1}; }
    void Write(const Vector4& value) override;
};

class TweenTransformScale : public TweenValue {
public:
    void Initialize(const Handle<SceneObject>& object, Vec3 from, Vec3 to, const Ref<Tween::Param>& newParam);
    void EditFromScale(Vec3 from) { EditFromValue(ToVector4(FromScale = from)); }
    void EditToScale(Vec3 to) { EditToValue(ToVector4(ToScale = to)); }

    Handle<SceneObject> targetTransform;
    Vec3 FromScale;
    Vec3 ToScale;
    FIELDS_AFTER(TweenValue, targetTransform, FromScale, ToScale);

protected:
    Vector4 StartValue() const override { return ToVector4(FromScale); }
    Vector4 EndValue() const override { return ToVector4(ToScale); }
    // Unlike the position tween, this sets the value as it is, with no origin added.
    void Write(const Vector4& value) override { targetTransform->SetLocalScale(ToVec3(value)); }
    // A start scales the tween's own object, even when the target is another.
    void OnRestart() override { Owner()->SetLocalScale(ToVec3(fromValue)); }
};

// In degrees.
class TweenTransformRotate : public TweenValue {
public:
    void Initialize(const Handle<SceneObject>& object, Vec3 from, Vec3 to, const Ref<Tween::Param>& newParam);

    Handle<SceneObject> targetTransform;
    Vec3 FromRotate;
    Vec3 ToRotate;
    FIELDS_AFTER(TweenValue, targetTransform, FromRotate, ToRotate);

protected:
    Vector4 StartValue() const override { return ToVector4(FromRotate); }
    Vector4 EndValue() const override { return ToVector4(ToRotate); }
    // The angles are tweened as plain numbers, not along the shortest turn: from 0 to 720 makes
    // two full turns, and from 350 to 10 goes back through 180.
    void Write(const Vector4& value) override { targetTransform->SetLocalEulerAngles(ToVec3(value)); }
};

}  // namespace Common::Utility::Tween
