#include "platform/render/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "platform/base/FrameLoop.h"
#include "platform/base/Log.h"
#include "platform/base/Screen.h"
#include "platform/base/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/NearlySorted.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"

namespace Platform {

REGISTER_COMPONENT(Camera);

namespace {

std::vector<Camera*> liveCameras;

// Depths may change at any time. An insertion sort is stable and allocates nothing.
const std::vector<Camera*>& CamerasByDepth() {
    for (std::size_t next = 1; next < liveCameras.size(); ++next) {
        for (std::size_t i = next; i > 0 && liveCameras[i]->depth < liveCameras[i - 1]->depth; --i)
            std::swap(liveCameras[i], liveCameras[i - 1]);
    }
    return liveCameras;
}

// Where a renderer, or a sorting group as a whole, falls among its neighbours.
struct SortKey {
    int sortingOrder = 0;
    float z = 0;
    std::uint64_t serial = 0;

    bool operator<(const SortKey& other) const {
        return std::tie(sortingOrder, other.z, serial) < std::tie(other.sortingOrder, z, other.serial);
    }
    bool operator==(const SortKey& other) const { return serial == other.serial; }
};

// The outermost group first and the renderer last. Serials are shared, so keys differ unless they are one unit.
constexpr std::size_t MaxSortLevels = 3;

// What a camera needs to know of a live renderer, gathered once for all the cameras of a frame.
struct Sighting {
    std::array<SortKey, MaxSortLevels> keys;
    Renderer* renderer;
    // Its place in Renderer::AllLive.
    int live;
    // Of those whose layer a camera sees, without an own sight.
    Rect bounds;
    int layer;
    bool isOverlay;
    bool hasOwnSight;

    bool operator<(const Sighting& other) const {
        for (std::size_t i = 0; i < MaxSortLevels; ++i) {
            if (!(keys[i] == other.keys[i])) return keys[i] < other.keys[i];
        }
        return false;
    }
};

float ZOf(const SceneObject& object) {
    const float z = object.Position().z;
    return std::isnan(z) ? 0 : z;
}

// Groups beyond the second from the top are left out, so that their renderers sort within the second.
void SetKeys(Sighting& sighting, const Renderer& renderer, const std::vector<const SortingGroup*>& groups) {
    const std::size_t groupLevels = std::min(groups.size(), MaxSortLevels - 1);
    for (std::size_t i = 0; i < groupLevels; ++i)
        sighting.keys[i] = {groups[i]->sortingOrder, ZOf(*groups[i]->Owner()), groups[i]->Serial()};
    sighting.keys[groupLevels] = {renderer.sortingOrder, ZOf(*renderer.Owner()), renderer.Serial()};
}

// The live renderers in drawing order. Each camera picks those it sees, so the walk over all of them, with its cache
// misses, is made once. It is made again when the scene may have changed since: callbacks run between cameras. The
// order is total, so the sort may start from the order of the last walk, where most renderers keep their places.
class Sightings {
public:
    const std::vector<Sighting>& Get(unsigned seenLayers) {
        if (_isFresh && (seenLayers & ~_layers) == 0 && _liveVersion == Renderer::LiveVersion() &&
            _placementChanges == SceneObject::PlacementChanges())
            return _list;
        _list.clear();
        static std::vector<const SortingGroup*> groups;
        groups.clear();
        const bool hasGroups = SortingGroup::AnyLive();
        const std::vector<Renderer*>& live = Renderer::AllLive();
        for (int i = 0; i < CountOf(live); ++i) {
            Renderer* renderer = live[i];
            const SceneObject& owner = *renderer->Owner();
            if (hasGroups) SortingGroup::GroupsAbove(owner, groups);
            Sighting& sighting = _list.emplace_back(Sighting{.keys = {},
                                                             .renderer = renderer,
                                                             .live = i,
                                                             .bounds = {},
                                                             .layer = owner.layer,
                                                             .isOverlay = renderer->IsOverlay(),
                                                             .hasOwnSight = renderer->HasOwnSight()});
            SetKeys(sighting, *renderer, groups);
            if (!sighting.isOverlay && !sighting.hasOwnSight && ((seenLayers >> (sighting.layer & 31)) & 1))
                sighting.bounds = renderer->WorldBounds();
        }
        _Sort();
        _isFresh = true;
        _layers = seenLayers;
        _liveVersion = Renderer::LiveVersion();
        _placementChanges = SceneObject::PlacementChanges();
        return _list;
    }

    void Forget() { _isFresh = false; }

private:
    // The sightings, in the order of the live renderers, are first put in the order of the last sort, the new ones
    // after them.
    void _Sort() {
        const int count = CountOf(_list);
        const auto lastRank = [&](int i) {
            return i < CountOf(_ranks) && _serials[i] == _list[i].renderer->Serial() ? _ranks[i] : -1;
        };
        _places.assign(_ranks.size(), -1);
        for (int i = 0; i < count; ++i) {
            if (const int rank = lastRank(i); rank >= 0) _places[rank] = i;
        }
        _arranged.clear();
        for (const int i : _places) {
            if (i >= 0) _arranged.push_back(_list[i]);
        }
        for (int i = 0; i < count; ++i) {
            if (lastRank(i) < 0) _arranged.push_back(_list[i]);
        }
        std::swap(_list, _arranged);
        SortNearlySorted(_list, std::less<Sighting>());
        _ranks.assign(count, -1);
        _serials.assign(count, 0);
        for (int rank = 0; rank < count; ++rank) {
            _ranks[_list[rank].live] = rank;
            _serials[_list[rank].live] = _list[rank].renderer->Serial();
        }
    }

    std::vector<Sighting> _list;
    // By place among the live renderers: where the last sort put the renderer, and whose serial it had.
    std::vector<int> _ranks;
    std::vector<std::uint64_t> _serials;
    std::vector<int> _places;
    std::vector<Sighting> _arranged;
    bool _isFresh = false;
    unsigned _layers = 0;
    std::uint64_t _liveVersion = 0;
    std::uint64_t _placementChanges = 0;
};

Sightings sightings;

unsigned LayersOf(const Camera& camera) { return static_cast<unsigned>(camera.cullingMask); }

// True when a draw failed, and the log has been told.
template <class Filter>
bool DrawRenderers(DrawList& list, const Affine& view, const std::vector<Sighting>& all, Filter isWanted) {
    static std::vector<Renderer*> queue;
    queue.clear();
    for (const Sighting& sighting : all) {
        if (isWanted(sighting)) queue.push_back(sighting.renderer);
    }

    // The log's receivers may change the scene, so a failure waits until the queue is done with.
    std::exception_ptr failure;
    for (Renderer* renderer : queue) {
        list.SetView(view);
        list.SetBlend(BlendMode::Alpha);
        try {
            renderer->Draw(list);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!failure) return false;
    Log::Exception(failure);
    return true;
}

void RenderTargets() {
    const auto& cameras = CamerasByDepth();
    for (std::size_t i = 0; i < cameras.size(); ++i) cameras[i]->RenderOnItsStep();
}

// Before the routines that wait for the end of the frame, which read the result.
const FrameSystem TargetCameras(FramePhase::EndOfFrame, RenderTargets, nullptr, -1);

}  // namespace

Camera::~Camera() { std::erase(liveCameras, this); }

void Camera::OnEnable() { liveCameras.push_back(this); }

void Camera::OnDisable() {
    std::erase(liveCameras, this);
    // Shown again, it draws at once: its picture is from before.
    _pictureStep.reset();
}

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

Affine Camera::WorldToScreen() const {
    const Vec2 pixels = PixelSize();
    Affine view = Affine::From({0, 0}, -Owner()->EulerAngles().z, Vec2(pixels.y / (2 * orthographicSize)));
    view.origin = pixels / 2.f - view.ApplyToVector(Vec2(Owner()->Position()));
    return view;
}

Rect Camera::WorldView() const { return WorldToScreen().Inverse().Bounds(Rect::Between({0, 0}, PixelSize())); }

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Apply(world); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(screen / PixelSize()); }

// Not through the inverse transform: the view's corners should come out exact.
Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    const Vec2 halfView = PixelSize() * orthographicSize / PixelSize().y;
    return Affine::From(Vec2(Owner()->Position()), Owner()->EulerAngles().z, halfView).Apply(viewport * 2.f - 1.f);
}

void Camera::_Draw(DrawList& list, unsigned seenLayers) const {
    if (clearMode == ClearMode::SolidColor)
        list.AddClear(targetTexture ? backgroundColor : backgroundColor.WithAlpha(1));
    const Rect view = WorldView();
    const auto isSeen = [&](const Sighting& sighting) {
        if (sighting.isOverlay) return false;
        if (sighting.hasOwnSight) return sighting.renderer->IsSeenBy(*this, view);
        return SeesLayer(sighting.layer) && sighting.bounds.Overlaps(view);
    };
    if (DrawRenderers(list, WorldToScreen(), sightings.Get(seenLayers | LayersOf(*this)), isSeen)) sightings.Forget();
    for (const Ref<Component>& component : Owner()->ComponentList()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.Get());
        if (effect && effect->IsLive()) {
            sightings.Forget();
            effect->OnRenderImage(list);
        }
    }
}

void Camera::Render() {
    if (!targetTexture) return;
    static DrawList list;
    list.Begin(PixelSize());
    sightings.Forget();
    _Draw(list, LayersOf(*this));
    targetTexture->SetDrawing(list);
    // Lets go of the textures.
    list.Begin({});
}

void Camera::RenderOnItsStep() {
    if (!targetTexture) return;
    const std::int64_t step = Time::Frame();
    if (_pictureStep && step - *_pictureStep < std::max(stepsPerPicture, 1)) return;
    _pictureStep = step;
    Render();
}

void Camera::DrawScreen(DrawList& list) {
    list.Begin(Screen::Size());
    list.AddClear(Color::Black());
    const auto& cameras = CamerasByDepth();
    // The layers of any camera that draws here, so that bounds are worked out only where one may ask.
    unsigned seenLayers = 0;
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture) seenLayers |= LayersOf(*camera);
    }
    sightings.Forget();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (!cameras[i]->targetTexture) cameras[i]->_Draw(list, seenLayers);
    }
    DrawRenderers(list, {}, sightings.Get(seenLayers), [](const Sighting& sighting) { return sighting.isOverlay; });
}

}  // namespace Platform
