#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// A map of the records by one of their fields. Throws when two share a value.
template <class Record>
OrderedMap<int, Ref<Record>> IndexBy(const std::vector<Ref<Record>>& records, int Record::* id) {
    OrderedMap<int, Ref<Record>> index;
    for (const Ref<Record>& record : records) index.Add((*record).*id, record);
    return index;
}

template <class Record>
std::vector<Ref<Record>> HighestKeyFirst(const OrderedMap<int, Ref<Record>>& index) {
    std::vector<int> keys = index.Keys();
    std::ranges::sort(keys, std::greater());
    std::vector<Ref<Record>> records;
    for (const int key : keys) records.push_back(index.at(key));
    return records;
}

// The smallest and the largest id in use; both 0 for an empty map.
struct KeyRange {
    int min = 0;
    int max = 0;

    template <class Value>
    explicit KeyRange(const OrderedMap<int, Value>& index) {
        if (!index.empty()) min = max = index.begin()->first;
        for (const auto& entry : index) {
            min = std::min(min, entry.first);
            max = std::max(max, entry.first);
        }
    }

    int MaxAbs() const { return std::max(max, -min); }
};

// A reply's list without its null entries.
template <class Row>
std::vector<Row*> NonNull(const std::vector<Ref<Row>>& rows) {
    std::vector<Row*> present;
    present.reserve(rows.size());
    for (const Ref<Row>& row : rows) {
        if (row) present.push_back(row.Get());
    }
    return present;
}

// The first record that the test accepts, or null.
template <class Record, class Test>
Ref<Record> FirstWhere(const std::vector<Ref<Record>>& records, Test isWanted) {
    const auto found =
        std::ranges::find_if(records, [&](const Ref<Record>& record) { return record && isWanted(*record); });
    return found == records.end() ? nullptr : *found;
}

// A new Record made from each row: a copy, or the user record of a reply row.
template <class Record, class Row>
std::vector<Ref<Record>> MakeEach(const std::vector<Ref<Row>>& rows) {
    std::vector<Ref<Record>> records;
    records.reserve(rows.size());
    for (const Ref<Row>& row : rows) {
        if (row) records.push_back(Make<Record>(*row));
    }
    return records;
}

}  // namespace MrlApp::Types
