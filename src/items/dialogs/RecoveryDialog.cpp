/*
 * Handles entering and leaving for dialogs that share a click router and follow a gauge. Enter
 * takes a click layer and remembers the one before it; _Leave stops the gauge and gives the layer
 * back. Derived dialogs supply how choices are reset and views redrawn.
 */
#include "items/dialogs/RecoveryDialog.h"

#include "core/ClickEvents.h"
#include "platform/ui/Canvas.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Parts::UI {

void RecoveryDialog::Enter(const RecoveryArgument& argument, int clickLayerNo) {
    _ownsThumbMgr = !argument.ThumbMgr;
    _thumbMgr = _ownsThumbMgr ? Make<ThumbnailManager>() : argument.ThumbMgr;
    _clickEvents = argument.ClickEvents ? argument.ClickEvents : Make<ClickEvents>();
    SetUICanvas(canvasTop, argument.SortOrder);
    // Has to be read before the new layer is set, or the opener's layer would be lost.
    _prevClickLayerNo = _clickEvents->CurrentLayer();
    _clickLayerNo = clickLayerNo;
    _clickEvents->SetCurrentLayer(clickLayerNo);
}

void RecoveryDialog::FollowGauge(const Ref<RecoveryGauge>& gauge, UserFarmItemRecovery::Type type, int addParam) {
    _gauge = gauge;
    _gauge->AddParam = addParam;
    _gauge->Setup(type, Bind(this, &RecoveryDialog::_OnGaugeParamMax));
    _gaugeState = _gauge->State();
}

void RecoveryDialog::_OnGaugeParamMax(RecoveryGauge::GaugeState state) {
    // The gauge reports repeatedly while it is full, so a state already acted on is dropped.
    if (std::exchange(_gaugeState, state) == state) return;
    if (state == RecoveryGauge::GaugeState::CurMax) _ResetChoices();
    _UpdateAll();
}

void RecoveryDialog::_Leave() {
    if (_gauge) _gauge->Dispose();
    // Emptying the value makes a second call harmless: _Leave runs on closing and again in
    // OnDestroy.
    const auto previous = std::exchange(_prevClickLayerNo, std::nullopt);
    if (!previous) return;
    _clickEvents->RemoveLayers(_clickLayerNo);
    _clickEvents->SetCurrentLayer(*previous);
}

void RecoveryDialog::_SceneDelete() {
    _Leave();
    DeleteScene();
}

Routine RecoveryDialog::_CloseAndDelete(Callback<> beforeLeaving) {
    co_await CloseWithAnimation(Bind(this, [this, beforeLeaving] {
        beforeLeaving.CallIfSet();
        _Leave();
    }));
}

void RecoveryDialog::OnDestroy() {
    _Leave();
    if (_ownsThumbMgr) _thumbMgr->Dispose();
}

}  // namespace MrlApp::Parts::UI
