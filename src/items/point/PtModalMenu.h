#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Point {

// The point exchange.
class PtModalMenu {
public:
    static void Create(const Callback<>& actionHome);
};

}  // namespace MrlApp::Scenes::Point
