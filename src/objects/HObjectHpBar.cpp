/*
 * Draws vitality as a bar whose width is a fraction from 0 to 1. A watch on the companion's
 * current and maximum values calls hpUpdate, which works out the fraction and hands it to
 * SetValue. The parts come from a template held by HObjectIcon, so the icon resources have to be
 * loaded before a gauge is created.
 */
#include "objects/HObjectHpBar.h"

#include "common/GameExtention.h"
#include "data/user/UserOtomo.h"
#include "objects/HObjectIcon.h"
#include "objects/HObjectItem.h"
#include "platform/anim/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Parts {

namespace {

constexpr float BarDepth = 0.1f;
constexpr float PartDepthStep = -0.01f;
constexpr Tweens::Timing Slide{.seconds = 0.3f, .ease = Ease::EaseInCubic};

}  // namespace

Handle<HObjectHpBar> HObjectHpBar::CreateInstance(const Handle<HObjectItem>& item, const Ref<UserOtomo>& otomo) {
    const auto bar = CreateObject<HObjectHpBar>("HPBar", item->Owner(), OutOfPosition);
    bar->Owner()->SetActive(false);
    bar->_Setup(item, otomo);
    return bar;
}

void HObjectHpBar::_Setup(const Handle<HObjectItem>& item, const Ref<UserOtomo>& otomo) {
    _hpGo = HObjectIcon::GetHPGaugePrefabResource()->Instantiate(Owner());
    _hpBar = _hpGo->Require("HP_Bar");
    _hpBarMax = _hpGo->Require("HP_Bar_max");
    _hpBarFrame = _hpGo->Require("HP_Bar_frame");
    _otomo = otomo;
    // Works on the children of _hpGo, so the template must be instantiated by now.
    SetOrder(item->Order());
    SetDepth(BarDepth);
    // Both numbers are watched because a new maximum alone moves the bar: 50 of 100 is 0.5, 50 of
    // 200 is 0.25.
    _watch = Watch(
        this, [this] { return std::pair(_otomo->vitCur, _otomo->vitMax); },
        [this](std::pair<int, int>) { hpUpdate(); });
    UpdateCameraScale();
}

void HObjectHpBar::hpUpdate() {
    // The casts avoid integer division, which would turn 30 of 100 into 0. A current value of zero
    // or less gives an empty bar without dividing.
    SetValue(_otomo->vitCur > 0 ? static_cast<float>(_otomo->vitCur) / static_cast<float>(_otomo->vitMax) : 0);
}

void HObjectHpBar::SetValue(float value) {
    _barScale = Clamp01(value);
    // At exactly 1 the separate full part appears and _hpBar keeps its last width. Below 1 that
    // part is hidden and _hpBar takes the fraction as its x scale, such as 0.3.
    _hpBarMax->SetActive(_barScale == 1);
    if (_barScale < 1) GameExtention::SetLocalScaleX(_hpBar, _barScale);
}

void HObjectHpBar::MoveIn(float x, float y) {
    Owner()->SetActive(true);
    Tweens::MoveLocal(Owner(), {x, y}, Slide);
}

int HObjectHpBar::Order() const {
    const auto renderer = _hpBar->GetComponent<SpriteRenderer>();
    return renderer ? renderer->sortingOrder : 0;
}

void HObjectHpBar::SetOrder(int order) {
    float depth = 0;
    for (const auto& part : _hpGo->Children()) {
        if (const auto renderer = part->GetComponent<SpriteRenderer>()) renderer->sortingOrder = order;
        // The parts share one sorting order, so depth separates them: -0.01, -0.02, -0.03 in child
        // order. The count restarts at 0 on each call, so repeated calls do not push them further.
        GameExtention::SetLocalPositionZ(part, depth += PartDepthStep);
    }
}

void HObjectHpBar::SetColor(float r, float g, float b) { _Tint({r, g, b, _color.a}); }

void HObjectHpBar::SetAlpha(float a) { _Tint(_color.WithAlpha(a)); }

void HObjectHpBar::_Tint(Color color) {
    _color = color;
    for (const auto& part : {_hpBar, _hpBarMax, _hpBarFrame}) {
        if (const auto renderer = part->GetComponent<SpriteRenderer>()) renderer->color = color;
    }
}

}  // namespace MrlApp::Parts
