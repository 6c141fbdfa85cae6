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
    FIELDS_AFTER(Renderer, sprite, flipX, flipY, blend);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    Rect _MirroredRect() const;
};

}  // namespace Platform
