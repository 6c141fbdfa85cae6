#include "ui/bases/TouchPoints.h"

#include "platform/base/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PressCover.h"
#include "platform/ui/UiQuery.h"
#include "ui/bases/PointInfo.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(PointInfo);

namespace {

constexpr float LongPressSeconds = 0.65f;

}  // namespace

void TouchPoints::SetTouchAction_PushAndLong(PointAction actionPush, PointAction actionLongPush) {
    SetTouchAction_Push(std::move(actionPush));
    _ActionLongPush = std::move(actionLongPush);
}

void TouchPoints::SetTouchAction_PushAndFlic(PointAction actionPush, FlickAction actionFlic) {
    SetTouchAction_Push(std::move(actionPush));
    SetTouchAction_Flic(std::move(actionFlic));
}

void TouchPoints::SetTouchAction_All(PointAction actionPush, PointAction actionLongPush, FlickAction actionFlic) {
    SetTouchAction_PushAndLong(std::move(actionPush), std::move(actionLongPush));
    SetTouchAction_Flic(std::move(actionFlic));
}

// They are bound to the screen that holds them.
void TouchPoints::DropActions() {
    _ActionCheckTouchEnable = nullptr;
    _ActionLongPush = _ActionPush = nullptr;
    _ActionFlic = nullptr;
    _ActionNoTouch = _ActionCanselTouch = nullptr;
}

bool TouchPoints::NumberPoint(const Handle<SceneObject>& object, int no) {
    if (object) object->GetOrAddComponent<PointInfo>()->pointNo = no;
    return static_cast<bool>(object);
}

void TouchPoints::SetTouchActive(bool flg) {
    _touchActive = flg;
    _touchNo = NoPoint;
}

void TouchPoints::SetTouchStart(Vec2 pos) {
    _touchStartPos = pos;
    _touchStartTime = Time::Now();
    _touchEndTime = 0;
}

void TouchPoints::SetTouchEnd(Vec2 pos) {
    _touchEndPos = pos;
    _touchEndTime = Time::Now();
}

bool TouchPoints::CheckTouchTime(float checkTime) const {
    const auto length = static_cast<float>(_touchEndTime - _touchStartTime);
    return length >= 0 && length <= checkTime;
}

std::optional<bool> TouchPoints::CheckFlic() const {
    const float leftwards = _touchStartPos.x - _touchEndPos.x;
    const int threshold = Screen::Width() / 4;
    return std::abs(leftwards) >= threshold ? std::optional(leftwards > 0) : std::nullopt;
}

void TouchPoints::StartListening() {
    _presses = Input::onPointerDown.Add(Bind(&_host, [this](Pointer pointer) { OnPointersPressed(pointer); }));
    _releases = Input::onPointerUp.Add(Bind(&_host, [this](Pointer pointer) { OnPointersReleased(pointer); }));
}

void TouchPoints::StopListening() {
    _EndPress();
    StopAndClear(_presses);
    StopAndClear(_releases);
}

void TouchPoints::ForgetPoints() {
    StopAndClear(_pushTimerId);
    ClearTouchImg();
}

void TouchPoints::_EndPress() {
    StopAndClear(_pushTimerId);
    _touchNo = NoPoint;
}

void TouchPoints::TouchHitCheck(Vec2 position) {
    _tapInfo = {};
    _tapPoint = nullptr;
    for (const Handle<SceneObject>& hit : UiQuery::RaycastAll(position)) {
        const auto info = hit->GetComponent<PointInfo>();
        if (!info || std::ranges::count(_imgList, hit->name) == 0) continue;
        _tapInfo = {true, info->pointNo, hit->Position().x, hit->Position().y};
        _tapPoint = info;
        return;
    }
}

Handle<Component> TouchPoints::_ShownPointAt(Vec2 position) const {
    const auto [through, beneath] = PressCover::Beneath(position);
    if (through < PressCover::LeastShown || !beneath) return nullptr;
    for (const Handle<SceneObject>& hit : UiQuery::RaycastAll(position)) {
        const auto info = hit->GetComponent<PointInfo>();
        if (!info || info->pointNo == NoPoint || std::ranges::count(_imgList, hit->name) == 0) continue;
        // A dialog in front has a canvas of its own: the tap was on it.
        const bool isInFront = beneath->GetComponentInParent<Canvas>() == hit->GetComponentInParent<Canvas>();
        return isInFront ? Handle<Component>(info) : nullptr;
    }
    return nullptr;
}

void TouchPoints::_Tap(const Handle<Component>& point, int no) {
    PressPoint(point, Bind(&_host, [this, no] { _ActionPush.CallIfSet(no); }));
}

void TouchPoints::OnPointersPressed(Pointer pointer) {
    if (!_addTouchFunc) return;
    if (!_touchActive) {
        const auto point = _ShownPointAt(pointer.position);
        _busyPress = {point, point ? point.As<PointInfo>()->pointNo : NoPoint, pointer.position};
        return;
    }
    _busyPress = {};
    TouchHitCheck(pointer.position);
    SetTouchStart(pointer.position);
    if (!CheckTouchEnable()) return;

    if (!_tapInfo.checkTap || _tapInfo.tapNo == NoPoint) {
        (_tapInfo.checkTap ? _ActionCanselTouch : _ActionNoTouch).CallIfSet();
        return _EndPress();
    }
    _EndPress();
    _touchNo = _tapInfo.tapNo;
    // The push guard may close before the finger lifts: a button's press is kept then, and so is this.
    _busyPress = {_tapPoint, _touchNo, pointer.position};
    if (_ActionLongPush) _pushTimerId = After(&_host, LongPressSeconds, Bind(&_host, [this] { LongTapFunc(); }));
}

void TouchPoints::LongTapFunc() {
    _pushTimerId = nullptr;
    if (_touchNo == NoPoint) return;
    // Held this long, it is no tap, whatever the guard says when the finger lifts.
    _busyPress = {};
    TouchHitCheck(Input::PointerPosition());
    if (_tapInfo.checkTap && _tapInfo.tapNo == _touchNo) _ActionLongPush.CallIfSet(_touchNo);
    _touchNo = NoPoint;
}

void TouchPoints::OnPointersReleased(Pointer pointer) {
    if (!_addTouchFunc) return;
    if (!_touchActive) return _ReleaseWhileBusy(pointer.position);
    _busyPress = {};
    TouchHitCheck(pointer.position);
    SetTouchEnd(pointer.position);
    if (!CheckTouchEnable()) return;

    if (const auto plus = _ActionFlic ? CheckFlic() : std::nullopt) {
        _ActionFlic(*plus);
    } else if (_tapInfo.checkTap && _touchNo != NoPoint && _tapInfo.tapNo == _touchNo) {
        _Tap(_tapPoint, _touchNo);
    }
    _EndPress();
}

// Under a slow frame the work of the last press outlasts what the player sees of it: a tap on a point that shows
// is kept, as a button's is, and checked again when it runs. Flicks and long presses are not.
void TouchPoints::_ReleaseWhileBusy(Vec2 position) {
    const BusyPress press = std::exchange(_busyPress, {});
    // A press made while free ends here too: its long press must not come after the finger has lifted.
    _EndPress();
    if (!press.point || _ShownPointAt(position) != press.point) return;
    if (std::abs(position.x - press.position.x) >= static_cast<float>(Screen::Width() / 4)) return;
    HoldPointTap(press.point, Bind(&_host, [this, press] {
                     const bool isSame = press.point && _ShownPointAt(press.position) == press.point &&
                                         press.point.As<PointInfo>()->pointNo == press.no;
                     if (_touchActive && isSame && CheckTouchEnable()) _Tap(press.point, press.no);
                 }));
}

}  // namespace MrlApp::Scenes::Explore
