#pragma once

#include "common/Prelude.h"
#include "farm/world/effects/PartsUIEffect.h"

namespace Platform {
class Slider;
class Text;
}  // namespace Platform

// What an operation has given or cost.
namespace MrlApp::Scenes::Farm::Effect {

// Takes a number, and shows it with its sign.
class EffectAddExp : public PartsUIEffect {
public:
    void Setup(const std::vector<int>& exParams) override { _add = exParams.at(0); }

    FIELDS(_effTopObj, _txmPlus, _txmMinus);

private:
    Routine OnStart() override;
    void UpdatePos() override;

    int _add = 10;
    Handle<SceneObject> _effTopObj;
    // They may be one label.
    Handle<Text> _txmPlus;
    Handle<Text> _txmMinus;
};

// Takes a gauge's value after the change, its maximum and the change, and runs the gauge there.
class EffectAPGauge : public PartsUIEffect {
public:
    void Setup(const std::vector<int>& exParams) override;

private:
    Routine OnStart() override;
    void UpdatePos() override;
    void _ShowValue(int cur) const;
    void _ShowChange() const;

    int _cur = 50;
    int _max = 100;
    int _add = 10;
    Handle<Slider> _slider;
    Handle<Text> _barText;
};

}  // namespace MrlApp::Scenes::Farm::Effect
