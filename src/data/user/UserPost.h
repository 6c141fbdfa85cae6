/*
 * Holds the post box as the client sees it: one page of waiting items, the result of receiving
 * items, and one page of history. Both pages carry their paging numbers beside the items, and the
 * waiting page also carries the sort and filters that go with it. The types are plain records; the
 * only lookup goes through an index kept beside the item list.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/enums/ListEnums.h"

namespace MrlApp::Types {

// One waiting item. It is told apart by `id`, the key of the page's index; `itemId` is a separate
// number and must not be passed to GetItem.
struct UserPostItem : Object {
    int id = 0;
    DataType type{};
    int itemId = 0;
    int quantity = 0;
    int registPlace = 0;
    RestrictRoute route{};
    std::string sender;
    int registTime = 0;
    int expireTime = 0;
    FIELDS(id, type, itemId, quantity, registPlace, route, sender, registTime, expireTime);

    // Post sells for nothing and may always be discarded.
    int AddDeny() const { return 0; }
    bool IsDelete() const { return true; }
};

// One page of the post box.
struct UserPost : Object {
    static constexpr int ExpirDayCount = 30;
    static constexpr int NumPerPage = 10;

    int warehouseMax = 0;
    int warehouseNum = 0;
    int ExpireWarningNum = 0;
    int ExpireWarningMPNum = 0;
    int numAll = 0;
    int num = 0;
    int pageAll = 0;
    int page = 0;
    int pageNum = 0;
    PostSort sort{};
    RestrictPeriod period{};
    RestrictCategory category{};
    RestrictRoute route{};
    std::vector<Ref<UserPostItem>> Items;
    FIELDS(warehouseMax, warehouseNum, ExpireWarningNum, ExpireWarningMPNum, numAll, num, pageAll, page, pageNum, sort,
           period, category, route, Items);
    // `Items` by id.
    OrderedMap<int, Ref<UserPostItem>> ditems;

    // Both getters return the same list by reference, so the result follows later changes to
    // `Items` and must not outlive the page.
    const std::vector<Ref<UserPostItem>>& GetItems() const { return Items; }
    const std::vector<Ref<UserPostItem>>& GetItemsList() const { return Items; }
    // Reads `ditems`, which is not among the FIELDS, so the index has to be filled from `Items`
    // before this finds anything.
    Ref<UserPostItem> GetItem(int id) const { return ditems.Get(id); }
};

struct UserPostReceiveItem : Object {
    DataType type{};
    int quantity = 0;
    FIELDS(type, quantity);

    // Declared because the constructor below would otherwise suppress the default one.
    UserPostReceiveItem() = default;
    UserPostReceiveItem(DataType type, int quantity) : type(type), quantity(quantity) {}
};

struct UserPostReceiveInfo : Object {
    bool isAllReceive = false;
    std::vector<Ref<UserPostReceiveItem>> items;
    FIELDS(isAllReceive, items);
};

// Unlike a waiting item, an entry has no place or expiry; it tells what was done with the item in
// `use` and when in `updateTime`.
struct UserPostHistoryItem : Object {
    int id = 0;
    DataType type{};
    int itemId = 0;
    int quantity = 0;
    PostToUse use{};
    RestrictRoute route{};
    std::string sender;
    int updateTime = 0;
    FIELDS(id, type, itemId, quantity, use, route, sender, updateTime);
};

struct UserPostHistory : Object {
    // History pages have their own size, 12 against 10 for the post box, so page numbers of the
    // two do not match.
    static constexpr int NumPerPage = 12;

    int page = 0;
    int pageNum = 0;
    int pageAll = 0;
    std::vector<Ref<UserPostHistoryItem>> Items;
    FIELDS(page, pageNum, pageAll, Items);

    const std::vector<Ref<UserPostHistoryItem>>& GetItems() const { return Items; }
    const std::vector<Ref<UserPostHistoryItem>>& GetItemsList() const { return Items; }
};

}  // namespace MrlApp::Types
