#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Quest {

// What the event dialogs ask of the screens around them.
struct EventScenes {
    // The quest list's scene.
    static constexpr auto QuestListSceneName = "quest_ui_01";

    static bool IsQuestListOpen() { return static_cast<bool>(GameManager::GetScene(QuestListSceneName)); }
};

}  // namespace MrlApp::Scenes::Quest
