#pragma once

#include "common/Prelude.h"
#include "platform/render/Texture.h"

namespace Common::Graph {

// How a quad looks. Without a texture it is plain colour.
struct Material {
    Ref<Texture> mainTexture;
    Color color;
};

// Both quad classes order their corners diagonal first.
inline const std::vector<int> QuadTriangles{0, 2, 1, 0, 1, 3};

}  // namespace Common::Graph
