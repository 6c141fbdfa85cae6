#pragma once

#include "common/Prelude.h"
#include "farm/world/effects/PartsUIEffect.h"

// The marks over items that a mode has picked. They stay until they are removed.
namespace MrlApp::Scenes::Farm::Effect {

// Takes the price.
class EffectSalePrice : public PartsUIEffect {
public:
    void Setup(const std::vector<int>& exParams) override { _add = exParams.at(0); }
    void Remove() { IsEnd = true; }

private:
    Routine OnStart() override;

    int _add = 10;
};

// Asks for a second tap.
class EffectTap : public PartsUIEffect {
public:
    void Setup(const std::vector<int>&) override {}
    void Remove() { IsEnd = true; }

private:
    void UpdatePos() override;
};

}  // namespace MrlApp::Scenes::Farm::Effect
