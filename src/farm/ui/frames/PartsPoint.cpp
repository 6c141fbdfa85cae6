/*
 * Keeps a slider and its "current/max" text in step with one of the game's stamina timers, and can
 * make the slider open the recovery dialog. The constructor subscribes to the timer, whose ticks
 * then arrive in _UpdateSliderAndTimer until Dispose stops them. A tap holds the farm between
 * StartFunction and EndFunction while the dialog is up.
 */
#include "farm/ui/frames/PartsPoint.h"

#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/dialogs/UIUtility.h"
#include "data/UISortOrder.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Farm {

namespace {

// Null for a type without a timer, such as Feed; the gauge then gets no ticks.
GameManager::StaminaTimerFunction* TimerOf(UserFarmItemRecovery::Type type) {
    switch (type) {
        case UserFarmItemRecovery::Type::AP: return &GameManager::ApTimerFunction;
        case UserFarmItemRecovery::Type::EP: return &GameManager::EpTimerFunction;
        case UserFarmItemRecovery::Type::BP: return &GameManager::BpTimerFunction;
        default: return nullptr;
    }
}

}  // namespace

PartsPoint::PartsPoint(const Handle<SceneObject>& partsObj, UserFarmItemRecovery::Type type, bool isRecovery,
                       Handle<FarmManager> farmMgr, const Ref<ThumbnailManager>& thumbMgr,
                       const Ref<ClickEvents>& clickEvents)
    : _recoveryType(type),
      _tmpTime(partsObj->Require<Text>("TXM_Time")),
      _sliderPoint(partsObj->GetComponent<Slider>()),
      _farmMgr(std::move(farmMgr)) {
    _tmpTime->SetText({});
    if (isRecovery) {
        _thumbMgr = thumbMgr ? thumbMgr : Make<ThumbnailManager>();
        _clickEvents = clickEvents ? clickEvents : Make<ClickEvents>();
        _clickEvents->AddClick(0, _sliderPoint, Bind(this, &PartsPoint::_OnTap));
    }
    if (auto* timer = TimerOf(type)) _ticks = timer->Add(partsObj, Bind(this, &PartsPoint::_UpdateSliderAndTimer));
}

void PartsPoint::Dispose() {
    StopAndClear(_ticks);
    // The member is emptied first, so a second Dispose finds nothing to remove. It is null from
    // the start for a gauge without recovery.
    if (const auto clickEvents = std::exchange(_clickEvents, nullptr)) clickEvents->RemoveClick(0, _sliderPoint);
}

void PartsPoint::_UpdateSliderAndTimer(int cur, int max, int) {
    _sliderPoint->SetMaxValue(static_cast<float>(max));
    _sliderPoint->SetValue(static_cast<float>(cur));
    _tmpTime->SetText(fmt::format("{}/{}", cur, max));
}

Routine PartsPoint::_OnTap() {
    _farmMgr->FarmFunction->StartFunction(false);
    const auto wait = UI::UIUtility::CreateWaitProcedure();
    // False means that there is no dialog to wait for; the farm must be released all the same.
    if (Registry::Get(Keys::OpenRecovery)(_recoveryType, _thumbMgr, _clickEvents, UISortOrder::MainMenuOnModal,
                                          wait->EndModal()))
        co_await wait;
    // The farm may have gone while the dialog was open.
    if (_farmMgr) _farmMgr->FarmFunction->EndFunction();
}

}  // namespace MrlApp::Scenes::Farm
