#include <algorithm>
#include <cmath>

#include "platform/base/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLayout.h"

namespace Platform {

namespace {

constexpr float MaxOutlinePixels = 32;

// One coat of paint over the whole text.
struct Coat {
    Vec2 offset{0, 0};
    float outlineWidth = 0;
    // Nothing: each glyph's own colour.
    std::optional<Color> color;
};

// Draws glyphs from pictures made for the size they have on the target. Upright text at rest also
// lands on whole pixels, so that nothing blurs it.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Affine& toWorld, float scale, bool isZooming)
        : _list(list), _toWorld(toWorld), _toTarget(list.View() * toWorld), _fromTarget(_toTarget.Inverse()) {
        // While a window pops open, a few sizes serve for all the steps between. They are half an octave apart, so
        // that a pop that overshoots its size at rest a little is not drawn from glyphs twice as large, each drawn
        // at most a fifth larger than it was made.
        _scale = isZooming ? std::max(std::exp2(std::ceil(2 * (std::log2(scale) - 0.25f)) / 2), 1.f) : scale;
        _snaps = !isZooming && _toTarget.xAxis.y == 0 && _toTarget.yAxis.x == 0 && _toTarget.xAxis.x > 0 &&
                 std::abs(_toTarget.xAxis.x - _toTarget.yAxis.y) < scale / 1000;
    }

    void Paint(const TextLayout::Glyph& glyph, Vec2 pen, float outlineWidth, Color color) {
        const float pixelSize = std::min(glyph.fontSize * _scale, GlyphAtlas::MaxGlyphSize);
        if (!(pixelSize >= 1)) return;
        const float unitsPerPixel = glyph.fontSize / pixelSize;
        const float outline = std::min(outlineWidth / unitsPerPixel, MaxOutlinePixels);
        const int shift = _snaps ? _Snap(pen) : 0;
        const GlyphAtlas::Entry& entry = GlyphAtlas::Get({.character = glyph.character,
                                                          .isBold = glyph.isBold,
                                                          .size = RoundToInt(pixelSize * Fonts::Oversampling),
                                                          .outline = RoundToInt(outline * Fonts::Oversampling),
                                                          .shift = shift});
        if (!entry.page) return;
        const Affine placement{
            {unitsPerPixel, 0}, {glyph.isItalic ? unitsPerPixel * Fonts::ItalicSlant : 0, unitsPerPixel}, pen};
        _list.AddQuad(entry.page.Get(), _toWorld * placement, CornersOf(entry.rect), CornersOf(entry.uv), color);
    }

private:
    // Moves the pen onto a pixel corner and gives the fraction of a pixel that the picture must make up for.
    int _Snap(Vec2& pen) const {
        const Vec2 exact = _toTarget.Apply(pen);
        const int fineX = RoundToInt(exact.x * Fonts::Oversampling);
        const int shift = fineX & (Fonts::Oversampling - 1);
        pen = _fromTarget.Apply({(fineX - shift) / Fonts::Oversampling, std::floor(exact.y + 0.5f)});
        return shift;
    }

    DrawList& _list;
    Affine _toWorld;
    Affine _toTarget;
    Affine _fromTarget;
    float _scale;
    bool _snaps;
};

}  // namespace

bool TextLayout::_IsZooming(float scale) const {
    const bool followsLastFrame = std::exchange(_drawnFrame, Time::Frame()) == Time::Frame() - 1;
    return std::exchange(_drawnScale, scale) != scale && followsLastFrame;
}

void TextLayout::Draw(DrawList& list, const Affine& toWorld, Vec2 boxOrigin, const TextPaint& paint) const {
    const Affine toTarget = list.View() * toWorld;
    const float scale = std::max(glm::length(toTarget.xAxis), glm::length(toTarget.yAxis));
    if (_glyphs.empty() || !(scale > 0) || paint.color.a <= 0) return;
    GlyphPainter painter(list, toWorld, scale, _IsZooming(scale));

    const auto apply = [&](const Coat& coat) {
        const Color fade = Color::White().WithAlpha(paint.color.a);
        for (const Line& line : std::span(_lines).first(_visibleLineCount)) {
            const Vec2 origin = boxOrigin + coat.offset;
            const float overhang = line.rect.height / 2 + coat.outlineWidth;
            const Rect covered =
                Rect::Between(origin + line.rect.Min() - overhang, origin + line.rect.Max() + overhang);
            if (!list.IsVisible(toWorld.Bounds(covered))) continue;
            for (const Glyph& glyph : std::span(_glyphs).subspan(line.firstGlyph, line.glyphCount)) {
                const Fonts::GlyphKind kind = Fonts::Measure(glyph.character, glyph.isBold).kind;
                if (kind == Fonts::GlyphKind::Letter) {
                    const Color own = glyph.hasColor ? glyph.color : paint.color.WithAlpha(1);
                    painter.Paint(glyph, origin + glyph.position, coat.outlineWidth, coat.color.value_or(own) * fade);
                } else if (kind == Fonts::GlyphKind::Emoji && !coat.color) {
                    painter.Paint(glyph, origin + glyph.position, 0, fade);
                }
            }
        }
    };
    const float outline = paint.outlineWidth > 0 && paint.outlineColor.a > 0 ? paint.outlineWidth : 0;
    if (paint.shadowColor.a > 0 && paint.shadowOffset != Vec2(0, 0))
        apply({paint.shadowOffset, outline, paint.shadowColor});
    if (outline > 0) apply({.outlineWidth = outline, .color = paint.outlineColor});
    apply({});
}

}  // namespace Platform
