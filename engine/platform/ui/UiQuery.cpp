/*
 * Finds which objects lie under a screen point, and where and whether an object shows on the
 * screen. RaycastAll takes the canvases that accept touches, front to back, and walks each one's
 * tree with a Ray, so the first hit is the topmost. HandlerOf can climb from such a hit to the
 * object that wants a given kind of touch. The conversions between world, screen and local space
 * go through the object's canvas, or else the main camera.
 */
#include "platform/ui/UiQuery.h"

#include <algorithm>
#include <tuple>

#include "platform/base/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Platform::UiQuery {

namespace {

constexpr float FaintestAlpha = 0.01f;

bool Covers(const SceneObject& object, Vec2 worldPoint) {
    // An area scaled to nothing has no inverse to bring the point into its space.
    return !object.WorldRect().IsEmpty() && object.LocalRect().Contains(object.ToLocal(worldPoint));
}

struct Ray {
    const Canvas& canvas;
    Vec2 screenPoint;
    Vec2 worldPoint;
    std::vector<Handle<SceneObject>>& hits;

    void Cast(SceneObject& object) const {
        bool isTarget = false;
        bool hasMask = false;
        for (const Ref<Component>& held : object.ComponentList()) {
            const Component& component = *held;
            // Checked before IsLive, since a nested canvas that is not live hides its whole
            // subtree.
            if (_Stops(component)) return;
            if (!component.IsLive()) continue;
            const UiMark mark = MarkOf(component);
            isTarget |= mark == UiMark::Selectable ||
                        (mark == UiMark::Graphic && static_cast<const Graphic&>(component).raycastTarget);
            hasMask |= mark == UiMark::Mask;
        }

        const bool isInside = (isTarget || hasMask) && Covers(object, worldPoint);
        // Outside a mask nothing below can be hit; without one, children that stick out of their
        // parent still can.
        if (hasMask && !isInside) return;
        const auto& children = object.ChildList();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if ((*child)->IsActive()) Cast(**child);
        }
        // Added after the children, themselves taken last to first, so that hits run from front to
        // back.
        if (isTarget && isInside) hits.emplace_back(&object);
    }

    bool _Stops(const Component& component) const {
        switch (MarkOf(component)) {
            case UiMark::Canvas:
                // A nested canvas that sorts itself is left out here, as TouchedCanvases ranks it
                // on its own.
                return &component != &canvas &&
                       (!component.IsLive() || static_cast<const Canvas&>(component).overrideSorting);
            case UiMark::Group: return component.IsLive() && !static_cast<const CanvasGroup&>(component).blocksRaycasts;
            case UiMark::HitFilter:
                return component.IsLive() && !static_cast<const HitFilter&>(component).TakesTouch(screenPoint);
            default: return false;
        }
    }
};

// The order in which canvases are drawn.
auto DepthOf(const Canvas& canvas) {
    const Handle<Camera> camera = canvas.ViewCamera();
    // Greater is nearer the viewer: canvases without a camera come first, then the higher camera
    // depth, the higher sorting order and the smaller z; the serial settles ties.
    return std::tuple(!camera, camera ? camera->depth : 0, canvas.sortingOrder, -canvas.Owner()->Position().z,
                      canvas.Serial());
}

bool TakesTouches(const Canvas& canvas) {
    const Handle<Camera> camera = canvas.ViewCamera();
    return canvas.takesInput && canvas.IsSorted() && (!camera || (camera->IsLive() && !camera->targetTexture)) &&
           CanvasGroup::AllAbove(*canvas.Owner(), &CanvasGroup::blocksRaycasts);
}

}  // namespace

Affine WorldToScreen(const SceneObject& object) {
    if (const auto canvas = object.GetComponentInParent<Canvas>()) return canvas->WorldToScreen();
    const Handle<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreen() : Affine();
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    return object.ToLocal(WorldToScreen(object).Inverse().Apply(screenPoint));
}

Rect ScreenRect(const SceneObject& object) { return WorldToScreen(object).Bounds(object.WorldRect()); }

Rect ShownRect(const SceneObject& object) {
    Rect shown = ScreenRect(object);
    // An object without a size is a point.
    shown.width = std::max(shown.width, 1.f);
    shown.height = std::max(shown.height, 1.f);
    for (const SceneObject* inner = &object; inner->Parent(); inner = inner->Parent().Get()) {
        const auto canvas = inner->GetComponent<Canvas>();
        // Comes before the parent's mask is applied: a canvas with its own sorting is not cut by
        // the masks above it.
        if (canvas && canvas->overrideSorting) break;
        const auto mask = inner->Parent()->GetComponent<RectMask>();
        if (mask && mask->IsLive()) shown = shown.Intersection(ScreenRect(*mask->Owner()));
    }
    return shown.Intersection(Rect::Between({0, 0}, Screen::Size()));
}

bool IsVisible(const SceneObject& object) {
    if (!object.IsActive()) return false;
    const auto canvas = object.GetComponentInParent<Canvas>();
    if (!canvas) return true;
    // The scale is tested apart, as ShownRect gives even an object scaled to nothing a size of 1.
    const Vec3 scale = object.WorldScale();
    return canvas->IsLive() && scale.x != 0 && scale.y != 0 && CanvasGroup::AlphaAt(object) >= FaintestAlpha &&
           !ShownRect(object).IsEmpty();
}

std::vector<Canvas*> TouchedCanvases() {
    std::vector<Canvas*> canvases = Canvas::AllLive();
    std::erase_if(canvases, [](const Canvas* canvas) { return !TakesTouches(*canvas); });
    std::ranges::stable_sort(canvases, [](const Canvas* a, const Canvas* b) { return DepthOf(*a) > DepthOf(*b); });
    return canvases;
}

std::vector<Handle<SceneObject>> RaycastAll(Vec2 screenPoint) {
    std::vector<Handle<SceneObject>> hits;
    for (const Canvas* canvas : TouchedCanvases()) {
        // The world point is worked out for each canvas, as each has its own way to the screen.
        Ray{*canvas, screenPoint, canvas->WorldToScreen().Inverse().Apply(screenPoint), hits}.Cast(*canvas->Owner());
    }
    return hits;
}

Handle<SceneObject> Raycast(Vec2 screenPoint) {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Handle<SceneObject> HandlerOf(const Handle<SceneObject>& object, PointerTarget::Interest interest) {
    if (!object) return nullptr;
    for (const Handle<PointerTarget>& target : object->GetComponents<PointerTarget>()) {
        if (target->IsLive() && target->Takes(interest)) return object;
    }
    // A drag that begins on a plain Selectable, which takes presses only, passes up in this way to
    // a ScrollView around it.
    return HandlerOf(object->Parent(), interest);
}

}  // namespace Platform::UiQuery
