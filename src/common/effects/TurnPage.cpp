#include "common/effects/TurnPage.h"

#include "common/effects/SwipeGesture.h"
#include "platform/anim/Tween.h"

namespace Common::UI {

REGISTER_COMPONENT(TurnPage);

namespace {

constexpr Tweens::Timing PageMove{.seconds = 1, .ease = Ease::EaseOutQuint};

}  // namespace

void TurnPage::OnCreate() {
    const auto swipeGesture = GetComponent<SwipeGesture>();
    swipeGesture->OnSwipeLeft.Add(Bind(this, [this] { _Turn(1); }));
    swipeGesture->OnSwipeRight.Add(Bind(this, [this] { _Turn(-1); }));
}

void TurnPage::_Turn(int pages) {
    const bool hasPage = pages > 0 ? currentPage < pageCount : currentPage > 1;
    if (_isTweenMove || !hasPage) return;
    currentPage += pages;
    // From the local x, as the move is: the anchored x differs from it under an off-centre anchor.
    _StartTween(Owner()->LocalPosition().x - pages * PageWidth);
}

void TurnPage::_StartTween(float endX) {
    _isTweenMove = true;
    Tweens::MoveLocal(Owner(), {std::trunc(endX), Owner()->LocalPosition().y}, PageMove,
                      Bind(this, &TurnPage::_OnCompleteHandler));
}

}  // namespace Common::UI
