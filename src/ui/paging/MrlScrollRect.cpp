/*
 * Turns pages by keeping an index for each axis and deriving the content's position from it. A
 * jump goes through _AdjustPosition, which waits for the page routine before it moves the content.
 * A glide sets _isPositionUpdate; OnFrame takes that up by setting _targetPosition and starting
 * the routine, while _Glide closes the gap. Drags, flicks and the wheel become steps of one page.
 * Initialize has to come first, since the page routine is called without a check.
 */
#include "ui/paging/MrlScrollRect.h"

#include "common/Localize.h"
#include "platform/input/Gestures.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(MrlScrollRect);

namespace {

// The share of the gap closed per second, before clamping: at 60 frames a second, 10 / 60 is a
// sixth of it per frame.
constexpr float Smoothness = 10;
// The share of a page that a drag must cover to turn it.
constexpr float ScrollWeight = 0.4f;
constexpr float RestDistance = 0.1f;

}  // namespace

MrlScrollRect::MrlScrollRect() {
    horizontal = true;
    vertical = false;
}

void MrlScrollRect::Initialize(float perPageWidth, float perPageHeight, PageUpdate actionPageUpdate,
                               Callback<> actionScrollEnd) {
    // A second run would add another flick handler, and one flick would then turn two pages.
    if (std::exchange(_isInitialize, true)) return;
    _perPage = {perPageWidth, perPageHeight};
    _AdjustContentSize();
    _flickGesture = Owner()->AddComponent<FlickGesture>();
    _flickGesture->direction = FlickGesture::Direction::Horizontal;
    _flickGesture->onFlicked.Add(Bind(this, &MrlScrollRect::_FlickHandler));
    _actionPageUpdate = std::move(actionPageUpdate);
    _actionScrollEnd = std::move(actionScrollEnd);
    _targetPosition = GetAnchoredPosition();
}

void MrlScrollRect::Place(const Handle<SceneObject>& item, float x, float y) {
    // Anchored to the corner, it stays put when the content grows.
    item->SetAnchors({0, 1}, {0, 1});
    item->SetAnchoredPosition({x, -y});
}

void MrlScrollRect::SetPageNum(int hPageNum, int vPageNum) {
    _pageNum = {hPageNum, vPageNum};
    for (const int axis : {0, 1}) {
        if (_index[axis] >= _pageNum[axis]) _SetIndex(axis, _pageNum[axis] - 1, false);
    }
    _AdjustContentSize();
    _AdjustPosition();
}

void MrlScrollRect::SetPage(int hIndex, int vIndex) {
    if (hIndex < 0 && vIndex < 0) return;
    SetHIndex(hIndex, false);
    SetVIndex(vIndex, false);
    _AdjustPosition();
}

void MrlScrollRect::SetPageAndNum(int hPageNum, int vPageNum, int hIndex, int vIndex) {
    _pageNum = {hPageNum, vPageNum};
    SetHIndex(hIndex, false);
    SetVIndex(vIndex, false);
    _AdjustContentSize();
    _AdjustPosition();
}

void MrlScrollRect::SetPageAndScroll(int hIndex, int vIndex) {
    if (hIndex < 0 && vIndex < 0) return;
    MrlScrollRect::SetScroll(hIndex, vIndex);
    _draggChange = _isPositionUpdate = true;
}

void MrlScrollRect::SetScroll(int hIndex, int vIndex) {
    SetHIndex(hIndex, true);
    SetVIndex(vIndex, true);
}

void MrlScrollRect::AddHScroll(int addIndex, bool isPositionUpdate) {
    Log::Info(fmt::format(fmt::runtime(Localize("スクロールページ加算:{}:{}")), _index.x, addIndex));
    SetHIndex(_index.x + addIndex, isPositionUpdate);
}

void MrlScrollRect::AddVScroll(int addIndex, bool isPositionUpdate) {
    SetVIndex(_index.y + addIndex, isPositionUpdate);
}

// Goes through the virtual methods, so that MrlScrollRectPage can move its strip's mark after a
// drag or a flick.
void MrlScrollRect::_AddScroll(int axis, int addIndex) { axis == 0 ? AddHScroll(addIndex) : AddVScroll(addIndex); }

// Without wrapping, a negative index is ignored and one past the end becomes the last page. With
// wrapping, the count is added before the remainder is taken: of 5 pages, -1 gives 4 and 5 gives
// 0. An index that is taken also replaces the pending flag, so a jump drops a glide that has not
// started.
void MrlScrollRect::_SetIndex(int axis, int index, bool isPositionUpdate) {
    const int count = _pageNum[axis];
    const bool wraps = axis == 0 && IsRound;
    if (wraps && count == 0) {
        _index.x = 0;
    } else if (wraps || index >= 0) {
        _index[axis] = wraps ? (index + count) % count : std::min(index, std::max(count - 1, 0));
        _isPositionUpdate = isPositionUpdate;
    }
}

Vec2 MrlScrollRect::_GetSnapPosition() const {
    Vec2 position = GetAnchoredPosition();
    for (const int axis : {0, 1}) {
        if (_Scrolls(axis) && _pageNum[axis] >= 1) position[axis] = -_perPage[axis] * _index[axis];
    }
    return position;
}

void MrlScrollRect::_AdjustContentSize() {
    // The content exceeds the view by the last page's offset: 3 pages of 460 in a view of 500 make
    // 1420, which leaves 920 to travel.
    content->SetSize(Viewport()->Size() + _perPage * Vec2(glm::max(_pageNum - 1, 0)));
}

void MrlScrollRect::_AdjustPosition() {
    // The position is worked out after the routine has ended, from the index of that moment, which
    // may have changed during the fill.
    StartRoutine(this, _actionPageUpdate(_index.x, _index.y), Bind(this, [this] {
                     // Without pages the content has shrunk to the view, wherever it stood.
                     _targetPosition = _pageNum == IVec2(0) ? Vec2(0) : _GetSnapPosition();
                     content->SetAnchoredPosition(_targetPosition);
                     _actionScrollEnd.CallIfSet();
                     _isPositionUpdate = false;
                 }));
}

void MrlScrollRect::OnFrame() {
    if (!_isInitialize) return;
    if (!_dragging) _Glide();
    if (!std::exchange(_isPositionUpdate, false)) return;
    _targetPosition = _GetSnapPosition();
    StartRoutine(this, _actionPageUpdate(_index.x, _index.y));
}

bool MrlScrollRect::IsGliding() const {
    if (!_isInitialize || _dragging) return false;
    const Vec2 gap = glm::abs(_targetPosition - GetAnchoredPosition());
    return gap.x > RestDistance || gap.y > RestDistance;
}

void MrlScrollRect::_Glide() {
    const Vec2 gap = glm::abs(_targetPosition - GetAnchoredPosition());
    // A glide to the page where the content already rests ends here, without the rest callback.
    if (gap.x <= RestDistance && gap.y <= RestDistance) return;
    const Vec2 position = Lerp(GetAnchoredPosition(), _targetPosition, Clamp01(Smoothness * Time::Delta()));
    // Landing exactly on the target makes the check above return from the next frame on, so the
    // callback comes once per glide.
    const bool arrives = glm::distance(position, _targetPosition) < RestDistance;
    content->SetAnchoredPosition(arrives ? _targetPosition : position);
    if (arrives) _actionScrollEnd.CallIfSet();
}

void MrlScrollRect::OnDisable() {
    ScrollView::OnDisable();
    // A drag cut off by disabling may get no end event, and _dragging left true would keep _Glide
    // from running.
    _dragging = false;
}

void MrlScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    _dragging = true;
}

void MrlScrollRect::OnEndDrag(const PointerEvent& event) {
    const IVec2 before = _index;
    ScrollView::OnEndDrag(event);
    _dragging = false;
    _UpdateIndex();
    // Inertia must not compete with _Glide, which brings the content to its page, new or old.
    StopMovement();
    _draggChange = _index != before;
}

void MrlScrollRect::_UpdateIndex() {
    for (const int axis : {0, 1}) {
        if (!_Scrolls(axis) || _pageNum[axis] < 1) continue;
        // The drag's distance in pages, positive when pulled right. On page 1 of width 460, a
        // position of -700 gives -0.52, so the next page is taken. After a shorter drag _Glide
        // returns to the old target.
        const float offset = GetAnchoredPosition()[axis] / _perPage[axis] + _index[axis];
        if (std::abs(offset) >= ScrollWeight) _AddScroll(axis, offset > 0 ? -1 : 1);
    }
}

void MrlScrollRect::_FlickHandler() {
    if (std::exchange(_draggChange, false)) return;
    for (const int axis : {0, 1}) {
        if (_Scrolls(axis)) _AddScroll(axis, _flickGesture->ScreenFlickVector()[axis] < 0 ? 1 : -1);
    }
    StopMovement();
}

void MrlScrollRect::OnWheel(float notches) {
    // One page for a turn of the wheel, however many notches come while it glides.
    const bool isSettled =
        !_isPositionUpdate && glm::distance(GetAnchoredPosition(), _targetPosition) < _perPage.x / 10;
    if (_isInitialize && horizontal && !_dragging && isSettled) AddHScroll(notches < 0 ? 1 : -1);
}

}  // namespace MrlApp::Parts
