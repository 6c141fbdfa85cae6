#pragma once

#include "platform/ui/UiMark.h"

namespace Platform {

// Fades, greys out or lets touches through everything at and below its object.
class CanvasGroup : public Component {
public:
    CanvasGroup() { SetMark(ToInt(UiMark::Group)); }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    FIELDS(alpha, interactable, blocksRaycasts);

    // The product over the groups at and above the object.
    static float AlphaAt(const SceneObject& object);
    // Whether every group at and above the object has the flag.
    static bool AllAbove(const SceneObject& object, bool CanvasGroup::* flag);
};

}  // namespace Platform
