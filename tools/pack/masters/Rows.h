#pragma once

#include <functional>

#include "common/Prelude.h"
#include "pack/masters/MasterSources.h"

namespace Pack {

// Reading rows, and laying them out as the tables' lookups expect.

template <class Row>
using RowList = std::vector<Ref<Row>>;

// Hands each row of the section to `use`. What that throws is reported at the row.
template <class Row, class Use>
void ForEachRow(MasterSources& sources, const std::string& section, Use use) {
    for (const Json& json : sources.Rows(section)) {
        sources.Try(json.Line(), [&] {
            const auto row = Make<Row>();
            ReadStrictly(json, *row);
            use(row);
        });
    }
}

template <class Row>
RowList<Row> ReadRows(MasterSources& sources, const std::string& section) {
    RowList<Row> rows;
    ForEachRow<Row>(sources, section, [&](const Ref<Row>& row) { rows.push_back(row); });
    return rows;
}

template <class Row, class Key>
void SortBy(RowList<Row>& rows, Key key) {
    std::ranges::stable_sort(rows, {}, [&](const Ref<Row>& row) { return std::invoke(key, *row); });
}

// For each key, the position of the first row that has it, or -1.
template <class Row, class Index, class Key>
void BuildIndex(std::vector<Index>& indexes, const RowList<Row>& rows, Key key) {
    for (int position = 0; position < CountOf(rows); ++position) {
        const int id = static_cast<int>(std::invoke(key, *rows[position]));
        if (id < 0) continue;
        if (id >= CountOf(indexes)) indexes.resize(id + 1, -1);
        if (indexes[id] < 0) indexes[id] = static_cast<Index>(position);
    }
}

// Each row at its id, less `firstId`. Blank rows fill the gaps.
template <class Row, class Key>
RowList<Row> Placed(const RowList<Row>& rows, Key key, int firstId = 0) {
    RowList<Row> placed;
    for (const Ref<Row>& row : rows) {
        const int position = std::invoke(key, *row) - firstId;
        while (CountOf(placed) <= position) placed.push_back(Make<Row>());
        placed[position] = row;
    }
    return placed;
}

// Returns the row's position, which is never 0: some readers take 0 for "none".
template <class Row>
int Append(RowList<Row>& rows, const Ref<Row>& row) {
    if (rows.empty()) rows.push_back(Make<Row>());
    rows.push_back(row);
    return CountOf(rows) - 1;
}

}  // namespace Pack
