#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The changed columns of one change-log row, in the order in which they are sent.
class SendColumns {
public:
    void Add(const char* column, std::string value) { _columns.emplace_back(column, std::move(value)); }
    void Add(const char* column, int value) { Add(column, std::to_string(value)); }
    template <class Number>
    void AddIfSet(const char* column, const std::optional<Number>& value) {
        if (value) Add(column, *value);
    }
    template <class Enum>
    void AddIfKnown(const char* column, Enum value) {
        if (value != Enum::Unknown) Add(column, ToInt(value));
    }
    // A note alone makes no row.
    void AddNote(const std::string& note) {
        if (!empty() && !note.empty()) Add("note", note);
    }

    bool empty() const { return _columns.empty(); }
    auto begin() const { return _columns.begin(); }
    auto end() const { return _columns.end(); }

private:
    std::vector<std::pair<std::string, std::string>> _columns;
};

}  // namespace MrlApp::Types
