/*
 * Connects a control's press to a coroutine and lets it run only while its layer is current and
 * idle. AddClick finds or makes the layer and builds a behaviour, which subscribes to its target.
 * A press then reaches _ClickAction, which drops it, leaves it with the busy layer or starts
 * _RunPress. Layer and behaviour hold references to each other, and the behaviour's Dispose, run
 * on removal or when the target's object is destroyed, breaks that ring.
 */
#include "core/ClickEvents.h"

#include "core/Screens.h"
#include "platform/input/Gestures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace MrlApp::Parts {

namespace {

using ClickEvent = ClickEvents::ClickEvent;
using Behavior = ClickEvent::Behavior;

ClickEvent::Type TypeOf(const Handle<Component>& target) {
    if (target.As<Button>()) return ClickEvent::Type::Button;
    if (target.As<Toggle>()) return ClickEvent::Type::Toggle;
    if (target.As<TapGesture>()) return ClickEvent::Type::TapGesture;
    if (target.As<LongPressGesture>()) return ClickEvent::Type::LongPressGesture;
    return ClickEvent::Type::UI;
}

bool AreLongPressesRestricted() { return Registry::Get(Keys::AreLongPressesRestricted)(); }

}  // namespace

Behavior::Behavior(Ref<ClickEvent> parent, const Handle<Component>& target, Type type, PressRoutine actionCoroutine,
                   Callback<> actionEnd, std::any arg, int seNo)
    : targetUI(target),
      targetType(type),
      _parent(std::move(parent)),
      _actionCoroutine(std::move(actionCoroutine)),
      _actionEnd(std::move(actionEnd)),
      _actionCoroutineArg(std::move(arg)),
      _playSeNo(seNo) {
    _destroyHook = WhenDestroyed(target->Owner(), Bind(this, &Behavior::Dispose));
    _clickDisposable = _Subscribe();
}

Ref<Job> Behavior::_Subscribe() {
    const Callback<> press = Bind(this, &Behavior::_ClickAction);
    switch (targetType) {
        case Type::UI:
            return PointerEvents::Of(targetUI->Owner())->onClick.Add([press](const PointerEvent&) { press(); });
        case Type::Button: return targetUI.As<Button>()->onClick.Add(press);
        case Type::Toggle:
            // A toggle that is already on reports at once, so this press can run inside the
            // constructor, before the behaviour is in its layer's list.
            return targetUI.As<Toggle>()->Observe(nullptr, [press](bool isOn) {
                if (isOn) press();
            });
        case Type::TapGesture: return targetUI.As<TapGesture>()->onTapped.Add(press);
        case Type::LongPressGesture:
            // The restriction is asked at each press, not at registration, so a tutorial step can
            // change it at any time.
            return targetUI.As<LongPressGesture>()->onLongPressed.Add([press] {
                if (!AreLongPressesRestricted()) press();
            });
    }
    return nullptr;
}

// Only a button shows the change; for the other kinds _ClickAction just ignores presses. A routine
// already running goes on.
void Behavior::SetIsOn(bool isOn) {
    _isOn = isOn;
    if (const auto button = targetUI.As<Button>()) button->SetInteractable(isOn);
}

void Behavior::Dispose() {
    // Letting go of _parent can destroy the layer, and with it the list that holds this behaviour,
    // so a reference is kept until the end.
    const Ref<Behavior> pinned = this;
    StopAndClear(_clickDisposable);
    StopAndClear(_coroutineDisposable);
    StopAndClear(_destroyHook);
    // A null target also marks the behaviour as ended, for ClickEvent::AddClick to sweep out of
    // the list.
    targetUI = nullptr;
    // These lead back to the screen, which holds this behaviour.
    _parent = nullptr;
    _actionCoroutine = nullptr;
    _actionEnd = nullptr;
    _actionCoroutineArg.reset();
}

void Behavior::_ClickAction() {
    // A press on an inactive layer is dropped, not held. Held presses come back through here, so
    // one whose layer has stopped being current meanwhile is dropped too.
    if (!_isOn || !_parent || !_parent->IsLayerActive) return;
    if (_parent->IsBusy) return _parent->Hold(targetUI, _HeldPress());
    // The routine gets its own copies, because Dispose clears these members while it may still be
    // running.
    _coroutineDisposable = StartRoutine(nullptr, _RunPress(_parent, _actionCoroutine, _actionEnd));
    // The routine's first step may have disposed of this behaviour.
    if (!_parent) StopAndClear(_coroutineDisposable);
}

Callback<> Behavior::_HeldPress() {
    const Callback<> press = Bind(this, &Behavior::_ClickAction);
    const auto toggle = targetUI.As<Toggle>();
    if (!toggle) return press;
    // A toggle's press is its coming on: code may since have switched it off again, or moved it to another group.
    return [press, toggle, group = toggle->group] {
        // Example: B is tapped while A's routine runs, and that routine switches the group back to
        // A. B is then off, so its held press does nothing.
        if (toggle && toggle->IsOn() && toggle->group == group) press();
    };
}

Routine Behavior::_RunPress(Ref<ClickEvent> layer, PressRoutine routine, Callback<> actionEnd) {
    layer->SetBusy(targetUI);
    // Runs on a normal end, an exception or a stop, and after the end action. It goes through the
    // layer parameter, as _parent may be null by then.
    const ScopeExit release([&] { layer->ResetBusy(); });
    if (_playSeNo != NoSound) GameManager::PlaySE(_playSeNo);
    if (routine.start) {
        co_await routine.start(_actionCoroutineArg);
    } else {
        // The layer stays busy for this frame, so another control's press in the same frame is
        // held instead of running alongside.
        co_await NextFrame();
    }
    actionEnd.CallIfSet();
}

void ClickEvent::AddClick(const Ref<Behavior>& behavior) {
    std::erase_if(_behaviors, [](const Ref<Behavior>& other) { return !other->targetUI; });
    _behaviors.push_back(behavior);
}

int ClickEvent::RemoveClick(const Handle<Component>& target) {
    if (const Ref<Behavior> behavior = GetBehavior(target)) {
        std::erase(_behaviors, behavior);
        behavior->Dispose();
    }
    return CountOf(_behaviors);
}

// Gives the earliest match. A target registered twice therefore needs two RemoveClick calls, the
// first of which still counts the other.
Ref<Behavior> ClickEvent::GetBehavior(const Handle<Component>& target) const {
    const auto found =
        std::ranges::find_if(_behaviors, [&](const auto& behavior) { return behavior->targetUI == target; });
    return found == _behaviors.end() ? nullptr : *found;
}

void ClickEvent::SetCoroutineArgument(const Handle<Component>& target, std::any arg) {
    if (const Ref<Behavior> behavior = GetBehavior(target)) behavior->SetCoroutineArgument(std::move(arg));
}

void ClickEvent::Dispose() {
    // The list is emptied first, so whatever a Dispose sets off cannot change the list being
    // walked.
    for (const Ref<Behavior>& behavior : std::exchange(_behaviors, {})) behavior->Dispose();
}

void ClickEvents::SetCurrentLayer(int layerNo) {
    _currentLayer = layerNo;
    for (const Ref<ClickEvent>& layer : _clickEvents) layer->IsLayerActive = layer->LayerNo == layerNo;
}

Ref<ClickEvent> ClickEvents::GetClickEvent(int layerNo, bool isNew) {
    for (const Ref<ClickEvent>& layer : _clickEvents) {
        if (layer->LayerNo == layerNo) return layer;
    }
    if (!isNew) return nullptr;
    const Ref<ClickEvent> layer = _clickEvents.emplace_back(Make<ClickEvent>(layerNo));
    // A layer made after its number became current is active at once, so SetCurrentLayer may come
    // before or after AddClick.
    layer->IsLayerActive = layerNo == _currentLayer;
    return layer;
}

void ClickEvents::AddClick(int layerNo, const Handle<Component>& target, PressRoutine actionCoroutine,
                           Callback<> actionEnd, std::any arg, SoundNumber seNo) {
    if (!target) return;
    const Ref<ClickEvent> layer = GetClickEvent(layerNo < 0 ? _currentLayer : layerNo, true);
    layer->AddClick(Make<Behavior>(layer, target, TypeOf(target), std::move(actionCoroutine), std::move(actionEnd),
                                   std::move(arg), seNo.value));
}

void ClickEvents::RemoveClick(int layerNo, const Handle<Component>& target) {
    const Ref<ClickEvent> layer = GetClickEvent(layerNo);
    if (layer && layer->RemoveClick(target) == 0) RemoveLayers(layerNo);
}

void ClickEvents::RemoveLayers(int layerNo) {
    const Ref<ClickEvent> layer = GetClickEvent(layerNo);
    if (!layer) return;
    // A press that closes the screen may share its frame with another finger's: that one must find it gone.
    layer->IsLayerActive = false;
    // The behaviours still hold the layer, and a running routine goes on. A later AddClick with
    // this number makes a new layer.
    std::erase(_clickEvents, layer);
}

}  // namespace MrlApp::Parts
