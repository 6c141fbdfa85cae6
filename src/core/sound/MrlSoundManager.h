#pragma once

#include "common/Prelude.h"
#include "core/sound/MrlSound.h"

namespace Platform {
class AudioChannel;
class AudioClip;
}  // namespace Platform

namespace MrlApp::Scenes::Global {

// An effect, as a member of MrlSE or as the number that data and later effects go by.
struct SeNumber {
    SeNumber(int number) : value(number) {}
    SeNumber(MrlSE member) : value(ToInt(member)) {}

    int value;
};

// Plays all music and effects. It lives in the global scene, so sound carries on across scene changes.
class MrlSoundManager : public Component {
public:
    // The explore scene keeps these loaded while it runs.
    static const std::array<std::string, 2> ExploreAssetBundleNames;

    // Null when there is none.
    static Handle<MrlSoundManager> Instance();

    void Init();
    // Ends without waiting. Nothing sounds before it has run.
    Routine LoadSoundData();

    // ---- Effects. Times are seconds.

    // Queued until this or the next frame's update. The end action runs when the sound has ended by itself,
    // and with `isStopCall` also when it is stopped. Without `multiPlay` a fresh copy of the effect drops it.
    void PlaySE(SeNumber seNo, float volume = 1, Callback<> endCallAction = {}, bool isStopCall = false,
                float delay = 0, bool multiPlay = true, bool isloop = false);
    void StopSE(SeNumber seNo);
    void StopAllSE();
    void Call_StopSE_SetTimer(SeNumber seNo, float stopTime);
    // Fades the effect to silence, then stops it.
    void FadeInSE(SeNumber seNo, float time = 1.5f);

    // Plays the effects that an animation label names: "se0001/se0002,0.5". Voices do not overlap themselves.
    bool CheckLabel_PlaySE(std::string_view label, bool isVoise = true, float volume = 1);
    bool PlaySE_fromString(std::string_view label, bool isVoise = true, float volume = 1);
    static bool CheckSEName(std::string_view label);

    // ---- Music. The time of a fade counts 30 frames a unit.

    void PlayBGM(MrlBGM track, float volume = 1, float delay = 0);
    void PlayBGM(std::string_view name, float volume = 1, float delay = 0);
    void StopBGM();
    // Fades to `ratio` of the present volume; at silence the music stops.
    void FadeInBGM(float time = 1.5f, float ratio = 0);
    // Fades to `ratio` of the master volume.
    void VolumeRestBGM(float time = 1.5f, float ratio = 1);
    void PlayBgmAfterFade(MrlBGM track, float volume = 1, float time = 1.5f);
    void PlayBgmAfterFade(std::string_view name, float volume = 1, float time = 1.5f);
    // Changes the volume at once and fades it back after `waitTime` seconds.
    void SetBGMVolumeAndReturn(float ratio, float waitTime, float returnTime = 1.5f);
    // Cancels the fade where it stands.
    void InitFadeIn() { _fade = {}; }
    // 0 when there is none.
    int NowBgmNo() const { return _nowBgmNo; }

    // ---- Volumes. A master volume applies to what starts after it is set.

    void SetVolumeBGM(float volume);
    void SetVolumeSE(float volume);
    void InitVolume();
    void InitVolumeBGM() { SetVolumeBGM(_BgmMasterVolume); }
    void InitVolumeSE() { SetVolumeSE(_SeMasterVolume); }
    float GetMaSterVolumeBGM(float volume = 1) const { return _BgmMasterVolume * volume; }
    float GetMaSterVolumeSE(float volume = 1) const { return _SeMasterVolume * volume; }
    void SetMasterVolumeBGM(float volume) { _BgmMasterVolume = volume; }
    void SetMasterVolumeSE(float volume) { _SeMasterVolume = volume; }
    void muteBGM(bool state);
    void muteSE(bool state);

    // ---- Names. An unknown one is number 0.

    static int GetSeNo(std::string_view name);
    static int GetBgmNo(std::string_view name);
    static std::string GetBgmName(int bgmNo);

protected:
    void OnCreate() override;

private:
    static constexpr int ConfigBgmIdx = 0;
    static constexpr int ConfigSeIdxTop = 2;
    // Takes, as one-shots, the effects that find no free channel.
    static constexpr int SeLast = 15;
    static constexpr int SeMax = 16;

    struct PlaySeData {
        int SeNo;
        float Volume;
        Callback<> EndCallAction;
        bool IsStopCall;
        float Delay;
        bool MultiPlay;
        bool Isloop;
    };

    struct EndActionData {
        int channel;
        Callback<> endAction;
        bool isStopCall;
    };

    struct Fade {
        bool isOn = false;
        float startVolume = 0;
        float endVolume = 0;
        float time = 0;
        // The track to start at silence; 0 for none.
        int nextBgmNo = 0;
        float nextVolume = 0;
    };

    void OnFrame() override;

    AudioChannel& _Channel(int index) const;
    Ref<AudioClip> _BuiltInClip(int seNo) const;
    bool _HoldsEffect(int channel, int seNo) const;
    // Nothing when the request is to be skipped.
    std::optional<int> GetUseAudioIdx(const PlaySeData& request);
    void SetSE_AudioSurce(const PlaySeData& request);
    Routine LoadandPlaySE(PlaySeData request, int channel);
    void _StartEffect(const PlaySeData& request, int channel, const Ref<AudioClip>& clip);
    void _StopEffect(int channel);
    Routine StartFadeInSE(int channel, float time);

    void SetEndAction(EndActionData data);
    Routine CheckEndAction();
    std::vector<EndActionData> _TakeEndActions(int channel);
    void CallAndDeleteEndAction(int channel);

    bool _IsMusicPlaying() const;
    Routine LoadandPlayBGM(int bgmNo, float volume, float delay);
    void _StartFade(float endVolume, float time);
    void FadeInFunction();
    void _EndFadeInSilence();

    static inline Handle<MrlSoundManager> _instance;

    std::vector<PlaySeData> _playSeList;
    // The effect channels handed out in this frame.
    std::array<bool, SeMax> _useSeIdxList{};
    bool isPlayOk = false;
    std::vector<Handle<AudioChannel>> _audioSource;
    // By effect number; entry 0 is empty.
    std::vector<Ref<AudioClip>> _seClipList;
    Fade _fade;
    int _nowBgmNo = 0;
    float _BgmMasterVolume = 1;
    float _SeMasterVolume = 1;
    std::vector<EndActionData> auidoEndCallBack;
    Ref<Job> _endActionWatcher;
};

}  // namespace MrlApp::Scenes::Global
