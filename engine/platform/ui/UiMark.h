#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// The Component::Mark of each component that a canvas acts on.
enum class UiMark : std::uint8_t { None, Canvas, Group, Mask, Graphic, Selectable, HitFilter };

inline UiMark MarkOf(const Component& component) { return static_cast<UiMark>(component.Mark()); }

}  // namespace Platform
