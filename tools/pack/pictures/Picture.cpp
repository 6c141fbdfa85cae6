/*
 * Turns a picture's description into a bitmap. The constructor reads and checks the attributes,
 * works out how drawing units map to pixels, and builds a cache key from what affects the
 * painting. Paint then goes through the parts in order: runs of plain shapes are rasterised
 * together as SVG, while layers, emoji and lettering become a Layer each, which is drawn over what
 * is there. Nested layers repeat this with a mapping of their own, on a canvas of the same pixel
 * size.
 */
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

// Writes an element and its children as text for the cache key. `where` is left out, so moving a
// part within its source does not change the key.
void Describe(const Element& element, std::string& into) {
    into.append("<").append(element.tag);
    for (const Element::Attribute& attribute : element.attributes) {
        into.append(" ").append(attribute.name).append("=\"").append(attribute.value).append("\"");
    }
    for (const Element& child : element.children) Describe(child, into);
    into.append(">");
}

Rect InsidePadding(const Element& picture, Vec2 size) {
    const Edges padding = Edges::Read(picture, "padding");
    return Rect::Between({padding.left, padding.top}, size - Vec2(padding.right, padding.bottom));
}

// What a picture's own "emoji" attribute is short for.
Element FillingEmoji(const Element& picture, Vec2 size) {
    // A picture of 100 by 100 with a padding of 10 all round gets an emoji of 80 by 80 at 50, 50.
    const Rect box = InsidePadding(picture, size);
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
        // An error that already has a line keeps it; others get the line of the part.
        throw DataError(error.what(), error.Line() ? error.Line() : part.where);
    }
}

}  // namespace

// Keeps a pointer to the gradients, which therefore have to outlive the picture.
Picture::Picture(Element source, const Gradients& gradients)
    : name(source.Require("name")),
      where(source.where),
      size(ReadPair(source, "size")),
      pivot(source.Read("pivot", Vec2(0.5f))),
      border(Edges::Read(source, "border")),
      _gradients(&gradients),
      _scale(source.Read("scale", 1.f)) {
    source.Allow("name size scale pivot border view emoji padding tint flip texture sheet");
    pixels = {RoundToInt(size.x * _scale), RoundToInt(size.y * _scale)};
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > MaxSide) {
        source.Fail(fmt::format("a picture needs a size, of 1 to {} pixels a side", MaxSide));
    }
    // Added before the cache key is built, so that the glyph and its tint are part of it. Being
    // the last child, it is painted on top.
    if (source.Has("emoji")) source.children.push_back(FillingEmoji(source, size));
    _space = _SpaceOf(source);

    // Name, pivot and border are not included, as they do not alter the pixels.
    _cacheKey = fmt::format("picture {} {} {} {} {} {} {}", PaintingVersion, size.x, size.y, _scale, _space.origin.x,
                            _space.origin.y, _space.scale);
    for (const Element* gradient : GradientsOf(source, gradients)) Describe(*gradient, _cacheKey);
    for (const Element& part : source.children) Describe(part, _cacheKey);
    _parts = std::move(source.children);
}

// A point lands on pixel origin + point * scale. The smaller zoom lets the whole view fit,
// centred. For a view of 0 0 50 100 in a 100 by 100 picture at scale 2, zoom is 1, the origin (50,
// 0) and the scale 2, so the view's middle (25, 50) lands on (100, 100).
Picture::Space Picture::_SpaceOf(const Element& source) const {
    if (!source.Has("view")) return {Vec2(0), _scale};
    const auto numbers = source.Read<std::vector<float>>("view");
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) source.Fail("\"view\" is x, y, width and height");
    const Rect view{numbers[0], numbers[1], numbers[2], numbers[3]};
    const Rect box = InsidePadding(source, size);
    const float zoom = std::min(box.width / view.width, box.height / view.height);
    return {(box.Center() - view.Center() * zoom) * _scale, zoom * _scale};
}

Bitmap Picture::Paint() const { return _PaintAll(_parts, _space).ToBitmap(); }

Layer Picture::_PaintAll(std::span<const Element> parts, Space space) const {
    // The canvas in the units of this space, found by undoing the mapping to pixels.
    const Rect view = Rect::Between(-space.origin / space.scale, (size * _scale - space.origin) / space.scale);
    Layer canvas(pixels);
    while (!parts.empty()) {
        // How many plain shapes come before the next layer; 0 means that the front part is a layer
        // itself.
        const std::size_t shapes = std::ranges::find_if(parts, IsLayer) - parts.begin();
        if (shapes > 0) {
            canvas.Draw(Layer(RasteriseSvg(parts.first(shapes), *_gradients, view, pixels)));
        } else {
            // Clipping is against this canvas as painted so far, so within a nested layer the
            // parent's content does not count.
            canvas.Draw(_PaintLayer(parts.front(), space), parts.front().Read("clip", false));
        }
        // Moves on by at least one part, or the loop would not end at a layer.
        parts = parts.subspan(std::max<std::size_t>(shapes, 1));
    }
    return canvas;
}

Layer Picture::_PaintLayer(const Element& part, Space space) const {
    Space inner = space;
    if (part.tag == "layer") {
        part.Allow(fmt::format("at scale {}", Effects));
        // At "5 0" with scale 3, inside origin (10, 10) and scale 2, the layer gets origin (20,
        // 10) and scale 6.
        inner = {space.origin + part.Read("at", Vec2(0)) * space.scale, space.scale * part.Read("scale", 1.f)};
        if (inner.scale <= 0) part.Fail("a layer's scale is above 0");
    }
    Layer layer = part.tag == "layer"   ? _PaintAll(part.children, inner)
                  : part.tag == "emoji" ? _PaintEmoji(part, space)
                                        : _PaintLettering(part, space);
    // The order matters: the blur softens the outline too, and the opacity fades both together.
    // Widths use the outer scale, so a layer's own scale does not change them.
    if (const float width = part.Read("outline", 0.f); width > 0) {
        layer.Outline(width * space.scale, part.Read("outlineColor", Color::White()));
    }
    if (const float radius = part.Read("blur", 0.f); radius > 0) layer.Blur(radius * space.scale);
    const Color fade = Color::White().WithAlpha(part.Read("opacity", 1.f));
    layer.Tint(fade, fade);
    return layer;
}

Layer Picture::_PaintEmoji(const Element& emoji, Space space) const {
    emoji.Allow(fmt::format("glyph at size flip angle tint recolor {}", Effects));
    const Bitmap glyph = RenderFor(emoji, [&] { return Glyphs::Emoji(emoji.Require("glyph")); });
    // The smaller ratio keeps the proportions: a glyph of 100 by 50 with size 40 40 at scale 2 has
    // ratios 0.8 and 1.6 and becomes 80 by 40.
    const Vec2 room = ReadPair(emoji, "size", size) * space.scale / Vec2(glyph.Size());
    const IVec2 fitted = glm::max(glm::round(Vec2(glyph.Size()) * std::min(room.x, room.y)), 1.f);

    Layer stamp(glyph.Resized(fitted.x, fitted.y));
    // Comes before the tint, which then multiplies the new colour.
    if (emoji.Has("recolor")) stamp.Recolor(emoji.Read<Color>("recolor"));
    stamp.Tint(emoji.Read<Color>("tint"), emoji.Read<Color>("tint"));
    return _Place(stamp, emoji, space);
}

Layer Picture::_PaintLettering(const Element& lettering, Space space) const {
    lettering.Allow(fmt::format("text at size color color2 weight flip angle {}", Effects));
    // The font is opened at the final pixel size, so the letters need no scaling: 32 at scale 1.5
    // is 48.
    const int fontSize = Clamp(RoundToInt(lettering.Read("size", 32.f) * space.scale), 1, MaxSide);
    Layer stamp(RenderFor(lettering, [&] {
        return Glyphs::Lettering(lettering.Require("text"), lettering.Get("weight", "Bold"), fontSize);
    }));
    const Color color = lettering.Read<Color>("color");
    // The letters arrive white, so the tint gives them the exact colour. Without color2 both ends
    // are the same.
    stamp.Tint(color, lettering.Read("color2", color));
    return _Place(stamp, lettering, space);
}

Layer Picture::_Place(const Layer& stamp, const Element& part, Space space) const {
    const std::string flip = part.Get("flip");
    if (flip.find_first_not_of("xy") != flip.npos) part.Fail("\"flip\" is x, y or xy");
    const Vec2 mirror{Strings::Contains(flip, "x") ? -1 : 1, Strings::Contains(flip, "y") ? -1 : 1};
    // An upright stamp on whole pixels stays sharp.
    const Vec2 half = Vec2(stamp.Size()) / 2.f;
    // Without "at" the stamp goes to the middle of the canvas, whatever the space.
    const Vec2 wanted = part.Has("at") ? space.origin + part.Read<Vec2>("at") * space.scale : size * _scale / 2.f;
    // Rounds the corner rather than the centre: a stamp 15 wide wanted at 50.2 has its corner at
    // 42.7, which becomes 43, and its centre at 50.5.
    const Vec2 centre = glm::round(wanted - half) + half;
    // The stamp's middle is first moved to the origin, so that mirroring and turning happen around
    // it.
    return stamp.Transformed(Affine::From(centre, part.Read("angle", 0.f), mirror) * Affine{.origin = -half}, pixels);
}

}  // namespace Pack
