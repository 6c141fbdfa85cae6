#pragma once

#include "platform/ui/Selectable.h"

namespace Platform {

class Button : public Selectable {
public:
    Button() { pressedScale = 0.95f; }

    Listeners<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick();
    }
};

}  // namespace Platform
