#pragma once

#include "common/Prelude.h"
#include "platform/ui/Button.h"

namespace Common::UI {

// Sets the colour of all its texts and images by its state, whatever colour they had.
class ChildColorChangeButton : public Button {
public:
    // The children are greyed already, so the usual tint would darken them twice.
    ChildColorChangeButton() { disabledColor = Color::White(); }

    Color childTxtColorNormal = Color::White();
    Color childTxtDisabled{0.431f, 0.431f, 0.431f, 1};
    FIELDS_AFTER(Button, childTxtColorNormal, childTxtDisabled);

protected:
    void OnCreate() override;

private:
    void OnLateFrame() override;
    static void _UpdateColor(const std::vector<Handle<Graphic>>& graphics, Color color);

    std::vector<Handle<Graphic>> childTmps;
    std::vector<Handle<Graphic>> childImgs;
    std::optional<State> _shownState;
};

}  // namespace Common::UI
