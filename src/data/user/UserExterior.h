/*
 * Carries one page of decorations with the filter, sorting and counts that belong to it. The
 * counts are plain stored numbers, so changing `Items` does not update them.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/ListEnums.h"

namespace MrlApp::Types {

struct UserExteriorItem : Object {
    int id = 0;
    int farmItemId = 0;
    ExteriorCategory category{};
    std::int16_t quantity = 0;
    FIELDS(id, farmItemId, category, quantity);

    UserExteriorItem() = default;
    // Inside each pair of brackets the name means the parameter, outside it the member.
    UserExteriorItem(int id, int farmItemId, ExteriorCategory category, std::int16_t quantity)
        : id(id), farmItemId(farmItemId), category(category), quantity(quantity) {}
};

// One page of the storage for decorations.
struct UserExterior : Object {
    static constexpr int NumPerPage = 24;

    // The filter: a category is chosen by being a key.
    OrderedMap<ExteriorCategory, bool> categories;
    int max = 0;
    int quantity = 0;
    int num = 0;
    int pageAll = 0;
    int page = 0;
    int pageNum = 0;
    SortType sort{};
    std::vector<Ref<UserExteriorItem>> Items;
    FIELDS(categories, max, quantity, num, pageAll, page, pageNum, sort, Items);

    // Only the key counts: a category stored with false is still selected, so erase the key to
    // deselect it.
    bool IsSelected(ExteriorCategory category) const { return categories.contains(category); }
    // Refers to the member itself, so do not keep it after the record is replaced.
    const std::vector<Ref<UserExteriorItem>>& GetItems() const { return Items; }
    const std::vector<Ref<UserExteriorItem>>& GetItemsList() const { return Items; }
};

}  // namespace MrlApp::Types
