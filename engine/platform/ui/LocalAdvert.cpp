/*
 * Plays a rewarded advert as a local scene. The service answers one frame after a request with an
 * advert that can be shown once; showing it starts a routine that loads the scene, counts the
 * progress up, gives the reward and waits to be closed before it unloads. The close button and
 * Destroy both end that routine through one shared flag.
 */
#include <fmt/core.h>

#include "platform/base/Routine.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/device/LocalServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

constexpr auto SceneName = "SceneAdvert";
constexpr int LengthInFrames = 5 * Time::FramesPerSecond;

class LocalAdvert final : public RewardedAdvert {
public:
    bool CanShow() const override { return !_isSpent; }

    void Show(Callback<> onReward) override {
        // Spent before the scene loads, so a second showing is ruled out at once, and a failed
        // load does not bring it back.
        _isSpent = true;
        StartRoutine(nullptr, _Play(std::move(onReward)));
    }

    void Destroy() override {
        _isSpent = _isClosed = true;
        // A routine still playing finds these empty, so it unloads its scene without reporting
        // back.
        onOpened = onClosed = nullptr;
        onFailedToShow = nullptr;
    }

private:
    Routine _Play(Callback<> onReward) {
        const Ref<Scene::Change> load = Scene::Load(SceneName);
        co_await load;
        if (!load->scene) {
            onFailedToShow.CallIfSet("the advert cannot be loaded");
            co_return;
        }
        const Handle<SceneObject> root = load->scene->Roots().at(0);
        root->Require<Button>("BTN_CloseAdvert")->onClick.Add(Bind(this, [this] { _isClosed = true; }));
        onOpened.CallIfSet();

        // A scene change may take the advert away.
        const auto isOver = [&] { return _isClosed || !root; };
        for (int frame = 0; frame <= LengthInFrames && !isOver(); ++frame) {
            _ShowProgress(*root, frame);
            // Only the last frame pays, so closing earlier earns nothing.
            if (frame == LengthInFrames) onReward.CallIfSet();
            co_await NextFrame();
        }
        co_await Until(isOver);
        if (load->scene) load->scene->Unload();
        onClosed.CallIfSet();
    }

    static void _ShowProgress(const SceneObject& root, int frame) {
        // Rounds up, so the text starts at 5 and reaches 0 only on the frame that gives the
        // reward.
        const int secondsLeft = (LengthInFrames - frame + Time::FramesPerSecond - 1) / Time::FramesPerSecond;
        root.Require<Slider>("Progress")->SetValue(static_cast<float>(frame) / LengthInFrames);
        root.Require<Text>("TX_status")
            ->SetText(secondsLeft > 0 ? fmt::format("Reward in {} s", secondsLeft) : "Reward earned!");
    }

    bool _isSpent = false;
    bool _isClosed = false;
};

}  // namespace

void LocalAdvertService::Initialize(Callback<void(bool isReady)> onEnd) {
    AfterFrames(nullptr, 1, [onEnd] { onEnd(true); });
}

void LocalAdvertService::LoadRewarded(const std::string& unitId, LoadCallback onEnd) {
    // Even a failure is reported a frame later, never inside the call. The id is captured by value
    // because the caller's string may be gone by then.
    AfterFrames(nullptr, 1, [unitId, onEnd] {
        if (unitId.empty()) return onEnd(nullptr, "no advert unit is set");
        onEnd(Make<LocalAdvert>(), "");
    });
}

}  // namespace Platform
