/*
 * Plays the voyage's scene effects by number, each a drawing with or without confetti.
 * SpineEffect_LoadEffect creates the drawings and the confetti once and pairs them into
 * _sceneEffects by the table; until it has done so, CheckEffect turns the other calls into no-ops.
 * Several effects share one drawing, so stopping or fading one of them acts on the others too.
 */
#include "explore/view/ExploreSceneEffectManager.h"

#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "explore/view/PartsBattleEffects.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(ExploreSceneEffectManager);

// The row number is the effect number that callers pass. The columns are the drawing, its
// animation, whether it loops, the frame a loop returns to and the particle, -1 for none: row 1
// loops anime02 from frame 60 and is the one row with confetti.
const std::array<ExploreSceneEffectManager::SpineEffectData, 5> ExploreSceneEffectManager::_spineEffectDataList{{
    {0, "anime01", false, 0, -1},
    {0, "anime02", true, 60, 0},
    {0, "anime03", true, 31, -1},
    {0, "anime04", true, 31, -1},
    {1, "anime01", true, 40, -1},
}};

void ExploreSceneEffectManager::SceneEffect::Play(bool isParticlePlay) {
    if (!SEffect) return;
    SEffect->Show(true);
    // A loop from a frame restarts there; without one it loops whole, or plays once.
    SEffect->Play(Data.animName, Data.isLoop, Data.isLoop && Data.loopPos > 0 ? Data.loopPos : 0);
    if (isParticlePlay && PEffect) PEffect->Play();
}

void ExploreSceneEffectManager::SceneEffect::Stop() {
    if (SEffect) {
        SEffect->Stop();
        SEffect->Show(false);
    }
    if (PEffect) PEffect->Stop();
}

void ExploreSceneEffectManager::SceneEffect::ShowSEffect(bool isShow) {
    if (SEffect) SEffect->Show(isShow);
}

void ExploreSceneEffectManager::SceneEffect::ShowPEffect(bool isShow) {
    if (PEffect) PEffect->Show(isShow);
}

void ExploreSceneEffectManager::SceneEffect::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.f, 1.f);
    if (SEffect) SEffect->SetAlpha(alpha);
    if (PEffect) PEffect->SetAlpha(alpha);
}

Routine ExploreSceneEffectManager::SpineEffect_LoadEffect() {
    // Emptied before the wait below, so that no call reaches an old effect while the new ones
    // load.
    _sceneEffects.clear();
    const auto manager = ExploreManager::Instance;
    const auto director = manager ? manager->EventManager() : nullptr;
    const Handle<SceneObject> parent = director ? director->Owner() : Owner();
    std::vector<Handle<PartsSceneEffect>> drawings;
    for (const char* name : spinePrefabNames)
        drawings.push_back(PartsSceneEffect::CreateInstance(name, parent, 30, true));
    for (const auto& drawing : drawings)
        if (drawing) drawing->Show(false);
    const auto confetti = SceneObject::Create("PartsKamifubukiEffect", parent)->AddComponent<PartsKamifubukiEffect>();
    co_await confetti->Load(parent);
    confetti->Show(false);
    for (const auto& data : _spineEffectDataList) {
        // A missing drawing still gets its entry, which keeps the effect numbers in step with the
        // table.
        const Handle<PartsSceneEffect> drawing = data.spineNo < CountOf(drawings) ? drawings[data.spineNo] : nullptr;
        const Handle<PartsParticleEffect> particle =
            data.particleNo >= 0 ? Handle<PartsParticleEffect>(confetti) : nullptr;
        _sceneEffects.push_back(Make<SceneEffect>(drawing, particle, data));
    }
}

bool ExploreSceneEffectManager::CheckEffect(int effectNo) const {
    return effectNo >= 0 && effectNo < CountOf(_sceneEffects) && _sceneEffects[effectNo]->IsValid();
}

// Starts the drawing without the confetti, which SetAciveParticleEffect switches separately.
void ExploreSceneEffectManager::SpineEffect_Play(int effectNo) {
    if (CheckEffect(effectNo)) _sceneEffects[effectNo]->Play(false);
}

void ExploreSceneEffectManager::SetAciveParticleEffect(int effectNo, bool isActive) {
    if (CheckEffect(effectNo)) _sceneEffects[effectNo]->ShowPEffect(isActive);
}

// This form fades and hides but does not call Stop on the drawing or the particles; the one
// without endFrame stops both at once.
void ExploreSceneEffectManager::SpineEffect_Stop(int effectNo, int endFrame) {
    if (CheckEffect(effectNo)) StartRoutine(this, _FadeOut(_sceneEffects[effectNo], endFrame));
}

void ExploreSceneEffectManager::SpineEffect_Stop(int effectNo) {
    if (CheckEffect(effectNo)) _sceneEffects[effectNo]->Stop();
}

// With a count of 4, alpha goes 0.75, 0.5, 0.25, 0. A count of 0 skips the loop, so nothing is
// divided by it and the effect is hidden at once.
Routine ExploreSceneEffectManager::_FadeOut(Ref<SceneEffect> effect, int frames) {
    const auto manager = ExploreManager::Instance;
    const int count = manager ? manager->TimeScaleToCount(frames) : frames;
    for (int k = 1; k <= count; ++k) {
        effect->SetAlpha(1.f - static_cast<float>(k) / static_cast<float>(count));
        co_await NextFrame();
    }
    effect->ShowSEffect(false);
    effect->ShowPEffect(false);
    // The next play starts opaque.
    effect->SetAlpha(1);
}

}  // namespace MrlApp::Scenes::Explore
