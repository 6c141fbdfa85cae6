/*
 * Runs the night scene between two areas from loading to removal. Create passes the callbacks in
 * through the scene argument, and OnStart waits for the mask's animator to reach its loop before
 * it reports. From then on the scene idles until CallOut finds it by name and starts Out, which
 * plays the dawn and deletes the scene. If no night callback was given, OnStart calls CallOut
 * itself.
 */
#include "explore/view/MoveAreaAnimation.h"

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(MoveAreaAnimation);

void MoveAreaAnimation::Create(Callback<> actionNightLoop, SceneArgument::Handler actionEnd) {
    const auto argument = Make<MoveAreaArgument>();
    argument->ActionNightLoop = std::move(actionNightLoop);
    argument->CallbackEnd = std::move(actionEnd);
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument);
}

Handle<MoveAreaAnimation> MoveAreaAnimation::Find() {
    const auto scene = GameManager::GetScene(SceneName);
    const auto root = scene ? scene->FindRoot(SceneObjectName) : nullptr;
    return root ? root->GetComponent<MoveAreaAnimation>() : nullptr;
}

bool MoveAreaAnimation::CallOut() {
    const auto animation = Find();
    if (!animation) return false;
    StartRoutine(animation, animation->Out());
    return true;
}

bool MoveAreaAnimation::IsSceneLoaded() { return static_cast<bool>(GameManager::GetScene(SceneName)); }

// Looked up on first use and kept, and looked up again if the handle has become empty.
Handle<SceneObject> MoveAreaAnimation::NightObj() {
    if (!_nightObj) _nightObj = Owner()->Find(NightObjectName);
    return _nightObj;
}

// Polls ten times a second in unscaled time, so a changed game speed doesn't stretch the wait.
// Without a mask the scene is deleted at once.
Routine MoveAreaAnimation::Out() {
    if (_animMask) {
        _animMask->SetTrigger("Out");
        while (!_animMask->IsState("hiokuri_end")) co_await UnscaledSeconds(0.1);
    }
    DeleteScene();
}

Routine MoveAreaAnimation::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<MoveAreaArgument>();
    // An argument of another type leaves nothing to report to, so the scene stops here.
    if (!_sceneArg) co_return;
    _canvasObj = Owner()->Find(CanvasName);
    if (_canvasObj)
        if (const auto canvas = _canvasObj->GetComponent<Canvas>()) canvas->sortingOrder = CanvasOrder;
    _SpriteRendererFit();
    if (const auto night = NightObj())
        if (const auto mask = night->Find("mask")) _animMask = mask->GetComponent<Animator>();
    // The handle is tested on each check so that a mask destroyed during the wait ends it instead
    // of blocking forever.
    if (_animMask) co_await Until([this] { return !_animMask || _animMask->IsState("hiokuri_night_loop"); });
    _EndNightLoop();
}

void MoveAreaAnimation::_EndNightLoop() {
    if (_sceneArg && _sceneArg->ActionNightLoop)
        _sceneArg->ActionNightLoop();
    else
        CallOut();
}

void MoveAreaAnimation::_SpriteRendererFit() {
    // The picture is laid out on the 1334 x 750 canvas, which the layer already scales to the window.
}

}  // namespace MrlApp::Scenes::Explore
