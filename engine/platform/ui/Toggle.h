#pragma once

#include "platform/ui/Selectable.h"

namespace Platform {

class Toggle;

// At most one of its toggles is on. The one that goes off reports before the one that comes on.
class ToggleGroup : public Component {
public:
    // Whether a tap may switch the one that is on off. Code always may.
    bool allowSwitchOff = false;
    FIELDS(allowSwitchOff);

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> _toggles;
};

class Toggle : public Selectable {
public:
    // Active while it is on, and while it is off.
    Handle<SceneObject> onObject;
    Handle<SceneObject> offObject;
    // When empty, the nearest one above it.
    Handle<ToggleGroup> group;
    FIELDS_AFTER(Selectable, _isOn, onObject, offObject, group);

    // Also for changes made by code.
    Listeners<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { _Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { _Set(isOn, false); }
    // Reports the value at once, and then every change, for the owner's life.
    Ref<Job> Observe(const Handle<Object>& owner, const Callback<void(bool)>& listener);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void _Set(bool isOn, bool notifies);
    void _JoinGroup();
    void _Show();

    bool _isOn = false;
};

}  // namespace Platform
