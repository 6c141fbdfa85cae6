/*
 * Turns sprites, sliced sprites, repeated rectangles and loose triangles into vertices, indices
 * and commands for a rasteriser. Shapes are cut into quads and quads into two triangles, and
 * AddTriangles alone fills the vertex and index arrays, in target pixels with y down. View, blend
 * and the top of the clip stack apply to what is added after them, so Begin comes first in a frame
 * and the order of calls is the order of drawing.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Beyond this many repeats on an axis the rest of a rectangle is left out.
constexpr int MaxRepeats = 256;
// In texture repeats: an edge that misses a whole number by less than this makes no extra sliver.
constexpr float UvTolerance = 1e-4f;

// The smallest level that still has a texel for every pixel along both edges.
int LevelFor(const Texture* texture, const std::array<Vec2, 3>& pixels, const std::array<Vec2, 3>& uvs) {
    if (!texture || !texture->isSmooth) return 0;
    const auto squaredShrink = [&](int corner) {
        const Vec2 texels = (uvs[corner] - uvs[0]) * texture->Size();
        const Vec2 edge = pixels[corner] - pixels[0];
        return glm::dot(texels, texels) / glm::dot(edge, edge);
    };
    // Plain filtering is still good a little beyond half size, and sharper.
    constexpr float SquaredShrinkForNextLevel = 2.3f * 2.3f;
    // The edge that shrinks less decides, so neither loses detail. With 50 texels over 10 pixels
    // on both edges, 25 and 6.25 exceed 5.29 and 1.5625 does not, so the level is 2 if the texture
    // has that many.
    float shrink = std::min(squaredShrink(1), squaredShrink(2));
    int level = 0;
    for (; shrink > SquaredShrinkForNextLevel && level + 1 < Texture::LevelCount; shrink /= 4) ++level;
    return level;
}

Vec2 FromTop(Vec2 uv) { return {Clamp01(uv.x), Clamp01(1 - uv.y)}; }

// Calls back for each piece of an axis that stays within one repeat: where it starts and ends
// along the axis, and its texture coordinates there, all from 0 to 1.
template <class Visit>
void ForEachRepeat(float start, float length, Visit visit) {
    // A span this short cannot serve as a divisor below. It covers the whole axis with one
    // coordinate, and exactly 1 stays 1, as its fraction would be 0, the opposite edge.
    if (std::abs(length) < UvTolerance) {
        const float uv = start == 1 ? 1 : start - std::floor(start);
        return visit(Vec2(0, 1), Vec2(uv, uv));
    }
    const float low = std::min(start, start + length);
    const float high = std::max(start, start + length);
    // Start 0.5 and length 2 give coordinates 0.5 to 1, 0 to 1 and 0 to 0.5, at 0 to 0.25, 0.25 to
    // 0.75 and 0.75 to 1 along the axis.
    const float first = std::floor(low + UvTolerance);
    for (int i = 0; i < MaxRepeats && first + i < high - UvTolerance; ++i) {
        const float repeat = first + i;
        const Vec2 piece(std::max(low, repeat), std::min(high, repeat + 1));
        // A negative length reverses the positions while the coordinates still rise: start 1 and
        // length -1 visit positions 1 to 0 with coordinates 0 to 1, which mirrors the picture.
        visit((piece - start) / length, piece - repeat);
    }
}

// Where the three slices of an axis begin and end.
std::array<float, 4> SliceStops(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 6 and 6 in a length of 8 scale by 2/3 and meet at 4, leaving an empty middle. The
    // scale takes the sign of the length, so the stops of a mirrored span run backwards.
    const float scale = std::copysign(borders > std::abs(length) ? std::abs(length) / borders : 1, length);
    return {start, start + firstBorder * scale, start + length - lastBorder * scale, start + length};
}

Quad CornersBetween(Vec2 from, Vec2 to) { return {from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)}; }

int ToPixelWithin(float position, int low, int high) {
    // The cap comes before the cast, since a float beyond the range of int has no defined
    // conversion. A NaN fails the comparison and gives low.
    return position > low ? static_cast<int>(std::min(position + 0.5f, static_cast<float>(high))) : low;
}

}  // namespace

Quad CornersOf(const Rect& rect) { return CornersBetween(rect.Min(), rect.Max()); }

void DrawList::Begin(IVec2 targetSize) {
    _targetSize = targetSize;
    _view = {};
    _blend = BlendMode::Alpha;
    _clips.assign(1, {0, 0, targetSize.x, targetSize.y});
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

Affine DrawList::_ToPixels(const Affine& toWorld) const {
    // Applied from the right: world, view, then the flip. At a target height of 600, a y of 100
    // becomes 500.
    return Affine{{1, 0}, {0, -1}, {0, _targetSize.y}} * (_view * toWorld);
}

void DrawList::PushClip(const Rect& worldRect) {
    const Rect box = _ToPixels({}).Bounds(worldRect);
    const Clip outer = _clips.back();
    _clips.push_back({ToPixelWithin(box.x, outer.left, outer.right), ToPixelWithin(box.y, outer.top, outer.bottom),
                      ToPixelWithin(box.Max().x, outer.left, outer.right),
                      ToPixelWithin(box.Max().y, outer.top, outer.bottom)});
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

bool DrawList::IsVisible(const Rect& worldRect) const {
    const Clip& clip = _clips.back();
    const Rect shown = Rect::Between({clip.left, clip.top}, {clip.right, clip.bottom});
    return !shown.IsEmpty() && shown.Overlaps(_ToPixels({}).Bounds(worldRect));
}

// Only the last command may grow, as joining an earlier one would change the order of drawing. The
// reference holds until _commands next grows.
DrawList::Command& DrawList::_Batch(Texture* texture, int level) {
    if (!_commands.empty()) {
        Command& last = _commands.back();
        if (last.kind == Command::Kind::Triangles && last.texture == texture && last.textureLevel == level &&
            last.blend == _blend && last.clip == _clips.back())
            return last;
    }
    return _commands.emplace_back(Command{.blend = _blend,
                                          .texture = texture,
                                          .textureLevel = level,
                                          .clip = _clips.back(),
                                          .firstVertex = CountOf(_vertices),
                                          .firstIndex = CountOf(_indices)});
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color) {
    AddQuad(sprite.texture.Get(), toWorld, CornersOf(rect), CornersOf(sprite.Uv()), color);
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color, bool fillCenter) {
    const Sprite::Border& border = sprite.border;
    const Rect uv = sprite.Uv();
    const Vec2 uvPerUnit = uv.Size() / sprite.size;
    const auto xs = SliceStops(rect.x, rect.width, border.left, border.right);
    const auto ys = SliceStops(rect.y, rect.height, border.bottom, border.top);
    // These borders are measured against the sprite's own size, not the rectangle's, so a border
    // squeezed on the target still shows its whole picture.
    const auto us = SliceStops(uv.x, uv.width, border.left * uvPerUnit.x, border.right * uvPerUnit.x);
    const auto vs = SliceStops(uv.y, uv.height, border.bottom * uvPerUnit.y, border.top * uvPerUnit.y);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (xs[x] == xs[x + 1] || ys[y] == ys[y + 1] || (x == 1 && y == 1 && !fillCenter)) continue;
            AddQuad(sprite.texture.Get(), toWorld, CornersBetween({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}),
                    CornersBetween({us[x], vs[y]}, {us[x + 1], vs[y + 1]}), color);
        }
    }
}

void DrawList::AddRect(Texture* texture, const Affine& toWorld, const Rect& rect, const Rect& uv, Color color) {
    ForEachRepeat(uv.y, uv.height, [&](Vec2 ys, Vec2 vs) {
        ForEachRepeat(uv.x, uv.width, [&](Vec2 xs, Vec2 us) {
            const Vec2 from = rect.Min() + rect.Size() * Vec2(xs[0], ys[0]);
            const Vec2 to = rect.Min() + rect.Size() * Vec2(xs[1], ys[1]);
            AddQuad(texture, toWorld, CornersBetween(from, to), CornersBetween({us[0], vs[0]}, {us[1], vs[1]}), color);
        });
    });
}

void DrawList::AddQuad(Texture* texture, const Affine& toWorld, const Quad& corners, const Quad& uvs, Color color) {
    static constexpr std::array Indices{0, 1, 3, 1, 2, 3};
    AddTriangles(texture, toWorld, corners, uvs, Indices, color);
}

void DrawList::AddTriangles(Texture* texture, const Affine& toWorld, std::span<const Vec2> points,
                            std::span<const Vec2> uvs, std::span<const int> indices, Color color) {
    indices = indices.first(indices.size() / 3 * 3);
    const Pixel tint = Pixel::From(color).Premultiplied();
    if (tint.a == 0 || indices.empty()) return;
    // Both checks come before the first write, so a throw leaves the list as it was. Invisible
    // triangles have returned by now and are not checked.
    if (texture && uvs.size() < points.size()) throw std::out_of_range("a textured point has no texture coordinates");
    for (const int index : indices) {
        if (index < 0 || index >= CountOf(points)) throw std::out_of_range("a triangle names a missing point");
    }

    const Affine toPixels = _ToPixels(toWorld);
    const auto pixelAt = [&](int corner) { return toPixels.Apply(points[indices[corner]]); };
    const auto uvAt = [&](int corner) { return texture ? uvs[indices[corner]] : Vec2(); };
    Command& batch =
        _Batch(texture, LevelFor(texture, {pixelAt(0), pixelAt(1), pixelAt(2)}, {uvAt(0), uvAt(1), uvAt(2)}));
    // The vertex count is still the one before this call: in a batch of 4 vertices, 0, 1, 3 become
    // 4, 5, 7. Raising it earlier would shift these indices.
    for (const int index : indices) _indices.push_back(batch.vertexCount + index);
    for (std::size_t i = 0; i < points.size(); ++i)
        _vertices.push_back({toPixels.Apply(points[i]), tint, texture ? FromTop(uvs[i]) : Vec2()});
    batch.indexCount += CountOf(indices);
    batch.vertexCount += CountOf(points);
}

void DrawList::AddClear(Color color) {
    // Nothing drawn so far would show.
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    _commands.push_back({.kind = Command::Kind::Clear, .clearColor = Pixel::From(color).Premultiplied()});
}

void DrawList::AddBlur(int shrink) {
    _commands.push_back({.kind = Command::Kind::Blur, .blurShrink = std::max(shrink, 1)});
}

void DrawList::Remove(const Texture* texture) {
    for (Command& command : _commands) {
        if (command.texture != texture) continue;
        command.texture = nullptr;
        // The emptied command keeps its place and its vertices stay, so the offsets of the other
        // commands remain right.
        command.indexCount = 0;
    }
}

}  // namespace Platform
