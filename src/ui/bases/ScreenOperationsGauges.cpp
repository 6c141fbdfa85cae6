// Stamina gauges, and the weak points of a raid boss.

#include "core/GameManager.h"
#include "core/Screens.h"
#include "data/master/RaidBoss.h"
#include "data/user/UserProfile.h"
#include "data/user/UserRaidboss.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/bases/ScreenOperations.h"

namespace MrlApp::Scenes::Explore {

namespace {

using GaugeManager = ScreenOperations::GaugeManager;
using RecoveryType = UserFarmItemRecovery::Type;

// Builds stamina gauges, keeps them up to date and shows a raid boss's weak points. CreateEpGauge
// and CreateBPGauge collect a gauge's parts, draw the profile's present values once and hand the
// gauge to _StartGauge, after which the game's ticks call updateGauge. Each gauge also stays in a
// list of the screen, from which DeleteGaugeManager takes it off the ticks again. A tap leads to
// CallRecoverModal, which holds the push guard until the recovery dialog has closed.
constexpr int WeakPointCount = 2;
constexpr int UndiscoveredMark = 1;
constexpr int DiscoveredMark = 3;

// The binding is made anew from the gauge and method that _StartGauge used, so the two places must
// stay alike. The member list is emptied before the loop, and a second call finds nothing to
// remove.
void StopGauges(std::vector<Ref<GaugeManager>>& gauges, GameManager::StaminaTimerFunction& ticks) {
    for (const Ref<GaugeManager>& gauge : std::exchange(gauges, {}))
        ticks.Remove(Bind(gauge, &GaugeManager::updateGauge));
}

}  // namespace

void GaugeManager::updateGauge(int cur, int max, int remainCount) {
    // The cap comes last, so the maximum wins over dspNum. With dspNum 1 and max 5, a cur of 0
    // shows 1 and a cur of 7 shows 5.
    const int shown = std::min(std::max(cur, dspNum), max);
    SetGauge(gaugeSlider, static_cast<float>(shown), static_cast<float>(max));
    if (numText) numText->SetText(fmt::format("{}/{}", shown, max));
    // Hours are not split off: 125 gives "2:05" and 3725 gives "62:05".
    if (timeText) timeText->SetText(fmt::format("{}:{:02}", remainCount / 60, remainCount % 60));
    // Tests cur, not the shown number: a gauge that dspNum lifts to 5/5 while cur is 4 keeps its
    // time.
    if (timeText && isTimeHiddenWhenFull) timeText->Owner()->SetActive(cur < max);
}

Ref<GaugeManager> ScreenOperations::CreateGaugeManager(Name gaugeName, const Below& parent, Name numName,
                                                       Name timeName) const {
    const auto gauge = Make<GaugeManager>();
    gauge->gaugeObj = GetGameObject(gaugeName, parent);
    // The caller still gets a gauge, with null parts that updateGauge skips, so the result needs
    // no null check.
    if (!gauge->gaugeObj) return gauge;
    gauge->gaugeSlider = gauge->gaugeObj->GetComponent<Slider>();
    if (!timeName.empty()) gauge->timeText = gauge->gaugeObj->Find<Text>(timeName);
    if (!numName.empty()) gauge->numText = gauge->gaugeObj->Find<Text>(numName);
    return gauge;
}

Ref<GaugeManager> ScreenOperations::CreateEpGauge(Name gaugeName, const Below& parent, Name numName, Name timeName) {
    const Ref<GaugeManager> gauge = EpGauge.emplace_back(CreateGaugeManager(gaugeName, parent, numName, timeName));
    // Draws at once instead of waiting for a tick. The caller has not received the gauge yet, so a
    // dspNum or isTimeHiddenWhenFull that it sets counts from the next update.
    gauge->updateGauge(GetUserProfile()->ep, GetUserProfile()->epMax, GetUserProfile()->epGainLeft);
    _StartGauge(gauge, GameManager::EpTimerFunction, ToInt(RecoveryType::EP));
    return gauge;
}

Ref<GaugeManager> ScreenOperations::CreateBPGauge(Name gaugeName, const Below& parent, Name numName, Name timeName) {
    const Ref<GaugeManager> gauge = BpGauge.emplace_back(CreateGaugeManager(gaugeName, parent, numName, timeName));
    gauge->updateGauge(GetUserProfile()->bp, GetUserProfile()->bpMax, GetUserProfile()->bpGainLeft);
    _StartGauge(gauge, GameManager::BpTimerFunction, ToInt(RecoveryType::BP));
    return gauge;
}

void ScreenOperations::_StartGauge(const Ref<GaugeManager>& gauge, Listeners<int, int, int>& ticks, int recoveryType) {
    ticks.Add(Bind(gauge, &GaugeManager::updateGauge));
    if (gauge->gaugeObj)
        AddImgTouch(gauge->gaugeObj, recoveryType, Bind(&_screen, [this](int type) { CallRecoverModal(type); }));
}

void ScreenOperations::DeleteGaugeManager() {
    StopGauges(ApGauge, GameManager::ApTimerFunction);
    StopGauges(EpGauge, GameManager::EpTimerFunction);
    StopGauges(BpGauge, GameManager::BpTimerFunction);
}

void ScreenOperations::CallRecoverModal(int type) {
    // Passing the guard closes it, so each way on from here has to open it again:
    // EndFunc_RecoverModalClose when the dialog closes, or the branch below when the opener gives
    // false.
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    const SceneArgument::Handler onClose =
        Bind(&_screen, [this](Ref<SceneArgument> arg) { EndFunc_RecoverModalClose(arg); });
    if (!Registry::Get(Keys::OpenRecovery)(static_cast<RecoveryType>(type), ThumbMgr(), nullptr, GetNextSortOrder(),
                                           onClose)) {
        SetPushEnable(true);
    }
}

bool ScreenOperations::SetGauge(const Handle<Slider>& slider, float value, float valueMax) {
    if (!slider) return false;
    // The maximum goes first, so that the value meets the new range: going from 3 of 5 to 8 of 10,
    // the 8 is never set against the old 5.
    slider->SetMaxValue(valueMax);
    slider->SetValue(value);
    return true;
}

bool ScreenOperations::SetGauge(const Handle<SceneObject>& gaugeObj, float value, float valueMax) {
    return gaugeObj && SetGauge(gaugeObj->GetComponent<Slider>(), value, valueMax);
}

bool ScreenOperations::SetGauge(Name itemName, float value, float valueMax, const Below& parent) const {
    return SetGauge(GetGameObject(itemName, parent), value, valueMax);
}

bool ScreenOperations::UpdateWeakMark(const RaidBoss& master, const Ref<UserRaidboss>& instance,
                                      const Handle<SceneObject>& varObj, const std::vector<std::string>& pointName,
                                      const std::vector<std::string>& markName, Name lineName) const {
    for (int i = 0; i < WeakPointCount; ++i) {
        // Null without an instance, or when it has fewer entries; the point then counts as
        // undiscovered, not as absent.
        const auto found = instance && i < CountOf(instance->weaks) ? instance->weaks[i] : nullptr;
        if (i >= CountOf(master.Weaks) || master.Weaks[i]->value < 0 || (found && !found->IsValid())) {
            // at() throws on a short list, so pointName needs two names even for a boss with fewer
            // weak points.
            _HideWeakMark(pointName.at(i), markName, lineName);
            continue;
        }
        const Handle<SceneObject> point = GetGameObject(pointName.at(i), varObj);
        // States above 3 share the last mark.
        const int mark = found ? std::min(ToInt(found->state), DiscoveredMark) : UndiscoveredMark;
        // Starts at 1 because marks are numbered from 1; markName[0] is a filler that is not
        // touched. State 2 turns markName[2] on and the others off.
        for (int j = 1; j < CountOf(markName); ++j) SetActiveObject(markName[j], j == mark, point);
        SetActiveObject(lineName, true, point);
        SetGauge(point, master.Weaks[i]->value, 100);
    }
    return !master.Weaks.empty();
}

void ScreenOperations::ClearWeakMark(const std::vector<std::string>& pointName,
                                     const std::vector<std::string>& markName, Name lineName) const {
    for (int i = 0; i < WeakPointCount; ++i) _HideWeakMark(pointName.at(i), markName, lineName);
}

void ScreenOperations::_HideWeakMark(const std::string& pointName, const std::vector<std::string>& markName,
                                     Name lineName) const {
    for (int j = 1; j < CountOf(markName); ++j) SetActiveObject(markName[j], false, pointName);
    SetActiveObject(lineName, false, pointName);
}

}  // namespace MrlApp::Scenes::Explore
