#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Object.h"

namespace Platform {

class Component;
class Scene;

// A node of a scene: a name, a place, a rectangle, components and children.
//
// Every object has a rectangle, of size zero unless it is given one, so world objects and
// user-interface objects are one kind. Its pivot lies at AnchoredPosition from its anchors, which
// are fractions of the parent's rectangle; its size is the anchors' span plus SizeDelta.
class SceneObject final : public Object {
public:
    // Without a parent it is a root of the active scene.
    static Handle<SceneObject> Create(std::string name, const Handle<SceneObject>& parent = {});
    // A copy of the object and all below it, with the FIELDS of their registered components.
    Handle<SceneObject> Clone(const Handle<SceneObject>& parent = {}) const;
    // Takes effect at the end of the frame, or of the frame in which the delay runs out.
    void Destroy(float delaySeconds = 0);
    // Destroy has been called on it or on an ancestor.
    bool IsDoomed() const;

    // Use Create.
    SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    std::string name;
    std::string tag;
    // 0 to 31: which cameras see it.
    int layer = 0;

    bool IsActiveSelf() const { return _isActiveSelf; }
    // Itself and all its ancestors.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

    // ---- Hierarchy

    Handle<Scene> GetScene() const;
    Handle<SceneObject> Parent() const { return _parent; }
    // Null makes it a root of its scene. It keeps its local placement unless told to keep its world one.
    void SetParent(const Handle<SceneObject>& parent, bool keepWorldPlacement = false);
    int ChildCount() const { return CountOf(_children); }
    Handle<SceneObject> Child(int index) const { return _children.at(index); }
    // A snapshot, so the hierarchy may change while it is walked.
    std::vector<Handle<SceneObject>> Children() const;
    int SiblingIndex() const;
    // Clamped. Later siblings draw in front.
    void SetSiblingIndex(int index);
    // True for the object itself, too.
    bool IsWithin(const Handle<SceneObject>& ancestor) const;
    // The names from the root down, joined by "/".
    std::string Path() const;

    // A path is names joined by "/", each found at any depth below the one before: depth first,
    // inactive objects included. With a component type: that component of the object found.
    template <class T = SceneObject>
    Handle<T> Find(std::string_view path) const {
        return static_cast<T*>(_Find(path, ObjectKind::Of<T>()));
    }
    // As Find, but a miss throws NullError naming the path.
    template <class T = SceneObject>
    Handle<T> Require(std::string_view path) const {
        return static_cast<T*>(_Require(path, ObjectKind::Of<T>()));
    }
    // Among the direct children only.
    Handle<SceneObject> FindDirectChild(std::string_view childName) const;

    // ---- Components

    // `configure` gets the component before its OnCreate.
    template <class T, class Configure>
    Handle<T> AddComponent(Configure configure) {
        const Ref<T> component = Make<T>();
        _Attach(component);
        configure(*component);
        _Wake(*component);
        return component;
    }
    template <class T>
    Handle<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    template <class T>
    Handle<T> GetComponent() const {
        return static_cast<T*>(_GetComponent(ObjectKind::Of<T>()));
    }
    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return _Typed<T>(_Collect(ObjectKind::Of<T>(), Reach::Self));
    }
    // These start at the object itself.
    template <class T>
    Handle<T> GetComponentInParent() const {
        return static_cast<T*>(_GetInParent(ObjectKind::Of<T>()));
    }
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(_GetInChildren(ObjectKind::Of<T>(), includeInactive));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return _Typed<T>(_Collect(ObjectKind::Of<T>(), includeInactive ? Reach::All : Reach::Active));
    }

    // For the layer's own walks, which run no game code meanwhile.
    const std::vector<Ref<SceneObject>>& ChildList() const { return _children; }
    const std::vector<Ref<Component>>& ComponentList() const { return _components; }

    // ---- Placement. A larger z is further back; z only adds up, it is never scaled.

    // The pivot, measured from the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position);
    // The depth alone: the world transforms below stay as they are, and only their world z follows.
    void SetLocalZ(float z);
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale, 1}); }
    // Degrees from 0 to 360. z turns anticlockwise; x and y foreshorten, as seen from the front.
    Vec3 LocalEulerAngles() const { return _angles; }
    void SetLocalEulerAngles(Vec3 degrees);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    Vec3 WorldScale() const;

    const Affine& WorldTransform() const {
        if (_isStale) _Refresh();
        return _world;
    }
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }
    // Rises whenever the placement of an object that was up to date may have changed, any object's.
    static std::uint64_t PlacementChanges();

    // ---- Rectangle

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return Vec2(_position); }
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const;
    // Sets SizeDelta so that the size comes out as given.
    void SetSize(Vec2 size);
    // Around the pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneSystem;
    friend class TreeBuilder;
    enum class Reach { Self, Active, All };

    template <class T>
    static std::vector<Handle<T>> _Typed(const std::vector<Object*>& objects) {
        std::vector<Handle<T>> handles;
        for (Object* object : objects) handles.emplace_back(static_cast<T*>(object));
        return handles;
    }

    SceneObject* _FindDescendant(std::string_view wanted) const;
    Object* _Find(std::string_view path, const ObjectKind& kind) const;
    Object* _Require(std::string_view path, const ObjectKind& kind) const;
    Object* _GetComponent(const ObjectKind& kind) const;
    Object* _GetInParent(const ObjectKind& kind) const;
    Object* _GetInChildren(const ObjectKind& kind, bool includeInactive) const;
    std::vector<Object*> _Collect(const ObjectKind& kind, Reach reach) const;
    void _Attach(const Ref<Component>& component);
    void _Wake(Component& component);

    std::vector<Ref<SceneObject>>* _Siblings() const;
    void _Link(SceneObject* parent, Scene* scene);
    void _Unlink();

    Vec2 _AnchorOffset() const;
    void _MarkStale();
    void _FollowZ();
    void _Refresh() const;

    // Owned by one of these two: the parent, or for a root the scene.
    SceneObject* _parent = nullptr;
    Scene* _rootOf = nullptr;
    std::vector<Ref<SceneObject>> _children;
    std::vector<Ref<Component>> _components;

    Vec3 _position{0, 0, 0};
    Vec3 _scale{1, 1, 1};
    Vec3 _angles{0, 0, 0};
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{0, 0};

    mutable Affine _world;
    mutable Vec2 _size{0, 0};
    mutable float _worldZ = 0;
    mutable std::uint32_t _placementVersion = 0;
    mutable bool _isStale = true;

    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDoomed = false;
    bool _isDying = false;
};

}  // namespace Platform
