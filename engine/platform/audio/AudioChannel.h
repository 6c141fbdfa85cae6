#pragma once

#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Component.h"

namespace Platform {

// Plays one clip, and any number of one-shots over it. Positions and ends follow unscaled game time,
// so the game behaves the same with and without a sound device.
class AudioChannel : public Component {
public:
    // Starts `clip` afresh; without one it does nothing.
    void Play(float delaySeconds = 0);
    // Plays once, at the channel's volume, and leaves `clip` alone.
    void PlayOneShot(const Ref<AudioClip>& sound);
    // One-shots too.
    void Stop();

    // Also while it waits for its delay, and while only one-shots sound.
    bool IsPlaying() const;
    // Seconds into the clip; 0 when it is not sounding.
    float PlayPosition() const;

    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    void SetMuted(bool isMuted);

    // Both are read by Play.
    Ref<AudioClip> clip;
    bool loop = false;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Playback {
        bool IsOver() const;

        Ref<AudioClip> sound;
        double startTime = 0;
        bool loops = false;
        // Nothing until the delay has run out.
        std::optional<AudioOutput::Voice> voice;
    };

    void OnLateFrame() override;
    void _StartIfDue(Playback& playback) const;
    void _ApplyVolume() const;
    std::vector<AudioOutput::Voice> _Voices() const;
    float _Loudness() const { return _isMuted ? 0 : _volume; }

    std::optional<Playback> _playback;
    std::vector<Playback> _oneShots;
    float _volume = 1;
    bool _isMuted = false;
};

}  // namespace Platform
