#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"

namespace Platform {

// A control. Its rectangle takes touches even without a graphic. Its state tints and scales the drawing
// of everything at and below its object; the graphics' own colours and the transforms stay as they are.
class Selectable : public PointerTarget {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable();

    // With one, only that graphic is tinted.
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor = Color::White();
    Color pressedColor{0.86f, 0.86f, 0.86f, 1};
    Color selectedColor = Color::White();
    Color disabledColor{0.66f, 0.66f, 0.66f, 1};
    float pressedScale = 1;
    // While disabled, the image on the control's own object shows this one: a coloured button tinted darker reads
    // as another colour, not as one that cannot be pressed.
    Ref<Sprite> disabledSprite;
    FIELDS(_interactable, targetGraphic, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
           pressedScale, disabledSprite);

    // Its own flag, and those of the canvas groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
    State CurrentState() const;
    Color Tint() const;

    bool Takes(Interest interest) const override { return interest == Interest::Press; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { _isHovered = true; }
    void OnPointerExit(const PointerEvent&) override { _isHovered = false; }

protected:
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _isPressed = false;
    bool _isHovered = false;
};

}  // namespace Platform
