/*
 * Serves litehtml as its container: it measures and splits text during layout, collects the
 * addresses of pictures and style sheets, and draws text, boxes and pictures into the DrawList
 * passed as the context. A resource is first wanted, then provided as bytes, and a picture is
 * decoded only in FitPictures, after a measuring draw has told how large it appears. Until its
 * bytes are there a picture has no size, so the page must be parsed again after Provide. The
 * page's y runs down and the DrawList's runs up, so heights are negated on the way.
 */
#include "platform/ui/web/WebPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Screen.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"
#include "platform/render/Fonts.h"
#include "platform/render/LineBreaks.h"

namespace Platform {

namespace {

// A page pixel is a canvas unit, so the usual 16 would be hard to read.
constexpr int DefaultFontSize = 22;
constexpr int MaxFontSize = 300;
// There is one bold face, so weights from 600 up get it and 500 is drawn as regular.
constexpr int BoldWeight = 600;
// Pictures and style sheets count together, and so do those that failed to load.
constexpr std::size_t MaxResources = 64;
// What a page's files may hold together, and its pictures once decoded: a page of a hundred small pictures of large
// files held a gigabyte.
constexpr std::size_t MaxPageBytes = 16 << 20;
// Counts the pictures at the sizes they are kept in, not at those of their files.
constexpr std::int64_t MaxPagePixels = 2 * Bitmap::MaxDownloadedPixels;
constexpr int PointsPerCorner = 8;

using Outline = std::array<Vec2, 4 * PointsPerCorner>;

Color ToColor(litehtml::web_color color) { return Color::Bytes(color.red, color.green, color.blue, color.alpha); }

// Negating y swaps top and bottom: a box from 10 down to 30 becomes one from -30 up to -10.
Rect ToRect(const litehtml::position& box) {
    return Rect::Between({box.left(), -box.bottom()}, {box.right(), -box.top()});
}

// Anticlockwise, starting with the upper right corner; so are the radii.
Outline RoundedOutline(const Rect& rect, const std::array<float, 4>& radii) {
    static const Quad Directions{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    Outline outline;
    for (int i = 0; i < CountOf(outline); ++i) {
        const int corner = i / PointsPerCorner;
        // Half the shorter side is the most that fits, or opposite arcs would overlap: a 100 x 20
        // box with a radius of 50 gets 10. A radius made negative by an inset becomes 0, which
        // puts all eight points on the corner itself.
        const float radius = Clamp(radii[corner], 0, std::min(rect.width, rect.height) / 2);
        // Each arc spans a quarter turn with both ends included. Point 7 and point 8 are both at
        // 90 degrees but around different centres, and the straight edge runs between them.
        const float angle = (corner + i % PointsPerCorner / (PointsPerCorner - 1.f)) * std::numbers::pi_v<float> / 2;
        outline[i] = rect.Center() + Directions[corner] * (rect.Size() / 2.f - radius) +
                     Vec2(std::cos(angle), std::sin(angle)) * radius;
    }
    return outline;
}

// In the order of RoundedOutline's corners. Only the horizontal radii are used, so corners are
// always circular.
std::array<float, 4> RadiiOf(const litehtml::border_radiuses& radii, float inset = 0) {
    return {radii.top_right_x - inset, radii.top_left_x - inset, radii.bottom_left_x - inset,
            radii.bottom_right_x - inset};
}

// A fan of quads around the first point: 0-1-2-3, then 0-3-4-5, up to 0-29-30-31. It needs a
// convex outline with an even number of points, or the last point would be left out.
void Fill(DrawList& list, const Outline& outline, Color color) {
    for (std::size_t i = 1; i + 2 < outline.size(); i += 2)
        list.AddQuad(nullptr, {}, {outline[0], outline[i], outline[i + 1], outline[i + 2]}, {}, color);
}

// Relies on none and hidden being the first two styles of the enumeration. A border with such a
// style may still carry a width, which must not count.
int ShownWidth(const litehtml::border& border) {
    return border.style > litehtml::border_style_hidden ? border.width : 0;
}

// The screen pixels for each of the page's, as the view zooms it; never below one, so that a picture keeps its
// detail on a small window.
float MostZoom() {
    const Vec2 ratio = Screen::Size() / Vec2(Screen::DefaultWidth, Screen::DefaultHeight);
    return std::max(1.f, std::min(ratio.x, ratio.y));
}

// Gives an empty string for a link that cannot be resolved.
std::string ResolveFrom(const std::string& base, const std::string& link) {
    return Url::Scheme(link).empty() ? Url::Resolve(base, link).value_or("") : link;
}

}  // namespace

// ---- Text

const TextLayout& WebPainter::Font::LayOut(const std::string& word) {
    // Each word is laid out once per font, as layout and every later draw ask for the same words.
    // The reference stays good when more words are added, since a map does not move its entries.
    return words.try_emplace(word, word, style, Vec2(0, 0)).first->second;
}

WebPainter::Id WebPainter::create_font(const char*, int size, int weight, litehtml::font_style italic,
                                       unsigned decoration, litehtml::font_metrics* metrics) {
    // The engine breaks the lines itself, so words are laid out without wrapping, and page text is
    // never read as rich text.
    const float fontSize = Clamp(size, 1, MaxFontSize);
    _fonts.push_back(
        {.style = {.fontSize = fontSize, .isBold = weight >= BoldWeight, .wraps = false, .isRichText = false},
         .isItalic = italic == litehtml::fontStyleItalic,
         .decoration = decoration});
    if (metrics) {
        metrics->ascent = RoundToInt(fontSize * Fonts::Ascent);
        metrics->descent = RoundToInt(fontSize * Fonts::Descent);
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = RoundToInt(fontSize / 2);
        // Asks the engine to draw the spaces too, so that an underline runs on between the words.
        metrics->draw_spaces = decoration != 0;
    }
    // The engine takes 0 for no font.
    return _fonts.size();
}

int WebPainter::text_width(const char* text, Id font) {
    // Ids start at 1, hence the - 1. `at` throws for the id 0.
    return RoundToInt(_fonts.at(font - 1).LayOut(text).CaretRect(TextLayout::MaxLength).x);
}

void WebPainter::draw_text(Id context, const char* text, Id fontId, litehtml::web_color color, const Position& box) {
    Font& font = _fonts.at(fontId - 1);
    const float size = font.style.fontSize, ascent = RoundToInt(size * Fonts::Ascent);
    // The ascent is rounded just as in create_font, so that the baseline is where the engine put
    // it: a box at y 100 with an ascent of 20 has it at -120. The second column leans italics,
    // moving points sideways in proportion to their height above the baseline.
    const Affine atBaseline{{1, 0}, {font.isItalic ? Fonts::ItalicSlant : 0, 1}, {box.x, -box.y - ascent}};
    _Clipped(context, [&](DrawList& list) {
        font.LayOut(text).Draw(list, atBaseline, {0, size * Fonts::Ascent}, {.color = ToColor(color)});
        const auto strike = [&](float height) {
            // Heights are measured from the baseline, upwards. At size 48 the line is 3 thick, the
            // underline starts 8 below the baseline and the strike 12 above it. Small fonts still
            // get a line of 1.
            const Rect line{0, height, static_cast<float>(box.width), std::max(size / 16, 1.f)};
            list.AddQuad(nullptr, atBaseline, CornersOf(line), {}, ToColor(color));
        };
        if (font.decoration & litehtml::font_decoration_underline) strike(-size / 6);
        if (font.decoration & litehtml::font_decoration_linethrough) strike(size / 4);
    });
}

// Multiplied first, as whole numbers would lose the fraction: 10 points give 13 pixels.
int WebPainter::pt_to_px(int points) const { return points * 4 / 3; }

int WebPainter::get_default_font_size() const { return DefaultFontSize; }

void WebPainter::transform_text(std::string& text, litehtml::text_transform transform) {
    if (transform == litehtml::text_transform_uppercase) text = Strings::ToUpper(text);
    if (transform == litehtml::text_transform_lowercase) text = Strings::ToLower(text);
    if (transform == litehtml::text_transform_capitalize) text.replace(0, 1, Strings::ToUpper(text.substr(0, 1)));
}

void WebPainter::split_text(const char* text, const std::function<void(const char*)>& onWord,
                            const std::function<void(const char*)>& onSpace) {
    std::u32string word;
    const auto endWord = [&] {
        if (!word.empty()) onWord(Utf8::Encode(std::exchange(word, {})).c_str());
    };
    for (const char32_t character : Utf8::Decode(text)) {
        // Only spaces up to the plain one split here, so a no-break space stays inside its word.
        // Each space is reported by itself.
        if (character <= U' ' && LineBreaks::IsSpace(character)) {
            endWord();
            onSpace(Utf8::Encode({&character, 1}).c_str());
            continue;
        }
        // The engine can wrap a line only between the pieces it gets, so a word is also cut where
        // a break is allowed without a space.
        if (!word.empty() && LineBreaks::IsAllowedBetween(word.back(), character)) endWord();
        word += character;
    }
    endWord();
}

// ---- Pictures and style sheets

std::string WebPainter::Resolve(const std::string& link) const { return ResolveFrom(_baseUrl, link); }

void WebPainter::set_base_url(const char* url) {
    // Every parse reports it again, so a relative one would pile up.
    if (url && Url::IsWeb(url)) _baseUrl = url;
}

// Returns the resource of an address, or notes a new one for fetching and returns null. One that
// has not arrived or has failed is returned as well, still empty, so callers check what it holds.
// The first use settles whether it is a picture. Pointers stay good as the map grows.
WebPainter::Resource* WebPainter::_Want(const char* source, const char* baseUrl, bool isPicture) {
    if (!source || !*source) return nullptr;
    const std::string url = ResolveFrom(baseUrl && *baseUrl ? baseUrl : _baseUrl, source);
    if (const auto found = _resources.find(url); found != _resources.end()) return &found->second;
    if (Url::IsWeb(url) && _resources.size() < MaxResources) {
        _resources[url].isPicture = isPicture;
        _wanted.push_back(url);
    }
    return nullptr;
}

void WebPainter::Provide(const std::string& url, const std::string& bytes) {
    Resource& resource = _resources.at(url);
    try {
        // The checks come before anything is stored, so a refused file leaves its resource empty
        // and takes nothing from the budget.
        if (_bytes + bytes.size() > MaxPageBytes) throw DataError("the page's files are too large together");
        if (resource.isPicture) {
            const IVec2 size = Bitmap::MeasureEncoded(bytes);
            // Multiplied in 64 bits, since 65536 x 65536 would overflow an int.
            if (std::int64_t{size.x} * size.y > Bitmap::MaxDownloadedPixels)
                throw DataError(fmt::format("a picture of {} x {} pixels is too large to show", size.x, size.y));
            resource.size = size;
        }
        // A picture's file is kept after decoding, so that it can be decoded again at another size
        // when the view changes.
        resource.text = bytes;
        _bytes += bytes.size();
    } catch (const DataError& error) {
        Log::Warning(fmt::format("{} of a web page is left out: {}", resource.isPicture ? "A picture" : "A style sheet",
                                 error.what()));
    }
}

void WebPainter::FitPictures(const std::function<void(DrawList&)>& draw) {
    // Old measurements would keep a picture large after the layout has shrunk it.
    for (auto& [url, resource] : _resources) resource.shown = {0, 0};
    DrawList measured;
    _isMeasuring = true;
    // Ends the measuring even if `draw` throws; otherwise no picture would be drawn from then on.
    const ScopeExit done([this] { _isMeasuring = false; });
    draw(measured);
    _isMeasuring = false;

    std::int64_t pixels = 0;
    for (auto& [url, resource] : _resources) {
        if (!resource.isPicture || resource.text.empty() || resource.shown == IVec2(0, 0)) continue;
        // Shown at 100 x 50 with a zoom of 1.5, a picture needs 150 x 75. If its file has only 120
        // x 60, it gets that, as enlarging adds no detail.
        const IVec2 fit = glm::clamp(IVec2(glm::ceil(Vec2(resource.shown) * MostZoom())), IVec2(1), resource.size);
        // Already at the right size from an earlier fit: it is kept, but still counts towards the
        // budget.
        if (resource.picture && IVec2(resource.picture->Size()) == fit) {
            pixels += std::int64_t{fit.x} * fit.y;
            continue;
        }
        resource.picture = nullptr;
        // Room is given out in the order of the addresses, not of the page. A picture that does
        // not fit is skipped, and a smaller one after it may still get in.
        if (pixels + std::int64_t{fit.x} * fit.y > MaxPagePixels) {
            Log::Warning("A picture of a web page is left out: the page's pictures are too large together");
            continue;
        }
        pixels += std::int64_t{fit.x} * fit.y;
        try {
            // Decoded at full size and then shrunk, one picture at a time, so that at most one
            // full-sized bitmap is held.
            Bitmap picture = Bitmap::Decode(resource.text, Bitmap::MaxDownloadedPixels);
            if (picture.Size() != fit) picture = picture.Resized(fit.x, fit.y);
            resource.picture = Make<Texture>(std::move(picture));
        } catch (const DataError& error) {
            Log::Warning(std::string("A picture of a web page is left out: ") + error.what());
        }
    }
}

WebPainter::Resource* WebPainter::_Picture(const char* source, const char* baseUrl) {
    return _Want(source, baseUrl, true);
}

void WebPainter::load_image(const char* source, const char* baseUrl, bool) { _Want(source, baseUrl, true); }

// Zero until the picture's bytes have been provided; the parse that follows lays it out at its
// real size.
void WebPainter::get_image_size(const char* source, const char* baseUrl, litehtml::size& size) {
    const Resource* picture = _Picture(source, baseUrl);
    size.width = picture ? picture->size.x : 0;
    size.height = picture ? picture->size.y : 0;
}

void WebPainter::import_css(std::string& text, const std::string& source, std::string& baseUrl) {
    // Only the page may name a sheet: the engine would follow sheets that import each other for ever.
    if (!baseUrl.empty()) return;
    // On the first parse the sheet is only noted for fetching and the text stays as it was; a
    // later parse fills it in. An address first used for a picture holds no style sheet.
    if (const Resource* sheet = _Want(source.c_str(), nullptr, false); sheet && !sheet->isPicture) text = sheet->text;
    // The sheet's own address becomes the base for the links inside it, and marks its imports as
    // not coming from the page.
    baseUrl = Resolve(source);
}

// ---- Boxes

// The engine sets clips without naming the context, so they are applied around each piece of drawing.
template <class Draw>
void WebPainter::_Clipped(Id context, Draw draw) const {
    DrawList& list = *reinterpret_cast<DrawList*>(context);
    if (!_clips.empty()) list.PushClip(_clips.back());
    draw(list);
    if (!_clips.empty()) list.PopClip();
}

void WebPainter::set_clip(const Position& box, const litehtml::border_radiuses&, bool, bool) {
    // Each clip is already cut by the one around it, so _Clipped needs to apply only the last.
    // Rounded corners are not clipped.
    _clips.push_back(_clips.empty() ? ToRect(box) : ToRect(box).Intersection(_clips.back()));
}

void WebPainter::del_clip() {
    if (!_clips.empty()) _clips.pop_back();
}

void WebPainter::draw_list_marker(Id context, const litehtml::list_marker& marker) {
    // The outline cuts the radius to half the marker's size, so a marker 6 wide and 6 high becomes
    // a disc of radius 3. Squares have none.
    const float radius = marker.marker_type == litehtml::list_style_type_square ? 0 : marker.pos.width;
    _Clipped(context, [&](DrawList& list) {
        Fill(list, RoundedOutline(ToRect(marker.pos), {radius, radius, radius, radius}), ToColor(marker.color));
    });
}

void WebPainter::draw_background(Id context, const litehtml::background_paint& paint) {
    _Clipped(context, [&](DrawList& list) {
        // The colour goes first, so that the picture lies on top of it.
        Fill(list, RoundedOutline(ToRect(paint.clip_box), RadiiOf(paint.border_radius)), ToColor(paint.color));
        _DrawPicture(list, paint);
    });
}

void WebPainter::_DrawPicture(DrawList& list, const litehtml::background_paint& paint) {
    Resource* resource = _Picture(paint.image.c_str(), paint.baseurl.c_str());
    const Rect tile = ToRect({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
    if (!resource || tile.IsEmpty()) return;
    if (_isMeasuring) {
        // The largest width and height are kept separately: showings of 100 x 20 and 40 x 60 give
        // 100 x 60.
        resource->shown = glm::max(resource->shown, IVec2(glm::ceil(tile.Size())));
        return;
    }
    Texture* picture = resource->picture.Get();
    if (!picture) return;

    const Rect box = ToRect(paint.clip_box);
    const bool repeatsBoth = paint.repeat == litehtml::background_repeat_repeat;
    // Along an axis that repeats, the picture covers the whole box, and along the other only its
    // own tile.
    const Rect& across = repeatsBoth || paint.repeat == litehtml::background_repeat_repeat_x ? box : tile;
    const Rect& down = repeatsBoth || paint.repeat == litehtml::background_repeat_repeat_y ? box : tile;
    const Rect covered = box.Intersection({across.x, down.y, across.width, down.height});
    // Measured in tiles, so it goes beyond 1 where the picture repeats: a box 300 wide with a tile
    // of 100 at its left edge runs from 0 to 3. This relies on the texture wrapping.
    const Rect uv =
        Rect::Between((covered.Min() - tile.Min()) / tile.Size(), (covered.Max() - tile.Min()) / tile.Size());
    list.AddRect(picture, {}, covered, uv, Color::White());
}

void WebPainter::draw_borders(Id context, const litehtml::borders& borders, const Position& box, bool) {
    // With y up, the left and bottom widths belong to the lower corner of the rectangle, the right
    // and top ones to the upper.
    const Vec2 lower(ShownWidth(borders.left), ShownWidth(borders.bottom));
    const Vec2 upper(ShownWidth(borders.right), ShownWidth(borders.top));
    if (lower + upper == Vec2(0, 0)) return;
    const Rect rect = ToRect(box);
    const Outline outer = RoundedOutline(rect, RadiiOf(borders.radius));
    // The top border's width is taken off all four radii: a radius of 10 with a top border of 3
    // leaves 7 inside.
    const Outline inner =
        RoundedOutline(Rect::Between(rect.Min() + lower, rect.Max() - upper), RadiiOf(borders.radius, upper.y));
    const std::array sides{&borders.right, &borders.top, &borders.left, &borders.bottom};
    _Clipped(context, [&](DrawList& list) {
        for (std::size_t i = 0; i < outer.size(); ++i) {
            const std::size_t next = (i + 1) % outer.size();
            // Half a corner's points are added so that the colour changes in the middle of each
            // arc: points 28 to 31 and 0 to 3 belong to the right side, 4 to 11 to the top.
            // `sides` must therefore follow the outline's order. A side without width gets flat
            // quads along its edge.
            const litehtml::border& side = *sides[(i + PointsPerCorner / 2) / PointsPerCorner % sides.size()];
            list.AddQuad(nullptr, {}, {outer[i], outer[next], inner[next], inner[i]}, {}, ToColor(side.color));
        }
    });
}

void WebPainter::get_client_rect(Position& client) const { client = {0, 0, viewSize.x, viewSize.y}; }

void WebPainter::get_media_features(litehtml::media_features& media) const {
    media = {};
    media.type = litehtml::media_type_screen;
    // The device is taken to be as large as the view, so queries about either get the same answer.
    media.width = media.device_width = viewSize.x;
    media.height = media.device_height = viewSize.y;
    media.color = 8;
    media.resolution = 96;
}

}  // namespace Platform
