#pragma once

#include "platform/ui/UiMark.h"

namespace Platform {

class DrawList;

// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    Graphic() { SetMark(ToInt(UiMark::Graphic)); }

    Color color;
    // Touches in its rectangle stop here, even where it is transparent.
    bool raycastTarget = true;
    FIELDS(color, raycastTarget);

    // `tint` is what groups and buttons above add; multiply `color` by it. It must not change the scene.
    virtual void Draw(DrawList& list, Color tint) = 0;
    // The size that its content asks for.
    virtual Vec2 PreferredSize() const { return Owner()->Size(); }
};

}  // namespace Platform
