/*
 * Makes a sprite of a whole texture, and turns a sprite's pixel region into fractions of its
 * texture.
 */
#include "platform/render/Sprite.h"

namespace Platform {

// `whole` is moved from first, so region and size read `texture`, which must stay declared before
// them.
Sprite::Sprite(Ref<Texture> whole, float pixelsPerUnit)
    : texture(std::move(whole)),
      region(Rect::Between({0, 0}, texture->Size())),
      size(texture->Size() / pixelsPerUnit) {}

Rect Sprite::Uv() const {
    if (!texture) return {0, 0, 1, 1};
    return Rect::Between(region.Min() / texture->Size(), region.Max() / texture->Size());
}

}  // namespace Platform
