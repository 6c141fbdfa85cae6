/*
 * Wraps one figure on the battle field and gives it positions, tweened moves, jumps, animations
 * and taps. Setup stores the figure, and IsReady is then polled until its drawing is done;
 * animations are refused before that. Moves run as tweens beside a walk loop, which OnFrame turns
 * back into the wait loop when the move is over. Follow-up work sits in two single places,
 * _actionCall for moves and jumps and _animAction for one-shot animations, so a newer request
 * replaces the one before it. OnDestroy empties both.
 */
#include "explore/view/PartsBattleItem.h"

#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "objects/HObjectDrawnItem.h"
#include "objects/drawing/SpineObject.h"
#include "platform/anim/Tween.h"

namespace MrlApp::Scenes::Explore {

namespace {

// The unit as the time-scale list holds it: the list keeps Refs, the scene keeps the unit.
class BattleItemLink : public IBattleItem {
public:
    explicit BattleItemLink(Handle<PartsBattleItem> unit) : _unit(std::move(unit)) {}
    void SetTimeScale(float scale) override {
        // The list may outlast the unit; a link whose unit is gone does nothing.
        if (_unit) _unit->SetTimeScale(scale);
    }
    Handle<SceneObject> GetObject() override { return _unit ? _unit->CharObject() : nullptr; }

private:
    Handle<PartsBattleItem> _unit;
};

}  // namespace

float PartsBattleItem::_Converted(float seconds) {
    const auto manager = ExploreManager::Instance;
    // Without a manager the time passes through unscaled.
    return manager ? manager->TimeScaleToSec(seconds) : seconds;
}

void PartsBattleItem::Setup(Handle<HObjectItem> hObject, Handle<ExploreEventManager> expEvMgr, int charNo, int charType,
                            float size, bool touchFlg) {
    _hObject = std::move(hObject);
    _expEvMgr = std::move(expEvMgr);
    _charNo = charNo;
    _charType = charType;
    charSize = size;
    // Makes IsReady look at the new drawing instead of answering from an earlier one.
    _isReady = false;
    if (_hObject) AddTapFunc(_hObject->GO(), touchFlg);
}

Ref<IBattleItem> PartsBattleItem::AsBattleItem() {
    // Made once and then reused, so later calls hand out the same link.
    if (!_battleItem) _battleItem = Make<BattleItemLink>(Handle<PartsBattleItem>(this));
    return _battleItem;
}

void PartsBattleItem::SetTimeScale(float timeScale) {
    if (const auto drawing = Drawing()) drawing->SetTimeScale(timeScale);
}

// Polled until the drawing is done, then answered from the flag, so the setup below, collider
// included, runs once for each Setup.
bool PartsBattleItem::IsReady() {
    if (_isReady) return true;
    const auto drawing = Drawing();
    if (!drawing || !drawing->IsDone()) return false;
    _isSetup = _isReady = true;
    // A tap finds the figure by its collider, which can only be fitted once the drawing has its bounds.
    if (_tapAdd) {
        if (!drawing->GetCollider()) drawing->AddColliderBox();
        drawing->UpdateCollider();
    }
    return true;
}

HObjectItem* PartsBattleItem::Drawing() const { return _hObject.Get(); }

Handle<SceneObject> PartsBattleItem::CharObject() const { return _hObject ? _hObject->GO() : nullptr; }

// Null unless the figure is a drawn item whose drawing is a SpineObject.
Handle<SpineObject> PartsBattleItem::GetSpineObject() const {
    const auto drawn = _hObject.As<HObjectDrawnItem>();
    if (!drawn || !drawn->DrawObject) return nullptr;
    return Handle<SpineObject>(dynamic_cast<SpineObject*>(drawn->DrawObject.Get()));
}

// ---- Positions and display

void PartsBattleItem::SetPos(float posX, float posY) {
    if (IsValid() && Drawing()) Drawing()->SetPosition(posX, posY);
}

Vec2 PartsBattleItem::GetPos() const {
    // An invalid unit reads as the origin here, whereas GetCharPosition reads the drawing
    // regardless of validity.
    if (!IsValid() || !Drawing()) return {0, 0};
    return Drawing()->GetPosition();
}

Vec2 PartsBattleItem::GetNowPosition() const { return GetCharPosition(); }

Vec2 PartsBattleItem::GetCharPosition() const { return Drawing() ? Drawing()->GetPosition() : Vec2{}; }

// An offset from the figure's own origin, scaled by charSize and not mirrored;
// GetCharPos_PlusMarker adds the position and the flip.
Vec2 PartsBattleItem::GetTextDisplayPos(const std::string& name) const {
    if (!Drawing()) return {};
    const auto marker = Drawing()->GetTransform(name);
    return Vec2(marker.x, marker.y) * charSize;
}

Vec2 PartsBattleItem::GetCharPos_PlusMarker(const std::string& name) const {
    const auto object = CharObject();
    if (!object) return {};
    const Vec2 base(object->Position());
    const Vec2 offset = GetTextDisplayPos(name);
    // A flipped figure has its markers on the other side: with the base at 500 and an offset of
    // 30, x is 470 instead of 530.
    return {_flip ? base.x - offset.x : base.x + offset.x, base.y + offset.y};
}

// Leaves charSize alone, so marker offsets go on using the size stored there.
void PartsBattleItem::SetScale(float size) {
    if (!IsValid() || !Drawing()) return;
    Drawing()->BaseScale = size;
    Drawing()->SetScale(1, 1);
}

void PartsBattleItem::SetShow() {
    if (IsValid() && Drawing()) Drawing()->Show();
}

void PartsBattleItem::SetHide() {
    if (IsValid() && Drawing()) Drawing()->Hide();
}

void PartsBattleItem::SetHideNonCheck() {
    if (Drawing()) Drawing()->Hide();
}

void PartsBattleItem::SetFlip(bool isFlip, bool) {
    // Kept even without a drawing, since marker positions depend on it.
    _flip = isFlip;
    if (Drawing()) Drawing()->Flip(isFlip);
}

void PartsBattleItem::SetSortingOrder(int order) {
    if (IsValid() && Drawing()) Drawing()->SetOrder(order);
}

void PartsBattleItem::SetSortOrder(int order) {
    if (Drawing()) Drawing()->SetOrder(order);
}

void PartsBattleItem::ReflectDisplayRange(Vec2 min, Vec2 max) {
    if (!IsValid() || !Drawing()) return;
    const Vec2 p = Drawing()->GetPosition();
    const Rect b = Drawing()->GetBounds();
    const float left = p.x + b.x;
    const float right = left + b.width;
    const float bottom = p.y + b.y;
    const float top = bottom + b.height;
    // The comparisons are strict, so a figure that just touches the edge of the range still counts
    // as inside.
    const bool outside = right < min.x || top < min.y || left > max.x || bottom > max.y;
    // Being outside while shown, or inside while hidden, makes the two flags equal, and only then
    // is there something to change. SetShow and SetHide don't touch _isShow, so a figure hidden by
    // SetHide within the range isn't brought back here.
    if (outside != _isShow) return;
    _isShow = !outside;
    if (outside)
        Drawing()->Hide();
    else
        Drawing()->Show();
}

// ---- Movement

void PartsBattleItem::MoveToX(float xpos, float time) {
    if (!IsValid()) return;
    const auto object = CharObject();
    const Vec3 at = object->LocalPosition();
    Tweens::Timing timing;
    timing.ease = Ease::Linear;
    // A time of zero or less leaves the tween at its default duration; it isn't an instant jump.
    if (time > 0) timing.seconds = _Converted(time);
    Tweens::Move(object, {xpos, at.y, at.z}, timing);
}

void PartsBattleItem::MoveToX(float xpos, float time, Callback<> endAction) {
    if (!IsValid()) return;
    // A unit has one pending action: a new move stops the old routine, whose endAction then never
    // runs.
    StopAndClear(_actionCall);
    _actionCall = StartRoutine(this, _MoveAndAction(xpos, time, std::move(endAction)));
}

Routine PartsBattleItem::_MoveAndAction(float xpos, float time, Callback<> endAction) {
    MoveToX(xpos, time);
    co_await UnscaledSeconds(time);
    // Cleared before the call, because endAction may start another move that stores its own
    // routine here.
    _actionCall = nullptr;
    endAction.CallIfSet();
}

void PartsBattleItem::MoveToY(float ypos, float time) {
    if (!IsValid()) return;
    const auto object = CharObject();
    const Vec3 at = object->LocalPosition();
    Tweens::Timing timing;
    timing.ease = Ease::Linear;
    if (time > 0) timing.seconds = _Converted(time);
    Tweens::Move(object, {at.x, ypos, at.z}, timing);
}

// Walks for the given time. MoveNone as the target means walking on the spot, with no tween
// started.
void PartsBattleItem::MoveAnimeTimer(float timer, float xpos) {
    if (xpos != MoveNone) MoveToX(xpos, timer);
    _movePosX = xpos;
    _moveTimer = timer;
    _moveAction = true;
    StartAnimationLoop(defWalkLabel(_charType));
}

void PartsBattleItem::MoveAnimeTimer(float timer, float xpos, Callback<> endAction) {
    // The callback belongs to the move, so with MoveNone there is nothing to run it.
    if (xpos != MoveNone) MoveToX(xpos, timer, std::move(endAction));
    _movePosX = xpos;
    _moveTimer = timer;
    _moveAction = true;
    StartAnimationLoop(defWalkLabel(_charType));
}

void PartsBattleItem::MoveAnimeAndEndAction(float xpos, float timer, Callback<> endAction) {
    MoveToX(xpos, timer, std::move(endAction));
    _movePosX = xpos;
    _moveTimer = timer;
    _moveAction = true;
    StartAnimationLoop(defWalkLabel(_charType));
}

void PartsBattleItem::MoveToXAnime(float xpos) {
    MoveToX(xpos, 0);
    // Zero tells OnFrame to end the walk by position instead of by time.
    _moveTimer = 0;
    _moveAction = true;
    _movePosX = xpos;
    StartAnimationLoop(defWalkLabel(_charType));
}

void PartsBattleItem::StopMove() {
    // Stops the tween alone. A routine in _actionCall goes on waiting, so its endAction still
    // comes at its time.
    if (const auto object = CharObject()) Tweens::Stop(object);
}

void PartsBattleItem::MoveStop() {
    if (IsValid()) StopMove();
}

void PartsBattleItem::TweenMoveCurve(const Handle<SceneObject>& obj, float time, std::vector<Vec3> pathList,
                                     const std::string& easeType, float delayTime) {
    if (!obj) return;
    Tweens::Timing timing;
    timing.seconds = _Converted(time);
    timing.delay = _Converted(delayTime);
    // An unknown ease name falls back to EaseOutSine.
    timing.ease = EaseNamed(easeType).value_or(Ease::EaseOutSine);
    // The path is in world points, as the tween moves; the figure keeps its depth.
    for (auto& point : pathList) point.z = obj->Position().z;
    Tweens::MovePath(obj, std::move(pathList), timing);
}

void PartsBattleItem::Jump(float xpos, float ypos, bool rtnPos, float time, float wait, int jumpVal) {
    if (!IsValid()) return;
    const auto object = CharObject();
    const auto parent = object->Parent();
    // The arguments and the figure's position are in its parent's space, but the path needs world
    // points.
    const auto world = [&parent](Vec2 local) { return parent ? parent->ToWorld(local) : local; };
    const Vec2 p0 = world(GetNowPosition());
    const Vec2 t = world({xpos, ypos});
    // The middle point is lifted by jumpVal to make the arc. With no parent offset, a hop from
    // (200, -60) to (240, -90) with 24 passes through (220, -51). The shadow takes the same path
    // without the lift, so it stays on the ground.
    const Vec2 m = p0 + (t - p0) * 0.5f;
    const auto jump = static_cast<float>(jumpVal);
    TweenMoveCurve(object, time, {{m.x, m.y + jump, 0}, {t.x, t.y, 0}}, "easeOutSine", 0.01f);
    const auto shadow = Drawing()->GetShadowObject();
    if (shadow) TweenMoveCurve(shadow, time, {{m.x, m.y, 0}, {t.x, t.y, 0}}, "easeOutSine", 0.01f);
    if (!rtnPos) return;
    const Vec2 r = t + (p0 - t) * 0.5f;
    const auto self = Handle<PartsBattleItem>(this);
    // The way back starts after the way out and the pause, cut to whole milliseconds. It isn't
    // kept in _actionCall, so replacing that action doesn't call it off; the handles are checked
    // because the unit or its shadow may be gone by then.
    After(this, static_cast<int>((time + wait) * 1000) / 1000.0, [self, object, shadow, r, p0, jump, time] {
        if (!self) return;
        self->TweenMoveCurve(object, time, {{r.x, r.y + jump, 0}, {p0.x, p0.y, 0}}, "easeOutSine", 0.01f);
        if (shadow) self->TweenMoveCurve(shadow, time, {{r.x, r.y, 0}, {p0.x, p0.y, 0}}, "easeOutSine", 0.01f);
    });
}

void PartsBattleItem::Jump(float xpos, float ypos, bool rtnPos, float time, float wait, int jumpVal,
                           Callback<> endAction) {
    if (!IsValid()) return;
    StopAndClear(_actionCall);
    _actionCall = StartRoutine(this, JumpAndAction(xpos, ypos, rtnPos, time, wait, jumpVal, std::move(endAction)));
}

Routine PartsBattleItem::JumpAndAction(float xpos, float ypos, bool rtnPos, float time, float wait, int jumpVal,
                                       Callback<> endAction) {
    Jump(xpos, ypos, rtnPos, time, wait, jumpVal);
    // The return takes as long as the way out: 0.16 seconds with no pause waits 0.32 in all when
    // rtnPos is set.
    co_await UnscaledSeconds(time + wait + (rtnPos ? time : 0));
    endAction.CallIfSet();
    _actionCall = nullptr;
}

void PartsBattleItem::RaidAttack(bool isBoss) {
    if (!IsValid()) return;
    const Vec2 p0 = GetNowPosition();
    const Vec2 t = isBoss ? Vec2{180, -120} : Vec2{120, 20};
    // The middle point lies half the horizontal distance to the right of the start and two thirds
    // of the vertical distance above it. From (-100, 50) to (120, 20) that gives (10, 70).
    const Vec2 c{p0.x + std::abs(t.x - p0.x) * 0.5f, p0.y + 2 * std::abs(t.y - p0.y) / 3};
    TweenMoveCurve(CharObject(), 0.15f, {{c.x, c.y, 0}, {t.x, t.y, 0}}, "easeInSine", 0.01f);
    if (const auto shadow = Drawing()->GetShadowObject())
        TweenMoveCurve(shadow, 0.15f, {{c.x, c.y - 0.5f * t.y, 0}, {t.x, 0, 0}}, "easeInSine", 0.01f);
}

void PartsBattleItem::RaidAttackReturn(bool rtnPos, Vec2 modoriPos, bool isBoss) {
    if (!IsValid()) return;
    // Half the distance from x 120 bends the way back: for a return to x -100 the middle point is
    // at 10, or at 230 for a boss, which swings out to the right first.
    const float a = std::abs(modoriPos.x - 120);
    const Vec2 c{isBoss ? 120 + 0.5f * a : 120 - 0.5f * a, rtnPos ? 0.0f : 100.0f};
    TweenMoveCurve(CharObject(), 0.4f, {{c.x, c.y, 0}, {modoriPos.x, modoriPos.y, 0}}, "easeOutSine", 0.01f);
    if (const auto shadow = Drawing()->GetShadowObject())
        TweenMoveCurve(shadow, 0.4f, {{120 - 0.5f * a, -10, 0}, {modoriPos.x, modoriPos.y, 0}}, "easeOutSine", 0.01f);
}

// ---- Animation

bool PartsBattleItem::StartAnimation(const std::string& playLabel, Callback<> action, int stopTime) {
    // A refused animation returns false and drops its action without running it. This reads the
    // _isReady flag and doesn't poll the drawing as the loop does.
    if (!_isSetup || _isDelete || _NoActive || !_isReady || _animWait || !Drawing()) return false;
    StopAndClear(_animDisposer);
    _animAction = std::move(action);
    // Taken off before it is added again, so one completion isn't reported twice.
    Drawing()->RemoveCallbackPlayComplete();
    Drawing()->AddCallbackPlayComplete(Bind(this, &PartsBattleItem::_AnimationComplete));
    Drawing()->PlayAnimation(playLabel, false);
    // stopTime is in milliseconds: 500 cuts the animation after half a second, and its action
    // still runs through StopAnimation.
    if (stopTime > 0) _animDisposer = After(this, stopTime / 1000.0, Bind(this, &PartsBattleItem::StopAnimation));
    return true;
}

void PartsBattleItem::_AnimationComplete() {
    StopAndClear(_animDisposer);
    // The action is moved out and the callback removed before the call, because the action often
    // starts the next animation. Clearing either afterwards would wipe what that animation has
    // just registered.
    const auto action = std::exchange(_animAction, {});
    if (Drawing()) Drawing()->RemoveCallbackPlayComplete();
    action.CallIfSet();
}

void PartsBattleItem::StartAnimationLoop(const std::string& playLabel) {
    // Unlike a one-shot, a loop isn't held back by _animWait.
    if (!_isSetup || _isDelete || _NoActive || !IsReady() || !Drawing()) return;
    Drawing()->PlayAnimation(playLabel, true);
}

void PartsBattleItem::StopAnimation() {
    if (Drawing() && Drawing()->IsPlay()) {
        Drawing()->PlayStop();
        // An animation cut short completes like one that ran out, so the chain of poses goes on.
        _AnimationComplete();
    }
    _animDisposer = nullptr;
}

void PartsBattleItem::SetApealAnimation(const std::string& motionName, Callback<> endAction) {
    // An empty name falls back to attack2.
    StartAnimation(motionName.empty() ? "attack2" : motionName, std::move(endAction));
}

// Sorts health into 10, 8, 5 or 2, with 0 for the dead; a raid reads as 10 throughout.
int PartsBattleItem::CheckVitState() {
    if (_expEvMgr && _expEvMgr->IsRaid()) return 10;
    const auto& state = DisplayState();
    if (state->CheckDead()) return 0;
    // No maximum reads as no health at all, not as a division by nothing.
    const int v = state->maxVit <= 0
                      ? 0
                      : static_cast<int>(static_cast<float>(state->nowVit) * 10 / static_cast<float>(state->maxVit));
    int result = 10;
    // The steps fall, so the last match is the smallest step not below v. Health of 45 out of 100
    // gives v 4 and the result 5; a living unit with no health left gives 2.
    for (const int step : {10, 8, 5, 2})
        if (step >= v) result = step;
    return result;
}

// ---- Taps

void PartsBattleItem::AddTapFunc(const Handle<SceneObject>& obj, bool tapflg) {
    // The director's one screen-wide tap finds the figure under the finger by its collider (Tap).
    _tapAdd = tapflg && obj;
}

void PartsBattleItem::Tap() {
    // Does nothing for a unit set up without touch or after _DelTapFunc.
    if (_tapAdd) _OnTapped();
}

void PartsBattleItem::_DelTapFunc() { _tapAdd = false; }

// ---- Frame and end

void PartsBattleItem::OnFrame() {
    // IsReady comes first so that it is polled each frame even while nothing moves; this is how
    // the collider gets fitted.
    if (!IsReady() || !_moveAction) return;
    const float x = GetPos().x;
    if (_moveTimer > 0) {
        // A timed walk ends in the frame where no more than one step remains, wherever the figure
        // is by then.
        if (_moveTimer > Time::Step) {
            _moveTimer -= Time::Step;
            return;
        }
    } else if (x != _movePosX) {
        // An untimed walk lasts until x equals the target exactly.
        return;
    }
    StartAnimationLoop(defWaitLabel(_charType));
    _moveAction = false;
    _movePosX = MoveNone;
    _moveTimer = 0;
}

void PartsBattleItem::OnDestroy() {
    // Stopping the routine drops its endAction, so a unit removed in mid-move doesn't report an
    // arrival.
    StopAndClear(_actionCall);
    StopAndClear(_actionFade);
    _DelTapFunc();
    StopAndClear(_animDisposer);
    // Stored actions are bound to this unit, and would keep it alive.
    _tapAction = {};
    _animAction = {};
}

}  // namespace MrlApp::Scenes::Explore
