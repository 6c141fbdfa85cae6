#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// A part of a texture, which repeats outside 0 to 1. Without a texture it draws nothing.
class RawImage : public Graphic {
public:
    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    FIELDS_AFTER(Graphic, texture, uvRect);

    void Draw(DrawList& list, Color tint) override;
    Vec2 PreferredSize() const override;
};

}  // namespace Platform
