/*
 * Draws the farm level and lets its bar run after the profile's experience. The constructor shows
 * the present state and starts _Watch, which polls for a change, has _CountTo move the bar, and
 * calls _ShowLevel when the next level's threshold is reached. What drives the count is the
 * difference between the shown values and the profile's.
 */
#include "farm/ui/frames/PartsExp.h"

#include "core/GameManager.h"
#include "data/master/FarmLevel.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Farm {

namespace {

// A segment takes about this many frames; small gains count one at a time.
constexpr int FramesToCount = 10;

int PlayerExp() { return GameManager::UserData->Profile->exp; }

}  // namespace

PartsExp::PartsExp(const Handle<SceneObject>& go)
    : _tmpLv(go->Require<Text>("TXM_LevelNum")),
      _sliderExp(go->Require<Slider>("EXP_Gauge")),
      _curLv(GameManager::UserData->Profile->level),
      _curExp(PlayerExp()) {
    if (_ShowLevel()) StartRoutine(go, _Watch());
}

// A max of 0 keeps the present one, so a count moves only the value.
void PartsExp::_UpdateBar(int cur, int max) {
    if (max > 0) _sliderExp->SetMaxValue(static_cast<float>(max));
    _sliderExp->SetValue(static_cast<float>(cur));
}

bool PartsExp::_ShowLevel() {
    _tmpLv->SetText(std::to_string(_curLv));
    const FarmLevelTable& levels = *GameManager::MasterData->FarmLevels;
    const auto row = levels.GetItem(_curLv);
    const auto next = levels.GetItem(_curLv + 1);
    // With no next row there is no span to fill: no watch is started, or the running one ends.
    if (!row || !next) {
        _UpdateBar(1, 1);
        return false;
    }
    _stExp = row->requireExp;
    _nextExp = next->requireExp;
    // With levels beginning at 100 and 250, an experience of 160 shows as 60 of 150.
    _UpdateBar(_curExp - _stExp, _nextExp - _stExp);
    return true;
}

Routine PartsExp::_Watch() {
    while (true) {
        co_await Until([this] { return PlayerExp() != _curExp; });
        for (const int newExp = PlayerExp(); _curExp != newExp;) {
            // Capped at the threshold, so that a gain across several levels fills the bar once for
            // each.
            co_await _CountTo(std::min(newExp, _nextExp));
            if (_curExp < _nextExp) continue;
            ++_curLv;
            if (!_ShowLevel()) co_return;
        }
    }
}

Routine PartsExp::_CountTo(int endExp) {
    const int diff = std::abs(endExp - _curExp);
    // A gain of 95 goes in steps of 10, the tenth cut back to 95.
    const int stepExp = diff <= FramesToCount ? 1 : CeilToInt(static_cast<double>(diff) / FramesToCount);
    while (_curExp < endExp) {
        _UpdateBar(_curExp - _stExp, 0);
        co_await NextFrame();
        _curExp += stepExp;
        if (_curExp > endExp) {
            // The full bar stays a frame before a level-up empties it.
            _curExp = endExp;
            _UpdateBar(_curExp - _stExp, 0);
            co_await NextFrame();
            co_return;
        }
    }
    // Reached exactly, or a loss: shown at once.
    _curExp = endExp;
    _UpdateBar(_curExp - _stExp, 0);
}

}  // namespace MrlApp::Scenes::Farm
