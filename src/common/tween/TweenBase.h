#pragma once

#include "common/tween/Tween.h"

namespace Common::Utility::Tween {

// The clock of a tween component: its delay, its passes and its finish.
class TweenBase : public Component {
public:
    // Turns an angle in degrees along the shorter arc.
    static float clerp(float start, float end, float value);

    float Delay() const { return param->delayTime; }
    void SetDelay(float seconds) { param->delayTime = seconds; }
    float TweenTime() const { return param->tweenTime; }
    void SetTweenTime(float seconds) { param->tweenTime = seconds; }
    float TotalTime() const { return TweenTime() + Delay(); }

    // Back to the state before any start.
    void ParamInitialized();
    // Waits for the delay, then plays.
    Routine StartBase();
    void TweenStart();
    void Pause() { isPlay = false; }
    void Resume() { isPlay = true; }

    // While on, finished tweens stay.
    static inline bool forceDeleteBlock = false;

    // Counted in the current pass.
    float SpendTime = 0;
    // Tells the tweens of one object apart.
    std::string tweenName;
    bool completeDelete = true;
    Ref<Tween::Param> param = Make<Tween::Param>();
    FIELDS(tweenName, completeDelete, param);

protected:
    void OnFrame() override;
    // Turns the progress into the result, on every playing frame.
    virtual void Apply() = 0;

    // An ease type that is no member leaves the easing as it was.
    void SetEasingFunction();
    // The progress, in the direction of the current pass.
    float Rate() const { return isForward ? percentage : 1 - percentage; }

    Ease easing = Ease::Linear;
    // From the end of the delay to the frame after the last pass.
    bool isReady = false;
    bool isPlay = false;

private:
    Routine tweenDelay();
    void _Finish();
    void _EndPass();

    double beforeTime = 0;
    bool isForward = true;
    float percentage = 0;
    int completeCount = 0;
    bool finished = false;
};

}  // namespace Common::Utility::Tween
