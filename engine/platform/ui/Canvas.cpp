/*
 * Keeps root canvases fitted to the screen and draws a canvas by walking its object tree. A canvas
 * is on the shared live list from OnEnable to OnDisable, and a layout step calls Fit on the listed
 * ones. Draw starts the walk; DrawTree hands tint down by value and puts the view back on leaving
 * each object, so siblings do not affect one another. A nested canvas is drawn either within that
 * walk or by its own Draw, not by both.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <utility>

#include "platform/base/FrameLoop.h"
#include "platform/base/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace Platform {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);

namespace {

std::vector<Canvas*> liveCanvases;

const FrameSystem FitCanvases(
    FramePhase::Layout,
    [] {
        // Fit must not enable or disable a canvas, since that would change this vector during the
        // loop.
        for (Canvas* canvas : liveCanvases) canvas->Fit();
    },
    nullptr, -1);

// What the objects above hand down.
struct Shading {
    Color tint;
    // A control that tints one graphic only.
    const Graphic* picked = nullptr;
    Color pickedTint;
};

// With a target graphic the tint is set aside for that one graphic, which may sit further down;
// without one it tints everything below. A control further down with its own target replaces the
// pick.
void ApplyControl(const Selectable& control, Shading& shading, DrawList& list) {
    if (control.targetGraphic) {
        shading.picked = control.targetGraphic.Get();
        shading.pickedTint = control.Tint();
    } else {
        shading.tint = shading.tint * control.Tint();
    }
    if (control.CurrentState() == Selectable::State::Pressed) {
        const Vec2 center = control.Owner()->WorldRect().Center();
        // Scales about the centre, which stays put: at scale 0.95 and centre 100, a point at 200
        // moves to 5 + 190 = 195.
        list.SetView(list.View() * Affine::From(center * (1 - control.pressedScale), 0, Vec2(control.pressedScale)));
    }
}

void DrawTree(const SceneObject& object, const Canvas& canvas, Shading shading, DrawList& list) {
    const Affine view = list.View();
    bool hasMask = false;
    const Ref<Sprite>* swapped = nullptr;
    // Every component is looked at before any graphic is drawn, so a group or control listed after
    // an image still affects it.
    for (const Ref<Component>& held : object.ComponentList()) {
        Component& component = *held;
        const UiMark mark = MarkOf(component);
        if (mark == UiMark::Canvas && &component != &canvas) {
            // A canvas that is not live hides all below it. A sorted one has its own Draw, and
            // going on here would draw it twice.
            if (!component.IsLive() || static_cast<Canvas&>(component).overrideSorting) return list.SetView(view);
        }
        if (!component.IsLive()) continue;
        if (mark == UiMark::Group) shading.tint.a *= Clamp01(static_cast<CanvasGroup&>(component).alpha);
        if (mark == UiMark::Selectable) {
            const auto& control = static_cast<Selectable&>(component);
            ApplyControl(control, shading, list);
            if (control.disabledSprite && control.CurrentState() == Selectable::State::Disabled)
                swapped = &control.disabledSprite;
        }
        hasMask |= mark == UiMark::Mask;
    }
    if (shading.tint.a <= 0) return list.SetView(view);

    for (const Ref<Component>& held : object.ComponentList()) {
        if (MarkOf(*held) != UiMark::Graphic || !held->IsLive()) continue;
        auto& graphic = static_cast<Graphic&>(*held);
        list.SetBlend(BlendMode::Alpha);
        const Color tint = &graphic == shading.picked ? shading.tint * shading.pickedTint : shading.tint;
        auto* image = swapped ? dynamic_cast<Image*>(&graphic) : nullptr;
        // An image without a sprite is a plain colour and stays so when the control is disabled.
        if (image && image->sprite) {
            // Drawn with the disabled sprite and given its own back, so that nothing else sees the swap.
            Ref<Sprite> own = std::exchange(image->sprite, *swapped);
            graphic.Draw(list, tint);
            image->sprite = std::move(own);
        } else {
            graphic.Draw(list, tint);
        }
    }

    // Pushed after the object's own graphics, so the mask cuts only its children.
    if (hasMask) list.PushClip(object.WorldRect());
    for (const Ref<SceneObject>& child : object.ChildList()) {
        if (child->IsActive()) DrawTree(*child, canvas, shading, list);
    }
    if (hasMask) list.PopClip();
    list.SetView(view);
}

template <class Visit>
void ForEachGroupAbove(const SceneObject& object, Visit visit) {
    for (const Ref<Component>& component : object.ComponentList()) {
        if (MarkOf(*component) == UiMark::Group && component->IsEnabled()) visit(static_cast<CanvasGroup&>(*component));
    }
    if (const auto parent = object.Parent()) ForEachGroupAbove(*parent, visit);
}

}  // namespace

float CanvasGroup::AlphaAt(const SceneObject& object) {
    // Groups of 0.5 and 0.5 give 0.25; with no group the result is 1.
    float alpha = 1;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { alpha *= Clamp01(group.alpha); });
    return alpha;
}

bool CanvasGroup::AllAbove(const SceneObject& object, bool CanvasGroup::* flag) {
    bool holds = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { holds &= group.*flag; });
    return holds;
}

RectMask::RectMask() { SetMark(ToInt(UiMark::Mask)); }
HitFilter::HitFilter() { SetMark(ToInt(UiMark::HitFilter)); }
Canvas::Canvas() : Renderer(true) { SetMark(ToInt(UiMark::Canvas)); }

const std::vector<Canvas*>& Canvas::AllLive() { return liveCanvases; }

void Canvas::OnEnable() {
    Renderer::OnEnable();
    liveCanvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(liveCanvases, this);
}

Handle<Canvas> Canvas::Root() const {
    auto* root = const_cast<Canvas*>(this);
    // The climb goes on past the first canvas found, so the outermost one wins, even if disabled.
    // With none above, the canvas is its own root.
    for (auto object = Owner()->Parent(); object; object = object->Parent()) {
        for (const Ref<Component>& component : object->ComponentList()) {
            if (MarkOf(*component) == UiMark::Canvas) root = static_cast<Canvas*>(component.Get());
        }
    }
    return root;
}

bool Canvas::IsSorted() const { return overrideSorting || Root() == this; }

Handle<Camera> Canvas::ViewCamera() const {
    const Handle<Canvas> root = Root();
    // The root's mode and camera decide; those of a nested canvas are not looked at.
    if (root->renderMode == RenderMode::Overlay) return nullptr;
    return root->worldCamera ? root->worldCamera : Camera::Main();
}

Affine Canvas::WorldToScreen() const {
    const Handle<Camera> camera = ViewCamera();
    return camera ? camera->WorldToScreen() : Affine();
}

float Canvas::ScaleFactor() const {
    const Handle<Camera> camera = ViewCamera();
    const Vec2 ratio = (camera ? camera->PixelSize() : Screen::Size()) / Root()->referenceSize;
    // The smaller ratio keeps the whole reference area in view: 1334 by 750 on a screen of 2668 by
    // 1000 gives ratios 2 and 1.33, and at 1.33 the canvas is 2001 by 750 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
    if (renderMode == RenderMode::World || Root() != this) return;
    SceneObject& object = *Owner();
    const Handle<Camera> camera = ViewCamera();
    const Vec2 pixels = camera ? camera->PixelSize() : Screen::Size();
    // The orthographic size is half the height of the view: size 5 over 1000 pixels is 0.01 world
    // units to a pixel.
    const float unitsPerPixel = camera ? 2 * camera->orthographicSize / pixels.y : 1;
    const Vec2 outerScale = object.Parent() ? Vec2(object.Parent()->WorldScale()) : Vec2(1);

    object.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    object.SetPivot({0.5f, 0.5f});
    object.SetSizeDelta(pixels / ScaleFactor());
    // Dividing by the parent's scale cancels it, so the canvas covers the screen whatever it hangs
    // under.
    object.SetLocalScale(Vec3(ScaleFactor() * unitsPerPixel / outerScale, 1));
    object.SetPosition(camera ? Vec2(camera->Owner()->Position()) : pixels / 2.f);
}

bool Canvas::IsSeenByOwnRule(const Camera& camera, const Rect&) const {
    // An overlay has no view camera, so no camera matches it here.
    return Root()->renderMode == RenderMode::World ? camera.SeesLayer(Owner()->layer) : ViewCamera() == &camera;
}

void Canvas::Draw(DrawList& list) {
    if (!IsSorted()) return;
    const Handle<SceneObject> parent = Owner()->Parent();
    // Groups are asked for from the parent up, because DrawTree applies those on this object
    // itself; asking from here would fade by them twice.
    DrawTree(*Owner(), *this, {.tint = color.WithAlpha(color.a * (parent ? CanvasGroup::AlphaAt(*parent) : 1))}, list);
}

}  // namespace Platform
