#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

class FarmMap;

class FarmManager : public Component {
public:
    Ref<FarmMap> farmMap;
};

}  // namespace MrlApp::Scenes::Farm
