/*
 * Takes an effect from request to end action. PlaySE only queues; the frame update then picks a
 * channel and starts a built-in clip at once, or loads the clip from its bundle first. End actions
 * wait in one list, keyed by channel, until a watcher routine sees the channel silent, the channel
 * is reused, or the effect is stopped. They are taken out of the list before they are run, so none
 * runs twice.
 */
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "core/sound/MrlSoundManager.h"
#include "core/sound/SoundNames.h"
#include "platform/audio/AudioChannel.h"

namespace MrlApp::Scenes::Global {

namespace {

// A single-play effect is skipped while a copy of it is younger than this.
constexpr float FreshCopySeconds = 1;
constexpr float FadeStepSeconds = 0.1f;

}  // namespace

void MrlSoundManager::PlaySE(SeNumber seNo, float volume, Callback<> endCallAction, bool isStopCall, float delay,
                             bool multiPlay, bool isloop) {
    // Silent effects are not queued, but the end action still runs at once, so that a caller who
    // waits for it goes on.
    if (_SeMasterVolume <= 0) return endCallAction.CallIfSet();
    // This looks only at requests still in the queue; GetUseAudioIdx checks the copies that
    // already sound.
    if (!multiPlay && std::ranges::count(_playSeList, seNo.value, &PlaySeData::SeNo) > 0) return;
    _playSeList.push_back({seNo.value, volume, std::move(endCallAction), isStopCall, delay, multiPlay, isloop});
}

bool MrlSoundManager::CheckLabel_PlaySE(std::string_view label, bool isVoise, float volume) {
    bool hasPlayed = false;
    // Without a slash the label is split at double quotes instead.
    for (const std::string& spaced : Strings::Split(label, Strings::Contains(label, "/") ? '/' : '"')) {
        const std::string part = Strings::Replace(spaced, " ", "");
        if (CheckSEName(part)) hasPlayed = PlaySE_fromString(part, isVoise, volume);
    }
    return hasPlayed;
}

// For "se0002,0.5" the effect is se0002 and 0.5 replaces the given volume; a volume that can't be
// parsed leaves the given one. A name such as "03_01" gets its prefix before the lookup.
bool MrlSoundManager::PlaySE_fromString(std::string_view label, bool isVoise, float volume) {
    const auto pieces = Strings::Split(label, ',');
    const int seNo = GetSeNo(SoundNames::CheckClipName(pieces.at(0)));
    if (seNo < 1) return false;
    if (pieces.size() > 1) volume = Strings::ParseFloat(pieces[1]).value_or(volume);
    PlaySE(seNo, volume, {}, false, 0, !isVoise);
    return true;
}

// ---- Starting

Ref<AudioClip> MrlSoundManager::_BuiltInClip(int seNo) const {
    // Null for 0 and for numbers past the built-in clips, which sends SetSE_AudioSurce to the
    // bundles.
    return seNo > 0 && seNo < CountOf(_seClipList) ? _seClipList[seNo] : nullptr;
}

// Searches channels 2 to 14 and falls back to SeLast. The loop goes on after it has found a free
// channel, because a fresh copy may sit on a later one. Without a delay, a copy at 0.4 seconds
// makes a single-play request be skipped and one at 1.2 seconds does not. Effects from bundles
// have no built-in clip to compare, so they are not skipped here.
std::optional<int> MrlSoundManager::GetUseAudioIdx(const PlaySeData& request) {
    const Ref<AudioClip> onlyOnce = request.MultiPlay ? nullptr : _BuiltInClip(request.SeNo);
    int chosen = SeLast;
    for (int index = ConfigSeIdxTop; index < SeLast; ++index) {
        const AudioChannel& channel = _Channel(index);
        if (!channel.IsPlaying()) {
            if (chosen == SeLast && !_useSeIdxList[index]) chosen = index;
        } else if (onlyOnce && channel.clip == onlyOnce && channel.PlayPosition() + request.Delay < FreshCopySeconds) {
            return std::nullopt;
        }
    }
    // A channel whose clip is still loading does not play yet; the mark keeps another request of
    // this frame from taking it.
    if (chosen != SeLast) _useSeIdxList[chosen] = true;
    return chosen;
}

void MrlSoundManager::SetSE_AudioSurce(const PlaySeData& request) {
    if (!isPlayOk || request.SeNo < 1) return;
    const auto channel = GetUseAudioIdx(request);
    if (!channel) return;
    if (const Ref<AudioClip> clip = _BuiltInClip(request.SeNo)) {
        _StartEffect(request, *channel, clip);
    } else {
        StartRoutine(this, LoadandPlaySE(request, *channel));
    }
}

// The request is taken by value because the routine outlives the list that it came from.
Routine MrlSoundManager::LoadandPlaySE(PlaySeData request, int channel) {
    const auto source = SoundNames::SourceOfEffect(request.SeNo);
    if (!source) co_return;
    const auto operation = GameManager::Loader()->LoadResource(source->bundle);
    co_await operation;
    if (const auto clip = operation->Load<AudioClip>(source->clip)) _StartEffect(request, channel, clip);
}

void MrlSoundManager::_StartEffect(const PlaySeData& request, int index, const Ref<AudioClip>& clip) {
    // An earlier sound on an effect channel is over now, whether or not the watcher has seen that yet.
    const auto overdue = index == SeLast ? std::vector<EndActionData>() : _TakeEndActions(index);

    AudioChannel& channel = _Channel(index);
    channel.loop = request.Isloop;
    channel.SetVolume(_SeMasterVolume * request.Volume);
    // One-shots share the last channel, so a new one does not mean that the earlier ones are over;
    // their end actions stay with the watcher.
    if (index == SeLast) {
        channel.PlayOneShot(clip);
    } else {
        channel.clip = clip;
        channel.Play(request.Delay);
    }
    SetEndAction({index, request.EndCallAction, request.IsStopCall});
    // These run last, when the new sound and its own end action are in place, so that an action
    // which stops effects finds the channel in its final state.
    for (const EndActionData& data : overdue) Guarded(data.endAction);
}

// ---- Stopping

bool MrlSoundManager::_HoldsEffect(int channel, int seNo) const {
    // A built-in effect is known by its clip. One from a bundle is known by the clip's name,
    // turned back into a number: "03_01" becomes se_03_01. The channel need not be playing.
    const Ref<AudioClip>& held = _Channel(channel).clip;
    if (!held || seNo < 1) return false;
    const Ref<AudioClip> builtIn = _BuiltInClip(seNo);
    return builtIn ? held == builtIn : GetSeNo(SoundNames::CheckClipName(held->name)) == seNo;
}

void MrlSoundManager::_StopEffect(int channel) {
    _Channel(channel).Stop();
    CallAndDeleteEndAction(channel);
}

void MrlSoundManager::StopSE(SeNumber seNo) {
    // Bounded by the channels that exist, so before Init this does nothing.
    for (int channel = ConfigSeIdxTop; channel < CountOf(_audioSource); ++channel) {
        if (_HoldsEffect(channel, seNo.value)) _StopEffect(channel);
    }
}

void MrlSoundManager::StopAllSE() {
    if (!isPlayOk) return;
    muteSE(false);
    for (int channel = ConfigSeIdxTop; channel < SeMax; ++channel) _StopEffect(channel);
}

void MrlSoundManager::Call_StopSE_SetTimer(SeNumber seNo, float stopTime) {
    After(this, stopTime, Bind(this, [this, seNo] { StopSE(seNo); }));
}

// Fades only the first channel that holds the effect; other copies play on.
void MrlSoundManager::FadeInSE(SeNumber seNo, float time) {
    for (int channel = ConfigSeIdxTop; channel < CountOf(_audioSource); ++channel) {
        if (!_HoldsEffect(channel, seNo.value)) continue;
        StartRoutine(this, StartFadeInSE(channel, time));
        return;
    }
}

Routine MrlSoundManager::StartFadeInSE(int channel, float time) {
    // A time of 0.5 gives 5 steps, so a start volume of 0.8 falls by 0.16 every 0.1 seconds. A
    // time below one step gives 0 steps: the loop, and with it the division by count, is passed
    // over and the effect stops at once.
    const int count = TruncateToInt(time / FadeStepSeconds);
    const float startVolume = _Channel(channel).Volume();
    for (int i = 0; i < count; ++i) {
        _Channel(channel).SetVolume(_Channel(channel).Volume() - startVolume / count);
        co_await Seconds(FadeStepSeconds);
    }
    _StopEffect(channel);
}

// ---- End actions

void MrlSoundManager::SetEndAction(EndActionData data) {
    if (!data.endAction) return;
    auidoEndCallBack.push_back(std::move(data));
    // One watcher serves all channels. It finishes when the list is empty, so the next end action
    // has to start a new one.
    if (!_endActionWatcher || _endActionWatcher->IsDone()) _endActionWatcher = StartRoutine(this, CheckEndAction());
}

Routine MrlSoundManager::CheckEndAction() {
    while (!auidoEndCallBack.empty()) {
        co_await NextFixedStep();
        // Walks a copy, since an end action may change the list. If a channel has several entries,
        // the first one takes them all and the rest find nothing left.
        for (const EndActionData& pending : std::vector(auidoEndCallBack)) {
            if (_Channel(pending.channel).IsPlaying()) continue;
            for (const EndActionData& data : _TakeEndActions(pending.channel)) Guarded(data.endAction);
        }
    }
}

std::vector<MrlSoundManager::EndActionData> MrlSoundManager::_TakeEndActions(int channel) {
    const auto isOnChannel = [channel](const EndActionData& data) { return data.channel == channel; };
    std::vector<EndActionData> taken;
    std::ranges::copy_if(auidoEndCallBack, std::back_inserter(taken), isOnChannel);
    std::erase_if(auidoEndCallBack, isOnChannel);
    return taken;
}

// Actions that did not ask for a call on stopping are dropped here without being run.
void MrlSoundManager::CallAndDeleteEndAction(int channel) {
    for (const EndActionData& data : _TakeEndActions(channel)) {
        if (data.isStopCall) Guarded(data.endAction);
    }
}

}  // namespace MrlApp::Scenes::Global
