/*
 * Creates, places and animates state icons, and holds the templates that they share with the HP
 * gauge. IconResouceInitialize has to finish before icons or gauges are created, as both take
 * their template from there. MoveIn and MoveTo store a target through _Aim and then run a rate
 * from 0 to 1 towards it; MoveOut runs the rate back to 0 and deletes the icon. Under a hidden
 * item MoveIn and MoveTo skip the tween and apply the end state.
 */
#include "objects/HObjectIcon.h"

#include <numbers>

#include "common/GameExtention.h"
#include "objects/HObjectItem.h"
#include "objects/drawing/ResourceLease.h"
#include "platform/anim/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Parts {

namespace {

// Fills the table for states that have no picture name of their own, such as Freeze and Raid, so
// that the enum value still works as the index.
constexpr auto DummyName = "IS_Dummy";
// By StateIcon.
constexpr std::array<const char*, ToInt(StateIcon::Function) + 1> IconNames{
    DummyName,     "IS_baby", "IS_young",   "IS_old",     "IS_hungry",  "IS_starvation",    "IS_egg",
    "IS_scissor",  "IS_milk", "IS_cart",    "IS_water",   "IS_harvest", "IS_kago",          "IS_remove",
    "IS_fishfood", "IS_ami",  "IS_destroy", "IS_weak",    "IS_trauma",  "IS_forgetfulness", "IS_anorexia",
    DummyName,     DummyName, DummyName,    DummyName,    DummyName,    DummyName,          DummyName,
    DummyName,     DummyName, "IS_common",  "IS_baggage", DummyName,    DummyName,          "IS_common"};
constexpr auto HpBarName = "HP_Gauge";

constexpr float IconDepth = -0.8f;
// The height that an icon on the ground leans as if it had.
constexpr float GroundLeanHeight = 20;
constexpr Tweens::Timing Bounce{.seconds = 0.5f, .ease = Ease::EaseOutBounce};
constexpr Tweens::Timing Shrink{.seconds = 0.5f, .ease = Ease::EaseInCubic};

ResidentTemplates templates("downloads/common/images/item_state.ab");

float LeanTowards(Vec2 target) {
    // Without this an icon at height 0 would lie flat on its side. A target of (20, 0) counts as
    // (20, 20), whose 45 degrees less 90 give a lean of -45; an icon straight above the item gets
    // 0.
    if (target.y == 0) target.y = GroundLeanHeight;
    return GameExtention::AngleOnce(target) * 180 / std::numbers::pi_v<float> - 90;
}

}  // namespace

Routine HObjectIcon::IconResouceInitialize() { return templates.Load(); }

void HObjectIcon::IconResouceDelete() { templates.Release(); }

Ref<Template> HObjectIcon::GetHPGaugePrefabResource() { return templates.Find(HpBarName); }

Handle<HObjectIcon> HObjectIcon::CreateInstance(Parts::StateIcon stateIcon, const Handle<HObjectItem>& item) {
    const auto data = templates.Find(IconNames.at(ToInt(stateIcon)));
    const auto icon = CreateObject<HObjectIcon>("StateIcon", item->Owner(), OutOfPosition);
    icon->Owner()->SetActive(false);
    icon->_stateIcon = stateIcon;
    icon->_iconGo = data->Instantiate(icon->Owner());
    icon->_renderer = icon->_iconGo->GetOrAddComponent<SpriteRenderer>();
    // Reads and writes go through _renderer, so the order can be set only after the component has
    // been fetched.
    icon->SetOrder(item->Order());
    icon->SetDepth(IconDepth);
    icon->SetScale(0, 0);
    icon->UpdateCameraScale();
    return icon;
}

void HObjectIcon::_Aim(Vec2 position, Vec2 scale, bool isRot) {
    _toPos = position;
    _scale = scale;
    _toRot = isRot ? LeanTowards(position) : 0;
}

void HObjectIcon::_ScaleBy(float rate) { SetScale(_scale.x * rate, _scale.y * rate); }

void HObjectIcon::_Turn(float degrees) { GameExtention::SetEulerAngleZ(Owner(), degrees); }

// Asks the item's object and not the icon's own, which is inactive until MoveIn. An icon without a
// parent counts as seen.
bool HObjectIcon::_IsUnseen() const {
    const auto item = Owner()->Parent();
    return item && !item->IsActive();
}

void HObjectIcon::MoveIn(float x, float y, float sx, float sy, bool isRot) {
    _Aim({x, y}, {sx, sy}, isRot);
    // The full lean is set at once, since only the scale is animated here.
    _Turn(_toRot);
    _ScaleBy(0);
    SetPosition(_toPos);
    Owner()->SetActive(true);
    if (_IsUnseen()) {
        _ScaleBy(1);
        // No tween runs on this path, so its completion callback cannot set the flag.
        _isDone = true;
        return;
    }
    Tweens::Value(Owner(), 0, 1, Bounce, Bind(this, &HObjectIcon::_ScaleBy), Bind(this, [this] { _isDone = true; }));
}

void HObjectIcon::MoveTo(float x, float y, float sx, float sy, bool isRot) {
    _fromPos = GetPosition();
    _Aim({x, y}, {sx, sy}, isRot);
    // The new scale applies at once; only position and lean are tweened.
    _ScaleBy(1);
    const auto step = [this](float rate) {
        SetPosition(Lerp(_fromPos, _toPos, rate));
        // The lean swings up from 0, not from the previous angle: at rate 0.5 a target of -40
        // gives -20.
        _Turn(_toRot * rate);
    };
    // A move still under way ends here too: its steps read the aim.
    if (_IsUnseen()) return step(1);
    Tweens::Value(Owner(), 0, 1, Bounce, Bind(this, step));
}

void HObjectIcon::MoveOut() {
    Tweens::Value(Owner(), 1, 0, Shrink, Bind(this, &HObjectIcon::_ScaleBy), Bind(this, [this] {
                      // The icon still counts as done while it shrinks; the flag falls just before
                      // the deletion.
                      _isDone = false;
                      Delete();
                  }));
}

int HObjectIcon::Order() const { return _renderer->sortingOrder; }
void HObjectIcon::SetOrder(int order) { _renderer->sortingOrder = order; }
void HObjectIcon::SetColor(float r, float g, float b) { _renderer->color = {r, g, b, _renderer->color.a}; }
void HObjectIcon::SetAlpha(float a) { _renderer->color.a = a; }
// Goes to the inner picture object, so it combines with the scale that the tweens set instead of
// replacing it.
void HObjectIcon::UpdateCameraScale() { _iconGo->SetLocalScale(CameraScale()); }

}  // namespace MrlApp::Parts
