/*
 * Shows the short-lived visuals of a battle: sliding result lines, confetti, wrapped scene effects
 * and objects that remove themselves after a time. Result lines run as a routine that waits,
 * slides in and fades out, while timed objects step through their phases on each frame. The
 * confetti and the scene effects wrap a loaded drawing and forward visibility or alpha to it. Most
 * calls test their handles first, because the drawing can be destroyed before its wrapper.
 */
#include "explore/view/PartsBattleEffects.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "explore/scene/ExploreManager.h"
#include "objects/HObjectEffect.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(PartsObjTimerDestory);

// ---- Result lines

Handle<PartsBattleResultMsg> PartsBattleResultMsg::create(const Handle<SceneObject>& parent,
                                                          const Ref<Template>& prefab, int idx, const std::string& msg,
                                                          int milliseconds) {
    if (!prefab || !parent) return nullptr;
    const auto line = prefab->Instantiate(parent);
    line->SetLocalPosition(Vec3{0, 0, 0});
    // Kept inactive until it has been placed and given its text, so it isn't seen at the parent's
    // centre.
    line->SetActive(false);
    const auto message = line->AddComponent<PartsBattleResultMsg>();
    message->setMessage(idx, msg, milliseconds);
    line->SetActive(true);
    return message;
}

void PartsBattleResultMsg::setMessage(int idx, const std::string& msg, int delay) {
    milliseconds = delay;
    const auto parent = Owner()->Parent();
    const float halfScreen = parent ? parent->Size().x / 2 : 0;
    const float endX = parent ? halfScreen - Owner()->Size().x / 2 - RibbonTail - EdgeMargin : END_POS_X;
    // Each index sits one LineHeight below the one before, so index 0 is the top line.
    tgtPos = {endX, END_POS_Y - LineHeight * static_cast<float>(idx)};
    // A line waiting for its turn lies wholly past the right edge, ribbon tails too, on screens of any width.
    const float offRight = halfScreen + Owner()->Size().x / 2 + RibbonTail;
    fstPos = {std::max(START_POS_X, offRight), tgtPos.y};
    Owner()->SetLocalPosition(fstPos);
    Owner()->SetLocalScale(1);
    if (const auto text = Owner()->Find<Text>(TextName)) text->SetText(msg);
    // A line that is set again stops its earlier routine first; otherwise two routines would move
    // and fade the same object.
    StopAndClear(cts);
    cts = StartRoutine(this, exec());
}

Routine PartsBattleResultMsg::exec() {
    // The delay is in milliseconds, so 500 waits half a second; 0 or less starts the slide at
    // once.
    if (milliseconds >= 1) co_await Seconds(milliseconds / 1000.0);
    for (float t = 0; t < IN_TIME; t += Time::Step) {
        // Progress is t * SPEED held at 1, so the line arrives after 1 / SPEED seconds and rests
        // in place for whatever remains of IN_TIME.
        Owner()->SetLocalPosition(fstPos + (tgtPos - fstPos) * std::clamp(t * SPEED, 0.0f, 1.0f));
        co_await NextFrame();
    }
    const auto group = Owner()->GetOrAddComponent<CanvasGroup>();
    for (float t = 0; t < OUT_TIME; t += Time::Step) {
        group->alpha = 1 - std::clamp(t / OUT_TIME, 0.0f, 1.0f);
        co_await NextFrame();
    }
    // The loop ends before t gives an alpha of exactly 0, so the last value is set by hand. The
    // line is then hidden, not destroyed; that is left to Dispose.
    group->alpha = 0;
    Owner()->SetActive(false);
}

void PartsBattleResultMsg::Dispose() {
    StopAndClear(cts);
    Owner()->Destroy(0.1f);
}

// ---- Particles

Routine PartsParticleEffect::Load(Handle<SceneObject>) { co_await NextFrame(); }

// Ties the wrapper to its drawing: when BaseObj is destroyed, Dispose runs and drops the handles
// to it. It has to be called after BaseObj is set, as Load does below.
void PartsParticleEffect::Regist() {
    if (BaseObj) WhenDestroyed(BaseObj, Bind(this, &PartsParticleEffect::Dispose));
}

Routine PartsKamifubukiEffect::Load(Handle<SceneObject> parent) {
    const auto load = GameManager::Loader()->LoadResource(AssetName, false);
    if (!load) co_return;
    co_await load;
    const auto prefab = load->Load<Template>(PrefabName);
    // A failed load or a missing parent ends here before anything is created, so later calls to
    // SetAlpha find no renderers to change.
    if (!prefab || !parent) co_return;
    BaseObj = prefab->Instantiate(parent);
    // Created hidden; loading doesn't start the confetti.
    BaseObj->SetActive(false);
    _renderers.clear();
    for (const char* name : ObjNames) {
        const auto child = BaseObj->Find(name);
        const auto renderer = child ? child->GetComponent<Renderer>() : nullptr;
        // A child that is missing or has no renderer is skipped, so the list may be shorter than
        // ObjNames.
        if (!renderer) continue;
        renderer->sortingOrder = SortOrder;
        _renderers.push_back(renderer);
    }
    Regist();
}

// Lets go of the drawing without destroying it, since this runs in answer to its destruction.
void PartsKamifubukiEffect::Dispose() {
    BaseObj = nullptr;
    _renderers.clear();
}

void PartsKamifubukiEffect::SetAlpha(float alpha) {
    for (const auto& renderer : _renderers)
        if (renderer) renderer->color.a = alpha;
}

// ---- Scene effects

Handle<PartsSceneEffect> PartsSceneEffect::CreateInstance(const std::string& name, const Handle<SceneObject>& parent,
                                                          int sortOrder, bool addExtraData) {
    const auto effect = HObjectEffect::CreateInstance(name, parent, sortOrder, addExtraData, {0, 0, 0});
    if (!effect) return nullptr;
    const auto wrapper = effect->GO()->AddComponent<PartsSceneEffect>();
    wrapper->_hObject = effect;
    if (ExploreManager::Instance) {
        // The time-scale list holds Refs; this one forwards to the drawing for as long as it lives.
        class Link : public IBattleItem {
        public:
            explicit Link(Handle<HObjectEffect> drawing) : _drawing(std::move(drawing)) {}
            void SetTimeScale(float scale) override {
                if (_drawing) _drawing->SetTimeScale(scale);
            }
            Handle<SceneObject> GetObject() override { return _drawing ? _drawing->GO() : nullptr; }

        private:
            Handle<HObjectEffect> _drawing;
        };
        ExploreManager::Instance->AddDisplayObj(Make<Link>(effect));
    }
    return wrapper;
}

// A start position counts only for loops: a loop with position 30, at 30 frames a second, restarts
// one second in. With 0 or less, or without looping, the animation is played plainly.
void PartsSceneEffect::Play(const std::string& playLabel, bool isLoop, int loopStartPos) {
    if (!_hObject) return;
    if (isLoop && loopStartPos > 0)
        _hObject->PlayAnimationAndLoopStart(playLabel, loopStartPos);
    else
        _hObject->PlayAnimation(playLabel, isLoop);
}

void PartsSceneEffect::Stop() {
    if (_hObject) _hObject->PlayStop();
}

void PartsSceneEffect::Show(bool isShow) {
    if (!_hObject) return;
    if (isShow)
        _hObject->Show();
    else
        _hObject->Hide();
}

void PartsSceneEffect::SetAlpha(float alpha) {
    if (_hObject) _hObject->SetAlpha(alpha);
}

// ---- Timed objects

void PartsObjTimerDestory::StartTimer(float endTime, bool isFade, const std::string& partsName) {
    _time = 0;
    _endTime = endTime;
    _isTimerStart = true;
    _isFadeOn = isFade;
    if (!isFade) return;
    _img = Owner()->Find<Image>(partsName);
    if (!_img) return;
    // The image's own colour is kept so that the fade changes nothing but its alpha.
    _color = _img->color;
    _timerFunc = tdfunc::Start;
    _alpha = 0;
}

void PartsObjTimerDestory::_ChangeAlpha(float step) {
    _alpha += step;
    if (!_img) {
        _alpha = 1;
        return;
    }
    _img->color = Color(_color.r, _color.g, _color.b, _alpha);
}

void PartsObjTimerDestory::OnFrame() {
    if (!_isFadeOn) {
        if (!_isTimerStart) return;
        // Time adds up by the frame step and must exceed the limit, so the object goes on the
        // first frame past endTime.
        _time += Time::Step;
        if (_time > _endTime) Owner()->Destroy();
        return;
    }
    switch (_timerFunc) {
        case tdfunc::Start:
            // The fade moves by a fixed 0.2 a frame, so it takes about five frames whatever their
            // length.
            _ChangeAlpha(0.2f);
            if (_alpha >= 1) _timerFunc = tdfunc::Display;
            break;
        case tdfunc::Display:
            if (!_isTimerStart) break;
            // Time is counted in this phase alone, so endTime is the span at full alpha and both
            // fades come on top of it.
            _time += Time::Step;
            if (_time > _endTime) _timerFunc = tdfunc::End;
            break;
        case tdfunc::End:
            _ChangeAlpha(-0.2f);
            if (_alpha <= 0) Owner()->Destroy();
            break;
        default: break;
    }
}

}  // namespace MrlApp::Scenes::Explore
