/*
 * Builds an SVG document as text from parsed elements and has SDL_image rasterise it. RasteriseSvg
 * first gathers the gradients that the shapes refer to, writes those as definitions, then writes
 * the shapes recursively. Each element is checked just before it is written, so bad input throws
 * before the rasteriser is called. The writers take their elements by value, because they rewrite
 * colours and offsets that must stay untouched in the source.
 */
#include "pack/pictures/Svg.h"

#include <SDL_image.h>

#include <algorithm>

#include "pack/pictures/Surface.h"
#include "platform/base/Strings.h"

namespace Pack {

namespace {

constexpr const char* Styles =
    "fill fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap stroke-linejoin stroke-miterlimit "
    "stroke-dasharray stroke-dashoffset opacity transform";

// Each element's own attributes.
const std::map<std::string, std::string, std::less<>> Shapes{
    {"g", ""},
    {"path", "d"},
    {"rect", "x y width height rx ry"},
    {"circle", "cx cy r"},
    {"ellipse", "cx cy rx ry"},
    {"line", "x1 y1 x2 y2"},
    {"polyline", "points"},
    {"polygon", "points"},
};

// Compares whole words, so "r" is not found in "rx ry".
bool IsAmong(std::string_view word, std::string_view words) {
    return std::ranges::count(Strings::Words(words), word) > 0;
}

// Empty for a paint that is no gradient.
std::string GradientId(const std::string& paint) {
    // "url(#sky)" has 9 characters; without the 5 of the opening and the closing bracket, the 3 of
    // "sky" remain.
    constexpr std::string_view Opening = "url(#";
    if (!paint.starts_with(Opening) || !paint.ends_with(')')) return {};
    return paint.substr(Opening.size(), paint.size() - Opening.size() - 1);
}

void CheckGeometry(const Element& shape) {
    for (const Element::Attribute& attribute : shape.attributes) {
        const std::string& name = attribute.name;
        if (name == "d" || name == "points") {
            // The "e" is there for exponents such as 1e-5. Command letters are allowed in "d"
            // alone, which must also begin with a move, so an empty path is refused.
            const std::string allowed =
                std::string("0123456789.,+-e \n\t") + (name == "d" ? "MmLlHhVvCcSsQqTtAaZz" : "");
            const bool startsWell = name != "d" || Strings::ToUpper(Strings::Trim(attribute.value)).starts_with('M');
            if (startsWell && attribute.value.find_first_not_of(allowed) == std::string::npos) continue;
            throw DataError(fmt::format("malformed \"{}\"", name), attribute.where);
        }
        // The number itself is dropped; it is read only so that a malformed one is reported.
        if (IsAmong(name, "x y width height rx ry cx cy r x1 y1 x2 y2 stroke-width opacity")) shape.Read<float>(name);
    }
}

// The rasteriser knows no colour with alpha, so that becomes an opacity.
void SplitPaint(Element& element, const char* paint, const char* opacity) {
    // A missing paint counts as "none" here and stays missing. Gradients are left as they are,
    // since their stops carry their own opacity.
    const std::string written = element.Get(paint, "none");
    if (written == "none" || !GradientId(written).empty()) return;
    const Color color = element.Read<Color>(paint);
    const Pixel pixel = Pixel::From(color);
    element.Set({paint, fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b)});
    // The two opacities multiply: a colour with an alpha of 0.5 and a written opacity of 0.4 gives
    // 0.2000.
    element.Set({opacity, fmt::format("{:.4f}", color.a * element.Read(opacity, 1.f))});
}

void WriteOpening(const Element& element, std::string& svg) {
    svg += "<" + element.tag;
    for (const Element::Attribute& attribute : element.attributes) {
        svg += fmt::format(" {}=\"{}\"", attribute.name, attribute.value);
    }
    svg += ">";
}

// The children are moved out of this copy, so a deep group is copied once and not again at each
// level. They get the same checks when the recursion reaches them.
void WriteShape(Element shape, std::string& svg) {
    const auto own = Shapes.find(shape.tag);
    if (own == Shapes.end()) shape.Fail(fmt::format("<{}> cannot be drawn here", shape.tag));
    shape.Allow(own->second + " " + Styles);
    if (shape.tag != "g" && !shape.children.empty()) shape.Fail(fmt::format("<{}> has no children", shape.tag));
    CheckGeometry(shape);
    SplitPaint(shape, "fill", "fill-opacity");
    SplitPaint(shape, "stroke", "stroke-opacity");
    WriteOpening(shape, svg);
    for (Element& child : shape.children) WriteShape(std::move(child), svg);
    svg += "</" + shape.tag + ">";
}

void WriteGradient(Element gradient, std::string& svg) {
    gradient.Allow("id x1 y1 x2 y2 cx cy r fx fy gradientUnits gradientTransform spreadMethod");
    // It also takes fractions of the shape's box only as percentages.
    if (gradient.Get("gradientUnits") != "userSpaceOnUse") {
        for (Element::Attribute& attribute : gradient.attributes) {
            // A share of 0.25 becomes "25.000%", while a value already in percent is kept.
            // Coordinates in user space never get here, as they are no shares of a box.
            if (!IsAmong(attribute.name, "x1 y1 x2 y2 cx cy r fx fy") || attribute.value.ends_with('%')) continue;
            attribute.value = fmt::format("{:.3f}%", gradient.Read<float>(attribute.name) * 100);
        }
    }
    WriteOpening(gradient, svg);
    for (Element& stop : gradient.children) {
        if (stop.tag != "stop") stop.Fail("a gradient holds only <stop>s");
        stop.Allow("offset stop-color stop-opacity");
        SplitPaint(stop, "stop-color", "stop-opacity");
        WriteOpening(stop, svg);
        svg += "</stop>";
    }
    svg += "</" + gradient.tag + ">";
}

void CollectGradients(const Element& element, const Gradients& gradients, std::vector<const Element*>& used) {
    for (const Element::Attribute& attribute : element.attributes) {
        // Looks at every attribute, not just fill and stroke, so a reference is found wherever it
        // stands.
        const std::string id = GradientId(attribute.value);
        if (id.empty()) continue;
        const auto found = gradients.find(id);
        if (found == gradients.end()) throw DataError(fmt::format("unknown gradient \"{}\"", id), attribute.where);
        // The pointers lead into the map of gradients, which must outlive them. Comparing
        // addresses is enough to list a gradient once, however many shapes share it.
        if (std::ranges::count(used, &found->second) == 0) used.push_back(&found->second);
    }
    for (const Element& child : element.children) CollectGradients(child, gradients, used);
}

}  // namespace

std::vector<const Element*> GradientsOf(const Element& element, const Gradients& gradients) {
    std::vector<const Element*> used;
    CollectGradients(element, gradients, used);
    return used;
}

Bitmap RasteriseSvg(std::span<const Element> shapes, const Gradients& gradients, Rect view, IVec2 pixels) {
    // One list serves all the shapes, so that no gradient is defined twice in the document.
    std::vector<const Element*> used;
    for (const Element& shape : shapes) CollectGradients(shape, gradients, used);

    // Without "none" for the aspect ratio, a view with other proportions than the pixels would be
    // fitted with margins instead of stretched to fill them.
    std::string svg =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>)", pixels.x,
                    pixels.y, view.x, view.y, view.width, view.height);
    for (const Element* gradient : used) WriteGradient(*gradient, svg);
    svg += "</defs>";
    for (const Element& shape : shapes) WriteShape(shape, svg);
    svg += "</svg>";
    // The stream reads straight from the string, which must therefore live until the load is over.
    // SDL_TRUE has the loader close the stream, and a failed load gives a null surface, for which
    // TakeSurface throws.
    return TakeSurface(IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), CountOf(svg)), SDL_TRUE, "SVG"));
}

}  // namespace Pack
