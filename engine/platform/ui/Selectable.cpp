/*
 * Works out a control's state from its press, hover and last-pressed marks, and picks the tint for
 * it.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform {

REGISTER_COMPONENT(Button);

namespace {

// The control that was pressed last.
Handle<Selectable> selected;

}  // namespace

Selectable::Selectable() { SetMark(ToInt(UiMark::Selectable)); }

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllAbove(*Owner(), &CanvasGroup::interactable);
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // The order of these tests is the precedence: once the pointer slides off, a held control
    // falls through to the later cases.
    if (_isPressed && _isHovered) return State::Pressed;
    if (selected == this) return State::Selected;
    return _isHovered ? State::Highlighted : State::Normal;
}

Color Selectable::Tint() const {
    // The colours stand in the order of State, whose value is the index.
    return std::array{normalColor, highlightedColor, pressedColor, selectedColor, disabledColor}[ToInt(CurrentState())];
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _isPressed = _isHovered = true;
    if (IsInteractable()) selected = this;
}

void Selectable::OnPointerUp(const PointerEvent&) { _isPressed = false; }

void Selectable::OnDisable() { _isPressed = _isHovered = false; }

}  // namespace Platform
