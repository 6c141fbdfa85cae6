#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/render/Sprite.h"

namespace Platform {

NAMED_ENUM(BlendMode, std::uint8_t, Alpha, Additive);

// Four corners in order around the shape.
using Quad = std::array<Vec2, 4>;
// Anticlockwise from the lower left.
Quad CornersOf(const Rect& rect);

// A frame as triangles, back to front, batched by texture. Building one touches no pixels, and a
// list that is used again keeps its memory.
//
// Shapes are given in an object's own space with the transform to the world; the view takes them
// from there to the target's pixels. A null texture draws plain colour.
class DrawList {
public:
    // Empties the list. The view starts as one unit a pixel.
    void Begin(IVec2 targetSize);
    IVec2 TargetSize() const { return _targetSize; }

    const Affine& View() const { return _view; }
    void SetView(const Affine& worldToTarget) { _view = worldToTarget; }
    // Holds until it is set again; every renderer starts with Alpha.
    void SetBlend(BlendMode blend) { _blend = blend; }
    // Limits drawing to the part of the current clip within the box around a world rectangle.
    void PushClip(const Rect& worldRect);
    void PopClip();
    // False when nothing of the world rectangle would show.
    bool IsVisible(const Rect& worldRect) const;

    void AddSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color);
    // Nine-slice. Borders shrink when the rectangle is too small for them.
    void AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color, bool fillCenter = true);
    // The texture repeats where `uv` leaves 0 to 1; a negative width or height mirrors it.
    void AddRect(Texture* texture, const Affine& toWorld, const Rect& rect, const Rect& uv, Color color);
    // Here texture coordinates stay within 0 to 1.
    void AddQuad(Texture* texture, const Affine& toWorld, const Quad& corners, const Quad& uvs, Color color);
    // `uvs` may be empty without a texture. An index without a point throws std::out_of_range.
    void AddTriangles(Texture* texture, const Affine& toWorld, std::span<const Vec2> points, std::span<const Vec2> uvs,
                      std::span<const int> indices, Color color);

    // These two act on the whole target, as drawn so far.
    void AddClear(Color color);
    // Two passes over a copy that is `shrink` times smaller.
    void AddBlur(int shrink);

    // ---- For the rasterisers: pixels and texture coordinates from the upper left, premultiplied colours.

    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };
    struct Clip {
        int left = 0, top = 0, right = 0, bottom = 0;

        bool operator==(const Clip&) const = default;
    };
    struct Command {
        enum class Kind : std::uint8_t { Triangles, Clear, Blur };

        Kind kind = Kind::Triangles;
        BlendMode blend = BlendMode::Alpha;
        Ref<Texture> texture;
        int textureLevel = 0;
        Clip clip;
        int firstVertex = 0, vertexCount = 0;
        // Indices count from firstVertex. A triangle has one colour.
        int firstIndex = 0, indexCount = 0;
        Pixel clearColor;
        int blurShrink = 0;
    };

    const std::vector<Command>& Commands() const { return _commands; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    // For a window that shows a point where it showed it before (ShownFrame::Settle).
    std::vector<Vertex>& EditVertices() { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    // Takes out whatever is drawn with that texture.
    void Remove(const Texture* texture);

private:
    Affine _ToPixels(const Affine& toWorld) const;
    Command& _Batch(Texture* texture, int level);

    IVec2 _targetSize{0, 0};
    Affine _view;
    BlendMode _blend = BlendMode::Alpha;
    std::vector<Clip> _clips{Clip{}};
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace Platform
