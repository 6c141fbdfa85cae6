// What a unit puts on and around its figure: floating texts that follow it, growth pop-ups, skill-name balloons,
// tints and fades, prepared effects and the special's effect, and the watch on its animation's labels.
#include "core/GameManager.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/view/PartsBattleAvatar.h"
#include "explore/view/PartsBattleItem.h"
#include "objects/HObjectEffect.h"
#include "objects/HObjectExploreItem.h"
#include "objects/HObjectShadow.h"
#include "objects/drawing/SpineObject.h"
#include "platform/anim/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace MrlApp::Scenes::Explore {

namespace {

// Longest wait for an effect's drawing, in frames.
constexpr int EffectReadyFrames = 300;
// Each further balloon of one blow stands this much aside and up from the one before.
constexpr float SkillNameShift = 32;
// A balloon's width beyond its name's, and the least it takes.
constexpr float BalloonPadding = 48, BalloonMin = 160;

// Without a main camera the point comes back unchanged, so callers get a position in any case.
Vec2 ToScreen(Vec2 world) {
    const auto camera = GameManager::MainCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

// Where a figure may be drawn on the screen: the box around its pictures' meshes.
Rect DrawnRect(const SceneObject& figure) {
    // Stays empty for a figure without renderers, which StepClearOf takes as nothing to avoid.
    Rect drawn;
    for (const auto& renderer : figure.GetComponentsInChildren<Renderer>()) {
        const Rect rect = UiQuery::WorldToScreen(*renderer->Owner()).Bounds(renderer->WorldBounds());
        // The first box replaces the empty start instead of being joined to it, so the starting
        // rectangle's own corner cannot stretch the result.
        drawn = drawn.IsEmpty() ? rect : drawn.Union(rect);
    }
    return drawn;
}

// Keeps a party's balloon clear of the player's figure, which stands on the party's left: a companion beside it had
// its skill named over the player's forehead.
void StepClearOf(const Handle<SceneObject>& balloon, const Handle<SceneObject>& picture, const Rect& figure) {
    if (!picture || figure.IsEmpty()) return;
    const Vec3 scale = balloon->LocalScale();
    // Measured at full size, then put back: a balloon that is shrunk or mirrored at the time would
    // give a rectangle that does not match the one shown later.
    balloon->SetLocalScale(1);
    const Rect shown = UiQuery::ScreenRect(*picture);
    balloon->SetLocalScale(scale);
    if (!shown.Overlaps(figure)) return;
    constexpr float Gap = 8;
    const Vec3 at = balloon->Position();
    // Moves right only, until the picture's left edge stands 8 beyond the figure's right edge.
    // With the figure ending at 300 and the picture starting at 250, the shift is 300 + 8 - 250 =
    // 58 and the picture then starts at 308.
    balloon->SetPosition({at.x + figure.Max().x + Gap - shown.x, at.y, at.z});
}

}  // namespace

// ---- Texts

void PartsBattleItem::SetTextInfoList(const std::vector<PartsBattleText::TextInfo>& textList) {
    // The old list goes before the new one is read, so the argument must not be this unit's own
    // list as handed out by TextInfoList. Entries with a type above Max are dropped.
    _textList.clear();
    for (const auto& info : textList)
        if (info.textType <= PartsBattleText::TextInfoType::Max) _textList.push_back(info);
}

void PartsBattleItem::StartBattleText(float, int, int) {
    if (!_expEvMgr || !CharObject()) return;
    const Vec2 p = GetPos();
    const Vec2 m = GetTextDisplayPos(MARKER_HP);
    // The words of the blow before give way: both stand at the same marker, and ran together over the unit.
    EndBattleText();
    const auto text = _expEvMgr->StartDisplayText(CharObject(), p.x + m.x, p.y + m.y, _textList);
    // Kept so that the next blow can take this pop-up away. EndBattleText has to run before this
    // assignment, or it would remove the new text and leave the old one standing.
    _shownText = text;
    if (text) StartRoutine(this, BattleText_Tracker(text));
}

void PartsBattleItem::EndBattleText() {
    if (!_shownText) return;
    _shownText->SetActive(false);
    _shownText->Destroy();
}

// Moves the pop-up along with the unit, frame by frame, until the text is gone. It works on its
// own handle, so a newer pop-up in _shownText does not disturb it.
Routine PartsBattleItem::BattleText_Tracker(Handle<SceneObject> textObj) {
    for (;;) {
        if (!textObj) co_return;
        const Vec2 p = GetPos();
        // A position of exactly (0, 0) ends the tracking, and the text stays where it was last
        // put.
        if (p == Vec2{0, 0}) co_return;
        const Vec2 m = GetTextDisplayPos(MARKER_HP);
        const auto parent = CharObject()->Parent();
        // Position and marker offset are both relative to the figure's parent, so they are added
        // first and then converted together; without a parent the sum already is the world
        // position.
        const Vec2 world = parent ? parent->ToWorld(p + m) : p + m;
        textObj->SetPosition(ToScreen(world));
        co_await NextFrame();
    }
}

// ---- Growth pop-ups

void PartsBattleItem::SetExpUp(int charIdx, const std::string& expText, int getExp, int nowExp, int nextExp) {
    // The marker's position is read once, at the call, and handed over as a value.
    if (_expEvMgr) _expEvMgr->SetExpInfo(charIdx, expText, getExp, nowExp, nextExp, GetCharPos_PlusMarker(MARKER_HP));
}

void PartsBattleItem::SetLevelUp(int charIdx, int type, float waitTime, const std::string& skillName) {
    if (_expEvMgr) _expEvMgr->SetLvUpInfo(charIdx, type, GetCharPos_PlusMarker(MARKER_HP), waitTime, skillName);
}

// ---- Skill-name balloons

void PartsBattleItem::AddPrts_SkillNameObject(int type, float endTime, const std::vector<std::string>& skillName,
                                              bool isFlip) {
    if (!_expEvMgr || !CharObject()) return;
    const Vec2 marker = GetTextDisplayPos(MARKER_HP);
    // Offsets from the unit's place on the screen, not world positions: they are added after
    // ToScreen, so the marker offset and the shift per balloon count in screen units.
    float c = marker.x;
    float d = marker.y;
    // Converted to the scene's time scale here, because the balloon's routine waits in unscaled
    // seconds and would otherwise ignore a speed-up.
    const float showTime = _Converted(endTime);
    const float step = _Converted(0.2f);
    // Serves two ends: it mirrors the balloon and it turns the sideways shift, so mirrored
    // balloons step to the left.
    const float mScale = isFlip ? -1.0f : 1.0f;
    float delay = 0;
    const auto prefab = _expEvMgr->GetBtlPartsObj(type);
    const auto canvas = _expEvMgr->ItemsSys()->BattleUICanvas;
    const auto player = _expEvMgr->MyAvatar();
    for (const auto& name : skillName) {
        const auto copy = prefab && canvas ? prefab->Instantiate(canvas) : nullptr;
        // A name without a balloon takes neither shift nor delay, so the rest close up. Three
        // balloons that succeed stand at 0, 32 and 64 aside and up, and start after 0, 1 and 2
        // steps.
        if (!copy) continue;
        // The name must be in place before the width is measured further down.
        if (const auto text = copy->Find<Text>(TextSkillName)) text->SetText(name);
        copy->SetLocalScale(1);
        if (const auto balloon = copy->Find(PartsSkillName)) {
            const Vec2 s = ToScreen(Vec2(CharObject()->Position()));
            balloon->SetPosition(Vec3{c + s.x, d + s.y, 0});
            const auto picture = balloon->Find("balloon");
            // As wide as its name needs, so that a short name stands over its own unit.
            if (const auto text = copy->Find<Text>(TextSkillName); text && picture) {
                // The picture's own width is the upper limit, and it must be at least BalloonMin,
                // since std::clamp needs its bounds in order. If it is 400, a name 60 wide gives
                // 108 and is raised to 160, one of 200 gives 248, and one of 500 is held at 400.
                const Vec2 size = picture->Size();
                picture->SetSize({std::clamp(text->PreferredWidth() + BalloonPadding, BalloonMin, size.x), size.y});
            }
            // Comes after the sizing, because the overlap is tested with the final width. Mirrored
            // balloons and the player's own are left where they are.
            if (!isFlip && player && player->CharObject() && player.Get() != this)
                StepClearOf(balloon, picture, DrawnRect(*player->CharObject()));
            balloon->SetLocalScale({0, 0, 1});
            if (const auto text = copy->Find(TextSkillName)) {
                // The routine scales the balloon by mScale as well. For text inside a mirrored
                // balloon the two signs cancel, -1 times -1, and the name reads forwards.
                const Vec3 scale = text->LocalScale();
                text->SetLocalScale({scale.x * mScale, scale.y, scale.z});
            }
        }
        StartRoutine(copy, _SkillNameObjectAnimation(copy, showTime, delay, mScale));
        // The later balloon comes in a fifth of a second after, over the one before it, so both read in turn.
        c += mScale * SkillNameShift;
        d += SkillNameShift;
        delay += step;
    }
}

Routine PartsBattleItem::_SkillNameObjectAnimation(Handle<SceneObject> obj, float endTime, float delayTime,
                                                   float mScale) {
    const auto balloon = obj ? obj->Find(PartsSkillName) : nullptr;
    if (!balloon) co_return;
    const auto group = balloon->GetOrAddComponent<CanvasGroup>();
    // Set before the delay, so that a balloon waiting for its turn cannot be seen.
    group->alpha = 0;
    if (delayTime > 0) co_await UnscaledSeconds(delayTime);
    constexpr float T = 0.2f;
    balloon->SetLocalScale({0, 0, 1});
    // Runs beside the fade-in loop below, not before it; both take T. The easing shoots a little
    // past full size and settles back.
    Tweens::Scale(balloon, {mScale, 1, 1}, {T, Ease::EaseOutBack, 0});
    for (float t = 0; t < T;) {
        // Advanced before use, so the last pass reaches T or goes beyond it; the clamp then holds
        // the opacity at its end value.
        t += Time::Step;
        group->alpha = std::clamp(t / T, 0.0f, 1.0f);
        co_await NextFrame();
    }
    group->alpha = 1;
    co_await UnscaledSeconds(endTime);
    for (float t = 0; t < T;) {
        t += Time::Step;
        group->alpha = 1 - std::clamp(t / T, 0.0f, 1.0f);
        co_await NextFrame();
    }
    group->alpha = 0;
    obj->SetActive(false);
    co_await NextFrame();
    obj->Destroy();
}

// ---- Tints and fades

void PartsBattleItem::_StartFade(Routine routine) {
    // The old routine's remaining steps must not run: a tint still waiting would otherwise turn
    // the figure white in the middle of the new one.
    StopAndClear(_actionFade);
    _actionFade = StartRoutine(this, std::move(routine));
}

void PartsBattleItem::ChangeColor(Color color, int time) { _StartFade(SetObjectColor(color, time)); }

Routine PartsBattleItem::SetObjectColor(Color color, int time) {
    const auto drawing = Drawing();
    if (!drawing) co_return;
    drawing->Show();
    drawing->SetColor(color.r, color.g, color.b);
    // At least one frame, so that a time of 0 still shows the tint.
    co_await Frames(std::max(time, 1));
    // Looked up afresh, because the drawing may have gone during the wait and the earlier pointer
    // would then be invalid.
    if (const auto still = Drawing()) still->SetColor(1, 1, 1);
    _actionFade = nullptr;
}

void PartsBattleItem::CharFadeOut(bool IsOut, int time) { _StartFade(ObjectFadeOut(IsOut, time)); }

// Lowers the opacity from 1 to 0 in equal steps, one a frame, and hides the drawing on the pass
// after the last step. With a time of 4 the figure shows 0.75, 0.5, 0.25 and 0, then is hidden;
// with 0 it is hidden on the first pass.
Routine PartsBattleItem::ObjectFadeOut(bool, int time) {
    if (!Drawing()) co_return;
    // The shadow is an object of its own and keeps its own opacity, so it has to be faded in step
    // with the figure.
    const auto shadowObject = Drawing()->GetShadowObject();
    const auto shadow = shadowObject ? shadowObject->GetComponent<HObjectShadow>() : nullptr;
    int frames = time;
    float alpha = 1;
    const float step = time > 0 ? -1.0f / static_cast<float>(time) : -1.0f;
    Drawing()->Show();
    for (;;) {
        const auto drawing = Drawing();
        if (!drawing) co_return;
        if (frames < 1) {
            drawing->Hide();
            _actionFade = nullptr;
            co_return;
        }
        alpha = std::max(alpha + step, 0.0f);
        drawing->SetAlpha(alpha);
        if (shadow) shadow->SetAlpha(alpha);
        --frames;
        co_await NextFrame();
    }
}

// ---- Prepared effects

Handle<HObjectEffect> PartsBattleItem::GetSpineEffect() const {
    return _spineEffect.empty() ? nullptr : _spineEffect.front();
}

// On failure the queue stays as it was, and the result tells the caller that nothing was added.
bool PartsBattleItem::SetBattleEffect(const std::string& effName, const Handle<SceneObject>& parentObj) {
    const auto effect = HObjectEffect::CreateInstance(effName, parentObj, SORTODER_CHAREFFECT, true);
    if (!effect) return false;
    SetSpineEffect(effect);
    return true;
}

void PartsBattleItem::BattleEffect_Delete() {
    // Takes the entry off the queue only; the effect object lives on, which BattleEffect_Play
    // relies on when it removes an effect before playing it.
    if (!_spineEffect.empty()) _spineEffect.erase(_spineEffect.begin());
}

Routine PartsBattleItem::BattleEffect_Play(Handle<SpineObject> target, std::string markerName, bool isFlip) {
    const auto effect = GetSpineEffect();
    if (!effect) co_return;
    // Taken off the queue before the wait, so that a second call made while this effect is still
    // loading gets the next one and not the same again.
    BattleEffect_Delete();
    for (int frame = 0; !effect || !effect->IsReady; ++frame) {
        // Gives up without playing if the effect has disappeared or is still not ready after
        // EffectReadyFrames.
        if (!effect || frame >= EffectReadyFrames) co_return;
        co_await NextFrame();
    }
    const auto object = effect->GO();
    if (target) {
        const auto marker = markerName.empty() ? std::nullopt : target->GetTransform(markerName);
        // A marker with either coordinate at exactly 0 counts as not found, and the effect then
        // goes to the target's own position.
        if (marker && marker->x != 0 && marker->y != 0)
            object->SetPosition(Vec3{marker->x, marker->y, 1});
        else if (const auto holder = target->GO())
            object->SetPosition(holder->Position());
    } else if (const auto figure = CharObject()) {
        object->SetPosition(figure->Position());
        const Vec2 at = markerName.empty() ? Vec2(figure->Position()) : GetCharPos_PlusMarker(markerName);
        object->SetPosition(Vec3{at.x, at.y, 0});
    }
    // Sized by the unit that plays it, even when it stands on another target.
    effect->SetScale(charSize, charSize, 1);
    effect->Flip(isFlip);
    effect->PlayAnimationOneTime(SPINE_DEF_ANIMNAME);
}

// ---- The special's effect

void PartsBattleItem::LoadSpecialSkill(const std::string& effName, const Handle<SceneObject>& baseObj) {
    if (effName.empty()) return;
    // May leave the handle null when the effect cannot be made; CheckSpecialReady sorts that out,
    // so it should run before the effect is used. An empty name leaves the present effect in
    // place.
    specialEffect = HObjectEffect::CreateInstance(effName, baseObj, SORTODER_SPECIAL, false);
}

Routine PartsBattleItem::CheckSpecialReady() {
    // A special whose effect could not be made, or never loads, plays without it.
    for (int frame = 0; !specialEffect || !specialEffect->IsReady; ++frame) {
        // The null test also ends the wait on the first pass when there is no effect, so a special
        // without one is not held up for 300 frames.
        if (!specialEffect || frame >= EffectReadyFrames) {
            specialEffect = nullptr;
            co_return;
        }
        co_await NextFrame();
    }
    co_await NextFrame();
}

// ---- Animation labels

Routine PartsBattleItem::CheckLabel_AndAction(Callback<bool(std::vector<std::string>)> action) {
    // A drawing of another type ends the watch here, and the action is then never called.
    const auto figure = _hObject.As<HObjectExploreItem>();
    if (!figure) co_return;
    figure->InitRecieveLabel(true);
    co_await NextFrame();
    for (;;) {
        if (!figure) co_return;
        // Called once a frame with the labels received; returning true ends the watch and switches
        // the reception off. An action that never returns true keeps it running for as long as the
        // figure exists.
        if (action(figure->GetReceiveLabelAll())) {
            figure->InitRecieveLabel(false);
            co_return;
        }
        co_await NextFrame();
    }
}

void PartsBattleItem::SetDamegeLabelStart(Callback<bool(std::vector<std::string>)> action) {
    // No handle to the routine is kept, so the watch ends by the action's answer or the figure's
    // disappearance, not by a call on this class.
    StartRoutine(this, CheckLabel_AndAction(std::move(action)));
}

}  // namespace MrlApp::Scenes::Explore
