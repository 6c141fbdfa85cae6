/*
 * Moves, turns, scales and resizes an object one axis or a few axes at a time, on top of accessors
 * that mostly take a whole vector. The usual path is read, change, write: the current vector is
 * fetched from the object, one component is replaced or a delta is added, and the result goes back
 * in a single setter call. Nothing is kept between calls, and the handle is dereferenced without a
 * test, so the caller must pass a live object.
 */
#include "common/GameExtention.h"

namespace Common::GameExtention {

namespace {

// The vector comes in by value, so these build a changed copy and the object sees nothing until
// the caller hands the result to a setter. WithX({1, 2, 3}, 9) gives {9, 2, 3}.
Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

}  // namespace

// Replaces one coordinate and writes the other two back as they were just read.
void SetPositionX(ObjectHandle object, float x) { object->SetPosition(WithX(object->Position(), x)); }
void SetPositionY(ObjectHandle object, float y) { object->SetPosition(WithY(object->Position(), y)); }
void SetPositionZ(ObjectHandle object, float z) { object->SetPosition(WithZ(object->Position(), z)); }
// One read and one write; calling the X and Y setters in turn would move the object twice.
void SetPositionXY(ObjectHandle object, float x, float y) { object->SetPosition(Vec3(x, y, object->Position().z)); }
// The amount is an offset, so repeated calls add up: x = 2 on a position of 5 gives 7, then 9.
void AddPositionX(ObjectHandle object, float x) { object->SetPosition(object->Position() + Vec3(x, 0, 0)); }
void AddPositionY(ObjectHandle object, float y) { object->SetPosition(object->Position() + Vec3(0, y, 0)); }
void AddPositionZ(ObjectHandle object, float z) { object->SetPosition(object->Position() + Vec3(0, 0, z)); }

void SetLocalPositionX(ObjectHandle object, float x) { object->SetLocalPosition(WithX(object->LocalPosition(), x)); }
void SetLocalPositionY(ObjectHandle object, float y) { object->SetLocalPosition(WithY(object->LocalPosition(), y)); }
// Hands over the single coordinate, where the X and Y setters above write back the whole local
// position.
void SetLocalPositionZ(ObjectHandle object, float z) { object->SetLocalZ(z); }
void SetLocalPositionXY(ObjectHandle object, float x, float y) {
    object->SetLocalPosition(Vec3(x, y, object->LocalPosition().z));
}
void SetLocalPosition(ObjectHandle object, float x, float y, float z) { object->SetLocalPosition(Vec3(x, y, z)); }
void AddLocalPositionX(ObjectHandle object, float x) {
    object->SetLocalPosition(object->LocalPosition() + Vec3(x, 0, 0));
}
void AddLocalPositionY(ObjectHandle object, float y) {
    object->SetLocalPosition(object->LocalPosition() + Vec3(0, y, 0));
}
void AddLocalPositionZ(ObjectHandle object, float z) {
    object->SetLocalPosition(object->LocalPosition() + Vec3(0, 0, z));
}
void AddLocalPositionXY(ObjectHandle object, float x, float y) {
    object->SetLocalPosition(object->LocalPosition() + Vec3(x, y, 0));
}
void AddLocalPosition(ObjectHandle object, float x, float y, float z) {
    object->SetLocalPosition(object->LocalPosition() + Vec3(x, y, z));
}

void SetEulerAngle(ObjectHandle object, float x, float y, float z) { object->SetEulerAngles(Vec3(x, y, z)); }
// The two other angles are whatever EulerAngles() reports at this moment, not the values last
// passed to a setter here.
void SetEulerAngleX(ObjectHandle object, float x) { object->SetEulerAngles(WithX(object->EulerAngles(), x)); }
void SetEulerAngleY(ObjectHandle object, float y) { object->SetEulerAngles(WithY(object->EulerAngles(), y)); }
void SetEulerAngleZ(ObjectHandle object, float z) { object->SetEulerAngles(WithZ(object->EulerAngles(), z)); }
void AddEulerAngleX(ObjectHandle object, float x) { object->SetEulerAngles(object->EulerAngles() + Vec3(x, 0, 0)); }
void AddEulerAngleY(ObjectHandle object, float y) { object->SetEulerAngles(object->EulerAngles() + Vec3(0, y, 0)); }
void AddEulerAngleZ(ObjectHandle object, float z) { object->SetEulerAngles(object->EulerAngles() + Vec3(0, 0, z)); }

void SetLocalEulerAngle(ObjectHandle object, float x, float y, float z) { object->SetLocalEulerAngles(Vec3(x, y, z)); }
void SetLocalEulerAngleX(ObjectHandle object, float x) {
    object->SetLocalEulerAngles(WithX(object->LocalEulerAngles(), x));
}
void SetLocalEulerAngleY(ObjectHandle object, float y) {
    object->SetLocalEulerAngles(WithY(object->LocalEulerAngles(), y));
}
void SetLocalEulerAngleZ(ObjectHandle object, float z) {
    object->SetLocalEulerAngles(WithZ(object->LocalEulerAngles(), z));
}
// Adds to the angle component as a plain sum; no wrapping to a full turn is done here.
void AddLocalEulerAngleX(ObjectHandle object, float x) {
    object->SetLocalEulerAngles(object->LocalEulerAngles() + Vec3(x, 0, 0));
}
void AddLocalEulerAngleY(ObjectHandle object, float y) {
    object->SetLocalEulerAngles(object->LocalEulerAngles() + Vec3(0, y, 0));
}
void AddLocalEulerAngleZ(ObjectHandle object, float z) {
    object->SetLocalEulerAngles(object->LocalEulerAngles() + Vec3(0, 0, z));
}

void SetLocalScaleX(ObjectHandle object, float x) { object->SetLocalScale(WithX(object->LocalScale(), x)); }
void SetLocalScaleY(ObjectHandle object, float y) { object->SetLocalScale(WithY(object->LocalScale(), y)); }
void SetLocalScaleZ(ObjectHandle object, float z) { object->SetLocalScale(WithZ(object->LocalScale(), z)); }
void SetLocalScaleXY(ObjectHandle object, float x, float y) {
    object->SetLocalScale(Vec3(x, y, object->LocalScale().z));
}
// Scale grows by a sum, not by a factor: 0.5 on a scale of 2 gives 2.5, not 1.
void AddLocalScaleX(ObjectHandle object, float x) { object->SetLocalScale(object->LocalScale() + Vec3(x, 0, 0)); }
void AddLocalScaleY(ObjectHandle object, float y) { object->SetLocalScale(object->LocalScale() + Vec3(0, y, 0)); }
void AddLocalScaleZ(ObjectHandle object, float z) { object->SetLocalScale(object->LocalScale() + Vec3(0, 0, z)); }

// The side that is kept is read from Size() but written through SetSizeDelta.
void SetSizeWidth(ObjectHandle rect, float width) { rect->SetSizeDelta({width, rect->Size().y}); }
void SetSizeHeight(ObjectHandle rect, float height) { rect->SetSizeDelta({rect->Size().x, height}); }

}  // namespace Common::GameExtention
