#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Camera;
}

namespace MrlApp::Scenes::Farm {

NAMED_ENUM(UIEffectNo, std::uint8_t, APGauge, EPGauge, BPGauge, AddExp, AddEvp, AddRp, AddFeed, AddGrowthPoint, Harvest,
           OtomoRecovery, SalePrice, Tap, AddDenny);

// A piece of user interface that floats over a point of the farm. It fades out and goes once IsEnd is set, and goes at
// once when the farm is hidden.
class PartsUIEffect : public Component {
public:
    // What the parameters mean is up to the effect's class.
    static Handle<SceneObject> Create(const Handle<FarmManager>& farmMgr, UIEffectNo effectNo, float delay,
                                      float worldX, float worldY, const std::vector<int>& exParams);

    virtual void SetPosition(const Handle<Camera>& camera, float worldX, float worldY);
    virtual void Setup(const std::vector<int>& exParams) = 0;
    void SetDelay(float delaySecond) { _delay = delaySecond; }

    bool IsEnd = false;

protected:
    // After the delay.
    virtual Routine OnStart();
    // These two run every frame, from the first.
    virtual void OnUpdate() {}
    virtual void UpdatePos();
    // Moves it aside where it would cross what the player's avatar shows: `body` is where its parts are drawn, all
    // the way they move, in the layout's units about its point. It keeps to the side it took first. From her feet, what
    // lies below them, as the ground at her feet, may be crossed.
    void KeepClearOfMyAvatar(const Rect& body, bool isFromHerFeet = false);
    // As that, and then moved in from the frame's side buttons and corners where it would run over them; pushed back
    // towards her so, it takes her other side once.
    void KeepClearOfMyAvatarAndFrame(const Rect& body, bool isFromHerFeet = false);

    Vec2 _worldPos;
    Handle<Camera> _targetCamera;

private:
    // Whether it had to move.
    bool _KeepClearOfFrame(const Rect& body);
    void OnBegin() final { StartRoutine(this, _Run()); }
    void OnFrame() final;
    void OnDisable() final { Owner()->Destroy(); }
    Routine _Run();

    float _delay = 0;
    // -1 left of her, 1 right of her, 0 not yet moved aside.
    float _asideOfMyAvatar = 0;
    bool _isSideSwapped = false;
};

}  // namespace MrlApp::Scenes::Farm
