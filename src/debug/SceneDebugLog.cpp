/*
 * Shows the frame rate line and the view log on an overlay, with switches for both. The log's
 * visibility is one static flag shared by all instances: ShowToggle flips it and passes it to the
 * components on the scene's roots. _Start collects the handles, and OnFrame refreshes the texts
 * once that is done.
 */
#include "debug/SceneDebugLog.h"

#include "core/GameManager.h"
#include "core/Logs.h"
#include "debug/DebugDispMemory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace MrlApp::Scenes::Debug {

REGISTER_COMPONENT(SceneDebugLog);

using Common::Debug::Logs;

void SceneDebugLog::ShowToggle() {
    // The flag flips even when the scene is not found below.
    _isShow = !_isShow;
    // The changer never holds it on its stack: the developer start and tools load it beside the game.
    Handle<Scene> scene = GameManager::GetScene(SceneId::SceneDebugLog);
    if (!scene) scene = Scene::Named(ScenesType::GetSceneName(SceneId::SceneDebugLog));
    if (!scene) return;
    for (const auto& root : scene->Roots()) {
        for (const auto& log : root->GetComponents<SceneDebugLog>()) log->SetVisible(_isShow);
    }
}

void SceneDebugLog::SetVisible(bool isVisible) {
    // The handle is empty until _Start has run, so an earlier call has no effect.
    if (_logObject) _logObject->SetActive(isVisible);
}

void SceneDebugLog::OnBegin() { StartRoutine(this, _Start()); }

Routine SceneDebugLog::_Start() {
    co_await NextFrame();
    const auto canvas = Owner()->Require<SceneObject>("CV_DebugLog");
    _fpsObject = canvas->Require<SceneObject>("FPS");
    _fpsText = _fpsObject->Require<Text>("Text");
    _logObject = canvas->Require<SceneObject>("Log");
    _logRTContent = _logObject->Require<SceneObject>("Scroll View/Viewport/Content");
    _logUIText = _logRTContent->Require<Text>("Text");
    // Differs from any count of zero or more, so the log is written the first time it is shown.
    _logCount = -1;
    // The flag is static and would otherwise keep its value from an earlier instance.
    _isShow = false;

    _logObject->Require<Button>("BTN_Clear")->onClick.Add(Owner(), [] {
        Logs::log().clear();
        // OnFrame redraws only on a changed count, so clearing has to raise it too.
        ++Logs::LogCount;
    });
    const auto fpsToggle = _logObject->Require<Toggle>("TGL_FPS");
    fpsToggle->SetInteractable(true);
    fpsToggle->Observe(Owner(), Bind(this, [this](bool isOn) { _fpsObject->SetActive(isOn); }));
    canvas->Require<Button>("LogToggle/BTN_Log")->onClick.Add(Owner(), [] { ShowToggle(); });
    // Set last, since OnFrame uses the FPS handles without checking them.
    _initialize = true;
}

void SceneDebugLog::OnFrame() {
    if (!_initialize) return;
    if (_fpsObject->IsActiveSelf()) _fpsText->SetText(Common::Debug::DebugDispMemory::FpsMemoryLine());
    // Entries added while the log is hidden are not drawn at once. The counts still differ when it
    // opens, so it catches up on the next frame.
    if (_isShow && _logUIText && Logs::LogCount != _logCount) {
        _logCount = Logs::LogCount;
        _logUIText->SetText(Logs::GetLastLog());
        // The scrolled area takes the size of the text, so that it can be scrolled to its end.
        _logRTContent->SetSize(_logUIText->Owner()->Size());
    }
}

}  // namespace MrlApp::Scenes::Debug
