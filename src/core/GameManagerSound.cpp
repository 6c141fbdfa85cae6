/*
 * Passes music, effects and voices on to the sound manager and sets its volumes from the user's
 * options. Effects and voices given by name are checked, turned into numbers and sent through the
 * overload that takes a number. Voices use the same player as effects and differ in the flag for
 * playing several at once. The sound manager is looked up on each call, and _InitMrlSound has to
 * prepare it before anything is played.
 */
#include "core/GameManager.h"
#include "core/sound/MrlSoundManager.h"
#include "data/DataHooks.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"

namespace MrlApp::Scenes::Global {

// Options read again after a save that could not be read set the volumes that the player hears.
[[maybe_unused]] static const bool SoundHooksAreFilled = Types::DataHooks::Fill([] {
    // Filled in during static initialisation, so the hook looks up the sound manager when it is
    // called and captures nothing.
    Types::DataHooks::OptionsReadAgain() = [](const Ref<Types::UserOption>& option) {
        const auto sound = GameManager::MrlSound();
        // Without a sound manager there is nothing to set; _InitMrlSound reads the options itself
        // later.
        if (!sound) return;
        sound->SetMasterVolumeBGM(option->bgmVolume);
        sound->SetMasterVolumeSE(option->seVolume);
    };
});

void GameManager::_InitMrlSound() {
    const auto sound = MrlSound();
    sound->Init();
    // Loading goes on as a routine, so the lines below do not wait for the sound data to be
    // complete.
    StartRoutine(this, sound->LoadSoundData());
    sound->SetMasterVolumeBGM(UserData->Option->bgmVolume);
    // The master volume follows the player's option, while this one starts at full and is set
    // apart from it.
    sound->SetVolumeBGM(1);
    sound->SetMasterVolumeSE(UserData->Option->seVolume);
    sound->SetVolumeSE(1);
}

void GameManager::PlayBGM(SoundNumber bgmNo, float volume, float delay) {
    MrlSound()->PlayBGM(static_cast<MrlBGM>(bgmNo.value), volume, delay);
}

void GameManager::PlayBGM(const std::string& bgmName, float volume, float delay) {
    MrlSound()->PlayBGM(bgmName, volume, delay);
}

void GameManager::PlayBgmAfterFade(SoundNumber bgmNo, float volume, float time) {
    MrlSound()->PlayBgmAfterFade(static_cast<MrlBGM>(bgmNo.value), volume, time);
}

void GameManager::PlayBgmAfterFade(const std::string& bgmName, float volume, float time) {
    MrlSound()->PlayBgmAfterFade(bgmName, volume, time);
}

void GameManager::FadeInBGM(float time, float ratio) { MrlSound()->FadeInBGM(time, ratio); }

void GameManager::StopBGM() { MrlSound()->StopBGM(); }

void GameManager::MuteBGM() { MrlSound()->muteBGM(true); }

void GameManager::MuteOffBGM() { MrlSound()->muteBGM(false); }

int GameManager::GetNowBgmNo() { return MrlSound()->NowBgmNo(); }

void GameManager::PlaySE(SoundNumber seNo, float volume, const Callback<>& endCallAction, bool isStopCall,
                         float delay) {
    MrlSound()->PlaySE(seNo.value, volume, endCallAction, isStopCall, delay);
}

void GameManager::PlaySE(const std::string& seName, float volume, const Callback<>& endCallAction, bool isStopCall,
                         float delay) {
    // An unknown name ends here without a sound, and endCallAction is not called either.
    if (!MrlSoundManager::CheckSEName(seName)) return;
    PlaySE(MrlSoundManager::GetSeNo(seName), volume, endCallAction, isStopCall, delay);
}

void GameManager::PlaySE(SoundNumber seNo, const Callback<>& endCallAction, bool isStopCall) {
    PlaySE(seNo, 1, endCallAction, isStopCall);
}

void GameManager::PlaySE_loop(SoundNumber seNo, float volume, float delay) {
    // A loop does not end by itself, so no end callback is taken; StopSE, StopAllSE or a stop
    // timer ends it.
    MrlSound()->PlaySE(seNo.value, volume, {}, false, delay, /*multiPlay=*/true, /*isloop=*/true);
}

void GameManager::PlaySE_AndSetStopTimer(SoundNumber seNo, float time, float volume, float delay) {
    // The loop is started before its timer is set, and both go by the same sound number. Without
    // the timer it would play on until stopped by hand.
    PlaySE_loop(seNo, volume, delay);
    MrlSound()->Call_StopSE_SetTimer(seNo.value, time);
}

void GameManager::PlaySE_OK() { PlaySE(MrlSE::se0000); }

void GameManager::PlaySE_Cansel() { PlaySE(MrlSE::se0001); }

void GameManager::PlayVoise(SoundNumber seNo, float volume, const Callback<>& endCallAction, bool isStopCall,
                            float delay) {
    // Turning multiPlay off is what sets a voice apart from PlaySE, which leaves that flag at its
    // default.
    MrlSound()->PlaySE(seNo.value, volume, endCallAction, isStopCall, delay, /*multiPlay=*/false);
}

void GameManager::PlayVoise(const std::string& seName, float volume, const Callback<>& endCallAction, bool isStopCall,
                            float delay) {
    // As with effects, an unknown name is dropped without calling endCallAction.
    if (!MrlSoundManager::CheckSEName(seName)) return;
    PlayVoise(MrlSoundManager::GetSeNo(seName), volume, endCallAction, isStopCall, delay);
}

void GameManager::StopSE(SoundNumber seNo) { MrlSound()->StopSE(seNo.value); }

void GameManager::StopAllSE() { MrlSound()->StopAllSE(); }

void GameManager::MuteSE() { MrlSound()->muteSE(true); }

void GameManager::MuteOffSE() { MrlSound()->muteSE(false); }

}  // namespace MrlApp::Scenes::Global
