/*
 * Each animation step first looks for a signalled transition, and only without one advances the
 * clock and writes the pose of the current state through its tracks. Transitions go through Play,
 * which sets the state's index, places the clock and clears the settled flag; _Show sets that flag
 * again once a state that does not loop has written its last pose. Triggers and true bools are
 * kept as lists of names, which the transitions test.
 */
#include "platform/anim/Animator.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/anim/AnimationStep.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/Sprite.h"

namespace Platform {

REGISTER_COMPONENT(Animator);

namespace {

// Erasing first keeps a name in the list at most once, however often it is set.
void SetMember(std::vector<std::string>& names, std::string_view name, bool isMember) {
    std::erase(names, name);
    if (isMember) names.emplace_back(name);
}

}  // namespace

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimatorState* state = _Find(stateName);
    if (!state) {
        Log::Warning(fmt::format("the animator of {} has no state \"{}\"", Owner() ? Owner()->Path() : "", stateName));
        return;
    }
    // Kept as an index and checked against the size later, since the list of states is public and
    // may shrink.
    _current = state - states.data();
    // With a length of 2, a normalizedTime of 0.25 starts at 0.5 seconds.
    _time = normalizedTime * state->Length();
    _isSettled = false;
    if (IsLive()) _Show();
}

void Animator::SetTrigger(std::string_view name) {
    if (IsLive()) SetMember(_triggers, name, true);
}

void Animator::SetBool(std::string_view name, bool value) { SetMember(_trueBools, name, value); }

bool Animator::GetBool(std::string_view name) const { return std::ranges::find(_trueBools, name) != _trueBools.end(); }

std::string_view Animator::StateName() const {
    return _current < states.size() ? states[_current].name : std::string_view();
}

float Animator::NormalizedTime() const {
    const float length = _current < states.size() ? states[_current].Length() : 0;
    return length > 0 ? _time / length : 1;
}

Vec2 Animator::OffsetOf(const SceneObject& object) const {
    const auto known = std::ranges::find_if(_displacements, [&](const auto& moved) { return moved.object == &object; });
    if (known == _displacements.end() || object.AnchoredPosition() != known->written) return Vec2(0);
    return known->written - known->rest;
}

void Animator::OnEnable() {
    StopAndClear(_steps);
    _steps = EveryAnimationStep(Bind(this, &Animator::_Step));
    // The pose has to be written again even if the state had run out, as the objects may have
    // changed while the animator was off.
    _isSettled = false;
    _Show();
}

void Animator::OnDisable() {
    StopAndClear(_steps);
    // One that is merely switched off has only paused.
    if (keepStateWhileInactive || (Owner() && Owner()->IsActive())) return;
    // Triggers go, but bools stay, so a condition set by SetBool still holds on return.
    _current = 0;
    _time = 0;
    _triggers.clear();
}

const AnimatorState* Animator::_Find(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

void Animator::_Step() {
    // The bounds check must come first, because _TakeSignalledTransition reads the current state
    // unchecked. A transition taken there ends the step, so the clock of the new state first moves
    // a frame later.
    if (_current >= states.size() || _TakeSignalledTransition()) return;

    const AnimatorState& state = states[_current];
    // A state is left a frame after it has run out, so that whoever waits for its end sees it.
    const bool hadRunOut = _time >= state.Length();
    // The condition is tested last because _Consume uses up a trigger, which must not be lost
    // while the state is still playing.
    if (hadRunOut && !state.next.empty() && (state.when.empty() || _Consume(state.when))) return Play(state.next);

    // The clock is not wrapped here, even for a loop; _Show folds it, and NormalizedTime can go on
    // counting rounds.
    _time = AdvanceTime(_time, Time::Delta() * speed, state.Length());
    _Show();
}

void Animator::_Show() {
    if (_isSettled || _current >= states.size()) return;
    const std::size_t shown = _current;
    const float length = states[shown].Length();
    const bool loops = states[shown].loop && length > 0;
    // At time 5 a loop of 2 seconds shows the pose at 1, while a state without loop stays at 2.
    const float time = loops ? std::fmod(_time, length) : std::min(_time, length);
    // Set before the tracks are applied, so that a Play called from within them has the last word
    // on the flag.
    _isSettled = !loops && _time >= length;

    // Activating a target runs game code, which may play another state.
    for (const AnimatorTrack& track : states[shown].tracks) {
        // The state played meanwhile has shown its own pose, and the remaining tracks of this one
        // would write over it.
        if (_current != shown) return;
        // An expired target is kept and then skipped. Falling back to the owner for it would move
        // the animator's own object with a track meant for another.
        const Handle<SceneObject>& object = track.target || track.target.IsExpired() ? track.target : Owner();
        if (object) track.Apply(*object, time, _displacements);
    }
}

// The current state's own transitions go first, in list order, and then the triggers of all
// states, also in list order. The first match wins, and the other triggers stay set for a later
// step.
bool Animator::_TakeSignalledTransition() {
    for (const AnimatorState::Transition& transition : states[_current].transitions) {
        if (!_Consume(transition.when)) continue;
        Play(transition.to);
        return true;
    }
    if (_triggers.empty()) return false;
    for (const AnimatorState& state : states) {
        // The current state matches here too, and its trigger then plays it from the start.
        if (std::erase(_triggers, state.trigger) == 0) continue;
        Play(state.name);
        return true;
    }
    return false;
}

bool Animator::_Consume(std::string_view condition) {
    if (condition.starts_with('!')) return !GetBool(condition.substr(1));
    // A trigger is spent by this, but a bool of that name stays on and can satisfy the next
    // condition as well.
    return std::erase(_triggers, condition) > 0 || GetBool(condition);
}

}  // namespace Platform
