/*
 * Keeps the hierarchy in order and answers searches in it. A placed object is owned by one list,
 * its parent's children or its scene's roots, and a change of parent goes through _Link and
 * _Unlink, which keep that list and the two back pointers in step. Activity and destruction are
 * handed to Lifecycle. The searches recurse through the tree and return untyped pointers, which
 * the header's templates cast to the kind they asked for.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/base/OwnerThread.h"
#include "platform/base/Timers.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TreeBuilder.h"

namespace Platform {

SceneObject::SceneObject() = default;

SceneObject::~SceneObject() {
    // A child may outlive its parent when something else holds a Ref to it, so its raw back
    // pointer must not be left dangling.
    for (const Ref<SceneObject>& child : _children) child->_parent = nullptr;
}

Handle<SceneObject> SceneObject::Create(std::string name, const Handle<SceneObject>& parent) {
    const auto object = Make<SceneObject>();
    object->name = std::move(name);
    return TreeBuilder::Place(object, parent);
}

Handle<SceneObject> SceneObject::Clone(const Handle<SceneObject>& parent) const {
    return TreeBuilder::Place(TreeBuilder::Copy(*this), parent);
}

void SceneObject::Destroy(float delaySeconds) {
    MIRREL_ON_GAMES_THREAD("the scene tree");
    if (delaySeconds > 0) {
        // The timer calls Destroy again without a delay, which then takes the other branch. A
        // negative delay counts as none.
        After(this, delaySeconds, Bind(this, [this] { Destroy(); }));
    } else {
        Lifecycle::DestroyLater(*this);
    }
}

bool SceneObject::IsDoomed() const {
    // The mark need not be copied down the tree: each object asks its parent, and a root asks
    // whether its scene is unloading. An object in no tree and no scene answers for itself alone.
    return _isDoomed || _isDying || (_parent ? _parent->IsDoomed() : _rootOf && _rootOf->IsUnloading());
}

void SceneObject::SetActive(bool isActive) {
    MIRREL_ON_GAMES_THREAD("the scene tree");
    // The exchange yields the old value, so setting the same state again runs no refresh.
    if (std::exchange(_isActiveSelf, isActive) != isActive) Lifecycle::Refresh(*this);
}

Handle<Scene> SceneObject::GetScene() const { return _parent ? _parent->GetScene() : _rootOf; }

void SceneObject::SetParent(const Handle<SceneObject>& parent, bool keepWorldPlacement) {
    if (_isDying || parent == _parent) return;
    // IsWithin is true for the object itself, so this refuses that too. A cycle would make Path
    // and the other recursive walks endless.
    if (parent && parent->IsWithin(this)) throw std::logic_error("cannot move " + Path() + " below itself");

    // These depend on the old ancestors, so they must be read before _Link changes the parent.
    const Vec3 position = Position();
    const Vec3 angles = EulerAngles();
    const Vec3 scale = WorldScale();
    const Handle<Scene> scene = GetScene();
    _Link(parent.Get(), scene ? scene.Get() : Scene::Active().Get());
    if (keepWorldPlacement) {
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        // World scale is the product of the scales down the chain: a world scale of 6 under a
        // parent of 2 needs a local 3. Under a scale of 0 no local value could restore it, so 0
        // stands in for the division. No _MarkStale is needed, as _Link has left the object stale.
        for (int axis = 0; axis < 3; ++axis) _scale[axis] = outer[axis] == 0 ? 0 : scale[axis] / outer[axis];
        SetEulerAngles(angles);
        SetPosition(position);
    }
    Lifecycle::Refresh(*this);
}

std::vector<Ref<SceneObject>>* SceneObject::_Siblings() const {
    // Null for an object that is not linked anywhere yet, such as a fresh copy.
    return _parent ? &_parent->_children : _rootOf ? &_rootOf->_roots : nullptr;
}

void SceneObject::_Link(SceneObject* parent, Scene* scene) {
    MIRREL_ON_GAMES_THREAD("the scene tree");
    // _Unlink may drop the last owning Ref, so this one keeps the object alive until the new list
    // holds it.
    const Ref<SceneObject> self = this;
    _Unlink();
    _parent = parent;
    _rootOf = parent ? nullptr : scene;
    // _Siblings reads the pointers just set, so either a parent or a scene is required.
    _Siblings()->push_back(self);
    _MarkStale();
}

void SceneObject::_Unlink() {
    MIRREL_ON_GAMES_THREAD("the scene tree");
    // The list must be found before the pointers are cleared. The erase comes last because it may
    // destroy this object.
    auto* const siblings = _Siblings();
    _parent = nullptr;
    _rootOf = nullptr;
    if (siblings) std::erase(*siblings, this);
}

std::vector<Handle<SceneObject>> SceneObject::Children() const { return {_children.begin(), _children.end()}; }

int SceneObject::SiblingIndex() const {
    const auto* siblings = _Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    MIRREL_ON_GAMES_THREAD("the scene tree");
    auto* const siblings = _Siblings();
    if (!siblings) return;
    const Ref<SceneObject> self = this;
    std::erase(*siblings, self);
    // The limit is taken after the object has left the list: with four siblings three remain, so
    // an index of 9 becomes 3, the end.
    siblings->insert(siblings->begin() + Clamp(index, 0, CountOf(*siblings)), self);
}

bool SceneObject::IsWithin(const Handle<SceneObject>& ancestor) const {
    return ancestor == this || (_parent && _parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + name : name; }

Handle<SceneObject> SceneObject::FindDirectChild(std::string_view childName) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->name == childName; });
    return found == _children.end() ? nullptr : found->Get();
}

SceneObject* SceneObject::_FindDescendant(std::string_view wanted) const {
    for (const Ref<SceneObject>& child : _children) {
        if (child->name == wanted) return child.Get();
        // A whole branch is searched before the next sibling, so a match deep below the first
        // child wins over the second child itself.
        if (SceneObject* found = child->_FindDescendant(wanted)) return found;
    }
    return nullptr;
}

Object* SceneObject::_Find(std::string_view path, const ObjectKind& kind) const {
    const std::size_t slash = path.find('/');
    // Without a slash this takes the whole path. The first match for a name is final: for "a/b", a
    // first "a" with no "b" below gives null, even if another "a" has one.
    SceneObject* found = _FindDescendant(path.substr(0, slash));
    if (!found) return nullptr;
    if (slash != path.npos) return found->_Find(path.substr(slash + 1), kind);
    return kind.matches(*found) ? found : found->_GetComponent(kind);
}

Object* SceneObject::_Require(std::string_view path, const ObjectKind& kind) const {
    if (Object* found = _Find(path, kind)) return found;
    throw NullError("no " + TypeName(*kind.type) + " at \"" + std::string(path) + "\" below " + Path());
}

Object* SceneObject::_GetComponent(const ObjectKind& kind) const {
    for (const Ref<Component>& component : _components) {
        if (kind.matches(*component)) return component.Get();
    }
    return nullptr;
}

Object* SceneObject::_GetInParent(const ObjectKind& kind) const {
    Object* own = _GetComponent(kind);
    return own || !_parent ? own : _parent->_GetInParent(kind);
}

Object* SceneObject::_GetInChildren(const ObjectKind& kind, bool includeInactive) const {
    if (Object* own = _GetComponent(kind)) return own;
    for (const Ref<SceneObject>& child : _children) {
        // Only the switches of the children are tested, so a search may start at an inactive
        // object and still finds its components.
        if (!includeInactive && !child->_isActiveSelf) continue;
        if (Object* found = child->_GetInChildren(kind, includeInactive)) return found;
    }
    return nullptr;
}

std::vector<Object*> SceneObject::_Collect(const ObjectKind& kind, Reach reach) const {
    std::vector<Object*> found;
    for (const Ref<Component>& component : _components) {
        if (kind.matches(*component)) found.push_back(component.Get());
    }
    if (reach == Reach::Self) return found;
    for (const Ref<SceneObject>& child : _children) {
        if (reach == Reach::Active && !child->_isActiveSelf) continue;
        // Results come depth first, an object's own components before those below it.
        const std::vector<Object*> below = child->_Collect(kind, reach);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

void SceneObject::_Attach(const Ref<Component>& component) {
    component->_owner = this;
    _components.push_back(component);
}

// Kept apart from _Attach so that a component can be filled in between. TreeBuilder attaches
// without this call; its components wait for a refresh of the whole tree.
void SceneObject::_Wake(Component& component) { Lifecycle::Refresh(component); }

}  // namespace Platform
