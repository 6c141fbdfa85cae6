#pragma once

#include "common/Prelude.h"

namespace Common::UI {

// Slides a strip of pages, its object's children, by the swipes of the SwipeGesture beside it.
class TurnPage : public Component {
public:
    float PageWidth = 1080;
    FIELDS(PageWidth);

protected:
    void OnCreate() override;
    void OnEnable() override { pageCount = Owner()->ChildCount(); }

private:
    void _Turn(int pages);
    void _StartTween(float endX);
    void _OnCompleteHandler() { _isTweenMove = false; }

    int pageCount = 0;
    // From 1.
    int currentPage = 1;
    bool _isTweenMove = false;
};

}  // namespace Common::UI
