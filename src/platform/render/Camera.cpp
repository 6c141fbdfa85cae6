/*
 * Draws the scene through the enabled cameras, in order of depth. Those with a target texture are
 * rendered into it at the end of the frame by RenderTargets; the others are drawn by DrawScreen,
 * followed by the overlay renderers. Both ways go through _Draw, which clears if the camera asks
 * for it, draws the sorted renderers in view and then runs the camera's image effects. The
 * coordinate methods share one convention: the screen is in pixels and the viewport runs from 0 to
 * 1.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/base/FrameLoop.h"
#include "platform/base/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace Platform {

REGISTER_COMPONENT(Camera);

namespace {

struct QueuedRenderer {
    int sortingOrder;
    float z;
    std::uint64_t serial;
    Renderer* renderer;

    // Lower sortingOrder comes first, then larger z, as z is swapped between the sides: z 5 is
    // drawn before z 1, which ends up on top. The serial settles ties, since std::sort keeps no
    // order among equals.
    bool operator<(const QueuedRenderer& other) const {
        return std::tie(sortingOrder, other.z, serial) < std::tie(other.sortingOrder, z, other.serial);
    }
};

std::vector<Camera*> liveCameras;

// Depths may change at any time. An insertion sort is stable and allocates nothing.
const std::vector<Camera*>& CamerasByDepth() {
    for (std::size_t next = 1; next < liveCameras.size(); ++next) {
        for (std::size_t i = next; i > 0 && liveCameras[i]->depth < liveCameras[i - 1]->depth; --i)
            std::swap(liveCameras[i], liveCameras[i - 1]);
    }
    return liveCameras;
}

template <class Filter>
void DrawRenderers(DrawList& list, const Affine& view, Filter isWanted) {
    // Kept between calls to reuse its memory, one for each filter type. A Draw must therefore not
    // start another pass with the same filter.
    static std::vector<QueuedRenderer> queue;
    queue.clear();
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!isWanted(*renderer)) continue;
        const float z = renderer->Owner()->Position().z;
        // A NaN would break the strict ordering that std::sort relies on, so it counts as 0.
        queue.push_back({renderer->sortingOrder, std::isnan(z) ? 0 : z, renderer->Serial(), renderer});
    }
    std::sort(queue.begin(), queue.end());

    // The log's receivers may change the scene, so a failure waits until the queue is done with.
    std::exception_ptr failure;
    for (const QueuedRenderer& queued : queue) {
        // Set anew for each renderer, as the one before may have changed them.
        list.SetView(view);
        list.SetBlend(BlendMode::Alpha);
        try {
            queued.renderer->Draw(list);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) Log::Exception(failure);
}

void RenderTargets() {
    const auto& cameras = CamerasByDepth();
    // Goes by index, because a log receiver may enable or disable a camera in the middle and so
    // change the list.
    for (std::size_t i = 0; i < cameras.size(); ++i) cameras[i]->Render();
}

// Before the routines that wait for the end of the frame, which read the result.
const FrameSystem TargetCameras(FramePhase::EndOfFrame, RenderTargets, nullptr, -1);

}  // namespace

Camera::~Camera() { std::erase(liveCameras, this); }

void Camera::OnEnable() { liveCameras.push_back(this); }

void Camera::OnDisable() { std::erase(liveCameras, this); }

Handle<Camera> Camera::Main() {
    const auto found =
        std::ranges::find_if(liveCameras, [](Camera* camera) { return camera->Owner()->tag == "MainCamera"; });
    return found == liveCameras.end() ? nullptr : *found;
}

std::vector<Handle<Camera>> Camera::AllLive() {
    const auto& cameras = CamerasByDepth();
    return {cameras.begin(), cameras.end()};
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Affine Camera::WorldToScreen() const {
    const Vec2 pixels = PixelSize();
    // orthographicSize is half the view's height in world units: 1080 pixels and a size of 5 give
    // 108 pixels per unit. The turn is the reverse of the camera's, and the origin then puts the
    // camera's position at the centre.
    Affine view = Affine::From({0, 0}, -Owner()->EulerAngles().z, Vec2(pixels.y / (2 * orthographicSize)));
    view.origin = pixels / 2.f - view.ApplyToVector(Vec2(Owner()->Position()));
    return view;
}

// For a turned camera this is the upright box around the view, so it covers more than is seen.
Rect Camera::WorldView() const { return WorldToScreen().Inverse().Bounds(Rect::Between({0, 0}, PixelSize())); }

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Apply(world); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(screen / PixelSize()); }

Vec2 Camera::WorldToViewportPoint(Vec2 world) const { return WorldToScreenPoint(world) / PixelSize(); }

// Not through the inverse transform: the view's corners should come out exact.
Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    const Vec2 halfView = PixelSize() * orthographicSize / PixelSize().y;
    // Viewport 0 to 1 becomes -1 to 1 about the camera, so (1, 0.5) gives (1, 0), the middle of
    // the right edge.
    return Affine::From(Vec2(Owner()->Position()), Owner()->EulerAngles().z, halfView).Apply(viewport * 2.f - 1.f);
}

void Camera::_Draw(DrawList& list) const {
    if (clearMode == ClearMode::SolidColor)
        list.AddClear(targetTexture ? backgroundColor : backgroundColor.WithAlpha(1));
    const Rect view = WorldView();
    DrawRenderers(list, WorldToScreen(),
                  [&](const Renderer& renderer) { return !renderer.IsOverlay() && renderer.IsSeenBy(*this, view); });
    for (const Ref<Component>& component : Owner()->ComponentList()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.Get());
        if (effect && effect->IsLive()) effect->OnRenderImage(list);
    }
}

void Camera::Render() {
    if (!targetTexture) return;
    static DrawList list;
    list.Begin(PixelSize());
    _Draw(list);
    targetTexture->SetDrawing(list);
    // Lets go of the textures.
    list.Begin({});
}

void Camera::DrawScreen(DrawList& list) {
    list.Begin(Screen::Size());
    // Cameras need not clear, so the frame starts from black.
    list.AddClear(Color::Black());
    const auto& cameras = CamerasByDepth();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (!cameras[i]->targetTexture) cameras[i]->_Draw(list);
    }
    DrawRenderers(list, {}, [](const Renderer& renderer) { return renderer.IsOverlay(); });
}

}  // namespace Platform
