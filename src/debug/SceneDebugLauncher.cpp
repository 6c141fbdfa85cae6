/*
 * Fills a developer start screen with the player's id, a running clock and one button for each
 * entry of the scene table. Everything is set up in one routine once the game is ready, and only
 * then is the scene reported as started. After that the timer and the button handlers do the work.
 */
#include "debug/SceneDebugLauncher.h"

#include "common/Localize.h"
#include "common/UnixTime.h"
#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "data/rules/Utility.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Debug {

REGISTER_COMPONENT(SceneDebugLauncher);

void SceneDebugLauncher::OnBegin() { StartRoutine(this, _Start()); }

Routine SceneDebugLauncher::_Start() {
    // The camera and the account used below come from the game manager, so they are read only
    // after this wait.
    co_await GameManager::Ready();
    const auto canvas = Owner()->Require<SceneObject>("Canvas");
    canvas->GetComponent<Canvas>()->worldCamera = GameManager::MainCamera();

    const std::string& viewId = GameManager::UserData->Account->view_id;
    canvas->Require<Text>("Account")->SetText(viewId.empty() ? Localize("アカウント未設定") : "ID : " + viewId);

    const auto time = canvas->Require<Text>("Time");
    // The period is a little under a second, so a steady timer does not skip a displayed second.
    // The text is checked on each tick because the handle can become empty before the timer ends.
    Every(Owner(), ClockSeconds, [time] {
        if (time) time->SetText(UnixTime::FromUnixTime(Utility::NowUT()).Format("yyyy/MM/dd HH:mm:ss"));
    });

    const auto content = canvas->Require<SceneObject>("Scroll View/Viewport/Content");
    for (const ScenePair& pair : _scenes.GetList()) CreateButton(content, pair.Key, pair.Value);
    GameManager::SetSceneInStartOk();
}

void SceneDebugLauncher::CreateButton(const Handle<SceneObject>& canvasObj, SceneId sceneId,
                                      const std::string& sceneName) {
    const auto clone = _prefabButton->Instantiate(canvasObj);
    const std::string name = EnumName(sceneId);
    // An id without an enum name is named by its number, so the clone still gets a usable name.
    clone->name = name.empty() ? std::to_string(ToInt(sceneId)) : name;
    clone->Require<Text>("Text")->SetText(sceneName);
    const auto button = clone->GetComponent<Button>();
    // This entry stays visible in the list but cannot be pressed, and it gets no click handler.
    if (sceneId == SceneId::SceneGlobal) {
        button->SetInteractable(false);
        return;
    }
    button->onClick.Add(Owner(), [sceneId] {
        GameManager::PlaySE(MrlSE::se0000, 1.0f);
        // The changer refuses the developers' own scenes, and a change while one runs.
        GameManager::SceneChange(sceneId, {}, [] {}, false);
    });
}

}  // namespace MrlApp::Scenes::Debug
