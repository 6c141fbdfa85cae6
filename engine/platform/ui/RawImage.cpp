/*
 * Draws a stretch of a texture over the object's rectangle.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/DrawList.h"

namespace Platform {

REGISTER_COMPONENT(RawImage);

void RawImage::Draw(DrawList& list, Color tint) {
    if (!texture || !list.IsVisible(Owner()->WorldRect())) return;
    list.AddRect(texture.Get(), Owner()->WorldTransform(), Owner()->LocalRect(), uvRect, color * tint);
}

Vec2 RawImage::PreferredSize() const {
    // A flipped uvRect has a negative size; one of 2 by 1 asks for double the width.
    return texture ? texture->Size() * glm::abs(uvRect.Size()) : Graphic::PreferredSize();
}

}  // namespace Platform
