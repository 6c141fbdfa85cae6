#include "platform/render/ShownFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform {

namespace {

using Area = ShownFrame::Area;
using Redraw = ShownFrame::Redraw;
using Kind = DrawList::Command::Kind;

// Beyond so many areas they are merged; each is a pass over the whole list.
constexpr int MostAreas = 8;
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

// Adds a box, merging it into one that it touches, or, when there are enough, into the one that grows least.
void Add(std::vector<Area>& areas, const Area& box) {
    if (SizeOf(box) == 0) return;
    for (Area& area : areas) {
        if (box.left <= area.right && area.left <= box.right && box.top <= area.bottom && area.top <= box.bottom)
            return void(area = Union(area, box));
    }
    if (static_cast<int>(areas.size()) < MostAreas) return areas.push_back(box);
    const auto growth = [&](const Area& area) { return SizeOf(Union(area, box)) - SizeOf(area); };
    Area& nearest = *std::ranges::min_element(areas, {}, growth);
    nearest = Union(nearest, box);
}

}  // namespace

std::vector<Redraw> ShownFrame::ChangedAreas(const DrawList& drawing) const {
    const Area whole{0, 0, drawing.TargetSize().x, drawing.TargetSize().y};
    if (!_isKnown || drawing.TargetSize() != _drawing.TargetSize()) return {{whole}};
    const auto& commands = drawing.Commands();
    // Drawn again within an area, the list must begin by clearing it, or it would blend over what was there.
    const bool isRedrawable = !commands.empty() && commands.front().kind == Kind::Clear;
    if (!std::ranges::equal(commands, _drawing.Commands(), [](const auto& a, const auto& b) { return IsSame(a, b); }))
        return {{whole}};
    auto revision = _revisions.begin();
    for (const DrawList::Command& command : commands) {
        if (command.texture && command.texture->Revision() != *revision++) return {{whole}};
    }
    if (!IsSameBits(drawing.Indices(), _drawing.Indices())) return {{whole}};
    if (IsSameBits(drawing.Vertices(), _drawing.Vertices())) return {};
    // A blur spreads whatever changed below it over the whole target.
    if (!isRedrawable || std::ranges::any_of(commands, [](const auto& command) { return command.kind == Kind::Blur; }))
        return {{whole}};

    // The same shapes, some of whose points moved or took other colours: where each such triangle was, and is.
    std::vector<Area> areas;
    const auto& now = drawing.Vertices();
    const auto& before = _drawing.Vertices();
    const auto& indices = drawing.Indices();
    for (const DrawList::Command& command : commands) {
        const int first = command.firstVertex, end = first + command.vertexCount;
        if (command.kind != Kind::Triangles ||
            std::equal(now.begin() + first, now.begin() + end, before.begin() + first,
                       [](const auto& a, const auto& b) { return IsSame(a, b); }))
            continue;
        for (int i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
            const int a = first + indices[i], b = first + indices[i + 1], c = first + indices[i + 2];
            if (IsSame(now[a], before[a]) && IsSame(now[b], before[b]) && IsSame(now[c], before[c])) continue;
            Add(areas, BoxOf({&now[a], &now[b], &now[c]}, command.clip));
            Add(areas, BoxOf({&before[a], &before[b], &before[c]}, command.clip));
        }
    }
    std::int64_t changed = 0;
    for (const Area& area : areas) changed += SizeOf(area);
    if (changed > static_cast<std::int64_t>(MostChangedShare * static_cast<float>(SizeOf(whole)))) return {{whole}};
    // A colour that changed where the clip hides it changes nothing.
    std::vector<Redraw> redraws;
    redraws.reserve(areas.size());
    for (const Area& area : areas) redraws.push_back({area});
    return redraws;
}

void ShownFrame::Take(DrawList& drawing) {
    std::swap(_drawing, drawing);
    _revisions.clear();
    for (const DrawList::Command& command : _drawing.Commands()) {
        if (command.texture) _revisions.push_back(command.texture->Revision());
    }
    _isKnown = true;
}

}  // namespace Platform
