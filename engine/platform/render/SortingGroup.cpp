/*
 * Keeps a list of the enabled groups, which GroupsAbove matches against an object and its
 * ancestors to find the groups that it is drawn in.
 */
#include "platform/render/SortingGroup.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace Platform {

REGISTER_COMPONENT(SortingGroup);

namespace {

// Few at a time: a scene has a handful.
std::vector<SortingGroup*> liveGroups;

}  // namespace

SortingGroup::SortingGroup() : _serial(Renderer::TakeSerial()) {}

// The list holds plain pointers, so a group must leave it before it dies, even if still enabled.
SortingGroup::~SortingGroup() { std::erase(liveGroups, this); }

void SortingGroup::OnEnable() {
    // Listed twice, a group would come up twice in GroupsAbove.
    if (_isListed) return;
    liveGroups.push_back(this);
    _isListed = true;
}

void SortingGroup::OnDisable() {
    std::erase(liveGroups, this);
    _isListed = false;
}

bool SortingGroup::AnyLive() { return !liveGroups.empty(); }

void SortingGroup::GroupsAbove(const SceneObject& object, std::vector<const SortingGroup*>& groups) {
    groups.clear();
    if (liveGroups.empty()) return;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        for (const SortingGroup* group : liveGroups) {
            if (group->Owner().Get() == at) groups.push_back(group);
        }
    }
    // The walk goes upwards and finds the innermost first.
    std::ranges::reverse(groups);
}

}  // namespace Platform
