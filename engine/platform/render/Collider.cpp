/*
 * Finds the live colliders under a world point. Enabling lists a collider under a rising key, and
 * PickAll walks that list. Contains takes the point into the object's own space, where the shape
 * tests it.
 */
#include "platform/render/Collider.h"

#include <algorithm>
#include <functional>
#include <map>

namespace Platform {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

namespace {

// Newest first.
std::map<std::uint64_t, Collider*, std::greater<>> liveColliders;
std::uint64_t lastListKey = 0;

}  // namespace

Collider::~Collider() { _Unlist(); }

void Collider::OnEnable() {
    _listKey = ++lastListKey;
    liveColliders.emplace(_listKey, this);
}

void Collider::OnDisable() { _Unlist(); }

// Keys start at 1, so after the exchange a second call, as from the destructor, erases nothing.
void Collider::_Unlist() { liveColliders.erase(std::exchange(_listKey, 0)); }

bool Collider::Contains(Vec2 worldPoint) const {
    const Affine& world = Owner()->WorldTransform();
    // A zero determinant, as from a scale of 0, leaves no inverse to apply.
    const bool isFlattened = world.xAxis.x * world.yAxis.y == world.xAxis.y * world.yAxis.x;
    return !isFlattened && _Contains(world.Inverse().Apply(worldPoint) - offset);
}

std::vector<Handle<Collider>> Collider::PickAll(Vec2 worldPoint) {
    std::vector<Handle<Collider>> hits;
    for (const auto& [key, collider] : liveColliders) {
        if (collider->Contains(worldPoint)) hits.emplace_back(collider);
    }
    // Stable, so equal z keeps the map's newest-first order.
    std::ranges::stable_sort(hits, {}, [](const Handle<Collider>& hit) { return hit->Owner()->Position().z; });
    return hits;
}

bool BoxCollider::_Contains(Vec2 point) const {
    return std::abs(point.x) <= size.x / 2 && std::abs(point.y) <= size.y / 2;
}

bool CircleCollider::_Contains(Vec2 point) const { return glm::length(point) <= radius; }

bool PolygonCollider::_Contains(Vec2 point) const {
    bool isInside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % points.size()];
        // Skips level edges, so the division below is never by zero, and counts a corner passed
        // through once.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        // Each edge crossed to the right flips the answer, so an odd count means inside.
        if (point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) isInside = !isInside;
    }
    return isInside;
}

}  // namespace Platform
