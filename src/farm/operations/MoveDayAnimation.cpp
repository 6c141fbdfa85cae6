/*
 * Runs the night scene as a small state machine over the mask animator: In, Loop, Out, End. Create
 * passes both callbacks in through the scene argument, and OnStart fits the picture and waits for
 * the night loop. Out then triggers the dawn, whose end deletes the scene. _WaitForState ties
 * these steps together by calling the bound method once the named animator state has been waited
 * out.
 */
#include "farm/operations/MoveDayAnimation.h"

#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(MoveDayAnimation);

namespace {

constexpr int ShootingStarPercent = 5;
constexpr Vec2 PictureSize{1334, 750};
constexpr float NarrowAspect = 1.5f;

}  // namespace

void MoveDayAnimation::Create(const Callback<>& actionNightLoop, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<MoveDayArgument>();
    argument->ActionNightLoop = actionNightLoop;
    argument->CallbackEnd = actionEnd;
    AddScene<MoveDayAnimation>(argument);
}

bool MoveDayAnimation::IsSceneLoaded() { return static_cast<bool>(GameManager::GetScene(SceneName)); }

bool MoveDayAnimation::CallOut() {
    const auto animation = FindLoaded<MoveDayAnimation>();
    return animation && animation->Out();
}

bool MoveDayAnimation::Out() {
    // Refuses while night is still falling and once dawn has begun, so the Out trigger is set at
    // most once.
    if (_animState != AnimState::Loop) return false;
    _animState = AnimState::Out;
    _animMask->SetTrigger("Out");
    _WaitForState("hiokuri_end", &MoveDayAnimation::_HiokuriDawnLoopEnd);
    return true;
}

Routine MoveDayAnimation::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<MoveDayArgument>();
    if (!_sceneArg) co_return;

    const auto canvasObj = Owner()->Require<SceneObject>(CanvasName);
    Owner()->Require<Canvas>(CanvasName)->sortingOrder = UISortOrder::FarmMoveDay;
    _SpriteRendererFit(canvasObj);
    const auto nightObj = Owner()->Require<SceneObject>(NightObjectName);
    if (Utility::Rate(ShootingStarPercent)) nightObj->Require<SceneObject>("shootingStar")->SetActive(true);
    _animMask = nightObj->Require<Animator>("mask");
    _WaitForState("hiokuri_night_loop", &MoveDayAnimation::_HiokuriNightLoopEnd);
}

void MoveDayAnimation::_SpriteRendererFit(const Handle<SceneObject>& canvasObj) {
    const Vec2 size = canvasObj->Size();
    // A canvas narrower than 1.5 times its height is scaled by width, a wider one by height. At
    // 1024 x 768, 1024 is below 1152, so the scale is 1024 / 1334, about 0.77; at 1334 x 750 it is
    // 1.
    const float scale = size.x < size.y * NarrowAspect ? size.x / PictureSize.x : size.y / PictureSize.y;
    canvasObj->Require<SceneObject>("RIMG_hiokuri")->SetLocalScale(scale);
}

void MoveDayAnimation::_WaitForState(std::string stateName, void (MoveDayAnimation::*then)()) {
    StartRoutine(this, Utility::AnimStopWaitCoroutine(_animMask, std::move(stateName), Bind(this, then)));
}

void MoveDayAnimation::_HiokuriNightLoopEnd() {
    // Runs before the state becomes Loop, so a CallOut made from inside this callback returns
    // false.
    if (_sceneArg->ActionNightLoop) _sceneArg->ActionNightLoop();
    _animState = AnimState::Loop;
}

void MoveDayAnimation::_HiokuriDawnLoopEnd() {
    _animState = AnimState::End;
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Farm
