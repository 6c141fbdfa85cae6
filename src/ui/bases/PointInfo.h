#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

// The number of a touch point.
class PointInfo : public Component {
public:
    int pointNo = 0;
    FIELDS(pointNo);
};

}  // namespace MrlApp::Scenes::Explore
