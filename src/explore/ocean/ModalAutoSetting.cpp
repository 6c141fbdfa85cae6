/*
 * Shows a dialog with three on/off switches and a countdown, all working on the live user data.
 * OnStart waits for the game manager, takes the argument made by Create, wires each switch to one
 * bool of the user options and draws the rest time once. From then on OnFrame redraws the time
 * about once a second until it has run out. Switch changes go straight into the options, which are
 * passed to SaveOption when the dialog closes.
 */
#include "explore/ocean/ModalAutoSetting.h"

#include "core/ClickEvents.h"
#include "core/sound/MrlSound.h"
#include "data/rules/Utility.h"
#include "data/user/GameUserData.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "texts/Common.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalAutoSetting);

namespace {

const SoundNumber CloseSound = MrlSE::se0002;

}  // namespace

Ref<ModalAutoSettingArgment> ModalAutoSetting::Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalAutoSettingArgment>();
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalAutoSetting>(argument);
    return argument;
}

Routine ModalAutoSetting::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalAutoSettingArgment>();
    if (!_sceneArg) co_return;
    const auto canvas = SetUICanvas(CanvasName, _sceneArg->SortOrder);
    _clickEvents = Make<ClickEvents>();
    _SetupContents();
    _clickEvents->AddClick(0, Require<Button>("BTN_Close"), Bind(this, &ModalAutoSetting::_OnClose), {}, {},
                           CloseSound);
    _txTime = Find<Text>("limit/TX_time");
    _updateTime = 0;
    // The first draw also decides whether OnFrame has anything to do: time already run out leaves
    // the countdown off.
    _isUpdateTime = _UpdateLimitTime();
    canvas->SetActive(true);
}

void ModalAutoSetting::_SetupContents() {
    _SetupSwitch("speed", "TG_02", &UserOption::isOmaTanSpeed);
    _SetupSwitch("boss_safe", "TG_01", &UserOption::isOmaTanBossStop);
    _SetupSwitch("hp_safe", "TG_01", &UserOption::isOmaTanPinchStop);
}

// The other toggle of the pair is taken as off: "speed" is on with TG_02 and off with TG_01, the
// two safety switches the reverse.
void ModalAutoSetting::_SetupSwitch(std::string_view group, std::string_view onToggle, bool UserOption::* option) {
    const auto& options = GameManager::UserData->Option;
    const std::string_view offToggle = onToggle == "TG_01" ? "TG_02" : "TG_01";
    const auto on = Require<Toggle>(fmt::format("{}/{}", group, onToggle));
    const auto off = Require<Toggle>(fmt::format("{}/{}", group, offToggle));
    ((*options).*option ? on : off)->SetIsOnWithoutNotify(true);
    // Only the toggle that means on is listened to; its change to false is what turns the option
    // off.
    on->onValueChanged.Add(this, [options, option](bool isOn) {
        // An unchanged value plays no sound and does not mark the options as modified.
        if (isOn == (*options).*option) return;
        GameManager::PlaySE_OK();
        (*options).*option = isOn;
        options->SetModify();
    });
}

void ModalAutoSetting::OnFrame() {
    if (!_isUpdateTime) return;
    _updateTime += Time::Delta();
    if (_updateTime < 1) return;
    // Taking off one second instead of resetting keeps the remainder: at 1.25 the next count
    // starts from 0.25, so the countdown does not drift.
    _updateTime -= 1;
    _isUpdateTime = _UpdateLimitTime();
}

// Returns whether to keep counting. A missing text or a rest of 0 or less gives false, which stops
// OnFrame; a negative rest is drawn as 0.
bool ModalAutoSetting::_UpdateLimitTime() {
    if (!_txTime) return false;
    const int rest = Utility::CalcRemainingTime(GameManager::UserData->Profile->exploreAutoExpireTime, -1);
    const std::string format = Utility::GetCommonText(TextLabel::COMMON_PREMIUM_TIME);
    _txTime->SetText(Strings::Replace(format, "#time#", Utility::GetRemainingTime(std::max(rest, 0), true, 2, true)));
    return rest > 0;
}

Routine ModalAutoSetting::_OnClose() {
    GameUserData::SaveOption(GameManager::UserData->Option);
    DeleteScene();
    co_await NextFrame();
}

}  // namespace MrlApp::Parts::UI
