#pragma once

#include "platform/base/Listeners.h"
#include "platform/scene/Component.h"

namespace Platform {

// Positions are screen pixels, y up.
struct PointerEvent {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    // Since the previous event.
    Vec2 delta{0, 0};
    // The graphic's object that the press landed on, and the object that takes its drag.
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
};

// A component that touches on the user interface reach. A touch goes from the front-most graphic under
// it up to the nearest object with a target that takes that kind of event. Enter and exit reach all on the way.
class PointerTarget : public Component {
public:
    enum class Interest { Press, Drag, Wheel };

    virtual bool Takes(Interest interest) const = 0;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Pressed and released on this object, with no drag of another in between.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}
};

// The same as listener lists, for any object: PointerEvents::Of(object)->onClick.Add(...).
class PointerEvents : public PointerTarget {
public:
    using List = Listeners<const PointerEvent&>;

    static Handle<PointerEvents> Of(const Handle<SceneObject>& object) {
        return object->GetOrAddComponent<PointerEvents>();
    }

    List onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;
    Listeners<float> onWheel;

    bool Takes(Interest interest) const override;

private:
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
    void OnWheel(float notches) override { onWheel(notches); }
};

}  // namespace Platform
