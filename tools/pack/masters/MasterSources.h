#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack/Element.h"

namespace Pack {

// The JSON sources of the master tables, gathered by section: see docs/content.md.
class MasterSources {
public:
    void AddFile(std::string_view text, Location where = 0);
    // Fills in presets, variables and shorthands. Call it after the last file.
    void Expand();
    // Reports every id that names no row.
    void CheckReferences();

    const Json::Array& Rows(const std::string& section) { return _sections[section]; }

    // Keeps what the work throws, so that one run reports every fault.
    template <class Work>
    void Try(Location where, Work&& work) {
        try {
            work();
        } catch (const DataError& error) {
            errors.emplace_back(error.what(), error.Line() != 0 ? error.Line() : where);
        }
    }

    std::vector<DataError> errors;

private:
    Json _WithPresets(const Json& json, int depth) const;

    std::map<std::string, Json::Array> _sections;
    std::map<std::string, Json> _presets;
};

// The same value with that location.
Json At(Location where, Json value);

// A copy in which each element or member is `change(key, value)`. An element goes by the key of its list.
template <class Change>
Json MapChildren(const Json& json, const std::string& key, Change change) {
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.Items()) items.push_back(change(key, item));
        return At(json.Line(), std::move(items));
    }
    if (!json.IsObject()) return json;
    Json::Members members;
    for (const auto& [name, value] : json.Entries()) members.emplace_back(name, change(name, value));
    return At(json.Line(), std::move(members));
}

template <class T>
void ReadStrictly(const Json& json, T& into) {
    ReadContext context;
    context.isStrict = true;
    ReadJson(json, into, context);
}

}  // namespace Pack
