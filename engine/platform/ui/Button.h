#pragma once

#include "platform/ui/Selectable.h"

namespace Platform {

class Button : public Selectable {
public:
    Button() { pressedScale = 0.95f; }

    Listeners<> onClick;
    // A tap while it cannot be pressed, for a word on why.
    Listeners<> onRefusedClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable())
            onClick();
        else
            onRefusedClick();
    }
};

}  // namespace Platform
