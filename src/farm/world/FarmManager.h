#pragma once

#include "common/Prelude.h"
#include "data/Season.h"

namespace MrlApp::Scenes::Farm {

class FarmMap;

class FarmManager : public Component {
public:
    Ref<FarmMap> farmMap;
    Types::Season Season{};
};

}  // namespace MrlApp::Scenes::Farm
