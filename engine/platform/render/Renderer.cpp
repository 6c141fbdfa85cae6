/*
 * Keeps a global list of the enabled renderers, each knowing its own index so that it can leave
 * without a search. The version grows with every change to the list, so a caller can tell whether
 * what it built from it is stale.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"

namespace Platform {

namespace {

std::vector<Renderer*> liveRenderers;
std::uint64_t nextSerial = 0;
std::uint64_t liveVersion = 0;

}  // namespace

Renderer::Renderer(bool hasOwnSight) : _serial(nextSerial++), _hasOwnSight(hasOwnSight) {}

std::uint64_t Renderer::TakeSerial() { return nextSerial++; }

// The list holds bare pointers, so one still listed has to leave here; after OnDisable this does
// nothing.
Renderer::~Renderer() { _Unlist(); }

const std::vector<Renderer*>& Renderer::AllLive() { return liveRenderers; }

std::uint64_t Renderer::LiveVersion() { return liveVersion; }

bool Renderer::IsSeenBy(const Camera& camera, const Rect& worldView) const {
    if (_hasOwnSight) return IsSeenByOwnRule(camera, worldView);
    return camera.SeesLayer(Owner()->layer) && WorldBounds().Overlaps(worldView);
}

void Renderer::OnEnable() {
    if (_liveIndex >= 0) return;
    _liveIndex = CountOf(liveRenderers);
    liveRenderers.push_back(this);
    ++liveVersion;
}

void Renderer::OnDisable() { _Unlist(); }

void Renderer::_Unlist() {
    if (_liveIndex < 0) return;
    Renderer* last = liveRenderers.back();
    // The last one fills the gap, so the order changes. When this is the last itself, its index is
    // written back, hence -1 is set only afterwards.
    liveRenderers[_liveIndex] = last;
    last->_liveIndex = _liveIndex;
    liveRenderers.pop_back();
    _liveIndex = -1;
    ++liveVersion;
}

}  // namespace Platform
