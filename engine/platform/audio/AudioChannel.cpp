/*
 * Plays a main clip and overlapping one-shots by keeping a Playback record for each and asking
 * AudioOutput for a voice when its start time comes. Play and PlayOneShot try to start at once,
 * and OnLateFrame starts a delayed clip later and drops one-shots that are over. Whether something
 * is playing, and where, is worked out from unscaled time and the clip's length, not from the
 * device.
 */
#include "platform/audio/AudioChannel.h"

#include <cmath>

#include "platform/base/Time.h"

namespace Platform {

bool AudioChannel::Playback::IsOver() const { return !loops && Time::UnscaledNow() >= startTime + sound->Length(); }

void AudioChannel::Play(float delaySeconds) {
    if (!clip) return;
    if (_playback && _playback->voice) AudioOutput::Stop(*_playback->voice);
    // `clip` and `loop` are copied into the record, so changing them later leaves the running
    // sound as it is. A negative delay counts as none.
    _playback = Playback{clip, Time::UnscaledNow() + std::max(delaySeconds, 0.f), loop, std::nullopt};
    _StartIfDue(*_playback);
}

void AudioChannel::PlayOneShot(const Ref<AudioClip>& sound) {
    if (!sound) return;
    _oneShots.push_back({sound, Time::UnscaledNow(), false, std::nullopt});
    // The start time is now, so this sets the voice at once; _Voices relies on that when it calls
    // value() on one-shots.
    _StartIfDue(_oneShots.back());
}

void AudioChannel::Stop() {
    for (const AudioOutput::Voice voice : _Voices()) AudioOutput::Stop(voice);
    _playback.reset();
    _oneShots.clear();
}

bool AudioChannel::IsPlaying() const {
    return (_playback && !_playback->IsOver()) || !std::ranges::all_of(_oneShots, &Playback::IsOver);
}

float AudioChannel::PlayPosition() const {
    if (!_playback || _playback->IsOver()) return 0;
    const double played = Time::UnscaledNow() - _playback->startTime;
    const double length = _playback->sound->Length();
    // The position wraps for a loop: 5 seconds into a 2-second clip gives 1. During the delay
    // `played` is negative and the result is 0.
    return played > 0 && length > 0 ? static_cast<float>(std::fmod(played, length)) : 0;
}

void AudioChannel::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0 : Clamp01(volume);
    _ApplyVolume();
}

void AudioChannel::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    _ApplyVolume();
}

void AudioChannel::OnLateFrame() {
    if (_playback) _StartIfDue(*_playback);
    // The device's clock is its own, so it plays the last samples out by itself.
    std::erase_if(_oneShots, [](const Playback& playback) { return playback.IsOver(); });
}

void AudioChannel::_StartIfDue(Playback& playback) const {
    if (playback.voice || Time::UnscaledNow() < playback.startTime) return;
    // A voice is stored even when AudioOutput returns 0 for no sound, so the start is not tried
    // again each frame.
    playback.voice = AudioOutput::Start(playback.sound, playback.loops, _Loudness());
}

void AudioChannel::_ApplyVolume() const {
    for (const AudioOutput::Voice voice : _Voices()) AudioOutput::SetVolume(voice, _Loudness());
}

std::vector<AudioOutput::Voice> AudioChannel::_Voices() const {
    std::vector<AudioOutput::Voice> voices;
    if (_playback && _playback->voice) voices.push_back(*_playback->voice);
    for (const Playback& oneShot : _oneShots) voices.push_back(oneShot.voice.value());
    return voices;
}

}  // namespace Platform
