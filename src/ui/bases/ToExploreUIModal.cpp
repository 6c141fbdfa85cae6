/*
 * Gives dialogs their canvas order, their clock and sliders that can be pressed. The order goes to
 * ScreenOperations first and then to the modal canvas.
 */
#include "ui/bases/ToExploreUIModal.h"

#include "data/rules/Utility.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

namespace MrlApp::Scenes::Explore {

void ToExploreUIModal::SetSortOrderModalDlg(Name canvasName, int sortOrder) {
    ScreenOperations::SetSortOrderModalDlg(canvasName, sortOrder);
    SetUICanvas(_modalcanvas, sortOrder);
}

std::int64_t ToExploreUIModal::GetUnixNowTime() const { return Utility::NowUT(); }

Ref<Job> ToExploreUIModal::SetPushSlider(const Handle<SceneObject>& go, const Callback<>& action) {
    const auto slider = go->GetComponent<Slider>();
    if (!slider) return nullptr;
    // The click goes through PressControl with the slider as the control, so `action` is not
    // called directly from the pointer event.
    return PointerEvents::Of(go)->onClick.Add(
        go, Bind(this, [this, control = Handle<Component>(slider), action](const PointerEvent&) {
            PressControl(control, action);
        }));
}

}  // namespace MrlApp::Scenes::Explore
