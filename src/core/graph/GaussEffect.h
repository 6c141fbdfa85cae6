#pragma once

#include "common/Prelude.h"
#include "core/graph/CustomImageEffect.h"

namespace Common::Graph::Effects {

// A blur that grows in ten steps as the fade rises.
class GaussEffect : public CustomImageEffect {
public:
    void OnRenderImage(DrawList& image) override;
};

}  // namespace Common::Graph::Effects
