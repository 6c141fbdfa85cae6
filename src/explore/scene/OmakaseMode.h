#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

class ExploreManager;

// The auto-play state of one voyage. The director, the menu and the notices ask it; it calls none of them.
class OmakaseMode : public Object {
public:
    NAMED_MEMBER_ENUM(PremiumStopType, int, Boss = 0, Pinch = 1);

    void Init(bool isRaid);
    void Clear();
    static bool IsOmakasePremium();
    bool IsUseOK() const { return _isModeUseOk; }
    void SetBtnActive(bool flag);
    bool IsBtnActive() const { return _isModeUseOk && _isBtnActiveOk; }
    void On();
    void Off();
    bool IsRunning() const { return _isModeUseOk && _isRun; }
    bool IsAutoCheck() const { return _isStartCheck; }
    void AutoCheckOff() { _isStartCheck = false; }
    bool IsAutoStart() const { return _isAutoStart; }

    // The three places that ask whether auto-play goes on: the next move, an enemy met, the next command.
    bool IsContinueOmakaseGo() { return _IsContinue(); }
    bool IsContinueOmakaseStartBattle() { return _IsContinue(); }
    bool IsContinueOmakaseBattle() { return _IsContinue(); }

    bool VerifyPremiumForceStop();
    bool IsPremium() const { return _isPremium; }
    bool IsPremiumOmakase() const { return _isPremium && IsRunning(); }
    bool IsPremiumForceStop() const { return _isForceStop && !_isForceStopProcessed; }
    void PremiumForceStop(PremiumStopType type);
    void PremiumForceStopClear() { _isForceStop = _isForceStopProcessed = false; }
    bool IsPremiumHighSpeed() const { return _isPremium && _isPremiumHighSpeed; }
    void SetIsPremiumHighSpeed(bool flag);
    bool IsPremiumHighSpeedPlay() const { return IsPremiumOmakase() && _isPremiumHighSpeed; }
    bool IsPremiumBossStop() const { return IsPremiumOmakase() && _isPremiumBossStop; }
    void SetIsPremiumBossStop(bool flag) { _isPremiumBossStop = flag; }
    bool IsPremiumPinchStop() const { return IsPremiumOmakase() && _isPremiumPinchStop; }
    void SetIsPremiumPinchStop(bool flag) { _isPremiumPinchStop = flag; }
    // Level notices wait while premium auto-play runs fast.
    bool IsOnLvModal() const { return !IsPremiumHighSpeedPlay(); }
    // The background's scroll time at the scene's speed.
    float BgScrollSpeed() const;

private:
    bool _IsContinue();
    void _SetScale(float scale) const;

    Handle<ExploreManager> _eMan;
    bool _isModeUseOk = false;
    bool _isRun = false;
    bool _isBtnActiveOk = false;
    bool _isStartCheck = false;
    bool _isAutoStart = false;
    bool _isPremium = false;
    bool _isPremiumHighSpeed = false;
    bool _isPremiumBossStop = false;
    bool _isPremiumPinchStop = false;
    bool _isForceStop = false;
    bool _isForceStopProcessed = false;
};

}  // namespace MrlApp::Scenes::Explore
