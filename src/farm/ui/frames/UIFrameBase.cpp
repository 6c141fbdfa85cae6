/*
 * Loads a head-up frame's scene with its argument, slides the frame in and out, and holds the farm
 * while a dialog is open. OnStart takes the argument back and lets the derived frame build itself.
 * StartModal and WaitEndModal form a pair around each dialog, joined by a flag that OnModalEnd
 * sets.
 */
#include "farm/ui/frames/UIFrameBase.h"

#include "core/scenes/FarmStartData.h"
#include "data/VolatilityKey.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Scenes::Farm {

void UIFrameBase::_Create(Type type, const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin,
                          const FlagAction& actionSelect, const FlagAction& actionHome,
                          const std::string& assetBundleName, const std::string& sceneName) {
    const auto argument = Make<UIFrameBaseArgment>();
    argument->Type = type;
    argument->FarmMgr = farmMgr;
    argument->ActionSelect = actionSelect;
    argument->ActionHome = actionHome;
    argument->CallbackBegin = actionBegin;
    GameManager::SceneAddFromAssetBundle(assetBundleName, sceneName, argument);
}

void UIFrameBase::MoveToFarm(bool isSubFarm) {
    GameManager::SetVolatilityData<Ref<FarmStartData>>(VolatilityKey::FarmStartData, Make<FarmStartData>(isSubFarm));
    GameManager::SceneChange(SceneId::SceneMoveFarm);
}

Routine UIFrameBase::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<UIFrameBaseArgment>();
    if (!_argument) co_return;
    _argument->Component = this;
    _anim = Find<Animator>("safe_area");
    _OnStart();
    // Comes after _OnStart, because the locks apply to targets that the derived frame registers
    // there.
    OnLockUpdate();
}

void UIFrameBase::_CanvasSetup(std::string_view canvasName) {
    Require<Canvas>(canvasName)->worldCamera = GameManager::MainCamera();
}

const Handle<FarmManager>& UIFrameBase::FarmMgr() const { return _argument->FarmMgr; }

bool UIFrameBase::IsSliding() const {
    if (!_anim || !_anim->IsLive()) return false;
    return (_anim->IsState("farm_ui_in") || _anim->IsState("farm_ui_out")) && _anim->NormalizedTime() < 1;
}

// The name is taken by value, since the routine outlives the caller's expression.
Routine UIFrameBase::_Slide(std::string stateName) {
    if (!_anim || _anim->IsState(stateName)) co_return;
    // Not by a trigger, which would still fire after a slide the other way had been asked for in the same frame.
    _anim->Play(stateName);
    // Until the next frame the animator may still report the time of the state it is leaving,
    // which can already be 1.
    co_await NextFrame();
    // An animator that goes away ends the wait too.
    co_await Until([this] { return !_anim || !_anim->IsLive() || _anim->NormalizedTime() >= 1; });
}

void UIFrameBase::StartModal() {
    FarmMgr()->FarmFunction->StartFunction(false);
    // Cleared before the dialog is created, so an end reported before WaitEndModal begins is not
    // lost.
    _isModalEnd = false;
}

SceneArgument::Handler UIFrameBase::BeginModal() {
    StartModal();
    return Bind(this, &UIFrameBase::OnModalEnd);
}

Routine UIFrameBase::WaitEndModal() {
    co_await Until([this] { return _isModalEnd; });
    // A dialog also ends when a scene change takes it and the farm away.
    if (FarmMgr()) FarmMgr()->FarmFunction->EndFunction();
}

}  // namespace MrlApp::Scenes::Farm
