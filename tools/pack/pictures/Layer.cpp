/*
 * Holds a picture as premultiplied floats while it is composed, and offers the drawing, moving,
 * colouring, blurring and outlining that this takes. Bitmaps are converted on the way in and
 * converted back by ToBitmap, so rounding to bytes happens once at the end. The operations in
 * between count on colour channels being already multiplied by alpha, which lets them add and
 * blend texels directly.
 */
#include "pack/pictures/Layer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Pack {

namespace {

glm::vec4 Premultiplied(Color color) { return {color.r * color.a, color.g * color.a, color.b * color.a, color.a}; }

std::uint8_t ByteOf(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

}  // namespace

Layer::Layer(IVec2 size) : _size(size), _texels(size.x * size.y, Texel(0)) {}

Layer::Layer(const Bitmap& bitmap) : Layer(bitmap.Size()) {
    std::ranges::transform(bitmap.Pixels(), _texels.begin(),
                           [](Pixel pixel) { return Premultiplied(Color::Bytes(pixel.r, pixel.g, pixel.b, pixel.a)); });
}

Bitmap Layer::ToBitmap() const {
    Bitmap bitmap(_size.x, _size.y);
    std::ranges::transform(_texels, bitmap.Pixels().begin(), [](Texel texel) -> Pixel {
        // Also keeps the divisions below away from an alpha of 0.
        if (ByteOf(texel.a) == 0) return {};
        return {ByteOf(texel.r / texel.a), ByteOf(texel.g / texel.a), ByteOf(texel.b / texel.a), ByteOf(texel.a)};
    });
    return bitmap;
}

Layer::Texel Layer::_Sample(int x, int y) const {
    return x < 0 || y < 0 || x >= _size.x || y >= _size.y ? Texel(0) : _texels[y * _size.x + x];
}

// Clipped, the alpha below is kept: with 0.5 on both sides it is 0.25 + 0.25 = 0.5, where plain
// drawing gives 0.5 + 0.25 = 0.75. A smaller `above` makes at() throw.
void Layer::Draw(const Layer& above, bool isClipped) {
    for (std::size_t i = 0; i < _texels.size(); ++i) {
        const Texel top = above._texels.at(i);
        _texels[i] = top * (isClipped ? _texels[i].a : 1) + _texels[i] * (1 - top.a);
    }
}

Layer Layer::Transformed(const Affine& transform, IVec2 size) const {
    const Affine back = transform.Inverse();
    Layer moved(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Goes backwards from each target pixel to its source, so no holes appear. The halves
            // work on pixel centres: with an identity transform `from` is exactly (x, y) and the
            // texel is copied unblended.
            const Vec2 from = back.Apply(Vec2(x, y) + 0.5f) - 0.5f;
            const IVec2 corner = glm::floor(from);
            const Vec2 rate = from - Vec2(corner);
            const auto row = [&](int rowY) {
                return Lerp(_Sample(corner.x, rowY), _Sample(corner.x + 1, rowY), rate.x);
            };
            moved._Texel(x, y) = Lerp(row(corner.y), row(corner.y + 1), rate.y);
        }
    }
    return moved;
}

void Layer::Tint(Color top, Color bottom) {
    for (int y = 0; y < _size.y; ++y) {
        // Taken at the middle of the row, so two rows mix the colours at 0.25 and 0.75. The factor
        // is premultiplied because it scales alpha as well as colour.
        const Texel factor = Premultiplied(Lerp(top, bottom, (y + 0.5f) / _size.y));
        for (int x = 0; x < _size.x; ++x) _Texel(x, y) *= factor;
    }
}

void Layer::Recolor(Color color) {
    // The average shade comes out as the colour itself.
    const auto lightOf = [](Texel texel) { return 0.3f * texel.r + 0.59f * texel.g + 0.11f * texel.b; };
    const Texel sum = std::accumulate(_texels.begin(), _texels.end(), Texel(0));
    // Nothing visible, or only black, has no shade to scale by; the layer stays as it is and the
    // divisions below are avoided.
    if (lightOf(sum) <= 0) return;
    // Dividing by the summed alpha weights the average by coverage, so transparent texels do not
    // darken it.
    const float average = lightOf(sum) / sum.a;
    for (Texel& texel : _texels) {
        // A texel of half the average light gets half the colour. The limit at alpha keeps bright
        // texels valid as premultiplied ones. The colour's own alpha is not used.
        texel = Texel(glm::min(Vec3(color.r, color.g, color.b) * (lightOf(texel) / average), texel.a), texel.a);
    }
}

// A Gaussian with `radius` as its standard deviation, split into a horizontal and a vertical pass.
// Radius 2 reaches 5 pixels and needs 11 weights, which are scaled to add up to 1 so that
// brightness is kept. The radius must be above 0, as it is divided by.
void Layer::Blur(float radius) {
    const int reach = CeilToInt(radius * 2.5f);
    std::vector<float> weights;
    for (int i = -reach; i <= reach; ++i) weights.push_back(std::exp(-i * i / (2 * radius * radius)));
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
    for (float& weight : weights) weight /= sum;
    _BlurAlong({1, 0}, weights);
    _BlurAlong({0, 1}, weights);
}

void Layer::_BlurAlong(IVec2 step, const std::vector<float>& weights) {
    const int reach = CountOf(weights) / 2;
    // Needs a layer of its own, because later pixels still read the old values of their
    // neighbours.
    Layer blurred(_size);
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            Texel sum(0);
            for (int i = -reach; i <= reach; ++i) sum += _Sample(x + i * step.x, y + i * step.y) * weights[i + reach];
            blurred._Texel(x, y) = sum;
        }
    }
    *this = std::move(blurred);
}

// Gathers the outline's coverage first and then paints it beneath the picture, through whatever
// alpha leaves open. The texels must not change before the coverage is complete, since it is read
// from them.
void Layer::Outline(float width, Color color) {
    constexpr float Faint = 0.25f;
    const int reach = CeilToInt(width) + 1;
    std::vector<float> coverage(_texels.size());
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            const float alpha = _Sample(x, y).a;
            if (alpha < Faint) continue;
            coverage[y * _size.x + x] = 1;
            const float thinnest =
                std::min({_Sample(x - 1, y).a, _Sample(x + 1, y).a, _Sample(x, y - 1).a, _Sample(x, y + 1).a});
            // Surrounded by opaque pixels, this one is inside the shape and needs no disc.
            if (thinnest >= 1) continue;
            // Each pixel of the edge stamps a disc, a little smaller where it is only partly covered.
            for (int v = std::max(y - reach, 0); v <= std::min(y + reach, _size.y - 1); ++v) {
                for (int u = std::max(x - reach, 0); u <= std::min(x + reach, _size.x - 1); ++u) {
                    float& covered = coverage[v * _size.x + u];
                    // With width 2 and alpha 1, a pixel at distance 2 is fully covered, one at 2.5
                    // by half and one at 3 not at all.
                    covered = std::max(covered, Clamp01(width + alpha - glm::length(Vec2(u - x, v - y))));
                }
            }
        }
    }
    for (std::size_t i = 0; i < _texels.size(); ++i)
        _texels[i] += Premultiplied(color) * coverage[i] * (1 - _texels[i].a);
}

}  // namespace Pack
