/*
 * Keeps the registry of component types, and passes a component's changes of state on to
 * Lifecycle, which runs the hooks. Types enter the registry through static initialisers and are
 * then found by name or by C++ type.
 */
#include "platform/scene/Component.h"

#include <map>
#include <typeindex>

#include "platform/scene/Lifecycle.h"

namespace Platform {

namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byType;
};

// Built on first use, because registrations in other source files may run before this file's own
// statics are ready.
Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // One that is still being configured wakes when that is done.
    if (_isCreated) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() { Lifecycle::DestroyLater(*this); }

Ref<Job> Component::StartRoutineWhileActive(Routine routine, Callback<> onEnd) {
    const auto isActive = [this] { return _owner && _owner->IsActive(); };
    // The caller still gets a job, of an empty routine; `onEnd` is dropped.
    if (!isActive()) return StartRoutine(this, Routine());

    const Ref<Job> job = StartRoutine(this, std::move(routine), std::move(onEnd));
    std::erase_if(_whileActive, [](const Ref<Job>& other) { return other->IsDone(); });
    _whileActive.push_back(job);
    // If the object became inactive during the start, the refresh that stops the listed jobs came
    // too early for this one.
    if (!isActive()) job->Stop();
    return job;
}

// Reached only when not overridden: the cleared flag makes Lifecycle drop the component from its
// list after this one call.
void Component::OnFrame() { _wantsFrame = false; }
void Component::OnLateFrame() { _wantsLateFrame = false; }

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : found->second;
}

bool ComponentType::_Register(ComponentType type) {
    const auto [entry, isNew] = Types().byName.emplace(type.name, type);
    if (!isNew) throw std::logic_error("two components are named " + type.name);
    // Points into byName, which works because a std::map never moves its entries.
    Types().byType[*type.type] = &entry->second;
    return true;
}

}  // namespace Platform
