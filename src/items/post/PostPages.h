#pragma once

#include "common/Prelude.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Scenes::Post {

// The post box and its history keep the current page and the one either side built: these are that window's keys.
struct PageWindow {
    int start = 0;
    int end = 0;

    PageWindow(int page, int pages, int perPage)
        : start(perPage * std::max(0, page - 1)), end(perPage + perPage * std::min(page + 1, pages - 1)) {}
    bool Holds(int key) const { return key >= start && key < end; }
};

// Shows the window's items, when all of it is built, and says whether it was.
template <class Items>
bool ShowBuiltPages(const Items& items, int page, int pages, int perPage) {
    const PageWindow window(page, pages, perPage);
    if (!items.contains(page * perPage) || !items.contains(window.start) || !items.contains(window.end - 1))
        return false;
    for (const auto& [key, item] : items) {
        if (window.Holds(key)) item->GO->SetActive(true);
    }
    return true;
}

// Where the cells of a page of ten sit: two columns, five rows, from the page's top left.
struct PageGrid {
    static constexpr int PerPage = 10, Columns = 2;
    static constexpr float PageWidth = 1212, Left = 310;
    float columnStep, top, rowStep;

    Vec2 CellAt(int page, int i) const {
        return {PageWidth * page + columnStep * (i % Columns) + Left, top + rowStep * (i / Columns)};
    }
};
// The two lists were laid out apart, and their cells sit a pixel or two differently.
inline constexpr PageGrid PostBoxGrid{600, 55, 95};
inline constexpr PageGrid PostLogGrid{602, 54, 96};

// Builds the cells of the pages from `firstPage` to `lastPage` that the fetched `count` entries reach, shows the
// ones already built, and hands `make` each new cell: its key, page, place on the page and entry index.
template <class Built, class Make>
void BuildPages(Built& built, int firstPage, int lastPage, int count, Make make) {
    int taken = 0;
    for (int page = firstPage; page <= lastPage && taken < count; ++page, taken += PageGrid::PerPage) {
        for (int i = 0; i < PageGrid::PerPage; ++i) {
            const int key = page * PageGrid::PerPage + i;
            if (const auto item = built.Get(key)) {
                item->GO->SetActive(true);
                continue;
            }
            built[key] = make(key, page, i, taken + i);
        }
    }
}

// The arrows to the pages before and after.
inline void ShowPageGuides(const Component& screen, int page, const Handle<Parts::MrlScrollRectPage>& scroll) {
    screen.Require("BTN_Guide_L")->SetActive(page > 0);
    screen.Require("BTN_Guide_R")->SetActive(scroll && page < scroll->HPageNum() - 1);
}

}  // namespace MrlApp::Scenes::Post
