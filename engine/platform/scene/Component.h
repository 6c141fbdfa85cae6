#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/Routine.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// A piece of behaviour or data on a scene object.
//
// The hooks come in this order: OnCreate (once, when its object is first active and the fields are
// filled), OnEnable, OnBegin (once, before its first OnFrame), OnFrame and OnLateFrame each frame while
// it is live, OnDisable, OnDestroy (only after an OnCreate). An exception ends the hook and goes to the log.
class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // The object it sits on. Null in the constructor and after destruction.
    const Handle<SceneObject>& Owner() const { return _owner; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled, on an active object.
    bool IsLive() const { return _isLive; }

    // Removes the component at the end of the frame. To remove its object: Owner()->Destroy().
    void DestroyComponent();

    // Like StartRoutine(this, ...), but the routine also stops when the object becomes inactive, and
    // does not start on an inactive one.
    Ref<Job> StartRoutineWhileActive(Routine routine, Callback<> onEnd = {});

    // Shorthands for the same operations of Owner().
    template <class T>
    Handle<T> GetComponent() const {
        return _owner->GetComponent<T>();
    }
    template <class T = SceneObject>
    Handle<T> Find(std::string_view path) const {
        return _owner->Find<T>(path);
    }
    template <class T = SceneObject>
    Handle<T> Require(std::string_view path) const {
        return _owner->Require<T>(path);
    }

    // A mark by which a layer knows its own components without a cast, in walks that run every frame.
    std::uint8_t Mark() const { return _mark; }

protected:
    void SetMark(std::uint8_t mark) { _mark = mark; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnBegin() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    // Private, because the defaults take the component off the frame's list: only those that
    // override them cost anything.
    virtual void OnFrame();
    virtual void OnLateFrame();

    Handle<SceneObject> _owner;
    std::vector<Ref<Job>> _whileActive;
    std::uint8_t _mark = 0;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _isCreated = false;
    bool _hasBegun = false;
    bool _isDying = false;
    bool _wantsFrame = true;
    bool _wantsLateFrame = true;
    bool _isInFrameList = false;
    bool _isInLateList = false;
};

// How templates and clones make a component. Use REGISTER_COMPONENT.
struct ComponentType {
    std::string name;
    const std::type_info* type;
    Ref<Component> (*create)();
    // Null for a component without a FIELDS line.
    const FieldType& (*fields)();

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);

    template <class T>
    static bool Register(const char* name) {
        ComponentType type{name, &typeid(T), [] { return Ref<Component>(Make<T>()); }, nullptr};
        if constexpr (HasFields<T>) type.fields = &FieldTypeOf<T>;
        return _Register(std::move(type));
    }

private:
    static bool _Register(ComponentType type);
};

}  // namespace Platform

// In the component's .cpp, inside its namespace: lets scene files name it and set its FIELDS.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool Class##IsRegistered = ::Platform::ComponentType::Register<Class>(#Class)
