#include "pack/pictures/Picture.h"

#include <algorithm>

#include "pack/pictures/Glyphs.h"
#include "platform/base/Strings.h"

namespace Pack {

namespace {

// Raise it when the same source should be painted differently.
constexpr int PaintingVersion = 1;
constexpr int MaxSide = 4096;
constexpr const char* Effects = "opacity blur outline outlineColor clip";

bool IsLayer(const Element& part) { return part.tag == "layer" || part.tag == "emoji" || part.tag == "lettering"; }

void Describe(const Element& element, std::string& into) {
    into.append("<").append(element.tag);
    for (const Element::Attribute& attribute : element.attributes) {
        into.append(" ").append(attribute.name).append("=\"").append(attribute.value).append("\"");
    }
    for (const Element& child : element.children) Describe(child, into);
    into.append(">");
}

// What a picture's own "emoji" attribute is short for.
Element FillingEmoji(const Element& picture, Vec2 size) {
    const Edges padding = Edges::Read(picture, "padding");
    const Rect box = Rect::Between({padding.left, padding.top}, size - Vec2(padding.right, padding.bottom));
    Element emoji{.tag = "emoji", .where = picture.where};
    emoji.Set({"glyph", picture.Get("emoji"), picture.where});
    emoji.Set({"at", fmt::format("{} {}", box.Center().x, box.Center().y), picture.where});
    emoji.Set({"size", fmt::format("{} {}", box.width, box.height), picture.where});
    for (const char* passed : {"tint", "flip"}) {
        if (picture.Has(passed)) emoji.Set(*picture.Find(passed));
    }
    return emoji;
}

// The fonts do not know where they were asked from.
template <class Render>
Bitmap RenderFor(const Element& part, Render render) {
    try {
        return render();
    } catch (const DataError& error) {
        throw DataError(error.what(), error.Line() ? error.Line() : part.where);
    }
}

}  // namespace

Picture::Picture(Element source, const Gradients& gradients)
    : name(source.Require("name")),
      where(source.where),
      size(ReadPair(source, "size")),
      pivot(source.Read("pivot", Vec2(0.5f))),
      border(Edges::Read(source, "border")),
      _gradients(&gradients),
      _scale(source.Read("scale", 1.f)) {
    source.Allow("name size scale pivot border emoji padding tint flip texture sheet");
    pixels = {RoundToInt(size.x * _scale), RoundToInt(size.y * _scale)};
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > MaxSide) {
        source.Fail(fmt::format("a picture needs a size, of 1 to {} pixels a side", MaxSide));
    }
    if (source.Has("emoji")) source.children.push_back(FillingEmoji(source, size));

    _cacheKey = fmt::format("picture {} {} {} {}", PaintingVersion, size.x, size.y, _scale);
    for (const Element* gradient : GradientsOf(source, gradients)) Describe(*gradient, _cacheKey);
    for (const Element& part : source.children) Describe(part, _cacheKey);
    _parts = std::move(source.children);
}

Bitmap Picture::Paint() const { return _PaintAll(_parts).ToBitmap(); }

Layer Picture::_PaintAll(std::span<const Element> parts) const {
    Layer canvas(pixels);
    while (!parts.empty()) {
        const std::size_t shapes = std::ranges::find_if(parts, IsLayer) - parts.begin();
        if (shapes > 0) {
            canvas.Draw(Layer(RasteriseSvg(parts.first(shapes), *_gradients, size, pixels)));
        } else {
            canvas.Draw(_PaintLayer(parts.front()), parts.front().Read("clip", false));
        }
        parts = parts.subspan(std::max<std::size_t>(shapes, 1));
    }
    return canvas;
}

Layer Picture::_PaintLayer(const Element& part) const {
    if (part.tag == "layer") part.Allow(Effects);
    Layer layer = part.tag == "layer"   ? _PaintAll(part.children)
                  : part.tag == "emoji" ? _PaintEmoji(part)
                                        : _PaintLettering(part);
    if (const float width = part.Read("outline", 0.f); width > 0) {
        layer.Outline(width * _scale, part.Read("outlineColor", Color::White()));
    }
    if (const float radius = part.Read("blur", 0.f); radius > 0) layer.Blur(radius * _scale);
    const Color fade = Color::White().WithAlpha(part.Read("opacity", 1.f));
    layer.Tint(fade, fade);
    return layer;
}

Layer Picture::_PaintEmoji(const Element& emoji) const {
    emoji.Allow(fmt::format("glyph at size flip angle tint recolor {}", Effects));
    const Bitmap glyph = RenderFor(emoji, [&] { return Glyphs::Emoji(emoji.Require("glyph")); });
    const Vec2 room = ReadPair(emoji, "size", size) * _scale / Vec2(glyph.Size());
    const IVec2 fitted = glm::max(glm::round(Vec2(glyph.Size()) * std::min(room.x, room.y)), 1.f);

    Layer stamp(glyph.Resized(fitted.x, fitted.y));
    if (emoji.Has("recolor")) stamp.Recolor(emoji.Read<Color>("recolor"));
    stamp.Tint(emoji.Read<Color>("tint"), emoji.Read<Color>("tint"));
    return _Place(stamp, emoji);
}

Layer Picture::_PaintLettering(const Element& lettering) const {
    lettering.Allow(fmt::format("text at size color color2 weight flip angle {}", Effects));
    const int fontSize = Clamp(RoundToInt(lettering.Read("size", 32.f) * _scale), 1, MaxSide);
    Layer stamp(RenderFor(lettering, [&] {
        return Glyphs::Lettering(lettering.Require("text"), lettering.Get("weight", "Bold"), fontSize);
    }));
    const Color color = lettering.Read<Color>("color");
    stamp.Tint(color, lettering.Read("color2", color));
    return _Place(stamp, lettering);
}

Layer Picture::_Place(const Layer& stamp, const Element& part) const {
    const std::string flip = part.Get("flip");
    if (flip.find_first_not_of("xy") != flip.npos) part.Fail("\"flip\" is x, y or xy");
    const Vec2 mirror{Strings::Contains(flip, "x") ? -1 : 1, Strings::Contains(flip, "y") ? -1 : 1};
    // An upright stamp on whole pixels stays sharp.
    const Vec2 half = Vec2(stamp.Size()) / 2.f;
    const Vec2 centre = glm::round(part.Read("at", size / 2.f) * _scale - half) + half;
    return stamp.Transformed(Affine::From(centre, part.Read("angle", 0.f), mirror) * Affine{.origin = -half}, pixels);
}

}  // namespace Pack
