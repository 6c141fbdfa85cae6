#pragma once

#include <array>
#include <span>

#include "platform/render/DrawList.h"
#include "platform/render/ShownFrame.h"

// Private to the layer.
namespace Platform {

// One pass of the blur, in sixteenths, from two pixels before to two after.
inline constexpr std::array BlurKernel{1, 4, 6, 4, 1};

// Draws the list over a premultiplied picture. SDL's own software renderer filters no triangles and is slower.
void Rasterise(const DrawList& list, Bitmap& target);
// Draws the list again within each area, from the area's first command, over the picture that the list drew last:
// the same pixels, to the bit, as drawing all of it. Up to `threads` threads, the caller's among them, share a large
// area by bands of rows. An area that is all of the target draws everything; only such an area may hold a blur.
void Rasterise(const DrawList& list, Bitmap& target, std::span<const ShownFrame::Redraw> redraws, int threads = 1);

// The picture that a list's first triangles draw, kept while they stay the same, so that an area drawn again starts
// from its pixels there in place of drawing them again: on a still screen most of the list is drawn alike frame after
// frame, and what stands still may end within a command (a batch of one texture), as the title's sky does before its
// logo. One more frame-sized bitmap, so only a window's own frame keeps one.
class StillPrefix {
public:
    using Split = ShownFrame::Split;

    // As Rasterise with the areas, where what lies before `unchanged` in `list` draws what the list drawn last drew
    // (ShownFrame::UnchangedPart). A list with a blur keeps nothing.
    void Rasterise(const DrawList& list, Bitmap& target, std::span<const ShownFrame::Redraw> redraws, Split unchanged,
                   int threads = 1);
    // Up to where the kept picture holds the list: at the start when there is none.
    Split Kept() const { return _kept; }

    // So many frames in a row must keep at least the same part alike before it is kept: a pan or a fade changes
    // most of the list every frame and must not pay for a new picture each time.
    static constexpr int StillFrames = 6;

private:
    Bitmap _picture;
    Split _kept;
    // What each of the last frames kept alike, in turn; where the next goes, and how many are in.
    std::array<Split, StillFrames> _unchanged{};
    int _next = 0, _frames = 0;
};

}  // namespace Platform
