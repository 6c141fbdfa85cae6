#include "objects/HObjectShadowManager.h"

#include "objects/HObjectShadow.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(HObjectShadowManager);

void HObjectShadowManager::Add(const Handle<HObjectShadow>& shadow) {
    _shadows.push_back(shadow);
    Owner()->SetActive(true);
}

void HObjectShadowManager::Remove(const Handle<HObjectShadow>& shadow) {
    if (!shadow) return;
    const auto found = std::find(_shadows.begin(), _shadows.end(), shadow);
    if (found == _shadows.end()) return;
    // Emptied in place and dropped together: a farm that goes removes thousands, and each erase shifted the rest.
    *found = nullptr;
    if (2 * ++_holes >= CountOf(_shadows)) {
        std::erase(_shadows, Handle<HObjectShadow>());
        _holes = 0;
    }
    shadow->Dispose();
    shadow->Delete();
    if (_shadows.empty()) Owner()->SetActive(false);
}

void HObjectShadowManager::OnLateFrame() {
    for (const auto& shadow : _shadows) {
        if (shadow) shadow->UpdatePos();
    }
}

}  // namespace MrlApp::Parts
