#pragma once

#include "common/Prelude.h"
#include "objects/drawing/DrawObject.h"
#include "objects/drawing/SpineComponents.h"

namespace Platform {
class SkeletonAnimation;
class TrackEntry;
}  // namespace Platform

namespace MrlApp::Parts {

class LoadUnitTemplate;
class ResourceLease;

// The skeletal back end: a holder object below the owner's, and in it an instance of a figure's template.
// Missing art gives a blank figure whose animations still end, so that nobody waits for ever.
class SpineObject : public DrawObject {
public:
    // Takes at least a frame and ends hidden. With addExtraData, loop starts can be added to AniExtendData.
    Routine Initialize(Handle<SceneObject> parent, Ref<LoadUnitTemplate> unit, bool addExtraData);
    bool IsDone() const { return _isDone; }
    bool IsHitMap() const { return static_cast<bool>(_hitMap); }

    Handle<SceneObject> GO() const override { return _holder; }
    void Dispose() override;

    Color GetColor() const override;
    void SetColor(float r, float g, float b) override;
    void SetAlpha(float a) override;
    int Order() const override;
    void SetOrder(int order) override;
    float Depth() const override;
    void SetDepth(float depth) override;
    bool IsFlip() const override;
    void Flip(bool isFlip) override;
    void SetPosition(float x, float y) override;

    void PlayAnimation(const std::string& label, bool loop) override;
    void PlayAnimationLoopNum(const std::string& label, int count) override;
    void PlayStop() override { SetPause(true); }
    bool IsLoop() const override;
    bool IsPlay() const override;
    bool Pause() const override;
    void SetPause(bool isPause) override;
    float GetTrackTime() const;
    void SetTrackTime(float time) override;
    void SetTrackEndTime() override;
    std::string PlayAnimationName() const override;
    float TimeScale() const override { return _timeScale; }
    void SetTimeScale(float scale) override { _timeScale = std::max(scale, 0.f); }

    // There is one listener of each kind, and removing either silences both.
    void AddCallbackEvent(const LabelCallback& action) override;
    void AddCallbackEventDetail(const Callback<void(const std::string& label, float time)>& action);
    using DrawObject::RemoveCallbackEvent;
    void RemoveCallbackEvent() override;
    void RemoveCallbackEventDetail();

    Rect GetBounds(bool isOrg) const override;
    std::optional<HTransform> GetTransform(std::string_view name) const override;
    bool IsHit(float dx, float dy) const override;

    Handle<SkeletonAnimation> AniObject;
    Handle<SpineExtendData> AniExtendData;

protected:
    virtual void ExtendAnimationLoopCallback(const Ref<TrackEntry>& entry);

private:
    bool _Start(const std::string& label, bool loop);
    void _OnComplete(const Ref<TrackEntry>& entry);
    void _OnEvent(const std::string& label, float time);
    const HitMap::Hit* _CurrentHit() const;

    Handle<SceneObject> _holder;
    Ref<ResourceLease> _lease;
    Ref<TrackEntry> _TrackEntry;
    Handle<SpineObjectHitMapComponent> _hitMap;
    Callback<void(const std::string&, float)> _detailEventCallback;
    float _timeScale = 1;
    bool _isEventCallback = false;
    bool _isDone = false;
};

}  // namespace MrlApp::Parts
