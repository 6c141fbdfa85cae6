/*
 * Gathers JSON rows from several files by section and turns them into plain rows for the table
 * builders. AddFile parses a file, gives each value its location and files it under a section or
 * as a preset. Expand then takes the rows one by one: it merges presets, claims the id, drops the
 * "$" members, fills in variables and expands shorthands. Presets are merged before variables are
 * filled, so a preset can use variables that differ from row to row. Errors are collected in the
 * shared list through Try instead of stopping the run.
 */
#include "pack/masters/MasterSources.h"

#include <fmt/format.h>
#include <regex>
#include <set>

#include "pack/masters/Shorthands.h"
#include "platform/base/Strings.h"

namespace Pack {

namespace {

// Tables such as the resources use an id as a position in a list, so this also bounds how long
// that list can get.
constexpr int MaxId = 999'999;
// Counts steps from preset to preset, not the nesting of the JSON.
constexpr int MaxPresetDepth = 16;

// Each section with the key of its rows' ids.
const std::map<std::string, std::string> IdKeys{{"arousalMaterials", "materialId"},
                                                {"arousals", "groupId"},
                                                {"atkAttributes", "id"},
                                                {"characters", "characterId"},
                                                {"collections", "collectionId"},
                                                {"comics", "comicId"},
                                                {"costumes", "costumeId"},
                                                {"defAttributes", "id"},
                                                {"enemies", "exploreItemId"},
                                                {"eventPatterns", "patternId"},
                                                {"events", "eventId"},
                                                {"formChanges", "exploreItemId"},
                                                {"growths", "patternNo"},
                                                {"helps", "help_id"},
                                                {"itemFunctions", "functionId"},
                                                {"items", "farmItemId"},
                                                {"kinds", "no"},
                                                {"levelUps", "patternNo"},
                                                {"levels", "lv"},
                                                {"listboxes", ""},
                                                {"map", ""},
                                                {"oceans", "oceanId"},
                                                {"offers", "marketBuyId"},
                                                {"otomos", "exploreItemId"},
                                                {"packages", "packageNo"},
                                                {"parties", "partyId"},
                                                {"periods", "id"},
                                                {"pictureRecords", "recordId"},
                                                {"pictures", "pictureId"},
                                                {"quests", "questId"},
                                                {"raidBosses", "raidbossId"},
                                                {"raidParties", "partyId"},
                                                {"recipes", "opusId"},
                                                {"resources", "resourceId"},
                                                {"skillMaterials", "materialId"},
                                                {"skills", "skillId"},
                                                {"specials", "heroSkillId"},
                                                {"strengthenMaterials", "materialId"},
                                                {"tutorials", "packId"}};

std::string WithoutComments(std::string_view text) {
    auto lines = Strings::Split(text, '\n');
    for (std::string& line : lines) {
        // The line is emptied but not removed, so those after it keep their numbers. Only whole
        // lines count as comments; "//" behind a value is left for the parser.
        if (Strings::Trim(line).starts_with("//")) line.clear();
    }
    return Strings::Join(lines, "\n");
}

Json Relocated(const Json& json, Location file) {
    return At(file + json.Line(),
              MapChildren(json, {}, [file](const std::string&, const Json& child) { return Relocated(child, file); }));
}

Json ParseFile(std::string_view text, Location file) {
    try {
        return Relocated(Json::Parse(WithoutComments(text)), file);
    } catch (const DataError& error) {
        // The parser counts lines from the start of the text; adding the file makes the location
        // complete.
        throw DataError(error.what(), file + error.Line());
    }
}

// Objects merge key by key; anything else replaces what was there.
Json Merged(Json base, const Json& over) {
    // {"a": {"x": 1, "y": 2}} with {"a": {"y": 3}} over it gives {"a": {"x": 1, "y": 3}}. A list
    // is replaced whole, not appended to.
    if (!base.IsObject() || !over.IsObject()) return over;
    for (const auto& [key, value] : over.Entries()) base.Set(key, Merged(base[key], value));
    return At(over.Line(), std::move(base));
}

Json Without(const Json& object, bool (*isDropped)(const std::string& key)) {
    Json::Members members = object.Entries();
    std::erase_if(members, [&](const auto& member) { return isDropped(member.first); });
    return At(object.Line(), std::move(members));
}

// "name", or "name+2" for a number.
Json Variable(const std::string& term, const Json& row, const std::string& idKey) {
    // With an id of 1203, "id+2" splits into "id" and "+2" and gives 1205. A variable's name
    // therefore cannot hold a plus or minus sign.
    const std::size_t sign = term.find_first_of("+-");
    const std::string name = term.substr(0, sign);
    const Json& value = row[name == "id" ? idKey : "$" + name];
    if (value.IsNull()) throw DataError(fmt::format("the row has no ${}", name), row.Line());
    if (sign == std::string::npos) return value;
    const auto offset = Strings::ParseInt(term.substr(sign));
    if (!offset || !value.IsInteger()) throw DataError(fmt::format("cannot work out ${}", term), row.Line());
    return value.AsInteger() + *offset;
}

// What comes from a variable is located at the row, which is where it can be mended.
Json WithVariables(const Json& json, const Json& row, const std::string& idKey) {
    if (!json.IsString()) {
        return MapChildren(json, {},
                           [&](const std::string&, const Json& child) { return WithVariables(child, row, idKey); });
    }
    std::string text = json.AsString();
    if (!Strings::Contains(text, "$")) return json;
    // A string that is nothing but a variable takes over the value with its type, so "$id" gives a
    // number. The value is not searched for variables again.
    if (text.starts_with('$') && !text.starts_with("${")) return At(row.Line(), Variable(text.substr(1), row, idKey));

    static const std::regex Placeholder(R"(\$\{([^}]*)\})");
    std::string filled;
    // With id 7, "item_${id+1}" becomes "item_8". The search goes on in the suffix alone, so
    // inserted text is not expanded again. The match points into text, which is why text changes
    // only after the body has used the match.
    for (std::smatch match; std::regex_search(text, match, Placeholder); text = match.suffix()) {
        const Json value = Variable(match[1], row, idKey);
        filled += match.prefix().str() + (value.IsString() ? value.AsString() : value.Dump());
    }
    return At(row.Line(), filled + text);
}

void ClaimId(const Json& row, const std::string& idKey, std::set<std::int64_t>& taken) {
    // A section without an id key claims nothing.
    if (idKey.empty()) return;
    const std::int64_t id = row[idKey].AsInteger();
    if (id < 1 || id > MaxId) throw DataError(fmt::format("the row needs a {} from 1 to {}", idKey, MaxId), row.Line());
    if (!taken.insert(id).second) throw DataError(fmt::format("{} {} is taken", idKey, id), row.Line());
}

}  // namespace

Json At(Location where, Json value) {
    value.SetLine(where);
    return value;
}

void MasterSources::AddFile(std::string_view text, Location where) {
    // An error ends the work on this file, but what was gathered before it stays.
    Try(where, [&] {
        const Json file = ParseFile(text, where);
        if (!file.IsObject()) throw DataError("expected an object of sections", file.Line());
        for (const auto& [section, rows] : file.Entries()) {
            if (section == "presets") {
                for (const auto& [name, preset] : rows.Entries()) {
                    // Preset names are shared by the files, so a second one of the same name is an
                    // error even from another file.
                    if (!_presets.emplace(name, preset).second)
                        throw DataError("there is a preset " + name + " already", preset.Line());
                }
                continue;
            }
            if (!IdKeys.contains(section)) throw DataError("there is no section " + section, rows.Line());
            if (!rows.IsArray()) throw DataError("expected a list of rows", rows.Line());
            // Rows of one section from several files follow each other in the order of the AddFile
            // calls.
            std::ranges::copy(rows.Items(), std::back_inserter(_sections[section]));
        }
    });
}

Json MasterSources::_WithPresets(const Json& json, int depth) const {
    if (depth > MaxPresetDepth) throw DataError("a preset is like itself", json.Line());
    // Children are resolved first, so "like" works in nested objects too. They keep the depth of
    // their parent because no preset was entered.
    const Json own =
        MapChildren(json, {}, [&](const std::string&, const Json& child) { return _WithPresets(child, depth); });
    const Json* like = own.Find("like");
    if (!like) return own;

    std::vector<std::string> names;
    ReadStrictly(*like, names);
    // Starts as null, so the first preset is taken as it is. Later names win over earlier ones,
    // and the object's own members, merged last, win over the presets.
    Json merged;
    for (const std::string& name : names) {
        const auto preset = _presets.find(name);
        if (preset == _presets.end()) throw DataError("there is no preset " + name, like->Line());
        merged = Merged(merged, _WithPresets(preset->second, depth + 1));
    }
    return Merged(merged, Without(own, [](const std::string& key) { return key == "like"; }));
}

void MasterSources::Expand() {
    for (auto& [section, rows] : _sections) {
        std::set<std::int64_t> ids;
        // The sources are moved out first, so the same list can take the finished rows while the
        // loop runs. A row that throws is left out with its error kept, and the next one still
        // gets its turn.
        for (const Json& source : std::exchange(rows, {})) {
            Try(source.Line(), [&] {
                if (!source.IsObject()) throw DataError("expected a row");
                const std::string& idKey = IdKeys.at(section);
                const Json row = _WithPresets(source, 0);
                // Checked on the merged row, as variables can refer to the id. It stays taken even
                // if a later step for this row fails.
                ClaimId(row, idKey, ids);
                // The "$" members leave the result, while row keeps them for Variable to look up.
                const Json fields = Without(row, [](const std::string& key) { return key.starts_with('$'); });
                rows.push_back(ExpandShorthands(section, WithVariables(fields, row, idKey)));
            });
        }
    }
}

}  // namespace Pack
