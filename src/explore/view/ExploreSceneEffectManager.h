#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

class PartsParticleEffect;
class PartsSceneEffect;

// The scene-wide effects of a voyage (raid start and results, the all clear) and the confetti, with a fade-out
// counted in frames that follows the time scale.
class ExploreSceneEffectManager : public Component {
public:
    NAMED_MEMBER_ENUM(SFileNo, int, Raid = 0, Battle = 1, Max = 2);
    NAMED_MEMBER_ENUM(PFileNo, int, Kamifubuki = 0, Max = 1);
    static constexpr std::array<const char*, 2> spinePrefabNames{"lb0005", "lb0006"};

    struct SpineEffectData {
        int spineNo = 0;
        std::string animName;
        bool isLoop = false;
        // The frame, at 30 a second, that a loop restarts from; 0 or less loops plainly.
        int loopPos = 0;
        // The particle effect that goes with it; -1 none.
        int particleNo = -1;
    };

    class SceneEffect : public Object {
    public:
        SceneEffect(Handle<PartsSceneEffect> sEffect, Handle<PartsParticleEffect> pEffect, SpineEffectData data)
            : SEffect(std::move(sEffect)), PEffect(std::move(pEffect)), Data(std::move(data)) {}
        bool IsValid() const { return static_cast<bool>(SEffect); }
        void Play(bool isParticlePlay);
        void Stop();
        void ShowSEffect(bool isShow);
        void ShowPEffect(bool isShow);
        void SetAlpha(float alpha);

        Handle<PartsSceneEffect> SEffect;
        Handle<PartsParticleEffect> PEffect;
        SpineEffectData Data;
    };

    Routine SpineEffect_LoadEffect();
    bool CheckEffect(int effectNo) const;
    void SpineEffect_Play(int effectNo);
    void SetAciveParticleEffect(int effectNo, bool isActive);
    // Fades out over `endFrame` frames at the scene's speed, then hides.
    void SpineEffect_Stop(int effectNo, int endFrame);
    void SpineEffect_Stop(int effectNo);
    const std::vector<Ref<SceneEffect>>& SceneEffects() const { return _sceneEffects; }

    static const std::array<SpineEffectData, 5> _spineEffectDataList;

private:
    Routine _FadeOut(Ref<SceneEffect> effect, int frames);

    std::vector<Ref<SceneEffect>> _sceneEffects;
};

}  // namespace MrlApp::Scenes::Explore
