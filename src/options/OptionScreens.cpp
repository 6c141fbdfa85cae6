#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/sound/MrlSoundManager.h"
#include "data/user/UserOption.h"
#include "options/ModalOption.h"

namespace MrlApp {

void RegisterOptionScreens() {
    Registry::Fill(Keys::OpenOptions, [](SceneArgument::Handler actionEnd, int sortOrder) {
        UI::ModalOption::Create(actionEnd, sortOrder);
    });
    // Options read again after a save that could not be read set the volumes that the player hears.
    Registry::Fill(Keys::OptionsReadAgain, [](const Ref<Types::UserOption>& option) {
        const auto sound = GameManager::MrlSound();
        if (!sound) return;
        sound->SetMasterVolumeBGM(option->bgmVolume);
        sound->SetMasterVolumeSE(option->seVolume);
    });
}

}  // namespace MrlApp
