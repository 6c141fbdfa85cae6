#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Otomo {

// The way to the companions' screens.
class OtModalMenu {
public:
    static void Create(const Callback<>& actionHome);
};

}  // namespace MrlApp::Scenes::Otomo
