/*
 * Slides a content object under a viewport by changing its anchored position, from drags, wheel
 * notches, scrollbar values and calls to Reveal. Those inputs move it at once through _MoveBy;
 * OnLateFrame then measures the speed of a drag or lets the content coast, updates the scrollbars
 * and reports the position. _ContentBounds and _Overshoot measure the limits in the viewport's
 * space. A drag keeps its state from OnBeginDrag to OnEndDrag, and while it lasts the wheel and
 * coasting are off.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/base/Time.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiQuery.h"

namespace Platform {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float UnitsPerNotch = 70;
// Of the speed, after one second.
constexpr float SpeedKept = 0.135f;
constexpr float RestingSpeed = 4;
// Of the overshoot, each frame.
constexpr float SpringShare = 0.2f;
constexpr float Rubberiness = 0.55f;
constexpr float Negligible = 0.05f;

// How far content follows a finger that has pulled it this far past its end.
float Stretch(float pull, float viewSize) {
    // Approaches viewSize but never reaches it: in a view of 400, a pull of 100 gives 1 - 1 /
    // 1.1375, about 0.12, and so moves the content 48.
    return viewSize <= 0 ? 0 : std::copysign((1 - 1 / (std::abs(pull) * Rubberiness / viewSize + 1)) * viewSize, pull);
}

}  // namespace

void ScrollView::OnEnable() {
    for (const int axis : {0, 1}) {
        const Handle<Scrollbar> scrollbar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
        if (!scrollbar) continue;
        // Such a bar has 0 at its top, where the normalised position is 1, so the value is turned
        // over here and again in _UpdateScrollbar.
        const bool isReversed = scrollbar->direction == Track::Direction::TopToBottom;
        _scrollbarListeners.push_back(scrollbar->onValueChanged.Add(
            Bind(this, [=, this](float value) { _SetNormalized(axis, isReversed ? 1 - value : value); })));
    }
}

void ScrollView::OnDisable() {
    for (const Ref<Job>& listener : std::exchange(_scrollbarListeners, {})) listener->Stop();
    _isDragged = false;
    StopMovement();
}

Rect ScrollView::_ContentBounds() const {
    const SceneObject& view = *Viewport();
    const Rect bounds = (view.WorldTransform().Inverse() * content->WorldTransform()).Bounds(content->LocalRect());
    const Vec2 lacking = glm::max(view.Size() - bounds.Size(), Vec2(0));
    // Room that the content lacks is added by its pivot: 100 high in a view of 400 with the pivot
    // at the top, it grows 300 downwards and its top stays.
    const Vec2 min = bounds.Min() - lacking * content->Pivot();
    return Rect::Between(min, min + bounds.Size() + lacking);
}

Vec2 ScrollView::_Overshoot(Vec2 shift) const {
    // A view that is scaled to nothing, as in an opening dialog, has no inside to measure in.
    if (movement == Movement::Unrestricted || Viewport()->WorldRect().IsEmpty()) return {0, 0};
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = _ContentBounds();
    // Negative for a gap at the left or bottom, positive for one at the right or top; the bounds
    // are at least as large as the view, so an axis has at most one.
    const Vec2 back =
        glm::min(view.Min() - bounds.Min() - shift, Vec2(0)) + glm::max(view.Max() - bounds.Max() - shift, Vec2(0));
    return back * _Axes() * glm::step(Vec2(Negligible), glm::abs(back));
}

void ScrollView::_MoveBy(Vec2 shift) { content->SetAnchoredPosition(content->AnchoredPosition() + shift); }

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = _ContentBounds();
    // Content that fits is at its start: the left, and the top.
    Vec2 position{0, 1};
    for (const int axis : {0, 1}) {
        const float hidden = (bounds.Size() - view.Size())[axis];
        if (hidden > Negligible) position[axis] = (view.Min() - bounds.Min())[axis] / hidden;
    }
    return position;
}

void ScrollView::_SetNormalized(int axis, float value) {
    LayoutController::LayOutNow(content);
    if (Viewport()->WorldRect().IsEmpty()) return;
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = _ContentBounds();
    Vec2 shift{0, 0};
    // Solves NormalizedPosition for the shift: with 600 hidden and all of it below the view, a
    // value of 0.5 gives 600 - 300, so the content rises by 300.
    shift[axis] = (view.Min() - bounds.Min() - value * (bounds.Size() - view.Size()))[axis];
    _MoveBy(shift);
    velocity[axis] = 0;
}

void ScrollView::Reveal(const SceneObject& target) {
    if (!content) return;
    LayoutController::LayOutNow(content);
    const SceneObject& view = *Viewport();
    if (view.WorldRect().IsEmpty()) return;
    const Rect shown = view.LocalRect();
    const Rect rect = (view.WorldTransform().Inverse() * target.WorldTransform()).Bounds(target.LocalRect());
    // Across, the right end comes into view, then the left over it; down, the bottom, then the top over it.
    Vec2 shift{0, 0};
    if (rect.Max().x > shown.Max().x) shift.x = shown.Max().x - rect.Max().x;
    if (rect.Min().x + shift.x < shown.Min().x) shift.x = shown.Min().x - rect.Min().x;
    if (rect.Min().y < shown.Min().y) shift.y = shown.Min().y - rect.Min().y;
    if (rect.Max().y + shift.y > shown.Max().y) shift.y = shown.Max().y - rect.Max().y;
    shift *= _Axes();
    _MoveBy(shift + _Overshoot(shift));
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    _isDragged = true;
    _dragStart = UiQuery::ScreenToLocal(*Viewport(), event.pressPosition);
    _previousPosition = _contentStart = content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragged) return;
    // Measured from the start of the drag, not from the last event, so that the stretch is not
    // applied on top of itself.
    const Vec2 wanted = _contentStart + (UiQuery::ScreenToLocal(*Viewport(), event.position) - _dragStart) * _Axes();
    Vec2 shift = wanted - content->AnchoredPosition();
    const Vec2 back = _Overshoot(shift);
    shift += back;
    if (movement == Movement::Elastic) {
        // `back` points inwards, so taking its stretch away leaves the content partly past the
        // end: a back of -100 in a view of 400 ends 48 beyond it.
        for (const int axis : {0, 1}) shift[axis] -= Stretch(back[axis], Viewport()->Size()[axis]);
    }
    _MoveBy(shift);
}

void ScrollView::OnEndDrag(const PointerEvent&) { _isDragged = false; }

void ScrollView::OnWheel(float notches) {
    if (!content || _isDragged) return;
    const Vec2 shift = (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * UnitsPerNotch * _Axes();
    _MoveBy(shift + _Overshoot(shift));
    StopMovement();
}

void ScrollView::_Coast() {
    // The power makes the loss independent of the frame rate: two steps of 0.01 keep as much as
    // one of 0.02.
    velocity *= inertia ? std::pow(SpeedKept, Time::Step) : 0;
    if (glm::length(velocity) < RestingSpeed) StopMovement();
    Vec2 shift = velocity * Time::Step;
    const Vec2 back = _Overshoot(shift);
    for (const int axis : {0, 1}) {
        if (back[axis] == 0) continue;
        // Elastic content at rest returns by a fifth of the overshoot a frame, 100 to 80 to 64,
        // and snaps over the last unit; clamped content returns at once.
        const bool springs = movement == Movement::Elastic && std::abs(back[axis]) > 1;
        shift[axis] += back[axis] * (springs ? SpringShare : 1);
        velocity[axis] *= springs ? 0.5f : 0;
    }
    _MoveBy(shift);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    if (_isDragged) {
        velocity = Lerp(velocity, (content->AnchoredPosition() - _previousPosition) / Time::Step, 0.4f);
    } else {
        // Runs at rest too, so content that shrank or was let go past its end still returns.
        _Coast();
    }
    _previousPosition = content->AnchoredPosition();

    _UpdateScrollbar(horizontalScrollbar, 0);
    _UpdateScrollbar(verticalScrollbar, 1);
    const Vec2 position = NormalizedPosition();
    if (_reported && glm::distance(*_reported, position) < 1e-5f) return;
    _reported = position;
    onValueChanged(position);
}

void ScrollView::_UpdateScrollbar(const Handle<Scrollbar>& scrollbar, int axis) const {
    if (!scrollbar) return;
    constexpr float SmallestHandle = 0.1f;
    const float viewSize = Viewport()->Size()[axis];
    const float contentSize = _ContentBounds().Size()[axis];
    const bool overflows = contentSize > viewSize + 1;
    scrollbar->Owner()->SetActive(overflows);
    scrollbar->SetSize(overflows ? std::max(viewSize / contentSize, SmallestHandle) : 1);
    const float position = NormalizedPosition()[axis];
    // Notifying would call _SetNormalized, which stops the coasting.
    scrollbar->SetValueWithoutNotify(scrollbar->direction == Track::Direction::TopToBottom ? 1 - position : position);
}

}  // namespace Platform
