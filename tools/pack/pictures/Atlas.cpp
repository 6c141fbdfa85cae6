/*
 * Packs pictures into texture pages and copies them there with a border of repeated edge pixels.
 * LayOut decides the places from the sizes alone, and Paste later fills in one picture at its
 * place; both rely on the same Gutter.
 */
#include "pack/pictures/Atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Pack {

namespace {

// One pixel of a texture's smallest level.
constexpr int Gutter = 4;

// Rounds up to a multiple of 4 and adds 4 on both sides: 10 pixels take 12 + 8 = 20. Cells
// therefore start on multiples of 4.
IVec2 CellOf(IVec2 size) { return (size + Gutter - 1) / Gutter * Gutter + 2 * Gutter; }

int RowWidthFor(const std::vector<IVec2>& sizes, int maxSide) {
    double area = 0;
    int widest = 0;
    for (const IVec2& size : sizes) {
        area += CellOf(size).x * CellOf(size).y;
        widest = std::max(widest, CellOf(size).x);
    }
    // Four pictures of 10 by 10 have an area of 1600 with their cells, so rows are 40 * 1.25 = 50
    // wide and hold two cells.
    return std::min(std::max(CeilToInt(std::sqrt(area) * 1.25), widest), maxSide);
}

}  // namespace

std::vector<AtlasPage> AtlasPage::LayOut(const std::vector<IVec2>& sizes, int maxSide) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, so a row's first picture sets its height. The index settles ties, as this
    // sort is not stable.
    std::ranges::sort(order, {}, [&](std::size_t index) { return std::pair(-sizes[index].y, index); });

    const int rowWidth = RowWidthFor(sizes, maxSide);
    std::vector<AtlasPage> pages;
    IVec2 cursor(0);
    for (const std::size_t index : order) {
        const IVec2 cell = CellOf(sizes[index]);
        if (!pages.empty() && cursor.x + cell.x > rowWidth) cursor = {0, pages.back().size.y};
        if (pages.empty() || cursor.y + cell.y > maxSide || cell.x > maxSide) {
            pages.emplace_back();
            cursor = {0, 0};
        }
        pages.back().places.push_back({index, cursor + Gutter});
        pages.back().size = glm::max(pages.back().size, cursor + cell);
        cursor.x += cell.x;
    }
    for (AtlasPage& page : pages) {
        // A lone picture loses its gutter: its page is exactly its size.
        if (page.places.size() > 1) continue;
        page.places.front().at = {0, 0};
        page.size = sizes[page.places.front().index];
    }
    return pages;
}

// Clamping the source position repeats the edges. A picture 10 wide at x 4 fills columns 0 to 17,
// where 0 to 3 copy its first column and 14 to 17 its last. At the page's border the gutter is cut
// off.
void AtlasPage::Paste(Bitmap& page, const Bitmap& picture, IVec2 at) {
    const IVec2 from = glm::max(at - Gutter, 0);
    const IVec2 to = glm::min(at + picture.Size() + Gutter, page.Size());
    for (int y = from.y; y < to.y; ++y) {
        const Pixel* row = picture.Row(Clamp(y - at.y, 0, picture.Height() - 1));
        for (int x = from.x; x < to.x; ++x) page.Row(y)[x] = row[Clamp(x - at.x, 0, picture.Width() - 1)];
    }
}

}  // namespace Pack
