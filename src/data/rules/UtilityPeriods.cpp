
/*
 * Decides whether a period is open, an item has expired or was already tapped, and how many points
 * a timer has given back. Period checks first pass the id through IsValidIdManagePeriodId, then
 * fetch the record with GetManagePeriodData. An item's expiry is folded together with the end of
 * its period. The two point timers keep no state here and write their results through the caller's
 * references.
 */
#include "common/PlatformCode.h"
#include "data/DataStore.h"
#include "data/GameType.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ManagePeriod.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts {

namespace {

// True until the clock next shows that hour after the tap.
bool IsClickedDailyHour(int clickTime, int hour) {
    if (clickTime < 0) return false;
    DateTime boundary = DateTime::Local(clickTime).Midnight();
    boundary.hour = hour;
    // With hour 5, a tap at 06:00 lies past that day's 05:00, so the boundary moves to the next
    // day; a tap at 04:00 keeps the same day's 05:00.
    if (clickTime > boundary.LocalToUnix()) ++boundary.day;
    return Utility::NowUT() < boundary.LocalToUnix();
}

// Negative once the interval has passed, or when there is none.
int IntervalLeft(const FarmItem& master, int clickTime) {
    const int minutes = master.Attribute.clickInterval;
    if (clickTime < 0 || minutes <= 0) return -1;
    return Utility::CalcRemainingTime(clickTime + std::int64_t{minutes} * GameType::MinSeconds);
}

}  // namespace

bool Utility::IsValidIdManagePeriodId(int managePeriodId) {
    return managePeriodId > ManagePeriodType::ExcusionPeriodId;
}

Ref<ManagePeriod> Utility::GetManagePeriodData(int managePeriodId) {
    const auto period = DataStore::MasterData->ManagePeriods->GetItem(managePeriodId);
    if (period && !period->IsOptimization()) period->SetOptimization(PlatformCode::Own, 0);
    return period;
}

// An id that names no period is unrestricted, while a real id without a record counts as closed.
bool Utility::IsValidManagePeriod(int managePeriodId) {
    if (!IsValidIdManagePeriodId(managePeriodId)) return true;
    const auto period = GetManagePeriodData(managePeriodId);
    return period && period->IsValidAt(NowUT());
}

bool Utility::IsStartedManagePeriod(int managePeriodId) {
    if (!IsValidIdManagePeriodId(managePeriodId)) return true;
    const auto period = GetManagePeriodData(managePeriodId);
    return period && NowUT() >= period->trueSTime;
}

// Zero means no expiry. The end second itself is still usable: a time of 1000 expires at 1001.
bool Utility::IsItemExpire(int expireTime, std::optional<int> nowUT) {
    return expireTime != 0 && expireTime < nowUT.value_or(NowUT());
}

bool Utility::IsItemExpire(const Ref<UserFarmItem>& item, std::optional<int> nowUT) {
    if (!item) return false;
    int expireTime = item->expireTime;
    const int periodId = item->ManagePeriodId();
    if (const auto period = IsValidIdManagePeriodId(periodId) ? GetManagePeriodData(periodId) : nullptr) {
        // Zero needs its own branch, because std::min would pick it and the period's end would be
        // lost.
        expireTime = expireTime == 0 ? period->trueETime : std::min(expireTime, period->trueETime);
    }
    return IsItemExpire(expireTime, nowUT);
}

bool Utility::IsItemClicked(const Ref<FarmItem>& master, const Ref<UserFarmItem>& item) {
    switch (master->Attribute.click) {
        case FarmItemType::AttrClickDairy: return IsClickedDailyHour(item->clickTime, 0);
        case FarmItemType::AttrClickInterval: return IntervalLeft(*master, item->clickTime) >= 0;
        case FarmItemType::AttrClickDayTime:
            // For this click kind, clickInterval holds an hour of the day, not minutes.
            return IsClickedDailyHour(item->clickTime, master->Attribute.clickInterval);
        default: return false;
    }
}

int Utility::GetClickedIntervalNextTimeAvailable(const Ref<FarmItem>& master, const Ref<UserFarmItem>& item) {
    if (master->Attribute.click != FarmItemType::AttrClickInterval) return 0;
    return std::max(IntervalLeft(*master, item->clickTime), 0);
}

bool Utility::CalcApTimerSv(int nowUT, int max, int span, int& cur, int& left, int& recoverTime) {
    const int now = nowUT == 0 ? NowUT() : nowUT;
    if (cur >= max || recoverTime > now) recoverTime = now;

    const int gained = span >= 1 ? (now - recoverTime) / span : 0;
    // Moving on by whole spans keeps the one already begun: with span 300, now 1000 and
    // recoverTime 300, two points are gained, recoverTime becomes 900 and left 200.
    recoverTime += gained * span;
    cur = static_cast<int>(std::min<std::int64_t>(std::int64_t{cur} + gained, max));
    if (cur == max) recoverTime = now;
    left = cur == max ? 0 : std::max(span - (now - recoverTime), 0);
    return gained > 0;
}

bool Utility::CalcApTimer(int nowUT, int max, int span, int& cur, int& left, int& recoverTime) {
    const int now = nowUT == 0 ? NowUT() : nowUT;
    const int lastTime = std::exchange(recoverTime, now);
    if (cur >= max) {
        left = span;
        return false;
    }
    if (lastTime == 0) return true;
    if (lastTime == now) return false;

    // left counts from the previous call. With span 300, left 100 and 450 seconds gone, overdue is
    // 350: one point for the finished countdown, one for the full span after it, and 250 left.
    const int overdue = now - lastTime - left;
    if (overdue < 0) {
        left = -overdue;
        return true;
    }
    cur += 1 + Divide(overdue, span);
    left = cur > max ? 0 : span - Remainder(overdue, span);
    cur = std::min(cur, max);
    return true;
}

}  // namespace MrlApp::Parts
