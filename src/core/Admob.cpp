/*
 * Takes a rewarded advert from loading to showing, one at a time, with `state` guarding Load and
 * Play. Initialising leads to Ready, Load to LoadEnd, and Play through PlayStart and PlayNow back
 * to Ready, so each showing needs a new Load.
 */
#include "core/Admob.h"

#include "common/Localize.h"
#include "data/GameType.h"
#include "platform/device/Services.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(Admob);

void Admob::ActionInitStart() {
    state = State::InitNow;
    Services::Current().adverts->Initialize(Bind(this, &Admob::_OnInitialized));
}

void Admob::_OnInitialized(bool isReady) {
    if (isReady) {
        Log::Info(Localize("Admob初期化完了"));
    } else {
        // Only a warning: an error would send the player back to the title for the want of adverts.
        Log::Warning(Localize("Admob初期化に失敗"));
    }
    state = isReady ? State::Ready : State::None;
}

// False means that nothing was started and neither callback will run.
bool Admob::Load(const Callback<>& onCompleted, const Callback<>& onFailed) {
    if (state != State::Ready) return false;
    state = State::LoadNow;
    const auto onLoaded = [this, onCompleted, onFailed](Ref<RewardedAdvert> advert, const std::string& error) {
        rewarded = advert;
        // An advert that arrives with an error text counts as failed, and Ready then allows
        // another try.
        const bool isLoaded = advert && error.empty();
        state = isLoaded ? State::LoadEnd : State::Ready;
        (isLoaded ? onCompleted : onFailed).CallIfSet();
    };
    Services::Current().adverts->LoadRewarded(GameType::AdmobAdsId(), Bind(this, onLoaded));
    return true;
}

bool Admob::Play(const Callback<>& onCompleted, const Callback<>& onFailed) {
    const Ref<RewardedAdvert> advert = rewarded;
    if (state != State::LoadEnd || !advert || !advert->CanShow()) return false;
    state = State::PlayStart;
    // Cleared for each showing, or an earlier reward would hide that this one was closed early.
    _isRewardEarned = false;

    advert->onOpened = Bind(this, [this] { state = State::PlayNow; });
    advert->onClosed = Bind(this, [this, onFailed] { _EndShowing(onFailed); });
    advert->onFailedToShow = Bind(this, [this, onFailed](const std::string&) { _EndShowing(onFailed); });
    advert->Show(Bind(this, [this, onCompleted] {
        _isRewardEarned = true;
        onCompleted.CallIfSet();
    }));
    return true;
}

// An earned reward has already called onCompleted, so closing then reports nothing more.
void Admob::_EndShowing(const Callback<>& onFailed) {
    Release();
    state = State::Ready;
    if (!_isRewardEarned) onFailed.CallIfSet();
}

void Admob::Release() {
    // `rewarded` is emptied first, so a second call finds nothing to destroy.
    if (const auto advert = std::exchange(rewarded, nullptr)) advert->Destroy();
}

}  // namespace MrlApp::Parts
