#pragma once

#include "common/Prelude.h"
#include "platform/ui/PointerTarget.h"

namespace Common::UI {

class HitCheck : public PointerTarget {
public:
    bool Takes(Interest) const override { return false; }
    void OnPointerEnter(const PointerEvent&) override { isHit = true; }
    void OnPointerExit(const PointerEvent&) override { isHit = false; }

    // The pointer is over the object.
    bool isHit = false;
};

}  // namespace Common::UI
