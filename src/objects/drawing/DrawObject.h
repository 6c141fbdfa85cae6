#pragma once

#include "common/Prelude.h"
#include "objects/HTransform.h"

namespace MrlApp::Parts {

using LabelCallback = Callback<void(const std::string& label)>;

// What puts a drawn item's picture into the scene. The defaults are harmless, for the back ends that lack a feature.
class DrawObject : public Object {
public:
    struct AnimationInfo {
        std::string playName;
        bool isLoop = false;
        Callback<> callbackPlayComplete;
        bool isPause = false;
        // Start at the last frame.
        bool isEnd = false;
    };

    virtual Handle<SceneObject> GO() const { return nullptr; }
    void Show() { GO()->SetActive(true); }
    void Hide() { GO()->SetActive(false); }
    // Gives the cache reference back and drops the listeners. The objects go with the owner's.
    virtual void Dispose();
    // Disposes of it and destroys its objects ahead of the owner's.
    void Destroy();

    // ---- Look and placement

    virtual Color GetColor() const { return Color::Clear(); }
    virtual void SetColor(float /*r*/, float /*g*/, float /*b*/) {}
    virtual void SetAlpha(float /*a*/) {}
    virtual int Order() const { return 0; }
    virtual void SetOrder(int /*order*/) {}
    virtual float Depth() const { return 0; }
    virtual void SetDepth(float /*depth*/) {}
    virtual bool IsFlip() const { return false; }
    virtual void Flip(bool /*isFlip*/) {}
    virtual void SetPosition(float /*x*/, float /*y*/) {}
    virtual void SetScale(float x, float y);
    // Takes effect at the next Flip.
    void SetOffset(float x, float y) { _offset = {x, y}; }
    float OffsetX() const { return _offset.x; }
    float OffsetY() const { return _offset.y; }

    // ---- Animation. A label that the drawing lacks changes nothing.

    virtual void PlayAnimation(const std::string& /*label*/, bool /*loop*/) {}
    virtual void PlayAnimationLoopNum(const std::string& /*label*/, int /*count*/) {}
    virtual void PlayStop() {}
    virtual bool IsLoop() const { return false; }
    // A looping animation counts as playing during its first pass only.
    virtual bool IsPlay() const { return false; }
    virtual bool Pause() const { return false; }
    virtual void SetPause(bool /*isPause*/) {}
    virtual void SetTrackTime(float /*time*/) {}
    virtual void SetTrackEndTime() {}
    virtual std::string PlayAnimationName() const { return {}; }
    virtual float TimeScale() const { return 1; }
    // The running animation keeps its speed until the next play or the end of a pause.
    virtual void SetTimeScale(float /*scale*/) {}

    // ---- Listeners. A completion calls all that were there when it happened, even those removed meanwhile.

    void AddCallbackPlayComplete(const Callback<>& action);
    void RemoveCallbackPlayComplete() { _completeCallbacks.clear(); }
    void RemoveCallbackPlayComplete(const Callback<>& action);
    virtual void AddCallbackEvent(const LabelCallback& action);
    virtual void RemoveCallbackEvent() { _eventCallbacks.clear(); }
    void RemoveCallbackEvent(const LabelCallback& action);

    // ---- Shape

    // With isOrg the box around the current pose, rather than that of the touch data.
    virtual Rect GetBounds(bool /*isOrg*/) const { return {0, 0, 1, 1}; }
    virtual std::optional<HTransform> GetTransform(std::string_view /*name*/) const { return std::nullopt; }
    // Asked with the owner's position minus the touch point.
    virtual bool IsHit(float /*dx*/, float /*dy*/) const { return true; }

    // Free for the owner; avatars order their parts by it.
    int Priority = 0;

protected:
    void RaiseComplete() const;
    void RaiseEvent(const std::string& label) const;

    Vec2 _offset{0, 0};
    std::vector<LabelCallback> _eventCallbacks;

private:
    std::vector<Callback<>> _completeCallbacks;
};

}  // namespace MrlApp::Parts
