#pragma once

#include "core/scenes/SceneModal.h"
#include "ui/bases/ScreenOperations.h"

namespace MrlApp::Scenes::Explore {

// The base of most dialogs. A derived one that overrides OnEnable or OnDisable calls these. Its usual start:
//
//     co_await GameManager::Ready();
//     co_await GetTextUnitData(TextLabel::FILE_QUEST);
//     SetModalSceneData(SceneName, CanvasName, argument->SortOrder);
//     SetPushButon("BTN_ok", Bind(this, &ModalExample::_OnOk));
//     SetPushEnable(true);
class ToExploreUIModal : public SceneModal, public ScreenOperations {
public:
    ToExploreUIModal() : ScreenOperations(static_cast<Component&>(*this)) {}

    // An order below 1 takes the next free one.
    void SetSortOrderModalDlg(Name canvasName, int sortOrder) override;
    std::int64_t GetUnixNowTime() const override;
    // Makes the gauge on that object tappable, for the object's life, as a bound button is. Null when it has no
    // slider.
    Ref<Job> SetPushSlider(const Handle<SceneObject>& go, const Callback<>& action);

protected:
    void OnEnable() override { OnScreenEnable(); }
    void OnDisable() override { OnScreenDisable(); }
};

}  // namespace MrlApp::Scenes::Explore
