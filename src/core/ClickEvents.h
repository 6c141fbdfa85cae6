#pragma once

#include <any>

#include "common/Prelude.h"
#include "core/GameManager.h"
#include "platform/ui/HeldPress.h"

namespace MrlApp::Parts {

// Turns presses into routines. Only the current layer reacts, and a layer runs one press at a time: until its
// routine and end action are through, a press of another of its controls is held for the layer (`HeldPress`),
// and a second press of the same one is dropped.
//
//     _clickEvents->AddClick(0, Require<Button>("BTN_ok"), Bind(this, &ModalSell::_OnOk));
class ClickEvents : public Object {
public:
    // The routine of a press. It may take the press's argument, or nothing.
    struct PressRoutine {
        PressRoutine() = default;
        PressRoutine(std::nullptr_t) {}
        template <class Function>
            requires std::is_convertible_v<Function, Callback<Routine(std::any)>>
        PressRoutine(Function function) : start(std::move(function)) {}
        template <class Function>
            requires(std::is_convertible_v<Function, Callback<Routine()>> &&
                     !std::is_convertible_v<Function, Callback<Routine(std::any)>>)
        PressRoutine(Function function) {
            if (const Callback<Routine()> plain = std::move(function)) start = [plain](std::any) { return plain(); };
        }

        Callback<Routine(std::any)> start;
    };

    class ClickEvent : public Object {
    public:
        enum class Type { UI, Button, Toggle, TapGesture, LongPressGesture };

        // One registered source of presses. It ends with its target's object.
        class Behavior : public Object {
        public:
            Behavior(Ref<ClickEvent> parent, const Handle<Component>& target, Type type, PressRoutine actionCoroutine,
                     Callback<> actionEnd, std::any arg, int seNo);

            bool IsOn() const { return _isOn; }
            // Also greys a button out.
            void SetIsOn(bool isOn);
            void SetCoroutineArgument(std::any arg) { _actionCoroutineArg = std::move(arg); }
            // Stops a running routine, whose end action does not run.
            void Dispose();

            Handle<Component> targetUI;
            const Type targetType;

        private:
            Ref<Job> _Subscribe();
            void _ClickAction();
            // What a busy layer keeps of this press.
            Callback<> _HeldPress();
            Routine _RunPress(Ref<ClickEvent> layer, PressRoutine routine, Callback<> actionEnd);

            Ref<ClickEvent> _parent;
            PressRoutine _actionCoroutine;
            Callback<> _actionEnd;
            Ref<Job> _clickDisposable;
            Ref<Job> _coroutineDisposable;
            Ref<Job> _destroyHook;
            std::any _actionCoroutineArg;
            int _playSeNo;
            bool _isOn = true;
        };

        explicit ClickEvent(int layerNo) : LayerNo(layerNo) {}

        void AddClick(const Ref<Behavior>& behavior);
        // Gives the number of behaviours left.
        int RemoveClick(const Handle<Component>& target);
        Ref<Behavior> GetBehavior(const Handle<Component>& target) const;
        void SetCoroutineArgument(const Handle<Component>& target, std::any arg);
        // `target`: the control whose press it runs, if any.
        void SetBusy(const Handle<Component>& target = nullptr) {
            IsBusy = true;
            _held.Took(target);
        }
        void ResetBusy() {
            IsBusy = false;
            _held.Release();
        }
        void Hold(const Handle<Component>& target, Callback<> press) { _held.Hold(target, std::move(press)); }
        void Dispose();

        const int LayerNo;
        bool IsLayerActive = false;
        bool IsBusy = false;

    private:
        std::vector<Ref<Behavior>> _behaviors;
        HeldPress _held;
    };

    static constexpr int NoSound = 0;
    static constexpr int DecideSound = 1;
    static constexpr int CloseSound = 3;

    int CurrentLayer() const { return _currentLayer; }
    // A number that no layer has, such as -1, makes nothing react.
    void SetCurrentLayer(int layerNo);
    Ref<ClickEvent> GetClickEvent(int layerNo, bool isNew = false);

    // The target is a Graphic, Button, Toggle, TapGesture or LongPressGesture; a null one is ignored. A negative
    // layer stands for the current one. A toggle is pressed when it comes on, and at once if it is on already.
    // Without a routine the end action runs on the next frame.
    void AddClick(int layerNo, const Handle<Component>& target, PressRoutine actionCoroutine, Callback<> actionEnd = {},
                  std::any arg = {}, SoundNumber seNo = DecideSound);
    // A layer goes with its last behaviour.
    void RemoveClick(int layerNo, const Handle<Component>& target);
    // Its behaviours stay bound to their targets.
    void RemoveLayers(int layerNo);

private:
    int _currentLayer = 0;
    std::vector<Ref<ClickEvent>> _clickEvents;
};

}  // namespace MrlApp::Parts
