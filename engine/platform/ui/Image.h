#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// A sprite, or without one a plain colour. A sprite with a border is nine-sliced.
class Image : public Graphic {
public:
    // The side that a partial fill grows from; Radial goes clockwise from the top.
    NAMED_MEMBER_ENUM(FillMethod, int, Left, Right, Bottom, Top, Radial);

    Ref<Sprite> sprite;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Left;
    float fillAmount = 1;
    FIELDS_AFTER(Graphic, sprite, preserveAspect, fillMethod, fillAmount);

    void Draw(DrawList& list, Color tint) override;
    Vec2 PreferredSize() const override { return sprite ? sprite->size : Graphic::PreferredSize(); }

private:
    Rect _ShownRect() const;
    void _DrawWhole(DrawList& list, const Rect& rect, Color shade) const;
    void _DrawSector(DrawList& list, const Rect& rect, Color shade) const;
};

}  // namespace Platform
