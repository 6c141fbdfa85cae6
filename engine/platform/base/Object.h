#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/base/Errors.h"

namespace Platform {

class Job;
class Object;

namespace Detail {

// What the Handles of one object share. It outlives the object.
struct WeakLink {
    Object* target;
    int holders;
};

}  // namespace Detail

// The base of everything shared. Create with Make, hold with Ref, watch with Handle.
//
// An object has a life and it has memory. Its life ends when its owner says so (a scene destroys
// it) or else with its last Ref; its memory stays until the last Ref has gone.
class Object {
public:
    Object();
    // A copy is a new identity: it shares no holders and no jobs.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsDestroyed() const { return _isDestroyed; }

    // How many objects exist, for leak checks.
    static int LiveCount();

protected:
    // Stops the jobs bound to this object and turns its Handles null.
    void EndLife();
    // The first half of that, for owners that end several objects together.
    void StopJobs();

private:
    friend class AnyRef;
    friend class AnyHandle;
    friend class Job;
    struct Jobs;

    void _Free() const;
    Detail::WeakLink* _Link() const;
    void _Adopt(Job& job);
    // A stopped job lets go of its owner at once, so that a long-lived owner holds only jobs that run.
    void _Forget(const Job& job);

    // Starts at 1 so that a constructor may hand `this` out; Make takes that count over.
    mutable int _refs = 1;
    bool _isDestroyed = false;
    mutable Detail::WeakLink* _link = nullptr;
    Jobs* _jobs = nullptr;
};

// The untyped half of Ref. Because it does the counting, a Ref<T> member needs T only declared.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const AnyRef& other) : AnyRef(other._object) {}
    AnyRef(AnyRef&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    AnyRef& operator=(AnyRef other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~AnyRef() {
        if (_object && --_object->_refs == 0) _object->_Free();
    }

    explicit operator bool() const { return _object != nullptr; }
    Object* Untyped() const { return _object; }

protected:
    explicit AnyRef(Object* object) : _object(object) {
        if (_object) ++_object->_refs;
    }

    Object* _object = nullptr;
};

// The untyped half of Handle.
class AnyHandle {
public:
    AnyHandle() = default;
    AnyHandle(const AnyHandle& other) : _link(other._link) {
        if (_link) ++_link->holders;
    }
    AnyHandle(AnyHandle&& other) noexcept : _link(std::exchange(other._link, nullptr)) {}
    AnyHandle& operator=(AnyHandle other) noexcept {
        std::swap(_link, other._link);
        return *this;
    }
    ~AnyHandle() {
        if (_link) _Release(_link);
    }

    explicit operator bool() const { return Untyped() != nullptr; }
    Object* Untyped() const { return _link ? _link->target : nullptr; }
    // Tells a handle whose target has gone from one that never had a target.
    bool IsExpired() const { return _link && !_link->target; }

protected:
    explicit AnyHandle(Object* object);

private:
    friend class Object;
    static void _Release(Detail::WeakLink* link);

    Detail::WeakLink* _link = nullptr;
};

template <class From, class To>
concept PointsAs = std::is_convertible_v<From*, To*>;

template <class T>
class Handle;

// A strong, nullable pointer. Following a null one throws NullError.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <PointsAs<T> U>
    Ref(U* object) : AnyRef(object) {}
    template <PointsAs<T> U>
    Ref(const Ref<U>& other) : AnyRef(other) {}
    template <PointsAs<T> U>
    Ref(const Handle<U>& handle) : AnyRef(handle.Untyped()) {}

    T* Get() const { return static_cast<T*>(_object); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_object) ThrowNull(typeid(T*));
        return Get();
    }

    // Null unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_object);
    }

private:
    template <class U, class... Args>
    friend Ref<U> Make(Args&&... args);
};

// A weak pointer: null once its target's life has ended. Following a null one throws NullError.
template <class T>
class Handle : public AnyHandle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <PointsAs<T> U>
    Handle(U* object) : AnyHandle(object) {}
    template <PointsAs<T> U>
    Handle(const Ref<U>& ref) : AnyHandle(ref.Untyped()) {}
    template <PointsAs<T> U>
    Handle(const Handle<U>& other) : AnyHandle(other) {}

    T* Get() const { return static_cast<T*>(Untyped()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Untyped()) ThrowNull(typeid(T*));
        return Get();
    }

    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Untyped());
    }
};

template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    Ref<T> made;
    made._object = new T(std::forward<Args>(args)...);
    return made;
}

// Refs, Handles and plain pointers compare by target.
inline bool operator==(const AnyRef& a, const AnyRef& b) { return a.Untyped() == b.Untyped(); }
inline bool operator==(const AnyRef& a, const AnyHandle& b) { return a.Untyped() == b.Untyped(); }
inline bool operator==(const AnyHandle& a, const AnyHandle& b) { return a.Untyped() == b.Untyped(); }
inline bool operator==(const AnyRef& a, const Object* b) { return a.Untyped() == b; }
inline bool operator==(const AnyHandle& a, const Object* b) { return a.Untyped() == b; }

// A type of Object as a value, so that code compiled once can look for any of them.
struct ObjectKind {
    const std::type_info* type;
    bool (*matches)(const Object& object);
    // Assets are named in bundles; anything else is named by its place in a scene.
    bool isAsset = false;

    template <class T>
    static ObjectKind Of() {
        return {&typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; },
                requires {typename T::SharedByName;
    }
};
}  // namespace Platform
}
;

}  // namespace Platform
