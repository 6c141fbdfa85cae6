/*
 * Holds the rows of two album tables, the collections with their parts and the picture book with
 * its records, and finds a row from its id. The id is turned straight into a position, so there is
 * no index to keep in step, but the order of the rows is part of the data. Each IsExist check runs
 * the same lookup and tests the result for null.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// The album's tables count from 1 and end with a padding row, which no id reaches.
template <class Row>
Ref<Row> AlbumRow(const std::vector<Ref<Row>>& rows, int id) {
    // With five rows, id 4 reads row 3, while id 5 gives null although row 4 is there, because
    // that one is the padding. An empty table gives null for id 1.
    return id < CountOf(rows) ? Lookup::Direct(rows, id - 1) : nullptr;
}

struct CollectionTable : Object {
    struct Collection : Object {
        int collectionId = 0;
        std::uint8_t category = 0;
        std::string name;
        std::string desc;
        std::uint8_t prizeType = 0;
        int prizeArg = 0;
        int prizeNum = 0;
        int limitNum = 0;
        std::uint8_t isOpen = 0;
        int managePeriodId = 0;
        std::string openQuestClear;
        std::string openQuestReceive;
        std::string closeQuestClear;
        // Ids, not positions: pass them to GetPart, which takes off the 1.
        std::vector<int> collectionPartIds;
        FIELDS(collectionId, category, name, desc, prizeType, prizeArg, prizeNum, limitNum, isOpen, managePeriodId,
               openQuestClear, openQuestReceive, closeQuestClear, collectionPartIds);
    };

    struct CollectionPart : Object {
        int collectionPartId = 0;
        int collectionId = 0;
        AlbumType type{};
        int id = 0;
        int quantity = 0;
        FIELDS(collectionPartId, collectionId, type, id, quantity);
    };

    // Sorting or filtering these rows changes which id finds which row, since a row's own
    // collectionId takes no part in the lookup.
    std::vector<Ref<Collection>> Items;
    std::vector<Ref<CollectionPart>> Parts;
    FIELDS(Items, Parts);

    Ref<Collection> GetItem(int id) const { return AlbumRow(Items, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
    Ref<CollectionPart> GetPart(int id) const { return AlbumRow(Parts, id); }
    bool IsExistPart(int id) const { return GetPart(id) != nullptr; }
};

struct PictureBookTable : Object {
    struct PictureBook : Object {
        std::int16_t pictureId = 0;
        std::uint8_t category = 0;
        AlbumType type{};
        int id = 0;
        std::string desc;
        FIELDS(pictureId, category, type, id, desc);
    };

    struct PictureRecord : Object {
        std::int16_t recordId = 0;
        int recordCount = 0;
        std::uint8_t type = 0;
        int value = 0;
        FIELDS(recordId, recordCount, type, value);
    };

    std::vector<Ref<PictureBook>> Items;
    // Only Items has a lookup by id here; these are read directly.
    std::vector<Ref<PictureRecord>> Records;
    FIELDS(Items, Records);

    Ref<PictureBook> GetItem(int id) const { return AlbumRow(Items, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

}  // namespace MrlApp::Types::Master
