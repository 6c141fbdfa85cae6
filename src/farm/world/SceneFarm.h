#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

class FarmManager;

class SceneFarm : public Component {
public:
    // Null while the farm scene is not loaded.
    static Handle<FarmManager> GetFarmManager();
};

}  // namespace MrlApp::Scenes::Farm
