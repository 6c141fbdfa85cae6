/*
 * Drives one skeletal figure from load to disposal. Initialize waits for the template, builds the
 * figure under _holder, hooks up the listeners and sets _isDone last; the look, placement and
 * shape methods go straight through AniObject or _holder, so they need that to have happened. Both
 * ways of playing go through _Start, which keeps the track in _TrackEntry for the pause, time and
 * name queries. That track's name also picks the touch data for GetBounds and IsHit.
 */
#include "objects/drawing/SpineObject.h"

#include "common/GameExtention.h"
#include "data/AnimationName.h"
#include "objects/drawing/LoadUnitTemplate.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Template.h"

namespace MrlApp::Parts {

namespace {

constexpr auto GroundBone = "grid";
constexpr float MinHitScale = 0.1f;
constexpr float BlankAnimationSeconds = 0.5f;

// One animation of half a second carries all of these names, so a label from the list also
// completes on a blank figure.
Ref<Rig> BlankRig() {
    using Name = AnimationName;
    std::vector<std::string> names{Name::Water, Name::Harvest, Name::Remove,  Name::Recovery, Name::Use1,
                                   Name::Use2,  Name::Dicate,  Name::Dicate2, Name::Cheer};
    names.insert(names.end(), Name::Animations.begin(), Name::Animations.end());
    const auto rig = Make<Rig>();
    rig->animations.emplace_back().name = std::move(names);
    rig->animations.back().length = BlankAnimationSeconds;
    return rig;
}

// The blank figure stands in when there is no template, when the template has no
// SkeletonAnimation, and when building it throws a DataError. Only the last is logged.
Handle<SkeletonAnimation> MakeFigure(const Ref<Template>& data, const Handle<SceneObject>& holder) {
    try {
        if (const auto figure = data ? data->Instantiate(holder)->GetComponent<SkeletonAnimation>() : nullptr)
            return figure;
    } catch (const DataError& error) {
        Log::Warning(fmt::format("{} is corrupt: {}", data->name, error.what()));
    }
    const auto blank = SceneObject::Create("Blank", holder)->AddComponent<SkeletonAnimation>();
    blank->rig = BlankRig();
    return blank;
}

}  // namespace

Routine SpineObject::Initialize(Handle<SceneObject> parent, Ref<LoadUnitTemplate> unit, bool addExtraData) {
    // Makers go on setting an object up after they have started its load.
    co_await NextFrame();
    co_await Until([&unit] { return unit->IsDone(); });

    _holder = SceneObject::Create("SpineObject", parent);
    Hide();
    AniObject = MakeFigure(unit->ResourceData(), _holder);
    _lease = unit->TakeLease();
    AniObject->onComplete.Add(Bind(this, &SpineObject::_OnComplete));
    AniObject->onEvent.Add(Bind(this, &SpineObject::_OnEvent));

    const auto figure = AniObject->Owner();
    AniExtendData =
        addExtraData ? figure->GetOrAddComponent<SpineExtendData>() : figure->GetComponent<SpineExtendData>();
    _hitMap = figure->GetComponent<SpineObjectHitMapComponent>();
    // A ground bone at (12, -30) gives an offset of (-12, 30). Flip is what places the figure by
    // it.
    if (const auto ground = AniObject->FindBone(GroundBone)) _offset = -ground->position;
    GameExtention::SetLocalPositionXY(figure, 0, 0);
    _isDone = true;
}

void SpineObject::Dispose() {
    DrawObject::Dispose();
    RemoveCallbackEventDetail();
    // Disposal may come before Initialize has made a figure. The pairs given to Bind must match
    // those in Initialize, or the listeners stay on.
    if (AniObject) {
        AniObject->onComplete.Remove(Bind(this, &SpineObject::_OnComplete));
        AniObject->onEvent.Remove(Bind(this, &SpineObject::_OnEvent));
    }
    AniObject = nullptr;
    AniExtendData = nullptr;
    _TrackEntry = nullptr;
    _lease = nullptr;
}

// ---- Look and placement

Color SpineObject::GetColor() const { return AniObject->color; }
void SpineObject::SetColor(float r, float g, float b) { AniObject->color = {r, g, b, AniObject->color.a}; }
void SpineObject::SetAlpha(float a) { AniObject->color.a = a; }
int SpineObject::Order() const { return AniObject->sortingOrder; }
void SpineObject::SetOrder(int order) { AniObject->sortingOrder = order; }
float SpineObject::Depth() const { return AniObject->Owner()->LocalPosition().z; }
void SpineObject::SetDepth(float depth) { GameExtention::SetLocalPositionZ(AniObject->Owner(), depth); }
bool SpineObject::IsFlip() const { return AniObject->isMirrored; }

// With an offset of (-12, 30) the figure stands at x -12, or at x 12 when mirrored, so the ground
// bone keeps to the holder's origin either way.
void SpineObject::Flip(bool isFlip) {
    AniObject->isMirrored = isFlip;
    GameExtention::SetLocalPositionXY(AniObject->Owner(), isFlip ? -_offset.x : _offset.x, _offset.y);
}

void SpineObject::SetPosition(float x, float y) { GameExtention::SetLocalPositionXY(_holder, x, y); }

// ---- Animation

bool SpineObject::_Start(const std::string& label, bool loop) {
    const auto entry = AniObject->SetAnimation(label, loop);
    // A failed start leaves _TrackEntry on the earlier track, and the queries go on describing
    // that one.
    if (!entry) return false;
    // SetTimeScale only stores its value; it takes effect here or in SetPause(false). A new start
    // also ends a pause.
    entry->timeScale = _timeScale;
    _TrackEntry = entry;
    return true;
}

void SpineObject::PlayAnimation(const std::string& label, bool loop) {
    // A label with a loop start is played unlooped and rewound on completion by
    // ExtendAnimationLoopCallback. With a length of 3 seconds and a loop start at 1, it plays 0 to
    // 3, then 1 to 3 again and again.
    const bool hasLoopStart = AniExtendData && AniExtendData->FindLoop(label);
    _Start(label, loop && !hasLoopStart);
}

void SpineObject::PlayAnimationLoopNum(const std::string& label, int count) {
    if (!_Start(label, false)) return;
    // The first pass is already running, so a count of 3 queues two more. A count of 0 or less
    // still plays once.
    for (int pass = 1; pass < count; ++pass) AniObject->AddAnimation(label, false);
}

// Reads the track's own flag, so it is false for a label that repeats through a loop start.
bool SpineObject::IsLoop() const { return _TrackEntry && _TrackEntry->loop; }
bool SpineObject::IsPlay() const { return _TrackEntry && !_TrackEntry->IsComplete(); }
bool SpineObject::Pause() const { return !_TrackEntry || _TrackEntry->timeScale == 0; }

void SpineObject::SetPause(bool isPause) {
    if (_TrackEntry) _TrackEntry->timeScale = isPause ? 0 : _timeScale;
}

float SpineObject::GetTrackTime() const { return _TrackEntry ? _TrackEntry->trackTime : 0; }

void SpineObject::SetTrackTime(float time) {
    if (_TrackEntry) _TrackEntry->trackTime = time;
}

void SpineObject::SetTrackEndTime() {
    if (_TrackEntry) _TrackEntry->trackTime = _TrackEntry->AnimationEnd();
}

std::string SpineObject::PlayAnimationName() const { return _TrackEntry ? _TrackEntry->AnimationName() : ""; }

void SpineObject::ExtendAnimationLoopCallback(const Ref<TrackEntry>& entry) {
    if (const auto* loop = AniExtendData->FindLoop(entry->AnimationName())) entry->trackTime = loop->loopStartTime;
}

// ---- Listeners

void SpineObject::_OnComplete(const Ref<TrackEntry>& entry) {
    if (AniExtendData) ExtendAnimationLoopCallback(entry);
    RaiseComplete();
}

void SpineObject::_OnEvent(const std::string& label, float time) {
    if (!_isEventCallback) return;
    RaiseEvent(label);
    _detailEventCallback.CallIfSet(label, time);
}

void SpineObject::AddCallbackEvent(const LabelCallback& action) {
    _isEventCallback = true;
    // Emptying the list first is what keeps this to one listener.
    _eventCallbacks.clear();
    DrawObject::AddCallbackEvent(action);
}

void SpineObject::AddCallbackEventDetail(const Callback<void(const std::string&, float)>& action) {
    _isEventCallback = true;
    _detailEventCallback = action;
}

void SpineObject::RemoveCallbackEvent() {
    _isEventCallback = false;
    DrawObject::RemoveCallbackEvent();
}

// The label listener stays in its list, only silenced: a later AddCallbackEventDetail raises the
// shared flag and it is heard again.
void SpineObject::RemoveCallbackEventDetail() {
    _isEventCallback = false;
    _detailEventCallback = nullptr;
}

// ---- Shape

const HitMap::Hit* SpineObject::_CurrentHit() const {
    return _hitMap ? _hitMap->GetItem(PlayAnimationName()) : nullptr;
}

Rect SpineObject::GetBounds(bool isOrg) const {
    if (const auto* hit = isOrg ? nullptr : _CurrentHit()) return hit->GetBoundRect(_offset.x, _offset.y);
    // Unmirrored like the touch data, since the collider does the mirroring.
    Rect bounds = AniObject->PoseBounds();
    // A mirrored pose reaching from x -30 to 10 gets x -10, and so reaches from -10 to 30.
    if (IsFlip()) bounds.x = -bounds.Max().x;
    return bounds;
}

std::optional<HTransform> SpineObject::GetTransform(std::string_view name) const {
    const auto bone = AniObject->FindBone(name);
    if (!bone) return std::nullopt;
    return HTransform{bone->position.x, bone->position.y, bone->scale.x, bone->scale.y, bone->rotation};
}

bool SpineObject::IsHit(float dx, float dy) const {
    const Vec2 scale(_holder->LocalScale());
    // Also keeps the division below away from zero.
    if (scale.x < MinHitScale || scale.y < MinHitScale) return false;
    const auto* hit = _CurrentHit();
    // Without touch data for the current animation any point counts as a hit. Otherwise,
    // unmirrored, (20, -30) at scale 2 with an offset of (-12, 5) becomes (-10, 15) and then (2,
    // 10).
    return !hit || hit->IsSolid(Vec2(IsFlip() ? dx : -dx, -dy) / scale - _offset);
}

}  // namespace MrlApp::Parts
