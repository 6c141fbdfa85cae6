/*
 * Turns the fade value into a whole blur level and adds that blur to the camera's picture.
 */
#include "core/graph/GaussEffect.h"

#include "platform/render/DrawList.h"

namespace Common::Graph::Effects {

REGISTER_COMPONENT(GaussEffect);

void GaussEffect::OnRenderImage(DrawList& image) {
    constexpr float LevelCount = 10;
    // Rounds down: 0.37 gives level 3, and below 0.1 there is no blur.
    const int level = TruncateToInt(Clamp01(fadeValue) * LevelCount);
    if (level > 0) image.AddBlur(level);
}

}  // namespace Common::Graph::Effects
