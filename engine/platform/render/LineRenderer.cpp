/*
 * Draws one quad for each pair of neighbouring points, worked out in world space so that the
 * object's scale leaves the width alone. The bounds are gathered there too, then taken back into
 * the object's space.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/DrawList.h"

namespace Platform {

REGISTER_COMPONENT(LineRenderer);

Vec2 LineRenderer::_WorldPoint(Vec3 point) const { return useWorldSpace ? Vec2(point) : Owner()->ToWorld(Vec2(point)); }

Rect LineRenderer::LocalBounds() const {
    if (points.empty()) return {};
    Vec2 min = _WorldPoint(points.front()), max = min;
    for (const Vec3& point : points) {
        min = glm::min(min, _WorldPoint(point));
        max = glm::max(max, _WorldPoint(point));
    }
    return Owner()->WorldTransform().Inverse().Bounds(Rect::Between(min - width, max + width));
}

void LineRenderer::Draw(DrawList& list) {
    // Each piece starts on the edge where the last one ended, so bends have no gaps or overlaps.
    std::optional<Vec2> startSide;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = _WorldPoint(points[i - 1]), to = _WorldPoint(points[i]);
        // Equal points have no direction, and normalising would divide by zero.
        if (from == to) continue;
        const Vec2 along = glm::normalize(to - from) * (width / 2);
        const Vec2 side(-along.y, along.x);
        // Past a turn of 60 degrees the shared edge would pinch the piece, so it starts square: a
        // right angle gives 0, below the half.
        if (!startSide || glm::dot(*startSide, side) < glm::dot(side, side) / 2) startSide = side;
        list.AddQuad(nullptr, {}, {from - *startSide, to - side, to + side, from + *startSide}, {}, color);
        startSide = side;
    }
}

}  // namespace Platform
