#pragma once

#include "platform/ui/Scrollbar.h"

namespace Platform {

// Moves its content within the viewport, by drag, wheel and scrollbars. A RectMask on the viewport cuts
// it off, and a graphic there (even a clear one) takes the drags that miss the content.
class ScrollView : public PointerTarget {
public:
    NAMED_MEMBER_ENUM(Movement, int, Elastic, Clamped, Unrestricted);

    Handle<SceneObject> content;
    // This object when empty.
    Handle<SceneObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    // Hidden while the content fits.
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    FIELDS(content, viewport, horizontal, vertical, movement, inertia, horizontalScrollbar, verticalScrollbar);

    // With the normalised position, once in each frame in which it has changed.
    Listeners<Vec2> onValueChanged;
    // In units a second.
    Vec2 velocity{0, 0};

    Handle<SceneObject> Viewport() const { return viewport ? viewport : Owner(); }
    // 0 shows the left or the bottom end, 1 the right or the top end.
    Vec2 NormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { _SetNormalized(1, value); }
    // Moves the content the least that shows all of the target, or its top and left end where it is larger than
    // the view; never past the content's ends.
    void Reveal(const SceneObject& target);
    void StopMovement() { velocity = {0, 0}; }

    bool Takes(Interest interest) const override { return interest != Interest::Press; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;

    Vec2 _Axes() const { return {horizontal, vertical}; }
    // The content's rectangle in the viewport's space, grown about its pivot to at least the viewport's size.
    Rect _ContentBounds() const;
    // What would bring the content, if moved by `shift`, back to covering the viewport.
    Vec2 _Overshoot(Vec2 shift) const;
    void _MoveBy(Vec2 shift);
    void _Coast();
    void _SetNormalized(int axis, float value);
    void _UpdateScrollbar(const Handle<Scrollbar>& scrollbar, int axis) const;

    std::vector<Ref<Job>> _scrollbarListeners;
    bool _isDragged = false;
    Vec2 _dragStart{0, 0};
    Vec2 _contentStart{0, 0};
    Vec2 _previousPosition{0, 0};
    std::optional<Vec2> _reported;
};

}  // namespace Platform
