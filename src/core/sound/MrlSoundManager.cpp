/*
 * Sets up the sound channels and drives them once a frame. Init must have made the channels before
 * LoadSoundData sets isPlayOk, since from then on the guarded methods index them. Each frame first
 * moves the music fade on, then starts the queued effects.
 */
#include "core/sound/MrlSoundManager.h"

#include "core/sound/SoundNames.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioChannel.h"

namespace MrlApp::Scenes::Global {

REGISTER_COMPONENT(MrlSoundManager);

Handle<MrlSoundManager> MrlSoundManager::Instance() {
    // The game manager may ask before this component, beside it in the scene, has had its OnCreate.
    if (!_instance) {
        for (const auto& root : Scene::AllRoots()) {
            if ((_instance = root->GetComponentInChildren<MrlSoundManager>())) break;
        }
    }
    return _instance;
}

void MrlSoundManager::OnCreate() {
    // A second manager finds the first one here and removes itself.
    if (Instance() != this) DestroyComponent();
}

// Only tops the channels up to SeMax, so a second call adds none.
void MrlSoundManager::Init() {
    while (CountOf(_audioSource) < SeMax) _audioSource.push_back(Owner()->AddComponent<AudioChannel>());
    for (int channel = 0; channel < ConfigSeIdxTop; ++channel) _Channel(channel).loop = true;
    InitVolume();
}

Routine MrlSoundManager::LoadSoundData() {
    _seClipList = Resources::BuiltIn()->LoadAll<AudioClip>(SoundNames::CommonSe_folder);
    // The empty entry makes the index equal the effect number: the first clip lands at 1, which is
    // se0000. This relies on the clips loading in the order of MrlSE.
    _seClipList.insert(_seClipList.begin(), nullptr);
    isPlayOk = true;
    co_return;
}

void MrlSoundManager::OnFrame() {
    FadeInFunction();
    _useSeIdxList = {};
    // Starting a request can run an end action, which may queue more.
    while (!_playSeList.empty()) {
        // The list is swapped out first, so that a request queued meanwhile does not disturb this
        // loop.
        for (const PlaySeData& request : std::exchange(_playSeList, {})) SetSE_AudioSurce(request);
    }
}

AudioChannel& MrlSoundManager::_Channel(int index) const { return *_audioSource.at(index); }

void MrlSoundManager::SetVolumeBGM(float volume) {
    if (isPlayOk) _Channel(ConfigBgmIdx).SetVolume(volume);
}

void MrlSoundManager::SetVolumeSE(float volume) {
    if (!isPlayOk) return;
    for (int channel = ConfigSeIdxTop; channel < SeMax; ++channel) _Channel(channel).SetVolume(volume);
}

void MrlSoundManager::InitVolume() {
    InitVolumeBGM();
    InitVolumeSE();
}

void MrlSoundManager::muteBGM(bool state) {
    if (isPlayOk) _Channel(ConfigBgmIdx).SetMuted(state);
}

void MrlSoundManager::muteSE(bool state) {
    if (!isPlayOk) return;
    for (int channel = ConfigSeIdxTop; channel < SeMax; ++channel) _Channel(channel).SetMuted(state);
}

}  // namespace MrlApp::Scenes::Global
