#include "platform/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <array>
#include <atomic>

#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace Platform {

namespace {

// Room for the game's sixteen channels and as many one-shots.
constexpr int MixerChannels = 32;
constexpr int BufferSamples = 512;
constexpr int AllChannels = -1;
constexpr AudioOutput::Voice NoVoice = 0;

struct DecodedClip : Object {
    explicit DecodedClip(const std::string& file)
        : chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), CountOf(file)), SDL_TRUE)) {
        if (!chunk) Log::Warning(fmt::format("cannot decode a sound: {}", Mix_GetError()));
    }
    DecodedClip(const DecodedClip&) = delete;
    ~DecodedClip() override { Mix_FreeChunk(chunk); }

    Mix_Chunk* chunk;
};

struct Slot {
    AudioOutput::Voice voice = NoVoice;
    // The mixer reads its samples on another thread.
    Ref<AudioClip> clip;
};

bool isOpen = false;
std::array<Slot, MixerChannels> slots;
AudioOutput::Voice lastVoice = NoVoice;
// Written by the mixer's thread.
std::atomic<std::int64_t> mixedSamples = 0;

void CountMixed(void*, Uint8*, int bytes) { mixedSamples += bytes / static_cast<int>(sizeof(Sint16)); }

std::optional<int> ChannelOf(AudioOutput::Voice voice) {
    const auto slot = std::ranges::find(slots, voice, &Slot::voice);
    return voice == NoVoice || slot == slots.end() ? std::nullopt : std::optional<int>(slot - slots.begin());
}

std::optional<int> FreeChannel() {
    for (int channel = 0; channel < MixerChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
}

}  // namespace

bool AudioOutput::Open() {
    if (isOpen) return true;
    // Without this the padding of a compressed file's last block is a gap in its loop.
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) != 0) {
        Log::Warning(fmt::format("no sound: {}", Mix_GetError()));
        return false;
    }
    Mix_AllocateChannels(MixerChannels);
    mixedSamples = 0;
    Mix_SetPostMix(CountMixed, nullptr);
    isOpen = true;
    return true;
}

void AudioOutput::Close() {
    if (!std::exchange(isOpen, false)) return;
    Mix_HaltChannel(AllChannels);
    slots = {};
    // The device's thread goes on mixing until the device has closed, and every buffer that it mixed is written:
    // the count ends with it, so that it is the length of what was written.
    Mix_CloseAudio();
    Mix_SetPostMix(nullptr, nullptr);
    // The mixer started the audio system, whose driver is chosen as it starts: the next Open chooses afresh.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetPaused(bool isPaused) {
    if (!isOpen) return;
    if (isPaused) {
        Mix_Pause(AllChannels);
    } else {
        Mix_Resume(AllChannels);
    }
}

AudioOutput::Voice AudioOutput::Start(const Ref<AudioClip>& clip, bool loops, float volume) {
    const auto channel = isOpen ? FreeChannel() : std::nullopt;
    if (!channel) return NoVoice;
    if (!clip->_decoded) clip->_decoded = Make<DecodedClip>(clip->_file);
    Mix_Chunk* chunk = clip->_decoded.As<DecodedClip>()->chunk;
    if (!chunk) return NoVoice;

    slots[*channel] = {++lastVoice, clip};
    SetVolume(lastVoice, volume);
    Mix_PlayChannel(*channel, chunk, loops ? -1 : 0);
    OnStart()(clip, loops, volume);
    return lastVoice;
}

void AudioOutput::SetVolume(Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, RoundToInt(volume * MIX_MAX_VOLUME));
}

void AudioOutput::Stop(Voice voice) {
    const auto channel = ChannelOf(voice);
    if (!channel) return;
    const bool wasSounding = Mix_Playing(*channel);
    Mix_HaltChannel(*channel);
    const Ref<AudioClip> clip = std::exchange(slots[*channel], {}).clip;
    if (wasSounding) OnStop()(clip);
}

std::int64_t AudioOutput::MixedSamples() { return mixedSamples; }

Listeners<const Ref<AudioClip>&, bool, float>& AudioOutput::OnStart() {
    static Listeners<const Ref<AudioClip>&, bool, float> listeners;
    return listeners;
}

Listeners<const Ref<AudioClip>&>& AudioOutput::OnStop() {
    static Listeners<const Ref<AudioClip>&> listeners;
    return listeners;
}

}  // namespace Platform
