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

// The arrows to the pages before and after.
inline void ShowPageGuides(const Component& screen, int page, const Handle<Parts::MrlScrollRectPage>& scroll) {
    screen.Require("BTN_Guide_L")->SetActive(page > 0);
    screen.Require("BTN_Guide_R")->SetActive(scroll && page < scroll->HPageNum() - 1);
}

}  // namespace MrlApp::Scenes::Post
