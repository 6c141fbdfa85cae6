/*
 * Gathers the texts and images below the button at creation, then recolours them in the late frame
 * when the button's state has changed. Children added later are not in the lists.
 */
#include "common/effects/ChildColorChangeButton.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Common::UI {

REGISTER_COMPONENT(ChildColorChangeButton);

void ChildColorChangeButton::OnCreate() {
    for (const auto& text : Owner()->GetComponentsInChildren<Text>()) childTmps.emplace_back(text);
    for (const auto& image : Owner()->GetComponentsInChildren<Image>()) childImgs.emplace_back(image);
}

void ChildColorChangeButton::OnLateFrame() {
    const State state = CurrentState();
    // The exchange records the state even when the method returns early, so going from Pressed
    // back to normal counts as a change. Pressed and Selected keep the colour already shown.
    if (std::exchange(_shownState, state) == state || state == State::Pressed || state == State::Selected) return;
    const Color color = state == State::Disabled ? childTxtDisabled : childTxtColorNormal;
    _UpdateColor(childTmps, color);
    _UpdateColor(childImgs, color);
}

void ChildColorChangeButton::_UpdateColor(const std::vector<Handle<Graphic>>& graphics, Color color) {
    for (const Handle<Graphic>& graphic : graphics) {
        if (graphic) graphic->color = color;
    }
}

}  // namespace Common::UI
