#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace Platform {

// Shows a sprite at its own size, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;
    // Drawn at this size around the sprite's pivot; zero keeps the sprite's own.
    Vec2 size{0, 0};
    FIELDS_AFTER(Renderer, sprite, flipX, flipY, blend, size);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    Rect _MirroredRect() const;
};

}  // namespace Platform
