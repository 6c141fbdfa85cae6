/*
 * Keeps the auto-play flags of a voyage and sets the scene's time scale to match. Init decides
 * whether the mode may be used at all and copies the user's options; On and Off then switch it. A
 * premium stop is only noted when requested, and takes effect when a later query consumes it.
 */
#include "explore/scene/OmakaseMode.h"

#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "explore/scene/ExploreManager.h"

namespace MrlApp::Scenes::Explore {

// For a raid the flags stay as Clear left them, so On, Off and SetBtnActive do nothing and only
// the scale returns to 1.
void OmakaseMode::Init(bool isRaid) {
    Clear();
    _eMan = ExploreManager::Instance;
    if (!isRaid) {
        _isModeUseOk = true;
        _isStartCheck = true;
        const auto& option = GameManager::UserData->Option;
        _isAutoStart = option && option->isOmaTanOn;
        if (IsOmakasePremium()) {
            _isPremium = true;
            _isPremiumHighSpeed = option && option->isOmaTanSpeed;
            _isPremiumBossStop = option && option->isOmaTanBossStop;
            _isPremiumPinchStop = option && option->isOmaTanPinchStop;
        }
    }
    _SetScale(1);
}

void OmakaseMode::Clear() { _isPremium = _isModeUseOk = _isRun = _isBtnActiveOk = _isStartCheck = false; }

bool OmakaseMode::IsOmakasePremium() {
    const auto& profile = GameManager::UserData->Profile;
    return profile && profile->exploreAutoExpireTime > 0;
}

void OmakaseMode::SetBtnActive(bool flag) {
    if (_isModeUseOk) _isBtnActiveOk = flag;
}

void OmakaseMode::On() {
    if (!_isModeUseOk) return;
    _isRun = true;
    _isBtnActiveOk = false;
    _SetScale(_isPremium && _isPremiumHighSpeed ? 2 : 1);
}

void OmakaseMode::Off() {
    if (!_isModeUseOk) return;
    _isRun = false;
    _isBtnActiveOk = false;
    _SetScale(1);
}

// A pending premium stop answers false once: that call marks it processed, so the next returns
// true unless Off was called meanwhile.
bool OmakaseMode::_IsContinue() {
    if (!IsRunning()) return false;
    if (!_isPremium || _isForceStopProcessed || !_isForceStop) return true;
    _isForceStopProcessed = true;
    return false;
}

// Shares the one-shot mark with _IsContinue, so whichever asks first uses up the stop.
bool OmakaseMode::VerifyPremiumForceStop() {
    if (_isForceStopProcessed) return false;
    if (!_isForceStop) return false;
    _isForceStopProcessed = true;
    return true;
}

// Once a stop is processed, further requests are ignored until PremiumForceStopClear.
void OmakaseMode::PremiumForceStop(PremiumStopType type) {
    if (!_isPremium || !IsRunning() || _isForceStopProcessed) return;
    if ((type == PremiumStopType::Pinch && _isPremiumPinchStop) ||
        (type == PremiumStopType::Boss && _isPremiumBossStop))
        _isForceStop = true;
}

void OmakaseMode::SetIsPremiumHighSpeed(bool flag) {
    _isPremiumHighSpeed = flag;
    _SetScale(flag ? 2 : 1);
}

float OmakaseMode::BgScrollSpeed() const {
    const auto manager = ExploreManager::Instance;
    return manager ? manager->TimeScaleToSec(1.08f) : 1.08f;
}

// Falls back to the current instance when Init has not stored a manager.
void OmakaseMode::_SetScale(float scale) const {
    if (const auto manager = _eMan ? _eMan : ExploreManager::Instance) manager->SetTimeScale(scale);
}

}  // namespace MrlApp::Scenes::Explore
