/*
 * Puts a figure on the farm and walks it over the grid, either in one hop or along a route of
 * cells. A route is eaten up stride by stride: each stride aims a tween, whose end asks for the
 * next one, until no cell is left and the walk's action is called. The grid cell follows the
 * drawing while it moves, but the cells registered with the map change just when the figure is
 * placed or comes to rest. One-off motions run beside this and fall back to the walking or
 * standing loop when they end.
 */
#include "farm/world/items/PartsAvatar.h"

#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/map/FarmMap.h"
#include "farm/world/map/RootList.h"
#include "objects/HObjectAvatar.h"
#include "platform/anim/Tween.h"
#include "platform/render/Collider.h"

namespace MrlApp::Scenes::Farm {

namespace {

// Around its feet: enough to hold the figure in any pose.
constexpr Rect FigureBounds{-60, -20, 120, 160};

constexpr float HopSeconds = 1;
constexpr float StrideDelay = 0.01f;
constexpr float WalkSeconds = 0.2f, RunSeconds = 0.1f;
// Strides lengthen from this step on, while so many cells are left.
constexpr int LongStrideFrom = 2, LongStrideRest = 3;
// Likewise for running.
constexpr int RunFrom = 5, RunRest = 17;

bool IsSpeedUp() { return Utility::CalcRemainingTime(GameManager::UserData->Profile->moveSpeedupExpireTime) >= 1; }

}  // namespace

Handle<PartsAvatar> PartsAvatar::CreateInstance(std::uint8_t avatarType, int index, const Handle<FarmManager>& farmMgr,
                                                const std::string& memberId, const std::string& memberName,
                                                const Ref<UserCostumes>& costumes) {
    const auto hObject = HObjectAvatar::CreateInstance(farmMgr->Owner(), {}, costumes);
    return hObject->Owner()->AddComponent<PartsAvatar>([&](PartsAvatar& avatar) {
        avatar._hObject = hObject;
        avatar._farmMgr = farmMgr;
        avatar._memberId = memberId;
        avatar._memberName = memberName;
        avatar._avatarType = avatarType;
        avatar._index = index;
    });
}

bool PartsAvatar::IsReady() {
    if (_isSetup) return true;
    // Callers have to keep asking: setup waits until the drawing has loaded, and is then done
    // once.
    if (!_hObject->IsDone()) return false;
    _hObject->SetOrder(FarmType::SortingOrderItem);
    // The owner takes taps too, to say whose farm it is.
    if (_avatarType == TypeGuest || _avatarType == TypeSample || _avatarType == TypeOwner) {
        const auto collider = _hObject->GetCollider();
        // The rectangle is in world units, and the drawing is scaled down.
        const Vec2 scale(Owner()->LocalScale());
        // Dividing by the scale cancels it out: a width of 100 at scale 0.5 is stored as 200 and
        // covers 100 in the world.
        collider->offset = Vec2(FarmType::GuestColiderOfsX, FarmType::GuestColiderOfsY) / scale;
        collider->size = Vec2(FarmType::GuestColiderSizeX, FarmType::GuestColiderSizeY) / scale;
        collider->SetEnabled(true);
    }
    _isSetup = true;
    return true;
}

void PartsAvatar::Delete() {
    _isDelete = true;
    // The tween is stopped before the drawing goes, as its callbacks move that drawing. The map
    // entry is withdrawn from its own record, which works although the avatar is already marked
    // deleted.
    Tweens::Stop(Owner());
    _RemoveMapPut();
    _hObject->Delete();
}

bool PartsAvatar::OnTapped() {
    if (!IsValid() || _avatarType != TypeGuest) return false;
    _farmMgr->FarmFunction->StartPreviewHelp(this);
    return true;
}

// ---- Drawing

HObjectItemType PartsAvatar::GetHObjectType() const { return _hObject->ObjType; }

Handle<HObjectItem> PartsAvatar::GetHObject() const { return _hObject; }

Vec2 PartsAvatar::GetPos() const { return IsValid() ? _hObject->GetPosition() : Vec2(0); }

void PartsAvatar::SetSortingOrder(int order) {
    if (IsValid()) _hObject->SetDepth(static_cast<float>(order));
}

void PartsAvatar::ReflectDisplayRange(Vec2 min, Vec2 max) {
    if (!IsValid()) return;
    // The others may have a motion to finish, which they would not while hidden.
    const bool isShow =
        _avatarType != TypeOwner || FigureBounds.Overlaps(Rect::Between(min - GetPos(), max - GetPos()));
    if (std::exchange(_isShow, isShow) == isShow) return;
    isShow ? _hObject->Show() : _hObject->Hide();
}

// ---- Placement

void PartsAvatar::SetPosGrid(int gridX, int gridY, bool isUpdatePos) {
    // With `isUpdatePos` false just the cell fields change: the drawing stays put and the map
    // keeps its old entry.
    _gridX = gridX;
    _gridY = gridY;
    if (isUpdatePos) _UpdatePos();
}

void PartsAvatar::SetFlip(bool isFlip, bool isUpdatePos) {
    _flip = isFlip;
    _hObject->Flip(isFlip);
    // The sign is set, not toggled, so repeating a call does no harm: 30 becomes -30, stays -30 on
    // a second flip and returns to 30.
    if (const auto collider = _hObject->GetCollider())
        collider->offset.x = std::copysign(collider->offset.x, isFlip ? -1.f : 1.f);
    if (isUpdatePos) _UpdatePos();
}

void PartsAvatar::_UpdatePos() {
    if (!IsValid()) return;
    _hObject->SetPosition(FarmTools::GridToPosItem(_gridX, _gridY, GetSizeW(), GetSizeH(), _flip));
    _UpdateMapPut();
    _farmMgr->FarmItems->OnSortOrderFlag();
}

void PartsAvatar::_UpdateMapPut() {
    const GridDiff now{GetFarmItemId(), _gridX, _gridY, _flip, GetSizeW(), GetSizeH()};
    // `_gridDiff` is what the map currently holds for this avatar, or empty. An unchanged
    // placement leaves the map alone.
    if (!IsValid() || _gridDiff == now) return;
    _RemoveMapPut();
    _farmMgr->FarmMap->SetMapPut(GetAssetId(), now.FarmItemId, now.GridX, now.GridY, now.Flip, now.SizeW, now.SizeH,
                                 GetSpotAfter(), GetFenceNo());
    _gridDiff = now;
}

void PartsAvatar::_RemoveMapPut() {
    // Removal uses the values that were registered, since the fields may have moved on by now.
    // Taking the record out first makes a second call do nothing.
    const auto put = std::exchange(_gridDiff, std::nullopt);
    if (!put) return;
    _farmMgr->FarmMap->RemoveMapPut(GetAssetId(), put->FarmItemId, put->GridX, put->GridY, put->Flip, put->SizeW,
                                    put->SizeH);
}

// ---- Walking

void PartsAvatar::SetMove(int toGridX, int toGridY, bool toDir, const MoveAction& action) {
    // A hop asked for during a walk is dropped, and its action is not called.
    if (!IsValid() || IsMoving()) return;
    _rootAction = action;
    _moveState = MoveState::Move;
    _Aim(toGridX, toGridY, toDir);
    _PlayLoop();
    Tweens::Value(Owner(), 0, 1, {.seconds = HopSeconds}, Bind(this, &PartsAvatar::_OnTweenUpdate),
                  Bind(this, &PartsAvatar::_OnHopEnd));
}

void PartsAvatar::_OnHopEnd() {
    // The map learns the new cell before the end action runs, so the action finds it up to date.
    _UpdateMapPut();
    _EndWalk();
}

void PartsAvatar::SetMoveRoot(const Ref<RootList>& root, const MoveAction& action) {
    // A new route is refused while one is under way. After CancelMoveRoot it is accepted even
    // though the last stride may still be running.
    if (!IsValid() || _moveState == MoveState::Move || (_rootMove && !_rootMove->isGoal())) return;
    // A route that begins across the water is reached by a jump.
    if (const auto start = root->GetStart(); start && (start->GridX != _gridX || start->GridY != _gridY)) {
        // The passed route itself is changed. Standing at (2,2) with a route that starts at (5,5),
        // it becomes (2,2), (5,5) and on, with (5,5) marked as a warp so that the first stride
        // jumps there.
        start->onWarp();
        root->Root.insert(root->Root.begin(), Make<RootData>(_gridX, _gridY, _flip));
    }
    _rootAction = action;
    _moveState = MoveState::Move;
    // A cancelled walk still has its stride to finish, so the new route waits in `_rootNext` and
    // _NextStride swaps it in.
    if (_rootMove) {
        _rootNext = root;
        return;
    }
    _rootMove = root;
    _PlayLoop();
    _NextMoveRoot();
}

Ref<RootList> PartsAvatar::CancelMoveRoot() {
    if (_moveState != MoveState::Move || !_rootMove) return nullptr;
    // The running tween is not stopped. Its end looks for the next cell in this empty route, finds
    // none and ends the walk as cancelled, so the figure does not halt halfway through a stride.
    _rootMove = Make<RootList>();
    _rootNext = nullptr;
    _moveState = MoveState::Cancel;
    return _rootMove;
}

Ref<RootData> PartsAvatar::GetMoveGoalData() const {
    if (_moveState != MoveState::Move || !_rootMove) return nullptr;
    return (_rootNext ? _rootNext : _rootMove)->GetGoal();
}

std::vector<Ref<RootData>> PartsAvatar::GetMoveAhead() const {
    std::vector<Ref<RootData>> ahead;
    if (_moveState != MoveState::Move || !_rootMove) return ahead;
    for (const auto& route : {_rootMove, _rootNext}) {
        if (!route) continue;
        // The cell at `Current` has been taken already, so the list starts after it. A waiting
        // route counts from its first cell.
        const int from = route == _rootMove ? route->Current + 1 : 0;
        for (int index = std::max(from, 0); index < CountOf(route->Root); ++index) ahead.push_back(route->Root[index]);
    }
    return ahead;
}

void PartsAvatar::SetMoveAction(const MoveAction& action) {
    // A hop has no route, so its action cannot be replaced here.
    if (_rootMove) _rootAction = action;
}

// Advances the route by one to three cells and merges them into one stride. Index 1 gives one
// cell; index 2 with 3 cells left gives two; with 4 left and the speed-up, three. The count of
// cells left is taken before lengthening, and these limits ensure that `lengthen` finds a cell, as
// it does not check for null.
std::optional<PartsAvatar::Stride> PartsAvatar::TakeStride(RootList& route, bool isSpeedUp) {
    Stride stride{route.GetNext()};
    if (!stride.to) return std::nullopt;
    const int index = route.Current, rest = route.GetRest();
    const auto lengthen = [&] {
        stride.to = route.GetNext();
        stride.isWarp |= stride.to->Warp;
    };

    stride.isWarp = stride.to->Warp;
    if (index >= LongStrideFrom && rest >= LongStrideRest) {
        lengthen();
        if (isSpeedUp && !stride.isWarp && rest > LongStrideRest) lengthen();
    }
    // At index 5 with 17 cells left a stride takes 0.1 seconds, or 0.05 with the speed-up. Nearer
    // either end of the route it takes 0.2 or 0.1.
    stride.seconds = index >= RunFrom && rest >= RunRest ? RunSeconds : WalkSeconds;
    if (isSpeedUp) stride.seconds /= 2;
    return stride;
}

std::optional<PartsAvatar::Stride> PartsAvatar::_NextStride() {
    if (_rootMove->isGoal() && _rootNext) _rootMove = std::exchange(_rootNext, nullptr);
    return TakeStride(*_rootMove, IsSpeedUp());
}

void PartsAvatar::_NextMoveRoot() {
    // A warp is placed at once and the loop goes straight on to the next stride. Otherwise the
    // tween takes over and its end calls this method again.
    while (const auto stride = _NextStride()) {
        _Aim(stride->to->GridX, stride->to->GridY, stride->to->Flip);
        if (!stride->isWarp) {
            Tweens::Value(Owner(), 0, 1, {.seconds = stride->seconds, .ease = Ease::Linear, .delay = StrideDelay},
                          Bind(this, &PartsAvatar::_OnTweenUpdate), Bind(this, &PartsAvatar::_NextMoveRoot));
            return;
        }
        _OnTweenUpdate(1);
    }
    _EndWalk();
    // Unless the end action has sent it on its way again.
    if (!IsMoving()) _UpdateMapPut();
}

void PartsAvatar::_Aim(int gridX, int gridY, bool isFlip) {
    Tweens::Stop(Owner());
    SetFlip(isFlip, false);
    // The stride starts from where the drawing is now, not from its cell, so the figure does not
    // jump when an earlier tween was cut short.
    _tweenFrom = _hObject->GetPosition();
    _tweenTo = FarmTools::GridToPosItem(gridX, gridY, GetSizeW(), GetSizeH(), isFlip);
}

void PartsAvatar::_OnTweenUpdate(float rate) {
    const Vec2 position = Lerp(_tweenFrom, _tweenTo, Clamp01(rate));
    _hObject->SetPosition(position);
    const auto cell = FarmTools::PosToCell(position);
    if (cell.x == _gridX && cell.y == _gridY) return;
    // Passing false matters: a full update would snap the drawing to the cell's position in
    // mid-stride and register each cell passed with the map.
    SetPosGrid(cell.x, cell.y, false);
    _farmMgr->FarmItems->OnSortOrderFlag();
}

void PartsAvatar::_EndWalk() {
    // State, route and loop are settled before the action is called, so the action may start
    // another walk. It is taken out of the field first, so an action set by that new walk is not
    // wiped.
    const bool isCancelled = std::exchange(_moveState, MoveState::Idle) == MoveState::Cancel;
    _rootMove = nullptr;
    _PlayLoop();
    std::exchange(_rootAction, nullptr).CallIfSet(isCancelled);
}

// ---- Motions

bool PartsAvatar::StartAnimation(const std::string& playLabel, const Callback<>& action, int stopTime) {
    if (!IsValid()) return false;
    // Drops the timer and callback of a motion still playing, whose action is then replaced
    // without being called.
    _StopListening();
    _animAction = action;
    _hObject->AddCallbackPlayComplete(Bind(this, &PartsAvatar::_OnAnimationEnd));
    _hObject->PlayAnimation(playLabel, false);
    // `stopTime` is in milliseconds: 1500 ends the motion after 1.5 seconds if it has not finished
    // by itself. With 0 or less just the drawing's own end counts.
    if (stopTime > 0) _animDisposer = After(this, stopTime / 1000.0, Bind(this, &PartsAvatar::_OnAnimationEnd));
    return true;
}

void PartsAvatar::_OnAnimationEnd() {
    // Either the timer or the drawing brought us here. Silencing both keeps the other from ending
    // the motion a second time.
    _StopListening();
    _PlayLoop();
    std::exchange(_animAction, nullptr).CallIfSet();
}

void PartsAvatar::_StopListening() {
    if (const auto timer = std::exchange(_animDisposer, nullptr)) timer->Stop();
    _hObject->RemoveCallbackPlayComplete();
}

void PartsAvatar::_PlayLoop() {
    _hObject->PlayAnimation(IsMoving() ? AnimationName::Walk1 : AnimationName::Standby2, true);
}

}  // namespace MrlApp::Scenes::Farm
