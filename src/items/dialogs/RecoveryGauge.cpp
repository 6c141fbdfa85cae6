/*
 * Draws a meter as two bars with a figure and a countdown, and keeps them current from the game's
 * timers. Setup reads the profile and subscribes to the matching timer; each tick stores new
 * values, calls Update and reports a full meter. Owners change AddParam and call Update to show a
 * plan, and Dispose ends both the ticks and the reports.
 */
#include "items/dialogs/RecoveryGauge.h"

#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts::UI {

namespace {

int WidthOf(const Handle<SceneObject>& bar) { return bar ? TruncateToInt(bar->Size().x) : 0; }

}  // namespace

void RecoveryGauge::Setup(UserFarmItemRecovery::Type recoveryType, Callback<void(GaugeState)> onParamMax,
                          bool isMinusMode, int minusValue) {
    // Drops an earlier subscription and callback first, so that a repeated Setup does not leave
    // two timers feeding one gauge.
    Dispose();
    _ReadMeter(recoveryType);
    // Measured before Update resizes the bars, since every later width is a fraction of this one.
    _gaugeCurSliderWidth = WidthOf(gaugeCurSlider);
    _gaugeNewSliderWidth = WidthOf(gaugeNewSlider);
    _OnParamMax = std::move(onParamMax);
    _isMinusMode = isMinusMode;
    _minusValue = minusValue;
    Update();
    _UpdateFoodCost();
    Show();
}

void RecoveryGauge::_ReadMeter(UserFarmItemRecovery::Type recoveryType) {
    using enum UserFarmItemRecovery::Type;
    UserProfile& profile = *GameManager::UserData->Profile;
    // The count-down is taken by reference, because reading the current value updates it.
    const auto follow = [this](GameManager::StaminaTimerFunction& ticks, int cur, int max, const int& remainCount) {
        _paramCur = cur;
        _paramMax = max;
        _paramCount = remainCount;
        _ticks = ticks.Add(Bind(this, &RecoveryGauge::_TimerFunction));
    };
    switch (recoveryType) {
        case AP: return follow(GameManager::ApTimerFunction, profile.ApCur(), profile.ApMax(), profile.apGainLeft);
        case EP: return follow(GameManager::EpTimerFunction, profile.EpCur(), profile.EpMax(), profile.epGainLeft);
        case BP: return follow(GameManager::BpTimerFunction, profile.BpCur(), profile.BpMax(), profile.bpGainLeft);
        // The feed has no timer here, so nothing ticks: its values stay as read until the next
        // Setup, and onParamMax is not called for it.
        case Feed:
            _paramCur = profile.food;
            _paramMax = profile.FoodMax();
            _paramCount = 0;
    }
}

void RecoveryGauge::Dispose() {
    StopAndClear(_ticks);
    _OnParamMax = nullptr;
}

// CurMax is tested first, because a meter that is already full passes IsParamMax as well. With a
// maximum of 100, 80 plus a planned 30 is AddMax, while 100 without any plan is CurMax.
RecoveryGauge::GaugeState RecoveryGauge::State() const {
    if (IsCurMax()) return GaugeState::CurMax;
    return IsParamMax() ? GaugeState::AddMax : GaugeState::Normal;
}

void RecoveryGauge::_TimerFunction(int cur, int max, int remainCount) {
    _paramCur = cur;
    _paramMax = max;
    _paramCount = remainCount;
    Update();
    if (IsParamMax()) _OnParamMax.CallIfSet(State());
}

void RecoveryGauge::Update() {
    // In the minus mode the current bar shows what is left after the cost: 50 with a cost of 20
    // and a maximum of 100 gives bars at 30% and 50% and the text "50(-20)/100". Otherwise 50 with
    // 70 planned gives bars at 50% and 100% and the text "100/100".
    const int planned = _paramCur + AddParam;
    const int current = _isMinusMode ? planned - _minusValue : _paramCur;
    _SetBar(gaugeCurSlider, _gaugeCurSliderWidth, current);
    _SetBar(gaugeNewSlider, _gaugeNewSliderWidth, planned);
    if (gaugeSliderText) {
        const int shown = std::max(std::min(planned, _paramMax), 0);
        gaugeSliderText->SetText(_isMinusMode ? fmt::format("{}(-{})/{}", shown, _minusValue, _paramMax)
                                              : fmt::format("{}/{}", shown, _paramMax));
    }
    if (gaugeTimeText)
        gaugeTimeText->SetText(Utility::GetRemainingTime(current >= _paramMax ? 0 : _paramCount, false, 0, false));
    // A refill that fills the meter leaves no next point to wait for, though it is only planned.
    if (gaugeTimerTop) gaugeTimerTop->SetActive((_isMinusMode ? current : planned) < _paramMax);
}

void RecoveryGauge::_SetBar(const Handle<SceneObject>& bar, int fullWidth, int value) const {
    if (!bar) return;
    // A maximum of 0 gives an empty bar instead of a division by zero, and the clamp keeps a plan
    // beyond the maximum from drawing past the full width.
    const float fraction = _paramMax > 0 ? std::clamp(static_cast<float>(value) / _paramMax, 0.0f, 1.0f) : 0;
    GameExtention::SetSizeWidth(bar, fraction * fullWidth);
}

void RecoveryGauge::_UpdateFoodCost() {
    if (!foodCostObject) return;
    foodCostObject->Require<Text>("icon1/TX_num1")->SetText(std::to_string(Utility::GetFoodCost()));
    foodCostObject->Require<Text>("icon2/TX_num2")->SetText(std::to_string(Utility::GetFoodCostAdd()));
}

void RecoveryGauge::_SetShown(bool isShown) {
    if (gaugeTop) gaugeTop->SetActive(isShown);
}

}  // namespace MrlApp::Parts::UI
