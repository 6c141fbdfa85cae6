/*
 * Works out the profile's values that depend on time: the calendar, the three gauges and how long
 * each takes to fill. The gauges share one path: each getter hands its own fields to _UpdateGauge,
 * which advances them to the present and marks the profile as changed if they moved.
 */
#include "data/user/UserProfile.h"

#include "common/device/AdjustManager.h"
#include "data/rules/MirrelYear.h"
#include "data/rules/Utility.h"

namespace MrlApp::Types {

void UserProfile::SetIsTutorialEnd(bool isEnd) {
    // Tracked only on the change from false to true, so setting true again reports nothing.
    if (isEnd && !isTutorialEnd) AdjustManager::TrackTutorial();
    isTutorialEnd = isEnd;
}

int UserProfile::Day() const { return MirrelYear::GetDay(day); }
Season UserProfile::season() const { return MirrelYear::GetSeason(day); }
int UserProfile::Year() const { return MirrelYear::GetYear(day); }

int UserProfile::ApCur() { return _UpdateGauge(ApMax(), apGainSpan, ap, apGainLeft, apRecoveryTime); }
int UserProfile::EpCur() { return _UpdateGauge(epMax, epGainSpan, ep, epGainLeft, epRecoveryTime); }
int UserProfile::BpCur() { return _UpdateGauge(bpMax, bpGainSpan, bp, bpGainLeft, bpRecoveryTime); }

int UserProfile::ApMaxRemainSec() {
    // The current value is fetched first because ApCur also rewrites apGainLeft, which the next
    // line passes on.
    const int cur = ApCur();
    return _maxRemainSec(cur, ApMax(), maxApCount, apGainSpan, apGainLeft);
}

int UserProfile::EpMaxRemainSec() {
    const int cur = EpCur();
    return _maxRemainSec(cur, epMax, maxEpCount, epGainSpan, epGainLeft);
}

int UserProfile::BpMaxRemainSec() {
    const int cur = BpCur();
    return _maxRemainSec(cur, bpMax, maxBpCount, bpGainSpan, bpGainLeft);
}

int UserProfile::GetCutSubFood(int subFood) const {
    // With a cost of 50 and a cut of 15 this is 50 * 85 * 100 / 10000 = 42.5, floored to 42.
    const float cost = static_cast<float>(subFood) * static_cast<float>(100 - supportRedFoodCost) * 100.f / 10000.f;
    return FloorToInt(cost);
}

int UserProfile::_UpdateGauge(int max, int span, int& cur, int& left, int& recoveryTime) {
    if (Utility::CalcApTimerSv(Utility::NowUT(), max, span, cur, left, recoveryTime)) SetModify();
    return cur;
}

int UserProfile::_maxRemainSec(int cur, int max, int maxCount, int span, int left) const {
    // A full or overfull gauge needs no time, whatever the counts say.
    if (cur >= max) return 0;
    if (maxCount < 1) return left + (max - cur) * span;
    // With maxCount 600 and receiveTime 1000 the gauge is full at 1600: at 1200 the result is 400,
    // at 1700 it is 0.
    return std::max(maxCount + receiveTime - Utility::NowUT(), 0);
}

}  // namespace MrlApp::Types
