#include "farm/world/effects/GainEffects.h"

#include "platform/base/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Farm::Effect {

REGISTER_COMPONENT(EffectAddExp);
REGISTER_COMPONENT(EffectAPGauge);

namespace {

constexpr float GaugeRunSeconds = 1;
constexpr float ShowSeconds = 2;
// The frame's top bar covers 120 of the 750 that the screens are laid out on.
constexpr float TopBarShare = 120.f / 750;
// How far above its point a number's rise ends, in the layout's units: where the number stands, what it rises by and
// half its height (the float-number of the farm's effects).
constexpr float RiseTop = 84 + 100 + 22;
// How far below its point a gauge's sink ends, in the layout's units: where the gauge stands, what it sinks by and
// half its kind's label, the tallest of its parts, and a little room below.
constexpr float SinkFoot = 166 + 70 + 16 + 8;
// Where a number's icon and a few digits are drawn about its point all the way up, in the layout's units.
constexpr Rect NumberBody{-48, 84 - 22, 112, 100 + 44};
// Where a gauge's kind, bar and change are drawn about its point all the way down, in the layout's units: the bar is
// 28 high, and so are the letters in their labels.
constexpr Rect GaugeBody{-98 - 24, -166 - 70 - 14, 24 + 126 + 90, 70 + 28};

}  // namespace

Routine EffectAddExp::OnStart() {
    const auto used = _add < 0 ? _txmMinus : _txmPlus, unused = _add < 0 ? _txmPlus : _txmMinus;
    unused->Owner()->SetActive(false);
    used->Owner()->SetActive(true);
    used->SetText(fmt::format("{:+}", _add));
    co_await NextFrame();
    _effTopObj->SetActive(true);
    co_await Seconds(ShowSeconds);
    IsEnd = true;
}

// Over a crop near the farm's top the rise would end on the top bar's labels, so it starts lower there.
void EffectAddExp::UpdatePos() {
    PartsUIEffect::UpdatePos();
    const Vec3 at = Owner()->Position();
    const float ceiling = static_cast<float>(Screen::Height()) * (1 - TopBarShare) - RiseTop * Owner()->WorldScale().y;
    if (at.y > ceiling) Owner()->SetPosition(Vec3{at.x, ceiling, at.z});
    // Over a crop she stands behind, and at her feet after a batch, it would rise across her face; beside her near the
    // screen's edge it rose under the calendar and the side buttons.
    KeepClearOfMyAvatarAndFrame(NumberBody);
}

// Under her feet near the screen's foot the gauge would sink out of sight, so it starts higher there.
void EffectAPGauge::UpdatePos() {
    PartsUIEffect::UpdatePos();
    const Vec3 at = Owner()->Position();
    const float floor = SinkFoot * Owner()->WorldScale().y;
    if (at.y < floor) Owner()->SetPosition(Vec3{at.x, floor, at.z});
    // Left where she worked, it would lie across her as she walks on to the next crop; beside the side buttons its
    // change ran over Board and Menu.
    KeepClearOfMyAvatarAndFrame(GaugeBody, true);
}

void EffectAPGauge::Setup(const std::vector<int>& exParams) {
    _max = exParams.at(1);
    _add = exParams.at(2);
    _cur = exParams.at(0) - _add;
}

Routine EffectAPGauge::OnStart() {
    const auto gauge = Require("Gauge");
    _slider = gauge->GetComponentInChildren<Slider>(true);
    _barText = Require<Text>("TXM_Time");
    _ShowValue(_cur);
    _ShowChange();
    co_await NextFrame();
    gauge->SetActive(true);

    for (float time = Time::Delta(); time < GaugeRunSeconds; time += Time::Delta()) {
        _ShowValue(_cur + TruncateToInt(time / GaugeRunSeconds * static_cast<float>(_add)));
        co_await NextFrame();
    }
    _ShowValue(_cur + _add);
    co_await Seconds(ShowSeconds - GaugeRunSeconds);
    IsEnd = true;
}

void EffectAPGauge::_ShowValue(int cur) const {
    _slider->SetNormalizedValue(_max > 0 ? Clamp01(static_cast<float>(cur) / static_cast<float>(_max)) : 0);
    _barText->SetText(fmt::format("{}/{}", cur, _max));
}

void EffectAPGauge::_ShowChange() const {
    const auto plus = Require<Text>("TXM_plus_num"), minus = Require<Text>("TXM_minus_num");
    plus->Owner()->SetActive(_add > 0);
    minus->Owner()->SetActive(_add < 0);
    (_add < 0 ? minus : plus)->SetText(fmt::format("{:+}", _add));
}

}  // namespace MrlApp::Scenes::Farm::Effect
