/*
 * Turns glyph requests into places within shared textures. Get packs a request into a 64-bit key
 * and looks it up; on a miss it renders the whole family and adds each picture to the current
 * page. All of it lives in one global atlas. Entries hold their own reference to a page, so
 * earlier pages last while an entry points at them, though the atlas itself keeps only the newest.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/FrameLoop.h"

namespace Platform::GlyphAtlas {

namespace {

constexpr int PageSize = 1024;
constexpr int MaxPages = 6;
// Empty pixels around each glyph, so that filtering fades its edge and finds no neighbour.
constexpr int Padding = 1;

// Fills one page after another, row by row, and starts afresh when they are too many.
struct Atlas {
    std::unordered_map<std::uint64_t, Entry> entries;
    Ref<Texture> page;
    int pageCount = 0;
    IVec2 cursor{0, 0};
    int rowHeight = 0;

    void StartPage() {
        // With six pages in use, the next start drops every entry and counts its own page as the
        // first.
        if (pageCount++ == MaxPages) {
            entries.clear();
            pageCount = 1;
        }
        page = Make<Texture>(PageSize, PageSize);
        cursor = {0, 0};
        rowHeight = 0;
    }

    IVec2 Reserve(IVec2 size) {
        // A glyph 30 wide at x = 1000 would reach 1030, so it begins a new row below the tallest
        // glyph of this one. This comes before the page check, since the new row may lie past the
        // bottom.
        if (cursor.x + size.x > PageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
        if (!page || cursor.y + size.y > PageSize) StartPage();
        rowHeight = std::max(rowHeight, size.y);
        return std::exchange(cursor, cursor + IVec2(size.x, 0));
    }

    Entry Add(Fonts::GlyphPicture glyph) {
        if (glyph.pixels.IsEmpty()) return {};
        const IVec2 size = glyph.pixels.Size() + 2 * Padding;
        const IVec2 place = Reserve(size);
        page->Write(std::move(glyph.pixels), place.x + Padding, place.y + Padding);
        // Rows are counted from the top but uv from the bottom: a padded glyph 14 high at y = 0
        // spans 1010 to 1024.
        const Vec2 inPage(place.x, PageSize - place.y - size.y);
        const Vec2 fromPen(glyph.corner.x - Padding, glyph.corner.y + Padding - size.y);
        return {page, Rect::Between(inPage / page->Size(), (inPage + Vec2(size)) / page->Size()),
                Rect::Between(fromPen, fromPen + Vec2(size))};
    }
};

Atlas atlas;

const FrameSystem Release(FramePhase::Input, nullptr, [] { atlas = {}; });

// Each field needs to fit its bits, or two requests would share a key: shift below 16, outline and
// size below 4096.
std::uint64_t KeyOf(const Fonts::GlyphRequest& request) {
    std::uint64_t key = request.character;
    key = key << 1 | request.isBold;
    key = key << 12 | request.size;
    key = key << 12 | request.outline;
    return key << 4 | request.shift;
}

}  // namespace

const Entry& Get(const Fonts::GlyphRequest& request) {
    const std::uint64_t key = KeyOf(request);
    if (const auto found = atlas.entries.find(key); found != atlas.entries.end()) return found->second;
    // The rest of the family comes first, so that the one asked for is there even if a new page started afresh.
    Fonts::GlyphFamily family = Fonts::RenderFamily(request);
    // The right side of the assignment runs first, so if Add empties the map, the new slot is made
    // after that.
    const auto add = [&](Fonts::GlyphRequest member, Fonts::GlyphPicture& picture) {
        const std::uint64_t memberKey = KeyOf(member);
        if (memberKey != key && !atlas.entries.contains(memberKey))
            atlas.entries[memberKey] = atlas.Add(std::move(picture));
    };
    for (int shift = 0; shift < Fonts::Oversampling; ++shift) {
        Fonts::GlyphRequest member = request;
        member.shift = shift;
        add(member, family.pictures.at(shift));
        if (request.outline > 0 && !family.fills.at(shift).pixels.IsEmpty()) {
            member.outline = 0;
            add(member, family.fills.at(shift));
        }
    }
    Entry entry = atlas.Add(std::move(family.pictures.at(request.shift)));
    return atlas.entries[key] = std::move(entry);
}

}  // namespace Platform::GlyphAtlas
