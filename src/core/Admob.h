#pragma once

#include "common/Prelude.h"

namespace Platform {
class RewardedAdvert;
}  // namespace Platform

namespace MrlApp::Parts {

// Loads and shows rewarded adverts, one load for each showing. It sits on the global scene's object "Admob".
class Admob : public Component {
public:
    enum class State { None, InitStart, InitNow, InitWait, Ready, LoadNow, LoadEnd, PlayStart, PlayNow };

    // Both return false, and call nothing, unless the state is Ready, or for Play LoadEnd.
    bool Load(const Callback<>& onCompleted, const Callback<>& onFailed);
    // Completed means that the reward was earned. Closing the advert without it counts as failed.
    bool Play(const Callback<>& onCompleted, const Callback<>& onFailed);

    State GetState() const { return state; }
    // Drops the held advert; the state stays.
    void Release();

private:
    void OnCreate() override { state = State::InitStart; }
    void OnBegin() override { ActionInitStart(); }
    void OnDestroy() override { Release(); }

    void ActionInitStart();
    void _OnInitialized(bool isReady);
    void _EndShowing(const Callback<>& onFailed);

    State state = State::None;
    Ref<RewardedAdvert> rewarded;
    bool _isRewardEarned = false;
};

}  // namespace MrlApp::Parts
