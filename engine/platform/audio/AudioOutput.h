#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/base/Listeners.h"

namespace Platform {

// The sound device. Until it is opened, and on a machine without one, everything is silent.
class AudioOutput {
public:
    // The rate of the device, and so the rate at which clips need no conversion.
    static constexpr int SampleRate = 22050;

    // One sounding clip. It may be used after the sound has ended, to no effect.
    using Voice = std::uint64_t;

    // False when there is no device.
    static bool Open();
    static void Close();
    static void SetPaused(bool isPaused);

    static Voice Start(const Ref<AudioClip>& clip, bool loops, float volume);
    static void SetVolume(Voice voice, float volume);
    static void Stop(Voice voice);

    // Samples the device has taken from the mixer since it opened: the clock of what is heard.
    static std::int64_t MixedSamples();
    // Each clip as it starts to sound, whether it loops and its volume; for measuring what is heard.
    static Listeners<const Ref<AudioClip>&, bool, float>& OnStart();
    // Each clip that is stopped while it sounds.
    static Listeners<const Ref<AudioClip>&>& OnStop();
};

}  // namespace Platform
