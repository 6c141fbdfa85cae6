#pragma once

#include "platform/render/Texture.h"

namespace Platform {

// A region of a texture, with the size at which it is meant to be shown.
class Sprite final : public Asset {
public:
    // In the units of `size`.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;

        bool operator==(const Border&) const = default;
    };

    Sprite() = default;
    // The whole texture.
    explicit Sprite(Ref<Texture> whole, float pixelsPerUnit = 1);

    Rect Uv() const;
    // Around the pivot.
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    bool HasBorder() const { return border != Border{}; }

    Ref<Texture> texture;
    // In pixels of the texture, from its lower left corner.
    Rect region;
    // In canvas units; art drawn at twice the resolution has half the region's size.
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    // The edges that keep their thickness when the sprite is drawn sliced.
    Border border;
};

}  // namespace Platform
