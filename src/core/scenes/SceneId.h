#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes {

// A member's name is its scene's name, case included.
NAMED_ENUM(SceneId, int, SceneLogo, SceneTitle, SceneInit, SceneGlobal, SceneDownload, SceneFarm, SceneMoveFarm,
           SceneExplore, SceneDebugLauncher, TestScene132Spines, TestScene132WebRequest, title_ui_top,
           title_ui_splash_screen, SceneSystemErrorConfirm, TestScene132HelloWorld, TestScene132HelloWorld2,
           TestScene132Root, TestScene132Avatar, TestScene132FarmItem, TestScene341FarmAction, SceneDummy,
           TestScene132PackAtlas, TestScene132Oceans, TestScene132Explore, modal_title_ui_agreement,
           modal_title_ui_download, modal_title_ui_regulation, modal_title_ui_support, modal_connect_error_00,
           modal_dataLinkage_00, modal_datalinkage_result_00, modal_gameStart_00, modal_gamestart_01, modal_login_ui_00,
           modal_nickname_input_00, modal_title_ui_download_confirm_00, modal_title_ui_contact_us,
           modal_invalid_account_ui_00, modal_createnew_ui_00, modal_complete_ui_00, modal_medium_00,
           modal_title_ui_maintenance_00, modal_notice_ui_00, modal_notice_ui_01, SceneNotice, TestComicScene,
           TestScene132ItemViewer, Test157Scene, SceneDebugLog);

namespace ScenesType {

std::string GetSceneName(SceneId sceneId);
// A change to such a scene stays faded out until the scene calls GameManager::SetSceneInStartOk.
bool IsSceneInStart(SceneId sceneId);

}  // namespace ScenesType

}  // namespace MrlApp::Scenes

namespace MrlApp {
using Scenes::SceneId;
}  // namespace MrlApp
