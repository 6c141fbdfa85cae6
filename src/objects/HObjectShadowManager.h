#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

// Draws the shadows, on the global scene's "ShadowMap".
class HObjectShadowManager : public Component {};

}  // namespace MrlApp::Parts
