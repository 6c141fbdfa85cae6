#pragma once

#include "common/Prelude.h"
#include "data/rules/UserFarmItemRecovery.h"
#include "platform/ui/Text.h"

namespace MrlApp::Parts::UI {

// AP, EP, BP or the feed as two bars: what there is, and what there will be with the planned refills.
class RecoveryGauge : public Object {
public:
    // AddMax is full only with what is planned.
    enum class GaugeState { Normal, AddMax, CurMax };

    Handle<SceneObject> gaugeTop;
    Handle<SceneObject> gaugeCurSlider;
    Handle<SceneObject> gaugeNewSlider;
    Handle<Text> gaugeSliderText;
    Handle<Text> gaugeTimeText;
    Handle<SceneObject> foodCostObject;
    // The countdown with its caption, hidden while the meter is full or the planned refill fills it: no next point
    // is on its way then.
    Handle<SceneObject> gaugeTimerTop;
    FIELDS(gaugeTop, gaugeCurSlider, gaugeNewSlider, gaugeSliderText, gaugeTimeText, foodCostObject, gaugeTimerTop);

    // The planned addition; it may reach past the maximum.
    int AddParam = 0;

    // Follows the meter until Dispose, and calls `onParamMax` each second that it is not Normal. The minus mode
    // shows a cost that is about to be taken.
    void Setup(UserFarmItemRecovery::Type recoveryType, Callback<void(GaugeState)> onParamMax, bool isMinusMode = false,
               int minusValue = 0);
    void Dispose();
    void Update();
    void Show() { _SetShown(true); }
    void Hide() { _SetShown(false); }
    void Reset() { AddParam = 0; }

    GaugeState State() const;
    bool IsParamMax() const { return _paramCur + AddParam >= _paramMax; }
    bool IsCurMax() const { return _paramCur >= _paramMax; }
    // What the planned amount carries past the maximum, which the meter cannot hold.
    int Overflow() const { return std::max(0, _paramCur + AddParam - _paramMax); }
    int Max() const { return _paramMax; }

private:
    void _ReadMeter(UserFarmItemRecovery::Type recoveryType);
    void _TimerFunction(int cur, int max, int remainCount);
    void _SetBar(const Handle<SceneObject>& bar, int fullWidth, int value) const;
    void _UpdateFoodCost();
    void _SetShown(bool isShown);

    int _paramCur = 0;
    int _paramMax = 0;
    // Seconds until the next point.
    int _paramCount = 0;
    int _gaugeCurSliderWidth = 0;
    int _gaugeNewSliderWidth = 0;
    bool _isMinusMode = false;
    int _minusValue = 0;
    Callback<void(GaugeState)> _OnParamMax;
    Ref<Job> _ticks;
};

}  // namespace MrlApp::Parts::UI
