#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Shop {

// The shop that sells for jewels.
class SceneShop {
public:
    static void Create(const Callback<void(bool)>& actionHome);
};

}  // namespace MrlApp::Scenes::Shop
