#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

// A named anchor of a drawing, relative to the drawing's origin.
struct HTransform {
    float x = 0, y = 0;
    float sx = 1, sy = 1;
    // Degrees.
    float rot = 0;
};

}  // namespace MrlApp::Parts
