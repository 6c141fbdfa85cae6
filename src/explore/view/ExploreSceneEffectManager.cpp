#include "explore/view/ExploreSceneEffectManager.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(ExploreSceneEffectManager);

const std::array<ExploreSceneEffectManager::SpineEffectData, 5> ExploreSceneEffectManager::_spineEffectDataList{{
    {0, "anime01", false, 0, -1},
    {0, "anime02", true, 60, 0},
    {0, "anime03", true, 31, -1},
    {0, "anime04", true, 31, -1},
    {1, "anime01", true, 40, -1},
}};

void ExploreSceneEffectManager::SceneEffect::Play(bool) {}
void ExploreSceneEffectManager::SceneEffect::Stop() {}
void ExploreSceneEffectManager::SceneEffect::ShowSEffect(bool) {}
void ExploreSceneEffectManager::SceneEffect::ShowPEffect(bool) {}
void ExploreSceneEffectManager::SceneEffect::SetAlpha(float) {}

Routine ExploreSceneEffectManager::SpineEffect_LoadEffect() { co_return; }

bool ExploreSceneEffectManager::CheckEffect(int effectNo) const {
    return effectNo >= 0 && effectNo < CountOf(_sceneEffects) && _sceneEffects[effectNo]->IsValid();
}

void ExploreSceneEffectManager::SpineEffect_Play(int effectNo) {
    if (CheckEffect(effectNo)) _sceneEffects[effectNo]->Play(false);
}

void ExploreSceneEffectManager::SetAciveParticleEffect(int effectNo, bool isActive) {
    if (CheckEffect(effectNo)) _sceneEffects[effectNo]->ShowPEffect(isActive);
}

void ExploreSceneEffectManager::SpineEffect_Stop(int effectNo, int endFrame) {
    if (CheckEffect(effectNo)) StartRoutine(this, _FadeOut(_sceneEffects[effectNo], endFrame));
}

void ExploreSceneEffectManager::SpineEffect_Stop(int effectNo) {
    if (CheckEffect(effectNo)) _sceneEffects[effectNo]->Stop();
}

Routine ExploreSceneEffectManager::_FadeOut(Ref<SceneEffect>, int) { co_return; }

}  // namespace MrlApp::Scenes::Explore
