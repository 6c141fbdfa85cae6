#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiMark.h"

namespace Platform {

// Draws the graphics at and below its object, later siblings in front, and lets them take touches.
//
// A canvas with none above it is a root. Unless it lies in the world, a root places, scales and sizes its
// object to cover the screen, with at least `referenceSize` units in both directions.
class Canvas : public Renderer {
public:
    NAMED_MEMBER_ENUM(RenderMode, int, Overlay, Camera, World);

    Canvas();

    RenderMode renderMode = RenderMode::Overlay;
    // For the Camera and World modes; the main camera when empty.
    Handle<Camera> worldCamera;
    Vec2 referenceSize{1334, 750};
    // False: a nested canvas is drawn in its place in the outer one, whatever its sorting order.
    bool overrideSorting = true;
    bool takesInput = true;
    FIELDS_AFTER(Renderer, renderMode, worldCamera, referenceSize, overrideSorting, takesInput);

    Handle<Canvas> Root() const;
    // Screen pixels to a canvas unit.
    float ScaleFactor() const;
    // The camera that shows it; null for an overlay.
    Handle<Camera> ViewCamera() const;
    Affine WorldToScreen() const;
    // Whether it is drawn on its own, rather than as a part of an outer canvas.
    bool IsSorted() const;
    // Follows the screen and the camera now. The frame loop does so before every layout.
    void Fit();

    static const std::vector<Canvas*>& AllLive();

    Rect LocalBounds() const override { return Owner()->LocalRect(); }
    bool IsOverlay() const override { return !ViewCamera(); }
    bool IsSeenByOwnRule(const Camera& camera, const Rect& worldView) const override;
    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Cuts the drawing and the touches of everything below its object to that object's rectangle.
class RectMask : public Component {
public:
    RectMask();
};

// Decides which touches the graphics at and below its object take; the others pass through.
class HitFilter : public Component {
public:
    HitFilter();

    virtual bool TakesTouch(Vec2 screenPoint) const = 0;
};

}  // namespace Platform
