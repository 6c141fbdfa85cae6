/*
 * Works out where objects are, on demand. Setters store local values and mark the object and all
 * below it stale; the first reader then refreshes it, parents first, and the result is kept until
 * the next change. Depth takes a shorter way: SetLocalZ passes the new world z down at once and
 * leaves the transforms fresh. Both ways feed the shared count that PlacementChanges returns.
 */
#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below, while 450 gives 90.
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

Vec3 WrapDegrees(Vec3 degrees) { return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)}; }

// A tilt of 60 degrees halves the length; past 90 the factor turns negative and mirrors it.
float Foreshortening(float degrees) { return degrees == 0 ? 1 : std::cos(degrees * std::numbers::pi_v<float> / 180); }

std::uint64_t placementChanges = 0;
// Depths may be handed out on several threads at once: they only raise this, which is counted when asked, so that
// the threads share no line that each writes.
std::atomic<bool> hasNewDepths{false};

}  // namespace

std::uint64_t SceneObject::PlacementChanges() {
    // However many depths were set since the last call, the count rises by one. The load comes
    // first so that a call with nothing new writes nothing.
    if (hasNewDepths.load(std::memory_order_relaxed) && hasNewDepths.exchange(false, std::memory_order_relaxed))
        ++placementChanges;
    return placementChanges;
}

// A fresh object has only fresh ancestors, so a stale one's descendants are stale already.
void SceneObject::_MarkStale() {
    if (std::exchange(_isStale, true)) return;
    ++placementChanges;
    for (const Ref<SceneObject>& child : _children) child->_MarkStale();
}

void SceneObject::_Refresh() const {
    // Tilting about y narrows the width, and about x the height, hence the crossed axes.
    const Vec2 scale(_scale.x * Foreshortening(_angles.y), _scale.y * Foreshortening(_angles.x));
    _world = Affine::From(Vec2(_position) + _AnchorOffset(), _angles.z, scale);
    _size = _sizeDelta;
    _worldZ = _position.z;
    if (_parent) {
        // _AnchorOffset has already refreshed a stale parent through Size, so the parent's fields
        // can be read directly below. This also keeps the ancestors of a fresh object fresh, which
        // _MarkStale relies on to stop early.
        _world = _parent->WorldTransform() * _world;
        // With anchors at 0 and 1, a parent 200 wide and a size delta of -20, the width is 180.
        _size += (_anchorMax - _anchorMin) * _parent->_size;
        _worldZ += _parent->_worldZ;
    }
    ++_placementVersion;
    _isStale = false;
}

Vec2 SceneObject::_AnchorOffset() const {
    if (!_parent) return {0, 0};
    // From the parent's pivot to the point between the anchors that the object's own pivot picks.
    // With both anchors at 1 and a parent 100 wide with its pivot at 0.5, that is (1 - 0.5) * 100
    // = 50.
    return (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot) * _parent->Size();
}

Vec3 SceneObject::LocalPosition() const { return _position + Vec3(_AnchorOffset(), 0); }

void SceneObject::SetLocalPosition(Vec3 position) {
    const Vec3 anchored = position - Vec3(_AnchorOffset(), 0);
    if (std::exchange(_position, anchored) != anchored) _MarkStale();
}

void SceneObject::SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }

// A farm hands a new depth to every object at once, and nothing else of their placement changes.
void SceneObject::SetLocalZ(float z) {
    if (!(std::exchange(_position.z, z) != z)) return;
    // Tested before it is set, so that threads write the shared flag only while it is still clear.
    if (!hasNewDepths.load(std::memory_order_relaxed)) hasNewDepths.store(true, std::memory_order_relaxed);
    _FollowZ();
}

// As _Refresh works it out. A stale object is worked out when it is asked, and so is all below it.
void SceneObject::_FollowZ() {
    if (_isStale) return;
    _worldZ = _position.z;
    // The parent's value is current: a fresh object has fresh ancestors, and this walk updates a
    // parent before its children.
    if (_parent) _worldZ += _parent->_worldZ;
    for (const Ref<SceneObject>& child : _children) child->_FollowZ();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) _MarkStale();
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    const Vec3 angles = WrapDegrees(degrees);
    if (std::exchange(_angles, angles) != angles) _MarkStale();
}

Vec3 SceneObject::Position() const {
    // Must come before _worldZ is read, as it refreshes that as well.
    const Vec2 origin = WorldTransform().origin;
    return {origin, _worldZ};
}

void SceneObject::SetPosition(Vec3 position) {
    // x and y go back through the parent's whole transform, but z only adds up: a world z of 5
    // under a parent at 3 is stored as 2.
    SetLocalPosition(_parent ? Vec3(_parent->ToLocal(Vec2(position)), position.z - _parent->Position().z) : position);
}

void SceneObject::SetPosition(Vec2 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

Vec3 SceneObject::EulerAngles() const { return _parent ? WrapDegrees(_parent->EulerAngles() + _angles) : _angles; }

void SceneObject::SetEulerAngles(Vec3 degrees) {
    // The difference may be negative and is wrapped by the callee: 10 under a parent at 30 gives
    // -20, stored as 340.
    SetLocalEulerAngles(_parent ? degrees - _parent->EulerAngles() : degrees);
}

// Leaves out the foreshortening by x and y angles, which only the transform contains.
Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    if (_anchorMin == min && _anchorMax == max) return;
    _anchorMin = min;
    _anchorMax = max;
    _MarkStale();
}

void SceneObject::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) _MarkStale();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    const Vec3 anchored(position, _position.z);
    if (std::exchange(_position, anchored) != anchored) _MarkStale();
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) _MarkStale();
}

Vec2 SceneObject::Size() const {
    if (_isStale) _Refresh();
    return _size;
}

void SceneObject::SetSize(Vec2 size) {
    // Only the delta is stored, so with anchors apart the object still stretches when its parent's
    // size changes later.
    SetSizeDelta(_parent ? size - (_anchorMax - _anchorMin) * _parent->Size() : size);
}

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    // A size of 100 by 40 with a centred pivot gives a corner at -50, -20.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

}  // namespace Platform
