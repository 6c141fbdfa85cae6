#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/master/CallFunctionType.h"
#include "data/master/FarmItem.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOption.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmSound.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsItem.h"
#include "farm/world/map/FarmMap.h"
#include "farm/world/map/RootList.h"
#include "objects/HObjectFarmItem.h"
#include "platform/anim/Tween.h"

namespace MrlApp::Scenes::Farm {

namespace {

using NodeData = FarmItemResource::FrameData::NodeData;

constexpr auto EffectAnchor = "m_mc_effect";
// How long an item that is being removed stays in sight under its puff.
constexpr int VanishFrames = 5;

std::uint8_t AnimeType() { return GameManager::UserData->Option->farmAnimeType; }
bool IsAnimeOff() { return AnimeType() == UserOption::FarmAnimTypeOff; }
bool IsStandby1(const std::string& name) { return name == AnimationName::Standby1; }

std::string NameOf(int animationNo) {
    const bool isKnown = animationNo >= 0 && animationNo < CountOf(AnimationName::Animations);
    return isKnown ? AnimationName::ExchangeNoToName(animationNo) : AnimationName::Standby1;
}

// An item without a schedule rests in "standby1".
NodeData FirstNode(const FarmItemResource::FrameData& frame) { return frame.Node.empty() ? NodeData{} : frame.Node[0]; }

}  // namespace

// ---- Playing

void PartsItem::_UpdateShown() {
    if (_animWaitCount > 0 && --_animWaitCount == 0) _EndAnimation();
    if (_isCallFuncUnlockWait) Unlock();
    _LeaveTourSight();
}

void PartsItem::_ResetAnimation() {
    StopMove();
    _wayOut.clear();
    _animLoopCount = _animWaitCount = _moveLoopCount = 0;
    _acnimEndAction = nullptr;
    if (_hObject) _hObject->RemoveCallbackPlayComplete();
}

void PartsItem::_ClearAnimation() {
    _ResetAnimation();
    _isCallFuncBeforePlay = false;
    if (std::exchange(_isCallFuncFramePlay, false)) _isCallFuncUnlockWait = true;
}

void PartsItem::_Play(const std::string& name, bool isLoop) {
    _hObject->PlayAnimation(name, isLoop);
    _hObject->SetPause(false);
}

void PartsItem::_PlayCounted(const std::string& name, int loopNum, const EndAction& action) {
    if (!IsValid()) return;
    _ResetAnimation();
    _acnimEndAction = action;
    _Play(name, IsStandby1(name) && loopNum > 1);
    // A still picture, or a figure that lacks the animation, would never report its end.
    if (IsStandby1(name) || GetAnimationName() != name || !_hObject->IsPlay()) {
        _animWaitCount = std::max(loopNum, 1) * Standby1Count;
    } else {
        _animLoopCount = loopNum;
        _hObject->AddCallbackPlayComplete(Bind(this, &PartsItem::_OnPassEnd));
    }
}

void PartsItem::_OnPassEnd() {
    if (_isDelete || _hObject->IsPlay()) return;
    if (--_animLoopCount > 0) return _Play(GetAnimationName(), false);
    _EndAnimation();
}

void PartsItem::_EndAnimation() {
    const EndAction action = _acnimEndAction;
    _hObject->PlayStop();
    _isCallFuncFramePlay ? _ClearAnimation() : StartIdleAnimation(false);
    // Last, since it may start the next animation.
    action.CallIfSet(this);
}

void PartsItem::PlayAnimation(const std::string& animationName, const EndAction& action) {
    _PlayCounted(animationName, 1, action);
}

void PartsItem::PlayAnimationLoop(const std::string& animationName, int loopNum) {
    _PlayCounted(animationName, loopNum, nullptr);
}

void PartsItem::PlayAnimationOne(const std::string& animationName, const Callback<>& actionComplete) {
    if (!IsValid()) return;
    _ClearAnimation();
    _hObject->AddCallbackPlayComplete(actionComplete);
    _Play(animationName, false);
}

void PartsItem::PlayAnimationLoop(const std::string& animationName) {
    if (!IsValid()) return;
    _ClearAnimation();
    _Play(animationName, !IsStandby1(animationName));
}

void PartsItem::_PlayAfterAnimation() {
    PlayAnimation(_afterPlayAnimationName, [](Handle<PartsItem> item) { item->_afterPlayAnimationName.clear(); });
}

void PartsItem::SetAnimationEnd() {
    if (!IsValid()) return;
    _hObject->SetCurrentAnimationEnd();
    _animWaitCount = std::min(_animWaitCount, 1);
}

std::string PartsItem::GetAnimationName() const { return _hObject ? _hObject->PlayAnimationName() : ""; }

void PartsItem::SetCallFunctionBeforePlayMode(bool isFlag) {
    _isCallFuncBeforePlay = isFlag;
    if (isFlag) _isCallFuncUnlockWait = false;
}

void PartsItem::SetCallFunctionUnlockWait() {
    _isCallFuncUnlockWait = false;
    _isCallFuncFramePlay = true;
}

void PartsItem::StartEffect(EffectNo effNo, const EndAction& actionEnd) {
    if (!IsValid()) return;
    // Out of view an effect stands still: it is left out, unless its end is waited for.
    if (actionEnd) DisplayOn();
    if (!_isShow && !actionEnd) return;

    const HTransform anchor = _hObject->GetTransform(EffectAnchor);
    const auto effect =
        PartsEffect::Create(effNo, Owner(), {anchor.x, anchor.y, 0}, _flip, _hObject->Order(), actionEnd, this);
    if (actionEnd) {
        _awaitedEffect = effect;
        ViewChanged();
    }
    if (effNo != EffectNo::fm0002) return;
    AfterFrames(this, VanishFrames, Bind(this, [this] {
                    if (const auto picture = DrawGameObject()) picture->SetActive(false);
                }));
}

// ---- Choosing the idle animation

void PartsItem::StartIdleAnimation(bool isNotWalk) {
    if (!IsValid()) return;
    _ClearAnimation();
    if (!_isShow) return;

    if (_IsMusicPlaying()) {
        _Play(AnimationName::Standby2, true);
    } else if (_IsBadStatus()) {
        _Play(AnimationName::Hungry, true);
        _hObject->SetPause(IsAnimeOff());
    } else if (_IsClickFrame()) {
        _PlayClickFrame();
    } else if (IsAnimeOff()) {
        const auto resource = _hObject->Res();
        _Play(NameOf(resource->Frame.stopAnm), false);
        if (resource->Frame.stopAnmLast != 0) _hObject->SetCurrentAnimationEnd();
        _hObject->SetPause(true);
    } else {
        _StartScheduledIdle(isNotWalk);
    }
}

void PartsItem::_StartScheduledIdle(bool isNotWalk) {
    const auto resource = _hObject->Res();
    const FrameData& frame = resource->Frame;
    const bool isStill =
        isNotWalk || AnimeType() == UserOption::FarmAnimTypeWalkOff || GetFarmItem()->Resource.isNotWalk;
    const int num = isStill ? frame.stopNum : frame.num;
    const NodeData node = _PickNode(num, isStill ? frame.stopRateMax : frame.rateMax);
    const bool walks = node.isWalk && !isStill;
    if (num < 2 && !walks) return PlayAnimationLoop(NameOf(node.anm));

    const int loopNum = Random::Range(static_cast<int>(node.min), node.max + 1);
    if (!walks) return PlayAnimationLoop(NameOf(node.anm), loopNum);
    _moveLoopCount = loopNum;
    if (_MoveNextTo(node.speed)) return _Play(NameOf(node.anm), true);
    PlayAnimationLoop(NameOf(FirstNode(frame).anm), loopNum);
}

NodeData PartsItem::_PickNode(int num, int rateMax) const {
    const auto resource = _hObject->Res();
    const FrameData& frame = resource->Frame;
    if (num < 2) return FirstNode(frame);
    int roll = _farmMgr->FarmItems->IsItemMoveLock() ? 0 : Random::Range(1, rateMax + 1);
    for (int i = 0; i < std::min(num, CountOf(frame.Node)); ++i) {
        const NodeData& node = frame.Node[i];
        if (node.rate <= 0) continue;
        roll -= node.rate;
        if (roll < 1) return node;
    }
    return FirstNode(frame);
}

bool PartsItem::_IsMusicPlaying() const {
    const auto& sound = _farmMgr->FarmSound;
    return _farmMgr->IsMyMainFarm() && !sound->IsSeasonBgm() && sound->BgmItemAssetId() == GetAssetId();
}

bool PartsItem::_IsClickFrame() const {
    return !_isClicked && _isOpeChecked &&
           GetFarmItem()->Info.IsCallFunctionNo(CallFunctionType::FI_FUNC_ID_ATTR_CLICK_FRAME);
}

std::string PartsItem::_ClickFrameName() const {
    const auto options = GetFarmItem()->Info.GetCallFunction(CallFunctionType::FI_FUNC_ID_ATTR_CLICK_FRAME);
    if (options.size() != 3) return AnimationName::Standby1;
    const int index = Strings::ParseInt(options[1]).value_or(-1);
    if (index < 0 || index >= CountOf(_userItem->quadCts)) {
        Log::Warning(fmt::format("item {} has no counter {}", GetFarmItemId(), options[1]));
        return AnimationName::Standby1;
    }
    return options[2] + std::to_string(std::max(_userItem->quadCts.at(index), 1));
}

void PartsItem::_PlayClickFrame() {
    if (IsBusy()) return;
    const std::string name = _ClickFrameName();
    _Play(name, true);
    if (GetAnimationName() != name) _Play(AnimationName::Standby1, false);
}

PartsItem::AnimationInfo PartsItem::_GetIdleAnimation() const {
    const auto resource = _hObject->Res();
    const FrameData& frame = resource->Frame;
    AnimationInfo info;
    if (_IsMusicPlaying()) {
        info.playName = AnimationName::Standby2;
        info.isPause = IsAnimeOff();
    } else if (_IsBadStatus()) {
        info.playName = AnimationName::Hungry;
    } else if (_IsClickFrame()) {
        info.playName = _ClickFrameName();
    } else if (IsAnimeOff()) {
        info.playName = NameOf(frame.stopAnm);
        info.isPause = info.isEnd = true;
    } else {
        info.playName = NameOf(_PickNode(frame.stopNum, frame.stopRateMax).anm);
    }
    return info;
}

PartsItem::AnimationInfo PartsItem::_ChooseForChange() {
    if (!_hObject) return {};
    _ClearAnimation();
    _acnimEndAction = [](Handle<PartsItem> item) { item->_afterPlayAnimationName.clear(); };
    AnimationInfo info;
    info.playName = _afterPlayAnimationName;
    if (info.playName.empty()) info = _GetIdleAnimation();

    info.isLoop = !IsStandby1(info.playName);
    if (info.isLoop) {
        info.callbackPlayComplete = Bind(this, &PartsItem::_OnPassEnd);
    } else {
        _animWaitCount = Standby1Count;
    }
    return info;
}

// ---- Wandering

bool PartsItem::_MoveNextTo(float speed) {
    // The end of a change puts the item back on its record's cell.
    if (IsBusy() || _hObject->IsChanging) return false;
    if (!_wayOut.empty()) {
        const auto next = _wayOut.front();
        _wayOut.erase(_wayOut.begin());
        // What has come into its way since leaves it where it is, to look again.
        const auto free = _farmMgr->FarmMap->SearchRootNextGrid(*this);
        const bool isFree = std::ranges::any_of(free, [&](const Ref<RootData>& step) {
            return step->GridX == next->GridX && step->GridY == next->GridY && step->Flip == next->Flip;
        });
        if (!isFree) _wayOut.clear();
        return isFree && _SetMove(next->GridX, next->GridY, next->Flip, speed);
    }
    const auto step = _PickHop();
    return step && _SetMove(step->GridX, step->GridY, step->Flip, speed);
}

// While the farm's tour runs, no hop goes into what its step frames or onto her figure, nor further in where it
// stands there already: the dog walked into the frame over the ripe carrots that the tour asked her to tap, and stood
// over her legs as she watered. On a visit none goes in front of the visitor: the host's dragon stood over his legs.
Ref<RootData> PartsItem::_PickHop() const {
    auto steps = _farmMgr->FarmMap->SearchRootNextGrid(*this);
    const auto& items = *_farmMgr->FarmItems;
    if (const auto sight = items.TourSight(*this); !sight.empty() || !_farmMgr->IsMyFarm()) {
        const auto covered = [&](int gridX, int gridY, bool flip) {
            const Rect box = items.FigureAt(*this, gridX, gridY, flip);
            float area = 0;
            for (const Rect& kept : _SightAt(sight, gridX, gridY, flip)) {
                if (!box.Overlaps(kept)) continue;
                const Rect both = box.Intersection(kept);
                area += both.width * both.height;
            }
            return area;
        };
        const float now = covered(_gridX, _gridY, _flip);
        std::vector<float> areas;
        for (const auto& step : steps) areas.push_back(covered(step->GridX, step->GridY, step->Flip));
        // Out of it by the shortest way, as she walks on towards it: of the hops that lead out further, those that
        // leave least in it.
        const float least = areas.empty() ? 0 : std::ranges::min(areas);
        std::vector<Ref<RootData>> kept;
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const float there = areas[index];
            if (there == 0 || (there < now && there == least)) kept.push_back(steps[index]);
        }
        steps = std::move(kept);
    }
    if (steps.empty()) return nullptr;
    const int picked = Random::Range(0, CountOf(steps));
    // The hop the dice chose, or else the next that keeps out from under the frame's right column, or that leads out
    // from under it: the dog stood under Help and the Menu, its head under the calendar.
    const auto frame = items.FrameSight();
    const auto under = [&](int gridX, int gridY, bool flip) {
        const Rect box = items.FigureAt(*this, gridX, gridY, flip);
        float area = 0;
        for (const Rect& column : frame) {
            if (!box.Overlaps(column)) continue;
            const Rect both = box.Intersection(column);
            area += both.width * both.height;
        }
        return area;
    };
    const float now = frame.empty() ? 0 : under(_gridX, _gridY, _flip);
    for (int offset = 0; offset < CountOf(steps); ++offset) {
        const auto& step = steps[(picked + offset) % steps.size()];
        if (frame.empty()) return step;
        if (const float there = under(step->GridX, step->GridY, step->Flip); there == 0 || there < now) return step;
    }
    return nullptr;
}

// An idle wanderer that stands in the tour's sight as a step begins (the dog beside the carrots after the new day),
// or that she walks up to, walks out of it, where it stood there until it chose to walk.
void PartsItem::_LeaveTourSight() {
    // Often enough to see it go at once, seldom enough to cost nothing on a farm of items.
    constexpr int CheckFrames = 10;
    if (++_tourSightFrames < CheckFrames) return;
    _tourSightFrames = 0;
    if (IsBusy() || _moveLoopCount > 0 || _hObject->IsChanging || _acnimEndAction || _awaitedEffect ||
        !_afterPlayAnimationName.empty() || _isCallFuncBeforePlay || _isCallFuncFramePlay || _isCallFuncUnlockWait)
        return;
    const auto& items = *_farmMgr->FarmItems;
    const auto sight = _SightAt(items.TourSight(*this), _gridX, _gridY, _flip);
    if (sight.empty()) return;
    const auto master = GetFarmItem();
    const auto resource = _hObject->Res();
    if (!master || !resource || master->Resource.isNotWalk || AnimeType() == UserOption::FarmAnimTypeWalkOff ||
        IsAnimeOff() || _IsMusicPlaying() || _IsBadStatus() || _IsClickFrame())
        return;
    const FrameData& frame = resource->Frame;
    // The nodes that its schedule picks from: node 0 alone below two.
    const auto nodes = std::span(frame.Node).first(std::min(std::max<int>(frame.num, 1), CountOf(frame.Node)));
    const auto walk = std::ranges::find_if(nodes, [](const NodeData& node) { return node.isWalk; });
    if (walk == nodes.end()) return;
    const Rect box = items.FigureAt(*this, _gridX, _gridY, _flip);
    if (std::ranges::none_of(sight, [&box](const Rect& kept) { return box.Overlaps(kept); })) return;
    auto way = std::vector<Ref<RootData>>();
    if (const auto step = _PickHop()) {
        way.push_back(step);
    } else {
        way = _WayOutOfTourSight();
    }
    if (way.empty()) return;
    _ClearAnimation();
    _moveLoopCount = CountOf(way);
    const auto first = way.front();
    _wayOut.assign(way.begin() + 1, way.end());
    if (_SetMove(first->GridX, first->GridY, first->Flip, walk->speed)) return _Play(NameOf(walk->anm), true);
    _wayOut.clear();
    StartIdleAnimation(false);
}

// Where every hop leads further in, as in a corner beside her, the fewest hops to a cell clear of the sight: the dog
// stood boxed in behind her arm, and she walked off to water with it at her side.
std::vector<Ref<RootData>> PartsItem::_WayOutOfTourSight() const {
    constexpr int MaxHops = 8;
    const auto& items = *_farmMgr->FarmItems;
    const auto sight = items.TourSight(*this);
    const auto isClear = [&](const RootData& cell) {
        const Rect box = items.FigureAt(*this, cell.GridX, cell.GridY, cell.Flip);
        return std::ranges::none_of(_SightAt(sight, cell.GridX, cell.GridY, cell.Flip),
                                    [&box](const Rect& kept) { return box.Overlaps(kept); });
    };
    struct Reached {
        Ref<RootData> cell;
        int from;
    };
    std::vector<Reached> reached{{Make<RootData>(_gridX, _gridY, _flip), -1}};
    const auto isSeen = [&](const RootData& cell) {
        return std::ranges::any_of(reached, [&](const Reached& one) {
            return one.cell->GridX == cell.GridX && one.cell->GridY == cell.GridY && one.cell->Flip == cell.Flip;
        });
    };
    std::size_t ring = 0;
    for (int hops = 0; hops < MaxHops; ++hops) {
        const std::size_t ringEnd = reached.size();
        for (; ring < ringEnd; ++ring) {
            const Ref<RootData> from = reached[ring].cell;
            for (const auto& step :
                 _farmMgr->FarmMap->SearchRootNextGrid(*this, from->GridX, from->GridY, from->Flip)) {
                if (isSeen(*step)) continue;
                reached.push_back({step, static_cast<int>(ring)});
                if (!isClear(*step)) continue;
                std::vector<Ref<RootData>> way;
                for (int at = CountOf(reached) - 1; at > 0; at = reached[at].from) way.push_back(reached[at].cell);
                std::ranges::reverse(way);
                return way;
            }
        }
    }
    return {};
}

std::vector<Rect> PartsItem::_SightAt(std::vector<Rect> tourSight, int gridX, int gridY, bool flip) const {
    std::ranges::copy(_farmMgr->FarmItems->VisitorSight(*this, gridX, gridY, flip), std::back_inserter(tourSight));
    return tourSight;
}

bool PartsItem::_SetMove(int toGridX, int toGridY, bool toDir, float speed) {
    if (toGridX == _gridX && toGridY == _gridY) return false;
    SetPosGrid(toGridX, toGridY, false);
    SetFlip(toDir, false);
    _UpdateMapPut();
    _farmMgr->FarmFunction->AddMoveData(
        {GetAssetId(), static_cast<std::int16_t>(toGridX), static_cast<std::int16_t>(toGridY), toDir});

    const auto step = [drawn = _hObject, from = _hObject->GetPosition(), to = CellPosition()](float rate) {
        drawn->SetPosition(Lerp(from, to, Clamp01(rate)));
    };
    _hop = Tweens::Value(Owner(), 0, 1, {.seconds = speed, .ease = Ease::Linear}, step,
                         Bind(this, [this, speed] { _OnHopEnd(speed); }));
    return true;
}

void PartsItem::_OnHopEnd(float speed) {
    if (--_moveLoopCount <= 0 || !_MoveNextTo(speed)) StartIdleAnimation(false);
}

void PartsItem::StopMove() {
    if (!_hop) return;
    StopAndClear(_hop);
    _hObject->SetPosition(CellPosition());
    _farmMgr->FarmItems->OnSortOrderFlag();
}

}  // namespace MrlApp::Scenes::Farm
