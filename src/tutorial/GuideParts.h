#pragma once

#include "common/Prelude.h"
#include "data/enums/TutorialEnums.h"
#include "platform/ui/Graphic.h"

namespace MrlApp::Parts::Tutorial {

// A guide's text box.
class InfoTextCtrl : public Component {
public:
    // `pos` is the box's centre on a screen of 1334 x 750, from the top left.
    void SetText(const std::string& text, Vec2 pos);
    void ResetText() { Owner()->SetActive(false); }
    // The same words elsewhere.
    void MoveTo(Vec2 pos);
    // The box at so much of the width that its words were given, never narrower than a short line needs: a narrower
    // one wraps them into more lines. It is laid out at once.
    void SetWidthShare(float share);
    float WidthShare() const { return _widthShare; }
    // The box and what sticks out of it, the chick, on the screen.
    Rect ScreenBounds() const;

private:
    // The box's width as made, and as its words first took it.
    float _fullWidth = 0;
    float _wordsWidth = 0;
    float _widthShare = 1;
};

// A guide's hint icons: its children, in the order of IconType from None on.
class IconCtrl : public Component {
public:
    // At that point of the canvas, from its lower left.
    void SetIcon(IconType iconType, Vec2 position, float rotationZ);
    // `radius` screen pixels from the target, on the side opposite the angle. The cursor points along the angle.
    // `target` is the target's rectangle on the screen, where there is one.
    void SetIcon(IconType iconType, Vec2 targetPos, float rotate, float radius, const Rect& target = {});
    // The icon shown, on the screen; empty while none is.
    Rect ScreenBounds() const;

private:
    Rect _RestRect() const;
    Handle<SceneObject> _Shown() const;
};

// Covers its canvas but for a circle, which is given in screen pixels.
class WipeImage : public Graphic {
public:
    Vec2 center{0, 0};
    float radius = 0;

    void Draw(DrawList& list, Color tint) override;
};

}  // namespace MrlApp::Parts::Tutorial
