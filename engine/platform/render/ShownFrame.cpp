#include "platform/render/ShownFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Platform {

namespace {

using Area = ShownFrame::Area;
using Redraw = ShownFrame::Redraw;
using Kind = DrawList::Command::Kind;

// Beyond so many areas they are merged; each is a pass over the whole list, and the pixels merged in are copied
// twice, from the kept picture and into the window.
constexpr int MostAreas = 16;
// Past this share of the target, one pass over all of it is cheaper.
constexpr float MostChangedShare = 0.75f;
// Filtering and rounding may reach a pixel past a shape's box.
constexpr int Margin = 2;

static_assert(sizeof(DrawList::Vertex) == 2 * sizeof(Vec2) + sizeof(Pixel), "padding, whose bytes are not set");

bool IsSame(const DrawList::Command& a, const DrawList::Command& b) {
    return a.kind == b.kind && a.blend == b.blend && a.texture.Get() == b.texture.Get() &&
           a.textureLevel == b.textureLevel && a.clip == b.clip && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
           a.clearColor == b.clearColor && a.blurShrink == b.blurShrink;
}

// The same but for where its points and indices lie in the list.
bool IsAlike(const DrawList::Command& a, const DrawList::Command& b) {
    return a.kind == b.kind && a.blend == b.blend && a.texture.Get() == b.texture.Get() &&
           a.textureLevel == b.textureLevel && a.clip == b.clip && a.vertexCount == b.vertexCount &&
           a.indexCount == b.indexCount && a.clearColor == b.clearColor && a.blurShrink == b.blurShrink;
}

// Bit for bit: a point that moved by the least amount is drawn anew.
bool IsSame(const DrawList::Vertex& a, const DrawList::Vertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

template <class T>
bool IsSameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

std::int64_t SizeOf(const Area& area) {
    return std::int64_t{std::max(0, area.right - area.left)} * std::max(0, area.bottom - area.top);
}

Area Union(const Area& a, const Area& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

Area Within(const Area& area, const Area& bounds) {
    return {std::max(area.left, bounds.left), std::max(area.top, bounds.top), std::min(area.right, bounds.right),
            std::min(area.bottom, bounds.bottom)};
}

// The pixels that a triangle may touch, within its clip.
Area BoxOf(const DrawList::Vertex* const (&corners)[3], const Area& clip) {
    float left = corners[0]->position.x, right = left, top = corners[0]->position.y, bottom = top;
    for (const DrawList::Vertex* corner : corners) {
        left = std::min(left, corner->position.x);
        right = std::max(right, corner->position.x);
        top = std::min(top, corner->position.y);
        bottom = std::max(bottom, corner->position.y);
    }
    // Far outside the target a float would not fit an int.
    const auto pixel = [](float at, int bound, int margin) {
        return std::isfinite(at) ? static_cast<int>(std::clamp(std::floor(at) + margin, -1e6f, 1e6f)) : bound;
    };
    return Within({pixel(left, clip.left, -Margin), pixel(top, clip.top, -Margin), pixel(right, clip.right, Margin),
                   pixel(bottom, clip.bottom, Margin)},
                  clip);
}

// Within its box, where a triangle can show anything: only where its texels are not blank, and a sprite's quad is
// mostly its blank margins. The texels that filtering reads around those count too.
Area ShownBoxOf(const DrawList::Command& command, const DrawList::Vertex* const (&corners)[3], const Area& clip) {
    const Area box = BoxOf(corners, clip);
    if (!command.texture || SizeOf(box) == 0) return box;
    const OpaqueTexels* texels = command.texture->OpacityOf(command.textureLevel);
    if (!texels) return box;
    // The texels from the position, and back, in texels: a triangle's map is affine.
    const glm::dvec2 size = texels->Size();
    const glm::dvec2 a = corners[0]->position, b = corners[1]->position, c = corners[2]->position;
    const glm::dvec2 ta = glm::dvec2(corners[0]->uv) * size, tb = glm::dvec2(corners[1]->uv) * size,
                     tc = glm::dvec2(corners[2]->uv) * size;
    const glm::dmat2 toTexels = glm::dmat2(tb - ta, tc - ta) * glm::inverse(glm::dmat2(b - a, c - a));
    const double det = glm::determinant(toTexels);
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return box;
    const glm::dmat2 toPixels = glm::inverse(toTexels);
    const glm::dvec2 low = glm::min(ta, glm::min(tb, tc)), high = glm::max(ta, glm::max(tb, tc));
    const auto [from, to] = texels->ShownWithin(IVec2(glm::floor(low)) - 1, IVec2(glm::ceil(high)) + 1);
    if (from.x >= to.x || from.y >= to.y) return {box.left, box.top, box.left, box.top};
    // One texel wider on each side, for the filter's reach.
    glm::dvec2 left(HUGE_VAL), right(-HUGE_VAL);
    for (const glm::dvec2& texel : {glm::dvec2(from) - 1.0, glm::dvec2(to.x + 1, from.y - 1),
                                    glm::dvec2(from.x - 1, to.y + 1), glm::dvec2(to) + 1.0}) {
        const glm::dvec2 at = a + toPixels * (texel - ta);
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) return box;
        left = glm::min(left, at);
        right = glm::max(right, at);
    }
    const auto pixel = [](double at, int margin) {
        return static_cast<int>(std::clamp(std::floor(at) + margin, -1e6, 1e6));
    };
    return Within(box,
                  {pixel(left.x, -Margin), pixel(left.y, -Margin), pixel(right.x, Margin), pixel(right.y, Margin)});
}

// Opaque shapes smaller than this hide too little to be worth finding.
constexpr std::int64_t LeastCoverSize = 256;

bool Contains(const Area& outer, const Area& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A rectangle of whole pixels that a shape paints opaque, so that nothing drawn before it shows there.
struct Cover {
    Area area;
    // Where it is drawn: its command, and the first index of its triangles there.
    int command = 0, index = 0;
    // Drawn alike in the frame shown.
    bool isUnchanged = false;

    bool IsAfter(int otherCommand, int otherIndex) const {
        return command > otherCommand || (command == otherCommand && index > otherIndex);
    }
};

// One side of an axis-aligned rectangle, from one edge to the other in pixels, and its texture coordinates there.
struct Axis {
    double from, to, uvFrom, uvTo;
};

// Pixels and the texels that filtering reads for them, each from the first up to the last.
struct Reach {
    int pixelFrom, pixelTo, texelFrom, texelTo;
};

// The whole pixels within an edge's span, within the clip.
std::pair<int, int> WholePixels(const Axis& axis, int clipFrom, int clipTo) {
    const double low =
        std::clamp(std::min(axis.from, axis.to), static_cast<double>(clipFrom), static_cast<double>(clipTo));
    const double high =
        std::clamp(std::max(axis.from, axis.to), static_cast<double>(clipFrom), static_cast<double>(clipTo));
    return {static_cast<int>(std::ceil(low)), static_cast<int>(std::floor(high))};
}

// For pixels `from` to `to`, which texels a filter reads: the two around each pixel centre's sample, and a little
// more for the rounding of either rasteriser. Or, with `isWithinShape`, the pixels whose reads stay within the
// texels that the shape's own coordinates span, which for a picture in an atlas leaves out its neighbours.
Reach ReachOf(const Axis& axis, std::pair<int, int> pixels, int texels, bool isWithinShape) {
    const double slope = (axis.uvTo - axis.uvFrom) * texels / (axis.to - axis.from);
    const auto texelAt = [&](double pixel) { return axis.uvFrom * texels + slope * (pixel - axis.from); };
    const double slack = 1.0 / 32 + std::abs(slope) / 32;
    const auto [from, to] = pixels;
    if (!isWithinShape) {
        const double first = std::min(texelAt(from + 0.5), texelAt(to - 0.5));
        const double last = std::max(texelAt(from + 0.5), texelAt(to - 0.5));
        return {from, to, Clamp(static_cast<int>(std::floor(first - 0.5 - slack)), 0, texels),
                Clamp(static_cast<int>(std::floor(last - 0.5 + slack)) + 2, 0, texels)};
    }
    constexpr double Rounding = 1e-3;
    const double low = std::min(axis.uvFrom, axis.uvTo) * texels, high = std::max(axis.uvFrom, axis.uvTo) * texels;
    const int texelFrom = Clamp(static_cast<int>(std::floor(low + Rounding)), 0, texels);
    const int texelTo = Clamp(static_cast<int>(std::ceil(high - Rounding)), 0, texels);
    // At the picture's edges a read is clamped to it.
    const double lowest = texelFrom > 0 ? texelFrom + 0.5 + slack : -HUGE_VAL;
    const double highest = texelTo < texels ? texelTo - 0.5 - slack : HUGE_VAL;
    if (lowest > highest) return {from, from, texelFrom, texelTo};
    if (slope == 0) {
        const double at = texelAt(from);
        return at >= lowest && at <= highest ? Reach{from, to, texelFrom, texelTo} : Reach{from, from, 0, 0};
    }
    const double first =
        std::min(axis.from + (lowest - texelAt(axis.from)) / slope, axis.from + (highest - texelAt(axis.from)) / slope);
    const double last =
        std::max(axis.from + (lowest - texelAt(axis.from)) / slope, axis.from + (highest - texelAt(axis.from)) / slope);
    const double pixelFrom = std::ceil(std::clamp(first - 0.5, static_cast<double>(from), static_cast<double>(to)));
    const double pixelTo =
        std::floor(std::clamp(last - 0.5, static_cast<double>(from) - 1, static_cast<double>(to) - 1)) + 1;
    return {static_cast<int>(pixelFrom), static_cast<int>(pixelTo), texelFrom, texelTo};
}

// The pixels that a quad paints opaque: a rectangle along the axes, of one opaque colour, over what is there, and
// either plain or reading only opaque texels, also as it filters.
std::optional<Area> CoverOf(const DrawList::Command& command, const DrawList::Vertex* corners, IVec2 target) {
    for (int i = 0; i < 4; ++i) {
        if (corners[i].color.a != 255) return {};
    }
    const Vec2 p0 = corners[0].position, p1 = corners[1].position, p2 = corners[2].position, p3 = corners[3].position;
    if (p0.y != p1.y || p1.x != p2.x || p2.y != p3.y || p3.x != p0.x || p0.x == p1.x || p0.y == p3.y) return {};
    const Vec2 t0 = corners[0].uv, t1 = corners[1].uv, t2 = corners[2].uv, t3 = corners[3].uv;
    if (command.texture && (t0.y != t1.y || t1.x != t2.x || t2.y != t3.y || t3.x != t0.x)) return {};
    const Axis across{p0.x, p1.x, t0.x, t1.x}, down{p0.y, p3.y, t0.y, t3.y};
    const Area clip = Within(command.clip, {0, 0, target.x, target.y});
    const auto xs = WholePixels(across, clip.left, clip.right), ys = WholePixels(down, clip.top, clip.bottom);
    const Area area{xs.first, ys.first, xs.second, ys.second};
    if (SizeOf(area) < LeastCoverSize) return {};
    if (!command.texture) return area;

    const OpaqueTexels* opacity = command.texture->OpacityOf(command.textureLevel);
    if (!opacity) return {};
    for (const bool isWithinShape : {false, true}) {
        const Reach x = ReachOf(across, xs, opacity->Size().x, isWithinShape);
        const Reach y = ReachOf(down, ys, opacity->Size().y, isWithinShape);
        const Area reached{x.pixelFrom, y.pixelFrom, x.pixelTo, y.pixelTo};
        if (SizeOf(reached) >= LeastCoverSize && opacity->IsOpaque({x.texelFrom, y.texelFrom}, {x.texelTo, y.texelTo}))
            return reached;
    }
    return {};
}

// In the order drawn. With `before`, the list shown, and `matches`, which of its commands each command draws as
// (-1 for none), each tells whether it is drawn there alike.
std::vector<Cover> CoversOf(const DrawList& drawing, const DrawList* before, std::span<const int> matches = {}) {
    std::vector<Cover> covers;
    const auto& commands = drawing.Commands();
    const auto& indices = drawing.Indices();
    const DrawList::Vertex* vertices = drawing.Vertices().data();
    for (int c = 0; c < CountOf(commands); ++c) {
        const DrawList::Command& command = commands[c];
        if (command.kind == Kind::Clear)
            covers.push_back({{0, 0, drawing.TargetSize().x, drawing.TargetSize().y}, c, 0, true});
        if (command.kind != Kind::Triangles || command.blend != BlendMode::Alpha) continue;
        const int end = command.firstIndex + command.indexCount;
        for (int i = command.firstIndex; i + 5 < end; i += 3) {
            // As a quad is added: two triangles over four points of its own.
            const int* quad = &indices[i];
            const int first = quad[0];
            if (quad[1] != first + 1 || quad[2] != first + 3 || quad[3] != first + 1 || quad[4] != first + 2 ||
                quad[5] != first + 3)
                continue;
            const DrawList::Vertex* corners = vertices + command.firstVertex + first;
            if (const auto area = CoverOf(command, corners, drawing.TargetSize())) {
                const int was = before ? matches[c] : -1;
                const bool isUnchanged =
                    was >= 0 && std::equal(corners, corners + 4,
                                           before->Vertices().data() + before->Commands()[was].firstVertex + first,
                                           [](const auto& a, const auto& b) { return IsSame(a, b); });
                covers.push_back({*area, c, i, isUnchanged});
            }
            i += 3;
        }
    }
    return covers;
}

// Takes from a box what a cover drawn after it hides, where what is left is still a box.
Area Uncovered(Area box, std::span<const Cover> covers, int command, int index, bool isBefore) {
    for (auto cover = covers.rbegin(); cover != covers.rend() && cover->IsAfter(command, index); ++cover) {
        if (isBefore && !cover->isUnchanged) continue;
        const Area& hides = cover->area;
        if (Contains(hides, box)) return {};
        if (hides.top <= box.top && box.bottom <= hides.bottom) {
            if (hides.left <= box.left && box.left < hides.right) box.left = hides.right;
            if (hides.left < box.right && box.right <= hides.right) box.right = hides.left;
        } else if (hides.left <= box.left && box.right <= hides.right) {
            if (hides.top <= box.top && box.top < hides.bottom) box.top = hides.bottom;
            if (hides.top < box.bottom && box.bottom <= hides.bottom) box.bottom = hides.top;
        }
    }
    return box;
}

// The last command whose cover holds all of the area: drawing from it paints over whatever is there.
int FirstCommandFor(const Area& area, std::span<const Cover> covers) {
    for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover) {
        if (Contains(cover->area, area)) return cover->command;
    }
    return 0;
}

// Where each command draws. Drawing an area from a command on costs about the sum of what it shares with these.
std::vector<Area> BoxesOf(const DrawList& drawing) {
    const Area whole{0, 0, drawing.TargetSize().x, drawing.TargetSize().y};
    std::vector<Area> boxes;
    boxes.reserve(drawing.Commands().size());
    for (const DrawList::Command& command : drawing.Commands()) {
        if (command.kind != Kind::Triangles) {
            boxes.push_back(whole);
            continue;
        }
        if (command.indexCount == 0) {
            boxes.push_back({});
            continue;
        }
        float left = HUGE_VALF, top = HUGE_VALF, right = -HUGE_VALF, bottom = -HUGE_VALF;
        const auto& vertices = drawing.Vertices();
        for (int i = command.firstVertex; i < command.firstVertex + command.vertexCount; ++i) {
            left = std::min(left, vertices[i].position.x);
            top = std::min(top, vertices[i].position.y);
            right = std::max(right, vertices[i].position.x);
            bottom = std::max(bottom, vertices[i].position.y);
        }
        // Far outside the target, or not a number at all, a float would not fit an int.
        const auto pixel = [](float at, int bound) {
            return std::isfinite(at) ? static_cast<int>(std::clamp(at, -1e6f, 1e6f)) : bound;
        };
        boxes.push_back(Within({pixel(std::floor(left), whole.left), pixel(std::floor(top), whole.top),
                                pixel(std::ceil(right), whole.right), pixel(std::ceil(bottom), whole.bottom)},
                               Within(command.clip, whole)));
    }
    return boxes;
}

std::int64_t CostOf(const Area& area, int firstCommand, std::span<const Area> boxes) {
    std::int64_t cost = 0;
    for (const Area& box : boxes.subspan(firstCommand)) cost += SizeOf(Within(area, box));
    return cost;
}

// What a pass over the list costs beside its pixels, in pixels.
constexpr std::int64_t PassCost = 20000;

std::vector<Redraw> RedrawsOf(std::span<const Area> areas, std::span<const Cover> covers, const DrawList& drawing) {
    std::vector<Redraw> redraws;
    redraws.reserve(areas.size());
    const std::vector<Area> boxes = BoxesOf(drawing);
    for (const Area& area : areas) {
        const int first = FirstCommandFor(area, covers);
        // Split around the cover that saves most: within it drawn from it on, around it from what holds each piece.
        std::int64_t best = CostOf(area, first, boxes);
        std::vector<Redraw> pieces{{area, first}};
        for (const Cover& cover : covers) {
            if (cover.command <= first) continue;
            const Area inside = Within(area, cover.area);
            if (SizeOf(inside) == 0) continue;
            std::vector<Redraw> tried{{inside, FirstCommandFor(inside, covers)}};
            const Area around[] = {{area.left, area.top, area.right, inside.top},
                                   {area.left, inside.bottom, area.right, area.bottom},
                                   {area.left, inside.top, inside.left, inside.bottom},
                                   {inside.right, inside.top, area.right, inside.bottom}};
            for (const Area& piece : around) {
                if (SizeOf(piece) > 0) tried.push_back({piece, FirstCommandFor(piece, covers)});
            }
            std::int64_t cost = PassCost * (CountOf(tried) - 1);
            for (const Redraw& piece : tried) cost += CostOf(piece.area, piece.firstCommand, boxes);
            if (cost < best) {
                best = cost;
                pieces = std::move(tried);
            }
        }
        redraws.insert(redraws.end(), pieces.begin(), pieces.end());
    }
    return redraws;
}

// Adds a box, merging it into one that it touches, or, when there are enough, into the one that grows least.
void Add(std::vector<Area>& areas, const Area& box) {
    if (SizeOf(box) == 0) return;
    // Boxes that overlap are drawn as one where that costs no more than both: two small shapes far apart that touch
    // a long one would otherwise make a box of all three. Each area is drawn whole from a clear or an opaque cover,
    // so that areas may overlap.
    for (Area& area : areas) {
        if (box.left <= area.right && area.left <= box.right && box.top <= area.bottom && area.top <= box.bottom &&
            SizeOf(Union(area, box)) <= SizeOf(area) + SizeOf(box))
            return void(area = Union(area, box));
    }
    if (static_cast<int>(areas.size()) < MostAreas) return areas.push_back(box);
    const auto growth = [&](const Area& area) { return SizeOf(Union(area, box)) - SizeOf(area); };
    Area& nearest = *std::ranges::min_element(areas, {}, growth);
    nearest = Union(nearest, box);
}

// Each piece adds a pass over the list, and the pieces of pieces soon cost more than they save.
constexpr int MostCuts = 3;

// A box less the covers drawn after it that hide a large part of it, in up to four pieces around each: a figure half
// under a dialog is drawn again only where it shows. A cover that hides less than the passes over the list that its
// pieces add only trims the box.
void AddUncovered(std::vector<Area>& areas, Area box, std::span<const Cover> covers, int command, int index,
                  bool isBefore, int depth = 0) {
    box = Uncovered(box, covers, command, index, isBefore);
    if (SizeOf(box) == 0) return;
    if (depth < MostCuts) {
        for (auto cover = covers.rbegin(); cover != covers.rend() && cover->IsAfter(command, index); ++cover) {
            if (isBefore && !cover->isUnchanged) continue;
            const Area hidden = Within(box, cover->area);
            if (SizeOf(hidden) <= PassCost) continue;
            const Area pieces[] = {{box.left, box.top, box.right, hidden.top},
                                   {box.left, hidden.bottom, box.right, box.bottom},
                                   {box.left, hidden.top, hidden.left, hidden.bottom},
                                   {hidden.right, hidden.top, box.right, hidden.bottom}};
            const auto more = std::ranges::count_if(pieces, [](const Area& piece) { return SizeOf(piece) > 0; }) - 1;
            if (SizeOf(hidden) <= PassCost * more) continue;
            for (const Area& piece : pieces) {
                if (SizeOf(piece) > 0) AddUncovered(areas, piece, covers, command, index, isBefore, depth + 1);
            }
            return;
        }
    }
    Add(areas, box);
}

// Alike but for how many points and triangles it has: a text that gained or lost letters, the rest in place.
bool IsAlikeButForCounts(const DrawList::Command& a, const DrawList::Command& b) {
    return a.kind == Kind::Triangles && b.kind == Kind::Triangles && a.blend == b.blend &&
           a.texture.Get() == b.texture.Get() && a.textureLevel == b.textureLevel && a.clip == b.clip;
}

}  // namespace

std::vector<Redraw> ShownFrame::ChangedAreas(const DrawList& drawing) const {
    const Area whole{0, 0, drawing.TargetSize().x, drawing.TargetSize().y};
    const auto& commands = drawing.Commands();
    // A blur reads the whole target as drawn so far, so that each pass over it would blur the others' pixels again.
    const bool hasBlur = std::ranges::any_of(commands, [](const auto& command) { return command.kind == Kind::Blur; });
    const auto redrawWhole = [&](std::span<const Cover> covers) {
        if (hasBlur) return std::vector<Redraw>{{whole, FirstCommandFor(whole, covers)}};
        return RedrawsOf(std::array{whole}, covers, drawing);
    };
    if (!_isKnown || drawing.TargetSize() != _drawing.TargetSize()) return redrawWhole(CoversOf(drawing, nullptr));
    // Drawn again within an area, the list must begin by clearing it, or it would blend over what was there.
    const bool isRedrawable = !commands.empty() && commands.front().kind == Kind::Clear;
    const auto& shown = _drawing.Commands();
    const int count = CountOf(commands), shownCount = CountOf(shown);
    // A shape that comes, goes or takes another texture splits or joins the commands around it: those between the
    // matched ones are drawn again where they are and were.
    const std::vector<int> matches = _MatchesOf(drawing);
    int prefix = 0, suffix = 0;
    while (prefix < count && matches[prefix] == prefix) ++prefix;
    while (suffix < count - prefix && matches[count - 1 - suffix] >= 0) ++suffix;
    const bool isSameCommands = prefix == count && count == shownCount;
    const auto& indices = drawing.Indices();
    // A picture whose pixels changed (a camera's target, such as a figure shown in a dialog) shows anew only where
    // it is drawn: the rest of the screen is as it was.
    std::vector<bool> repainted(count, false);
    bool isAnyRepainted = false;
    for (int at = 0; at < count; ++at) {
        const int was = matches[at];
        if (was < 0) continue;
        const DrawList::Command &command = commands[at], &before = shown[was];
        if (command.texture && command.texture->LookRevision() != _revisions[was])
            repainted[at] = isAnyRepainted = true;
        if (!std::equal(indices.begin() + command.firstIndex, indices.begin() + command.firstIndex + command.indexCount,
                        _drawing.Indices().begin() + before.firstIndex))
            return redrawWhole(CoversOf(drawing, nullptr));
    }
    if (isSameCommands && !isAnyRepainted && IsSameBits(drawing.Vertices(), _drawing.Vertices())) return {};
    // A blur spreads whatever changed below it over the whole target.
    if (!isRedrawable || hasBlur) return redrawWhole(CoversOf(drawing, nullptr));
    const auto drawsTriangles = [](const DrawList::Command& command) { return command.kind == Kind::Triangles; };
    if (!std::all_of(commands.begin() + prefix, commands.end() - suffix, drawsTriangles) ||
        !std::all_of(shown.begin() + prefix, shown.end() - suffix, drawsTriangles))
        return redrawWhole(CoversOf(drawing, nullptr));

    // The same shapes, some of whose points moved or took other colours: where each such triangle was, and is,
    // but for what an opaque shape drawn after it hides there. A shape that hides only in one of the frames hides
    // only what is drawn in that one.
    std::vector<Cover> covers = CoversOf(drawing, &_drawing, matches);
    // Whether a repainted picture hid what lies under it in the frame shown is not known from its pixels of now.
    for (Cover& cover : covers) cover.isUnchanged = cover.isUnchanged && !repainted[cover.command];
    std::vector<Area> areas;
    const auto& now = drawing.Vertices();
    const auto& before = _drawing.Vertices();
    const auto& shownIndices = _drawing.Indices();
    // A command between the matched ones that draws as the shown one at its place but for how many triangles, as an
    // input field's text does when a letter is typed, changed only in the triangles that differ from the shown ones.
    std::vector<bool> isPaired(count, false);
    if (count == shownCount) {
        for (int at = prefix; at < count - suffix; ++at) {
            const DrawList::Command& command = commands[at];
            isPaired[at] = IsAlikeButForCounts(command, shown[at]) &&
                           (!command.texture || command.texture->LookRevision() == _revisions[at]);
        }
    }
    for (int at = 0; at < count; ++at) {
        const DrawList::Command& command = commands[at];
        const int first = command.firstVertex, end = first + command.vertexCount;
        if (command.kind != Kind::Triangles) continue;
        const int was = matches[at];
        if (isPaired[at]) {
            const DrawList::Command& then = shown[at];
            const int wasFirst = then.firstVertex;
            for (int t = 0; 3 * t + 2 < std::max(command.indexCount, then.indexCount); ++t) {
                const int i = command.firstIndex + 3 * t, j = then.firstIndex + 3 * t;
                const bool isNow = 3 * t + 2 < command.indexCount, wasThen = 3 * t + 2 < then.indexCount;
                if (isNow && wasThen) {
                    bool isSame = true;
                    for (int corner = 0; corner < 3; ++corner) {
                        isSame = isSame && indices[i + corner] == shownIndices[j + corner] &&
                                 IsSame(now[first + indices[i + corner]], before[wasFirst + shownIndices[j + corner]]);
                    }
                    if (isSame) continue;
                }
                if (isNow) {
                    const DrawList::Vertex* const corners[] = {&now[first + indices[i]], &now[first + indices[i + 1]],
                                                               &now[first + indices[i + 2]]};
                    AddUncovered(areas, ShownBoxOf(command, corners, command.clip), covers, at, i, false);
                }
                if (wasThen) {
                    const DrawList::Vertex* const corners[] = {&before[wasFirst + shownIndices[j]],
                                                               &before[wasFirst + shownIndices[j + 1]],
                                                               &before[wasFirst + shownIndices[j + 2]]};
                    AddUncovered(areas, ShownBoxOf(then, corners, then.clip), covers, at, isNow ? i : -1, true);
                }
            }
            continue;
        }
        if (was < 0) {
            for (int i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
                const DrawList::Vertex* const corners[] = {&now[first + indices[i]], &now[first + indices[i + 1]],
                                                           &now[first + indices[i + 2]]};
                AddUncovered(areas, ShownBoxOf(command, corners, command.clip), covers, at, i, false);
            }
            continue;
        }
        const int wasFirst = shown[was].firstVertex;
        // All that its triangles reach, where they are and were: what was shown of the old pixels is not known.
        if (repainted[at]) {
            const bool isUnmoved = std::equal(now.begin() + first, now.begin() + end, before.begin() + wasFirst,
                                              [](const auto& a, const auto& b) { return IsSame(a, b); });
            for (int i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
                const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
                AddUncovered(areas, BoxOf({&now[first + a], &now[first + b], &now[first + c]}, command.clip), covers,
                             at, i, false);
                if (isUnmoved) continue;
                AddUncovered(areas,
                             BoxOf({&before[wasFirst + a], &before[wasFirst + b], &before[wasFirst + c]}, command.clip),
                             covers, at, i, true);
            }
            continue;
        }
        if (std::equal(now.begin() + first, now.begin() + end, before.begin() + wasFirst,
                       [](const auto& a, const auto& b) { return IsSame(a, b); }))
            continue;
        for (int i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (IsSame(now[first + a], before[wasFirst + a]) && IsSame(now[first + b], before[wasFirst + b]) &&
                IsSame(now[first + c], before[wasFirst + c]))
                continue;
            AddUncovered(areas, ShownBoxOf(command, {&now[first + a], &now[first + b], &now[first + c]}, command.clip),
                         covers, at, i, false);
            AddUncovered(areas,
                         ShownBoxOf(command, {&before[wasFirst + a], &before[wasFirst + b], &before[wasFirst + c]},
                                    command.clip),
                         covers, at, i, true);
        }
    }
    // What the shown list drew between its matched commands, drawn before all that follows them in either list.
    for (int was = prefix; was < shownCount - suffix; ++was) {
        if (count == shownCount && isPaired[was]) continue;
        const DrawList::Command& command = shown[was];
        // Where its texels show is known only for their pixels of now: else all that its triangles reached.
        const bool isRepainted = command.texture && command.texture->LookRevision() != _revisions[was];
        const int first = command.firstVertex;
        for (int i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
            const DrawList::Vertex* const corners[] = {&before[first + shownIndices[i]],
                                                       &before[first + shownIndices[i + 1]],
                                                       &before[first + shownIndices[i + 2]]};
            const Area box = isRepainted ? BoxOf(corners, command.clip) : ShownBoxOf(command, corners, command.clip);
            AddUncovered(areas, box, covers, prefix, -1, true);
        }
    }
    std::int64_t changed = 0;
    for (const Area& area : areas) changed += SizeOf(area);
    if (changed > static_cast<std::int64_t>(MostChangedShare * static_cast<float>(SizeOf(whole))))
        return redrawWhole(covers);
    return RedrawsOf(areas, covers, drawing);
}

std::vector<int> ShownFrame::_MatchesOf(const DrawList& drawing) const {
    const auto& commands = drawing.Commands();
    const auto& shown = _drawing.Commands();
    const int count = CountOf(commands), shownCount = CountOf(shown), most = std::min(count, shownCount);
    std::vector<int> matches(count, -1);
    int prefix = 0;
    for (; prefix < most && IsSame(commands[prefix], shown[prefix]); ++prefix) matches[prefix] = prefix;
    for (int suffix = 0;
         prefix + suffix < most && IsAlike(commands[count - 1 - suffix], shown[shownCount - 1 - suffix]); ++suffix)
        matches[count - 1 - suffix] = shownCount - 1 - suffix;
    return matches;
}

void ShownFrame::Settle(DrawList& drawing) {
    auto& now = drawing.EditVertices();
    // A point moves when it is not where the drawing before put it: known only where the commands' points lie alike.
    std::vector<std::pair<int, int>> points;
    points.reserve(drawing.Commands().size());
    for (const DrawList::Command& command : drawing.Commands())
        points.emplace_back(command.firstVertex, command.vertexCount);
    const bool isKnownWhereItWas = points == _lastPoints && _lastPositions.size() == now.size();
    std::swap(points, _lastPoints);
    const std::vector<Vec2> last = std::exchange(_lastPositions, {});
    _lastPositions.reserve(now.size());
    for (const DrawList::Vertex& point : now) _lastPositions.push_back(point.position);
    if (!isKnownWhereItWas || !_isKnown || drawing.TargetSize() != _drawing.TargetSize()) return;
    const std::vector<int> matches = _MatchesOf(drawing);
    const auto& before = _drawing.Vertices();
    for (int at = 0; at < CountOf(matches); ++at) {
        if (matches[at] < 0) continue;
        const DrawList::Command& command = drawing.Commands()[at];
        const int first = command.firstVertex, wasFirst = _drawing.Commands()[matches[at]].firstVertex;
        for (int i = first; i < first + command.vertexCount; ++i) {
            DrawList::Vertex& point = now[i];
            const DrawList::Vertex& was = before[wasFirst + i - first];
            if (std::memcmp(&point.position, &last[i], sizeof point.position) == 0 ||
                std::memcmp(&point.color, &was.color, sizeof was.color) != 0 ||
                std::memcmp(&point.uv, &was.uv, sizeof was.uv) != 0)
                continue;
            // Not a number is never near.
            if (std::abs(point.position.x - was.position.x) < SettleDistance &&
                std::abs(point.position.y - was.position.y) < SettleDistance)
                point.position = was.position;
        }
    }
}

ShownFrame::Split ShownFrame::UnchangedPart(const DrawList& drawing) const {
    if (!_isKnown || drawing.TargetSize() != _drawing.TargetSize()) return {};
    const auto& commands = drawing.Commands();
    const auto& shown = _drawing.Commands();
    const int most = static_cast<int>(std::min(commands.size(), shown.size()));
    for (int at = 0; at < most; ++at) {
        const DrawList::Command& command = commands[at];
        const DrawList::Command& was = shown[at];
        // Alike but for how many triangles: a command may gain or lose some at its end.
        if (command.kind != was.kind || command.blend != was.blend || command.texture.Get() != was.texture.Get() ||
            command.textureLevel != was.textureLevel || command.clip != was.clip ||
            command.firstVertex != was.firstVertex || command.firstIndex != was.firstIndex ||
            command.clearColor != was.clearColor || command.blurShrink != was.blurShrink)
            return {at, command.firstIndex};
        if (command.texture && command.texture->LookRevision() != _revisions[at]) return {at, command.firstIndex};
        const int points = std::min(command.vertexCount, was.vertexCount);
        const int end = command.firstIndex + std::min(command.indexCount, was.indexCount);
        for (int i = command.firstIndex; i < end; i += 3) {
            for (int corner = i; corner < std::min(i + 3, end); ++corner) {
                const int index = drawing.Indices()[corner];
                if (index != _drawing.Indices()[corner] || index < 0 || index >= points ||
                    !IsSame(drawing.Vertices()[command.firstVertex + index],
                            _drawing.Vertices()[command.firstVertex + index]))
                    return {at, i};
            }
        }
        if (command.indexCount != was.indexCount) return {at, end};
    }
    if (commands.size() != shown.size()) return {most, most < CountOf(commands) ? commands[most].firstIndex : 0};
    return {most, 0};
}

void ShownFrame::Take(DrawList& drawing) {
    std::swap(_drawing, drawing);
    _revisions.clear();
    for (const DrawList::Command& command : _drawing.Commands()) {
        _revisions.push_back(command.texture ? command.texture->LookRevision() : 0);
    }
    _isKnown = true;
}

}  // namespace Platform
