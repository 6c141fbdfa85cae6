/*
 * Notes where and when a drag begins, and on its end fires the listeners of each direction that
 * moved far enough in time.
 */
#include "common/effects/SwipeGesture.h"

namespace Common::UI {

REGISTER_COMPONENT(SwipeGesture);

void SwipeGesture::OnBeginDrag(const PointerEvent& event) {
    if (event.dragged != Owner()) return;
    beginPosition = event.position;
    beginTime = Clock::UnixMilliseconds();
}

void SwipeGesture::OnEndDrag(const PointerEvent& event) {
    if ((Clock::UnixMilliseconds() - beginTime) / 1000.0 >= ThresholdSenconds) return;
    const Vec2 moved = event.position - beginPosition;
    // The test for above 0 matters when the threshold is 0: without it a drag that ends where it
    // began would fire all four directions.
    const auto isSwipe = [this](float distance) { return distance > 0 && distance >= ThresholdDistance; };
    if (isSwipe(-moved.x)) OnSwipeLeft();
    if (isSwipe(moved.x)) OnSwipeRight();
    if (isSwipe(-moved.y)) OnSwipeDown();
    if (isSwipe(moved.y)) OnSwipeUp();
}

}  // namespace Common::UI
