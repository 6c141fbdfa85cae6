/*
 * Runs the download dialog in a scene of its own and picks the next scene from its result: Ok
 * leads into the game through SceneInit, anything else back to the title. Either way the change
 * waits until the game allows one.
 */
#include "title/download/SceneDownload.h"

#include "core/dialogs/UIUtility.h"
#include "core/scenes/SceneInit.h"
#include "data/UISortOrder.h"
#include "title/download/ModalTitleUIDownload.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(SceneDownload);

Routine SceneDownload::EnterGame() {
    // A short load may be over while the screen is still fading in.
    co_await Until(&GameManager::IsSceneChangeOK);
    GameManager::SceneChange(SceneId::SceneInit, Make<Init::SceneArgumentNextScene>());
}

Routine SceneDownload::_Start() {
    // Loaded before the dialog is created, as the dialog takes its status lines from the title
    // texts.
    co_await LoadTitleTexts();
    GameManager::SetSceneInStartOk();
    const auto download = UI::UIUtility::CreateWaitProcedure();
    ModalTitleUIDownload::Create(download->EndInt(), UISortOrder::MainMenuOnModal);
    co_await download;
    if (download->IntArgument() == ToInt(ModalTitleUIDownload::Result::Ok)) {
        co_await EnterGame();
    } else {
        co_await Until(&GameManager::IsSceneChangeOK);
        GameManager::SceneChange(SceneId::SceneTitle);
    }
}

}  // namespace MrlApp::Scenes::Title
