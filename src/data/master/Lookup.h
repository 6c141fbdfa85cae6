#pragma once

#include <functional>

#include "common/Prelude.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Types::Master::Lookup {

// The ways in which tables find a row. The packer computes the indexes; a missing id gives null.

template <class Row>
Ref<Row> Direct(const std::vector<Ref<Row>>& rows, int position, int lowest = 0) {
    return position >= lowest && position < CountOf(rows) ? rows[position] : nullptr;
}

// Negative when the id has no row.
template <class Index>
int PositionOf(const std::vector<Index>& indexes, int id, int lowestId = 0) {
    return id >= lowestId && id < CountOf(indexes) ? indexes[id] : -1;
}

template <class Row, class Index>
Ref<Row> Indexed(const std::vector<Ref<Row>>& rows, const std::vector<Index>& indexes, int id, int lowestId = 0) {
    return Direct(rows, PositionOf(indexes, id, lowestId));
}

// `key` is a member pointer or a function of the row.
template <class Row, class Key>
Ref<Row> First(const std::vector<Ref<Row>>& rows, Key key, int id) {
    for (const Ref<Row>& row : rows) {
        if (std::invoke(key, *row) == id) return row;
    }
    return nullptr;
}

template <class Row, class Predicate>
std::vector<Ref<Row>> Where(const std::vector<Ref<Row>>& rows, Predicate isWanted) {
    std::vector<Ref<Row>> found;
    for (const Ref<Row>& row : rows) {
        if (isWanted(*row)) found.push_back(row);
    }
    return found;
}

// The rows from `start` on for as long as they belong to the group.
template <class Row, class Key>
std::vector<Ref<Row>> Run(const std::vector<Ref<Row>>& rows, int start, Key key, int groupId) {
    std::vector<Ref<Row>> run;
    for (int i = start; i >= 0 && i < CountOf(rows) && std::invoke(key, *rows[i]) == groupId; ++i)
        run.push_back(rows[i]);
    return run;
}

template <class Rule>
std::vector<Ref<Rule>> ByPriority(std::vector<Ref<Rule>> rules) {
    std::ranges::stable_sort(rules, {},
                             [](const Ref<Rule>& rule) { return std::pair(rule->prioPrimary, rule->prioSecondary); });
    return rules;
}

}  // namespace MrlApp::Types::Master::Lookup
