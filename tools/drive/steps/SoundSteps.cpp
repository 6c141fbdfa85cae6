// What can be heard.

#include "core/sound/MrlSoundManager.h"
#include "drive/Journey.h"
#include "platform/audio/AudioChannel.h"

namespace Drive {

namespace {

using MrlApp::Scenes::Global::MrlSoundManager;

// The manager must name this music as the current one, and a channel must really be playing it;
// without a manager the answer is no, and the caller goes on waiting.
bool IsMusicPast(const std::string& name, float seconds) {
    const auto sound = MrlSoundManager::Instance();
    if (!sound || sound->NowBgmNo() != MrlSoundManager::GetBgmNo(name)) return false;
    // Silent channels and those that do not loop don't count. The position must be beyond the
    // mark, so 0 seconds still asks that playing has begun.
    return std::ranges::any_of(sound->Owner()->GetComponentsInChildren<AudioChannel>(), [&](const auto& channel) {
        return channel->loop && channel->Volume() > 0 && channel->PlayPosition() > seconds;
    });
}

const StepDefinition Music("music NAME [SECONDS]", [](Journey& journey, Arguments& arguments) {
    const std::string name = arguments.Word();
    const float seconds = arguments.Number(0);
    journey.Await([&] { return std::string(IsMusicPast(name, seconds) ? "" : "that music has not got so far"); });
});

// The master volume, which the options set and a restart reads back from the save.
const StepDefinition Volume("volume music|effects N", [](Journey& journey, Arguments& arguments) {
    const std::string which = arguments.Word();
    // Refused before the wait, which a misspelt name could never end.
    if (which != "music" && which != "effects") throw Failure("volume of music or effects");
    const float wanted = arguments.Number();
    journey.Await([&] {
        const auto sound = MrlSoundManager::Instance();
        if (!sound) return std::string("there is no sound yet");
        const float now = which == "music" ? sound->GetMaSterVolumeBGM() : sound->GetMaSterVolumeSE();
        // Floats are compared with some slack: for 0.3, a volume of 0.305 passes and 0.32 does
        // not.
        return std::abs(now - wanted) < 0.01f ? std::string() : fmt::format("the {} volume is {:.2f}", which, now);
    });
});

}  // namespace

}  // namespace Drive
