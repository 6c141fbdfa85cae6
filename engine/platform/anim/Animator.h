#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorState.h"
#include "platform/scene/Component.h"

namespace Platform {

// A state machine that moves objects by keyed tracks. It starts in its first state. Its states are
// written in the scene file: see docs/content.md.
class Animator : public Component {
public:
    // Enters the state at once, afresh if it is the current one. An unknown name changes nothing.
    // An inactive animator shows the state when it is next active.
    void Play(std::string_view stateName, float normalizedTime = 0);
    // Stays set until a transition uses it. An inactive animator ignores it.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Empty for an animator without states.
    std::string_view StateName() const;
    bool IsState(std::string_view stateName) const { return StateName() == stateName; }
    bool HasState(std::string_view stateName) const { return _Find(stateName) != nullptr; }
    // The time in the state over its length. It grows past 1; a state without length is at 1.
    float NormalizedTime() const;
    // How far the offset of the state has moved this object from where it rests, in its anchored units: zero once
    // something else has moved it since.
    Vec2 OffsetOf(const SceneObject& object) const;

    std::vector<AnimatorState> states;
    float speed = 1;
    // Otherwise becoming inactive takes it back to its first state.
    bool keepStateWhileInactive = false;
    FIELDS(states, speed, keepStateWhileInactive);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const AnimatorState* _Find(std::string_view stateName) const;
    void _Step();
    void _Show();
    bool _TakeSignalledTransition();
    // Uses up a trigger. "!name" holds while that bool is off.
    bool _Consume(std::string_view condition);

    std::size_t _current = 0;
    float _time = 0;
    // The last pose of a state that has run out is written only once, so code may take over.
    bool _isSettled = false;
    std::vector<std::string> _triggers;
    std::vector<std::string> _trueBools;
    AnimatorTrack::Displacements _displacements;
    Ref<Job> _steps;
};

}  // namespace Platform
