#pragma once

#include <algorithm>
#include <vector>

namespace Platform {

// Sorts `items` by `less`, which must be a strict total order: then every sort gives the same result, and this one
// is cheap where the items are mostly in order already, as a list kept from the frame before is. Those that are in
// order are kept in place, the rest are sorted alone and merged in.
template <class T, class Less>
void SortNearlySorted(std::vector<T>& items, Less less) {
    if (items.size() < 2) return;
    std::vector<T> kept, strays;
    kept.reserve(items.size());
    for (T& item : items) {
        if (kept.empty() || !less(item, kept.back())) {
            kept.push_back(std::move(item));
            continue;
        }
        // One that is out of place may be the last kept, too large, rather than this one, too small.
        strays.push_back(std::move(kept.back()));
        kept.pop_back();
        if (kept.empty() || !less(item, kept.back())) {
            kept.push_back(std::move(item));
        } else {
            strays.push_back(std::move(item));
        }
    }
    std::sort(strays.begin(), strays.end(), less);
    items.clear();
    std::merge(std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()),
               std::make_move_iterator(strays.begin()), std::make_move_iterator(strays.end()),
               std::back_inserter(items), less);
}

}  // namespace Platform
