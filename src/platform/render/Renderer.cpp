/*
 * Keeps a list of the enabled renderers, which each joins in OnEnable and leaves in OnDisable or
 * its destructor, in constant time and without keeping order.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"

namespace Platform {

namespace {

std::vector<Renderer*> liveRenderers;
std::uint64_t nextSerial = 0;

}  // namespace

Renderer::Renderer() : _serial(nextSerial++) {}

Renderer::~Renderer() { _Unlist(); }

const std::vector<Renderer*>& Renderer::AllLive() { return liveRenderers; }

bool Renderer::IsSeenBy(const Camera& camera, const Rect& worldView) const {
    return camera.SeesLayer(Owner()->layer) && WorldBounds().Overlaps(worldView);
}

void Renderer::OnEnable() {
    if (_liveIndex >= 0) return;
    _liveIndex = CountOf(liveRenderers);
    liveRenderers.push_back(this);
}

void Renderer::OnDisable() { _Unlist(); }

void Renderer::_Unlist() {
    if (_liveIndex < 0) return;
    // The last entry fills the gap and takes over its index. If this is itself the last, only the
    // reset to -1 at the end unlists it.
    Renderer* last = liveRenderers.back();
    liveRenderers[_liveIndex] = last;
    last->_liveIndex = _liveIndex;
    liveRenderers.pop_back();
    _liveIndex = -1;
}

}  // namespace Platform
