/*
 * Plays one music track at a time on its own channel and fades it. A new track is loaded while the
 * old one still sounds, and replaces it only once its clip is there. A fade is just a record in
 * _fade: the methods here fill it in, and FadeInFunction moves the volume one step each frame. A
 * fade that reaches silence either stops the music or starts the track noted in the record.
 */
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "core/sound/MrlSoundManager.h"
#include "core/sound/SoundNames.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioChannel.h"

namespace MrlApp::Scenes::Global {

namespace {

// It is built in, since the title comes before any download.
constexpr int TitleBgm = ToInt(MrlBGM::bgm_m02);
constexpr float FadeFramesPerUnit = 30;
// Keeps the rounding of many small steps from adding a frame to a fade.
constexpr float VolumeTolerance = 1e-5f;

}  // namespace

void MrlSoundManager::PlayBGM(MrlBGM track, float volume, float delay) {
    const int bgmNo = ToInt(track);
    // Asking for the track that is already on does not restart it. The number changes only after
    // loading, so a track that is still loading is not recognised here.
    if (isPlayOk && bgmNo > 0 && bgmNo != _nowBgmNo) StartRoutine(this, LoadandPlayBGM(bgmNo, volume, delay));
}

void MrlSoundManager::PlayBGM(std::string_view name, float volume, float delay) {
    PlayBGM(static_cast<MrlBGM>(GetBgmNo(name)), volume, delay);
}

Routine MrlSoundManager::LoadandPlayBGM(int bgmNo, float volume, float delay) {
    const std::string name = GetBgmName(bgmNo);
    Ref<AudioClip> clip;
    if (bgmNo != TitleBgm) {
        const auto operation = GameManager::Loader()->LoadResource(SoundNames::AssetBundleNameBgm + name + ".ab");
        co_await operation;
        clip = operation->Load<AudioClip>(name);
        co_await NextFrame();
    }
    // Serves the title track and also any track that its bundle did not yield. If this finds
    // nothing either, the present music is left alone.
    if (!clip) clip = Resources::BuiltIn()->Load<AudioClip>(SoundNames::CommonBgm_folder + name + "/" + name);
    if (!clip) co_return;

    // Also cancels a running fade, which would otherwise go on with the new track.
    StopBGM();
    _nowBgmNo = bgmNo;
    AudioChannel& channel = _Channel(ConfigBgmIdx);
    channel.SetMuted(false);
    channel.clip = clip;
    channel.SetVolume(_BgmMasterVolume * volume);
    channel.Play(delay);
}

void MrlSoundManager::StopBGM() {
    if (!isPlayOk || _nowBgmNo <= 0) return;
    _Channel(ConfigBgmIdx).Stop();
    muteBGM(false);
    InitFadeIn();
    _nowBgmNo = 0;
}

bool MrlSoundManager::_IsMusicPlaying() const { return isPlayOk && _Channel(ConfigBgmIdx).IsPlaying(); }

void MrlSoundManager::FadeInBGM(float time, float ratio) {
    if (_IsMusicPlaying()) _StartFade(_Channel(ConfigBgmIdx).Volume() * ratio, time);
}

void MrlSoundManager::VolumeRestBGM(float time, float ratio) {
    if (_IsMusicPlaying()) _StartFade(_BgmMasterVolume * ratio, time);
}

void MrlSoundManager::PlayBgmAfterFade(MrlBGM track, float volume, float time) {
    if (!_IsMusicPlaying()) return PlayBGM(track, volume);
    // The next track must be noted before the fade starts; _StartFade leaves these two fields as
    // they are. Without music there is nothing to fade, so the track starts directly.
    _fade.nextBgmNo = ToInt(track);
    _fade.nextVolume = volume;
    FadeInBGM(time, 0);
}

void MrlSoundManager::PlayBgmAfterFade(std::string_view name, float volume, float time) {
    PlayBgmAfterFade(static_cast<MrlBGM>(GetBgmNo(name)), volume, time);
}

// With a volume of 0.8 and a ratio of 0.25 the music drops to 0.2 at once, and after the wait
// fades back to 0.8.
void MrlSoundManager::SetBGMVolumeAndReturn(float ratio, float waitTime, float returnTime) {
    if (!_IsMusicPlaying()) return;
    const float volume = _Channel(ConfigBgmIdx).Volume();
    SetVolumeBGM(volume * ratio);
    After(this, waitTime, Bind(this, [this, volume, returnTime] { _StartFade(volume, returnTime); }));
}

void MrlSoundManager::_StartFade(float endVolume, float time) {
    _fade.isOn = true;
    _fade.startVolume = _Channel(ConfigBgmIdx).Volume();
    _fade.endVolume = endVolume;
    _fade.time = time;
}

void MrlSoundManager::FadeInFunction() {
    if (!_fade.isOn || !_IsMusicPlaying()) return;
    // The step is the same each frame: a time of 1.5 means 45 frames, so a fade from 0.9 to 0
    // falls by 0.02 a frame. At least one frame is used, which also keeps a time of 0 from
    // dividing by zero.
    const float frames = std::max(_fade.time * FadeFramesPerUnit, 1.f);
    const float volume = _Channel(ConfigBgmIdx).Volume() + (_fade.endVolume - _fade.startVolume) / frames;

    const bool isRising = _fade.startVolume < _fade.endVolume;
    if (!isRising && volume <= VolumeTolerance) return _EndFadeInSilence();

    // A rising fade stops at the master volume: with a target of 1 and a master of 0.6 it ends at
    // 0.6.
    const float limit = isRising ? std::min(_fade.endVolume, _BgmMasterVolume) : _fade.endVolume;
    const bool hasArrived = (isRising ? limit - volume : volume - limit) <= VolumeTolerance;
    SetVolumeBGM(hasArrived ? limit : volume);
    if (hasArrived) InitFadeIn();
}

void MrlSoundManager::_EndFadeInSilence() {
    // The record is cleared first, so the fade is over before the next track is loaded.
    const Fade fade = std::exchange(_fade, {});
    SetVolumeBGM(0);
    if (fade.nextBgmNo > 0) {
        // With no track marked as playing, PlayBGM accepts even the track that has just faded out.
        _nowBgmNo = 0;
        StartRoutine(this, LoadandPlayBGM(fade.nextBgmNo, fade.nextVolume, 0));
    } else if (fade.endVolume <= 0) {
        StopBGM();
    }
}

}  // namespace MrlApp::Scenes::Global
