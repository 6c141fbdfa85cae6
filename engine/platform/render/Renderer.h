#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

class Camera;
class DrawList;

// A component that draws while it is live. Each camera draws the renderers it sees by rising sorting
// order, then from larger z to smaller, then oldest first; a SortingGroup above one sorts as one of them
// and keeps its renderers together. Overlays follow after the last camera.
//
// A subclass that overrides OnEnable or OnDisable calls the base's. None of the functions below may
// change the scene.
class Renderer : public Component {
public:
    ~Renderer() override;

    int sortingOrder = 0;
    Color color;
    FIELDS(sortingOrder, color);

    // What Draw covers, in the object's own space. Asked every frame, so keep it cheap; it may be generous.
    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const { return Owner()->WorldTransform().Bounds(LocalBounds()); }

    // An overlay belongs to no camera: its world units are screen pixels.
    virtual bool IsOverlay() const { return false; }
    // The camera's mask has the object's layer, and the bounds reach into `worldView`; or, for a renderer with a
    // rule of its own, what that rule says. Cameras gather the layers and bounds of the others once a frame.
    bool IsSeenBy(const Camera& camera, const Rect& worldView) const;
    bool HasOwnSight() const { return _hasOwnSight; }
    virtual void Draw(DrawList& list) = 0;

    // In no particular order.
    static const std::vector<Renderer*>& AllLive();
    // Rises with every renderer made.
    std::uint64_t Serial() const { return _serial; }
    // The next serial, for what sorts among renderers as one (SortingGroup).
    static std::uint64_t TakeSerial();
    // Changes whenever a renderer starts or stops being live.
    static std::uint64_t LiveVersion();

protected:
    // With an own sight, IsSeenByOwnRule decides which cameras see it.
    explicit Renderer(bool hasOwnSight = false);
    virtual bool IsSeenByOwnRule(const Camera& /*camera*/, const Rect& /*worldView*/) const { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void _Unlist();

    std::uint64_t _serial;
    int _liveIndex = -1;
    bool _hasOwnSight;
};

}  // namespace Platform
