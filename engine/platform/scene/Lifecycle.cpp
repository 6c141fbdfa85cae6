/*
 * Brings components in step with the tree they sit on, and runs their hooks. A change of the tree
 * goes through Refresh, which updates the flags, then creates, enables or disables what changed;
 * components that became live wait in toBegin and move to the frame lists when they begin.
 * Destruction is queued by DestroyLater and carried out by RunDestructions, or at once by
 * DestroyNow. Hooks may re-enter nearly all of this, so flags are set before a hook is called and
 * queues are emptied before they are walked.
 */
#include "platform/scene/Lifecycle.h"

#include "platform/base/Log.h"

namespace Platform {

namespace {

std::vector<Ref<Component>> toBegin;
std::vector<Ref<Component>> frameList;
std::vector<Ref<Component>> lateList;
std::vector<Ref<SceneObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

}  // namespace

void Lifecycle::Refresh(SceneObject& object) { Refresh(std::vector{Ref<SceneObject>(&object)}); }

// Creates all the changed components before enabling the first, so an OnEnable can rely on its
// neighbours' OnCreate having run.
void Lifecycle::Refresh(const std::vector<Ref<SceneObject>>& objects) {
    // All flags first, so that every hook sees the finished state of the tree.
    std::vector<Ref<Component>> changed;
    for (const Ref<SceneObject>& object : objects) _UpdateActive(*object, changed);
    for (const Ref<Component>& component : changed) _Create(*component);
    for (const Ref<Component>& component : changed) Refresh(*component);
}

void Lifecycle::_UpdateActive(SceneObject& object, std::vector<Ref<Component>>& changed) {
    // An object without a parent counts as placed only when it is the root of a scene; a detached
    // tree stays inactive.
    const bool isPlaceActive = object._parent ? object._parent->_isActive : object._rootOf != nullptr;
    const bool isActive = object._isActiveSelf && isPlaceActive && !object._isDying;
    // An unchanged object ends the descent, since those below depend on it alone. When a parent is
    // switched off, a child that was already off by itself is skipped with its whole branch.
    if (std::exchange(object._isActive, isActive) == isActive) return;
    changed.insert(changed.end(), object._components.begin(), object._components.end());
    for (const Ref<SceneObject>& child : object._children) _UpdateActive(*child, changed);
}

bool Lifecycle::_IsOnActiveObject(const Component& component) {
    return !component._isDying && component._owner && component._owner->_isActive;
}

void Lifecycle::_Create(Component& component) {
    if (component._isCreated || !_IsOnActiveObject(component)) return;
    // Set first, so that a Refresh from inside OnCreate does not run it again. A hook that throws
    // still counts as created, and its OnDestroy will come.
    component._isCreated = true;
    Guarded([&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
    _Create(component);
    // Read after _Create, as OnCreate may have disabled the component or deactivated its object. A
    // disabled component on an active object is created but not enabled.
    const bool isActive = _IsOnActiveObject(component);
    const bool isLive = isActive && component._isEnabled;
    if (std::exchange(component._isLive, isLive) != isLive) {
        if (isLive) _Enlist(component);
        Guarded([&] { isLive ? component.OnEnable() : component.OnDisable(); });
    }
    // Goes by the object, not by _isLive: merely disabling a component leaves these routines
    // running. The list is emptied before the jobs stop, so a nested Refresh does not walk it too.
    if (!isActive) {
        for (const Ref<Job>& job : std::exchange(component._whileActive, {})) job->Stop();
    }
}

void Lifecycle::_Enlist(Component& component) {
    // Toggling before the first frame may queue a component twice; _RunBegins lets the second
    // entry pass.
    if (!component._hasBegun) {
        toBegin.emplace_back(&component);
        return;
    }
    // The flag stays set while the component is listed, so disabling and enabling it between two
    // frames does not list it twice.
    if (component._wantsFrame && !std::exchange(component._isInFrameList, true)) frameList.emplace_back(&component);
    if (component._wantsLateFrame && !std::exchange(component._isInLateList, true)) lateList.emplace_back(&component);
}

void Lifecycle::_RunBegins() {
    // An OnBegin may bring further components to life; they begin in the next round, before the
    // frame hooks run.
    while (!toBegin.empty()) {
        for (const Ref<Component>& component : std::exchange(toBegin, {})) {
            // One that is no longer live keeps _hasBegun false, and queues again when it is next
            // enabled.
            if (!component->_isLive || std::exchange(component->_hasBegun, true)) continue;
            _Enlist(*component);
            Guarded([&] { component->OnBegin(); });
        }
    }
}

void Lifecycle::_RunHook(std::vector<Ref<Component>>& list, bool Component::* wants, bool Component::* isListed,
                         void (Component::*hook)()) {
    _RunBegins();
    // Hooks may append to the list, so the walk goes by index and stops at the old size. With 3
    // listed, a fourth added by the second waits for the next run.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *list[i];
        if (component._isLive) Guarded([&] { (component.*hook)(); });
    }
    // Entries leave only here, after the walk, so the indices above stay right. The flag is
    // updated along with the entry, which lets _Enlist add the component again later.
    std::erase_if(list, [&](const Ref<Component>& listed) {
        Component& component = *listed;
        component.*isListed = component._isLive && component.*wants;
        return !(component.*isListed);
    });
}

void Lifecycle::RunFrame() {
    _RunHook(frameList, &Component::_wantsFrame, &Component::_isInFrameList, &Component::OnFrame);
}

// Begins run here as well: a component enabled during OnFrame gets OnBegin and OnLateFrame in this
// frame, and its first OnFrame in the next.
void Lifecycle::RunLateFrame() {
    _RunHook(lateList, &Component::_wantsLateFrame, &Component::_isInLateList, &Component::OnLateFrame);
}

void Lifecycle::DestroyLater(SceneObject& object) {
    if (!std::exchange(object._isDoomed, true)) doomedObjects.emplace_back(&object);
}

void Lifecycle::DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }

void Lifecycle::RunDestructions() {
    // Last hooks may doom more, which goes in the same call.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            // DestroyLater does not filter components, so one may be queued twice.
            if (std::exchange(component->_isDying, true)) continue;
            _RunLastHooks({component});
            if (component->_owner) std::erase(component->_owner->_components, component);
            component->EndLife();
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            // A doomed child may already have gone with its doomed parent.
            if (!object->_isDying) DestroyNow({object});
        }
    }
}

// Called twice by DestroyNow: the _isDying flags keep the second pass from listing anything again,
// while it still descends everywhere to find additions.
void Lifecycle::_CollectDying(SceneObject& object, std::vector<Ref<SceneObject>>& objects,
                              std::vector<Ref<Component>>& components) {
    if (!std::exchange(object._isDying, true)) objects.emplace_back(&object);
    object._isActive = false;
    for (const Ref<Component>& component : object._components) {
        if (!std::exchange(component->_isDying, true)) components.push_back(component);
    }
    for (const Ref<SceneObject>& child : object._children) _CollectDying(*child, objects, components);
}

void Lifecycle::_RunLastHooks(const std::vector<Ref<Component>>& components) {
    // The components are marked dying by now, so Refresh finds them inactive and runs OnDisable on
    // the live ones. All of those come before the first OnDestroy.
    for (const Ref<Component>& component : components) Refresh(*component);
    for (const Ref<Component>& component : components) {
        if (component->_isCreated) Guarded([&] { component->OnDestroy(); });
    }
    for (const Ref<Component>& component : components) component->StopJobs();
}

void Lifecycle::DestroyNow(const std::vector<Ref<SceneObject>>& roots) {
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& root : roots) _CollectDying(*root, objects, components);

    // The whole tree stands, and its Handles hold, until every hook has run and every routine has unwound.
    _RunLastHooks(components);
    for (const Ref<SceneObject>& object : objects) object->StopJobs();

    // What those hooks added was never active, and goes too.
    for (const Ref<SceneObject>& root : roots) {
        _CollectDying(*root, objects, components);
        root->_Unlink();
    }
    // The two local lists hold Refs, so taking the tree apart frees nothing before EndLife has
    // been called on it.
    for (const Ref<SceneObject>& object : objects) {
        object->_parent = nullptr;
        object->_children.clear();
        object->_components.clear();
    }
    for (const Ref<Component>& component : components) component->EndLife();
    for (const Ref<SceneObject>& object : objects) object->EndLife();
}

void Lifecycle::Reset() {
    RunDestructions();
    toBegin.clear();
    frameList.clear();
    lateList.clear();
}

}  // namespace Platform
