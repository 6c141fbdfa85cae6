#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace Platform {

// What a window shows now. A drawing that would show the same again need not be rasterised, and one in which
// only a few shapes moved needs only their places drawn again.
class ShownFrame {
public:
    using Area = DrawList::Clip;
    // An area to draw again, and the first command that reaches it: the commands before it are hidden there by
    // what it and later ones draw, so starting from it gives the same pixels.
    struct Redraw {
        Area area;
        int firstCommand = 0;

        bool operator==(const Redraw&) const = default;
    };

    // A point that is moving, and has moved by less than this since it was shown, of the same colour and texel, is
    // shown where it was until it has moved so far: the picture is off by less than that while it moves, and a
    // figure that breathes or a cloud that drifts by hundredths of a pixel a frame no longer has its place drawn
    // again in every frame. Once it stands still (where the drawing before put it too) it is shown where it is, so
    // that the end of a slow slide is shown where it ends.
    static constexpr float SettleDistance = 1.f / 8;
    // Leaves such points of `drawing` where the shown list has them, in the commands that it draws alike. Call it
    // once for each drawing: it keeps where this one put its points.
    void Settle(DrawList& drawing);

    // Where `drawing` would show something else than what is shown, in its pixels: none when it would show the
    // very same picture (the same commands, points and textures, none of whose pixels changed since), the whole
    // target when it differs in more than its points or covers a blur. Drawing the new list again within these
    // areas, each from its first command, over what is shown, gives its whole picture. What an opaque rectangle
    // hides adds no area, and an area that lies partly within one may come in pieces, the one within drawn from it.
    std::vector<Redraw> ChangedAreas(const DrawList& drawing) const;
    // A place in a list: a command, and an index of its triangles (into the list's indices). What lies before one
    // is the commands before that command and its triangles before that index.
    struct Split {
        int command = 0, index = 0;

        auto operator<=>(const Split&) const = default;
    };
    // Up to where `drawing` draws just what the shown list drew: the same commands, triangles, points and texture
    // revisions, so that the picture of what lies before is the same as when it was shown. At the start when nothing
    // is shown; past the last command when all of it is alike.
    Split UnchangedPart(const DrawList& drawing) const;
    // Once `drawing` is on the screen. It is taken, and `drawing` left with what was shown before, so that
    // building the next one reuses its memory. What it draws with stays alive until the next.
    void Take(DrawList& drawing);
    const DrawList& Drawing() const { return _drawing; }
    // The screen lost its picture: uncovered, resized, or a new renderer.
    void Forget() { _isKnown = false; }

private:
    // For each command of `drawing`, the shown command that it draws as, or -1: those alike at the start, and at the
    // end but for where their points and indices lie.
    std::vector<int> _MatchesOf(const DrawList& drawing) const;

    DrawList _drawing;
    // Where the last drawing settled put its points before, and its commands' first points and counts of them.
    std::vector<Vec2> _lastPositions;
    std::vector<std::pair<int, int>> _lastPoints;
    // The look of each command's texture, in order; 0 for a command without one.
    std::vector<std::uint64_t> _revisions;
    bool _isKnown = false;
};

}  // namespace Platform
