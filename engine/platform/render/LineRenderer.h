#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace Platform {

// Shows a line of plain colour through its points.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    // In world units, whatever the object's scale.
    float width = 1;
    bool useWorldSpace = true;
    FIELDS_AFTER(Renderer, points, width, useWorldSpace);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    Vec2 _WorldPoint(Vec3 point) const;
};

}  // namespace Platform
