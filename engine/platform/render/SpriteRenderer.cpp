/*
 * Draws a sprite, mirrored about its pivot if asked, and gives the bounds of what it draws.
 */
#include "platform/render/SpriteRenderer.h"

namespace Platform {

REGISTER_COMPONENT(SpriteRenderer);

// Needs a sprite; both callers check. A flip negates the corners, so an x range of -10 to 30
// becomes 10 to -30, which turns the picture round.
Rect SpriteRenderer::_MirroredRect() const {
    Rect rect = sprite->LocalRect();
    if (size.x > 0 && size.y > 0) rect = {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
    const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    return Rect::Between(rect.Min() * mirror, rect.Max() * mirror);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Rect rect = _MirroredRect();
    // Bounds need their corners in order again after a flip.
    return Rect::Between(glm::min(rect.Min(), rect.Max()), glm::max(rect.Min(), rect.Max()));
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    list.SetBlend(blend);
    list.AddSprite(*sprite, Owner()->WorldTransform(), _MirroredRect(), color);
}

}  // namespace Platform
