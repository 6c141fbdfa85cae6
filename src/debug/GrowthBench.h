#pragma once

#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Tests {

// Opens the three growth screens for one of the player's companions (the next button picks another), and shows how each closed. The game never
// leads here: a journey does, with `add-scene growth_bench`, until the companion detail opens them.
class GrowthBench : public Scenes::Explore::ToExploreUIModal {
public:
    static constexpr auto SceneName = "growth_bench";

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Ref<UserFarmItem> _FirstCompanion() const;
    Callback<void(bool, int)> _Closed(std::string screen);
    void _ShowChosen();

    int _chosen = 0;
};

}  // namespace MrlApp::Tests
