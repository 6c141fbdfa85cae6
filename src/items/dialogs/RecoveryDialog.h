#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "items/dialogs/RecoveryGauge.h"

namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

struct RecoveryArgument : SceneArgument {
    UserFarmItemRecovery::Type RecoveryType{};
    // The dialog makes its own of these two when it is given none.
    Ref<ThumbnailManager> ThumbMgr;
    Ref<Parts::ClickEvents> ClickEvents;
    int SortOrder = 0;
};

// What the recovery dialog and its item list share: a layer of the opener's click router, and a gauge whose
// filling up voids the choices.
class RecoveryDialog : public SceneModal {
public:
    Handle<Canvas> canvasTop;
    FIELDS(canvasTop);

protected:
    void OnDestroy() override;

    void Enter(const RecoveryArgument& argument, int clickLayerNo);
    void FollowGauge(const Ref<RecoveryGauge>& gauge, UserFarmItemRecovery::Type type, int addParam);
    void _SceneDelete();
    // The shared close, touches blocked while it plays; `beforeLeaving` runs once it has played.
    Routine _CloseAndDelete(Callback<> beforeLeaving = {});

    virtual void _ResetChoices() = 0;
    virtual void _UpdateAll() = 0;

    Ref<ThumbnailManager> _thumbMgr;
    Ref<ClickEvents> _clickEvents;
    Ref<RecoveryGauge> _gauge;
    // The last one acted on.
    RecoveryGauge::GaugeState _gaugeState{};

private:
    void _OnGaugeParamMax(RecoveryGauge::GaugeState state);
    void _Leave();

    int _clickLayerNo = 0;
    // Set while the dialog holds its layer.
    std::optional<int> _prevClickLayerNo;
    bool _ownsThumbMgr = false;
};

}  // namespace MrlApp::Parts::UI
