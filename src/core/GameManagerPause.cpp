/*
 * Reacts to the app being paused and resumed, and passes the stamina gauges to their listeners. A
 * pause notes the time, schedules reminders and saves the user's data; a return reports the time
 * away, clears notifications and handles a link that opened the app. The report depends on the
 * pause watching flag, the reminders and the save on a loaded profile, and the link on neither.
 */
#include "actions/AccountActions.h"
#include "common/device/LocalPushNotification.h"
#include "common/device/RemotePushNotification.h"
#include "common/device/UrlSchemeReceiver.h"
#include "core/GameManager.h"
#include "data/GameText.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "platform/net/Url.h"
#include "texts/Common.h"

namespace MrlApp::Scenes::Global {

namespace {

// One for each gauge that will fill up while the player is away.
void ScheduleReminders() {
    const auto texts = GameManager::GameText->GetTextList(TextLabel::FILE_COMMON);
    if (!texts) return;
    const auto remind = [&](bool isWanted, int seconds, int textId) {
        // A gauge with no seconds left gets no reminder: 0 schedules nothing, while 1800 schedules
        // one with that delay.
        if (!isWanted || seconds <= 0) return;
        LocalPushNotification::addSchedule(texts->Get(TextLabel::COMMON_NOTICE_TITLE), texts->Get(textId), seconds);
    };
    const auto profile = GameManager::UserData->Profile;
    const auto option = GameManager::UserData->Option;
    remind(option->isApNotification, profile->ApMaxRemainSec(), TextLabel::COMMON_NOTICE_AP_RECOVER);
    remind(option->isEpNotification, profile->EpMaxRemainSec(), TextLabel::COMMON_NOTICE_EP_RECOVER);
    remind(option->isBpNotification, profile->BpMaxRemainSec(), TextLabel::COMMON_NOTICE_BP_RECOVER);
}

void HandOverUrlScheme() {
    try {
        UrlSchemeReceiver::CheckScheme();
    } catch (const std::exception&) {
        // A link that cannot be read must not keep the game from resuming.
    }
    if (!UrlSchemeReceiver::OpenFromUrlScheme) return;
    const std::string query = Url::Unescape(UrlSchemeReceiver::SpecificPart);
    // The query has been copied by now, and the reset comes before the callbacks, so they run with
    // the receiver already cleared.
    UrlSchemeReceiver::Reset();
    for (const auto& piece : Strings::Split(query, '&')) {
        const auto parts = Strings::Split(piece, '=');
        // The question mark stays part of the key: "?q=abc&x=1" splits into "?q=abc" and "x=1",
        // and only the first calls back, with "abc".
        if (parts.size() >= 2 && parts[0] == "?q") GameManager::UrlSchemCallback.CallIfSet(parts[1]);
    }
}

}  // namespace

void GameManager::_CheckStamina() {
    // Reading a gauge brings it up to date, so that comes before its remaining seconds.
    const auto profile = UserData->Profile;
    if (!ApTimerFunction.IsEmpty()) {
        // Read into a local first, as C++ leaves the order of evaluating a call's arguments open,
        // and the gain left could otherwise be fetched before the gauge is brought up to date.
        const int current = profile->ApCur();
        ApTimerFunction(current, profile->ApMax(), profile->apGainLeft);
    }
    if (!EpTimerFunction.IsEmpty()) {
        const int current = profile->EpCur();
        EpTimerFunction(current, profile->epMax, profile->epGainLeft);
    }
    if (!BpTimerFunction.IsEmpty()) {
        const int current = profile->BpCur();
        BpTimerFunction(current, profile->bpMax, profile->bpGainLeft);
    }
}

void GameManager::_OnApplicationPause(bool isPause) {
    if (IsValidate && IsApplicationPauseWatching) {
        if (isPause) {
            _applicationPauseTime = Utility::NowUT();
        } else if (!_isApplicationCheck) {
            // Left at 1000 and back at 1090, the report says 90. A return during an unfinished
            // report starts no second one.
            StartRoutine(this, _ApplicationPauseCoroutine(Utility::NowUT() - _applicationPauseTime));
        }
    }
    if (IsValidate && UserData->Profile) {
        if (isPause) {
            ScheduleReminders();
            SaveUserData();
        } else {
            LocalPushNotification::clearAllNotifications();
            RemotePushNotification::clearAllNotifications();
        }
    }
    if (!isPause) HandOverUrlScheme();
}

Routine GameManager::_ApplicationPauseCoroutine(int elapsedTime) {
    _isApplicationCheck = true;
    // Lowers the flag also when the routine is dropped midway; if it stayed up, no later return
    // would be reported.
    ScopeExit finish([this] { _isApplicationCheck = false; });
    const auto report = Make<ActionApplicationPause>(elapsedTime)->ASyncExecute();
    // A scene change may drop the request, and the report then never ends.
    co_await Until([&] { return report->IsDone() || !IsApplicationPauseWatching; });
}

}  // namespace MrlApp::Scenes::Global
