#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "platform/render/Bitmap.h"

namespace Pack {

using namespace Platform;

// A picture in the making: floats, premultiplied, row 0 at the top. Lengths are in pixels.
class Layer {
public:
    explicit Layer(IVec2 size);
    explicit Layer(const Bitmap& bitmap);

    Bitmap ToBitmap() const;
    IVec2 Size() const { return _size; }

    // `above` has the same size. Clipped, it shows only where something is already.
    void Draw(const Layer& above, bool isClipped = false);
    // This layer moved by the transform, onto one of another size.
    Layer Transformed(const Affine& transform, IVec2 size) const;

    // Multiplies by a colour that may change from top to bottom.
    void Tint(Color top, Color bottom);
    // Keeps only light and shade, in that colour.
    void Recolor(Color color);
    void Blur(float radius);
    void Outline(float width, Color color);

private:
    using Texel = glm::vec4;

    Texel& _Texel(int x, int y) { return _texels[y * _size.x + x]; }
    // Transparent outside.
    Texel _Sample(int x, int y) const;
    void _BlurAlong(IVec2 step, const std::vector<float>& weights);

    IVec2 _size;
    std::vector<Texel> _texels;
};

}  // namespace Pack
