/*
 * Checks that ids written in the master sources name rows that exist, and adds an error to the
 * sources for one that does not. Checker first gathers the known ids and the keys that refer to
 * them, then walks the rows recursively and looks up what it meets by key. Records with a quantity
 * and a value are also looked up by their type. Shorthands have to be expanded beforehand, since
 * text such as "Farm 101 x3" has no keys to go by.
 */
#include <fmt/format.h>
#include <set>

#include "data/DataTypeValue.h"
#include "pack/masters/MasterSources.h"

namespace Pack {

namespace {

using MrlApp::Types::DataType;

// Rows that can be named, and the keys that name them: "key" anywhere, or "parent.key".
struct Target {
    const char* section;
    const char* idKey;
    const char* keys;
    // The ids below it stand for "none".
    int lowestId = 1;
};

constexpr Target Targets[] = {
    {"items", "farmItemId",
     "farmItemId farmItemIds toItemId lackFoodFarmItemId fullFoodFarmItemId changeFarmItemId eneFarmItemId "
     "findFarmItems"},
    {"resources", "resourceId", "Resource.id seasons farmResouceId raidBosses.resourceId"},
    {"itemFunctions", "functionId", "functionId getFunctionItems"},
    {"periods", "id", "managePeriodId", 2},
    {"quests", "questId", "questId"},
    {"events", "eventId", "quests.eventId"},
    {"comics", "groupId", "entryComicId completeComicId"},
    {"packages", "packageNo", "packageNo fPackageNo RPackageNo"},
    {"costumes", "costumeId", ""},
    {"otomos", "exploreItemId", "Info.exploreItemId formChanges.exploreItemId changeId"},
    {"skills", "skillId", "skillId refSkillId refSkillIds changeRefSkillIds"},
    {"specials", "heroSkillId", "heroSkillId"},
    {"characters", "characterId", "characters"},
    {"kinds", "no", "kinds"},
    {"levelUps", "patternNo", "growthPatternNo"},
    {"growths", "patternNo", "growthVit growthSpd growthAtk growthDef"},
    {"atkAttributes", "id", "atkAttributes"},
    {"defAttributes", "id", "defAttribute"},
    {"enemies", "exploreItemId", "unitIds"},
    {"eventPatterns", "patternId", "patternId"},
    {"parties", "partyId", "enemyPartyIds"},
};

// What the `value` of a typed value names.
const char* SectionOf(DataType type) {
    switch (type) {
        case DataType::Farm:
        case DataType::ShopUnlock:
        case DataType::CraftUnlock: return "items";
        case DataType::Costume: return "costumes";
        case DataType::Package:
        case DataType::PackageAll:
        case DataType::PackageLot: return "packages";
        default: return nullptr;
    }
}

class Checker {
public:
    explicit Checker(MasterSources& sources) : _sources(sources) {
        for (const Target& target : Targets) {
            for (const Json& row : sources.Rows(target.section))
                _ids[target.section].insert(row[target.idKey].AsInteger());
            // The pointers stay valid because Targets is a constant that outlives the checker.
            for (const std::string& key : Strings::Words(target.keys)) _targets[key] = &target;
        }
        // An item with a "look" also counts as a resource under its own farmItemId, so a
        // resourceId may name it without a row in "resources".
        for (const Json& item : sources.Rows("items")) {
            if (item.Find("look")) _ids["resources"].insert(item["farmItemId"].AsInteger());
        }
    }

    void Check(const std::string& parent, const Json& json) {
        // Elements keep the key of their list as parent, so a record inside raidBosses is still
        // tried as "raidBosses.resourceId".
        for (const Json& item : json.Items()) Check(parent, item);
        for (const auto& [key, value] : json.Entries()) {
            // For a row's own keys the parent is the section, so eventId in a quest is tried as
            // "eventId" and as "quests.eventId".
            for (const std::string& name : {key, parent + "." + key}) {
                if (_targets.contains(name)) _Require(_targets[name]->section, value, _targets[name]->lowestId);
            }
            Check(key, value);
        }
        if (json.Find("quantity") && json.Find("value")) _CheckTypedValue(json);
    }

private:
    // A malformed value is left to the reader of its row to report.
    template <class T>
    static T _ReadOrDefault(const Json& json) {
        T value{};
        try {
            ReadStrictly(json, value);
        } catch (const DataError&) {
            return {};
        }
        return value;
    }

    void _CheckTypedValue(const Json& json) {
        if (const char* section = SectionOf(_ReadOrDefault<DataType>(json["type"])))
            _Require(section, json["value"], 1);
    }

    // Reports the ids that the section lacks, at the line of the value. For managePeriodId the
    // lowest id is 2, so 1 passes unchecked while 2 needs a row in "periods". An unreadable value
    // becomes an empty list and reports nothing here.
    void _Require(const char* section, const Json& ids, int lowestId) {
        for (const int id : _ReadOrDefault<std::vector<int>>(ids)) {
            if (id < lowestId || _ids[section].contains(id)) continue;
            _sources.errors.emplace_back(fmt::format("there is no {} in {}", id, section), ids.Line());
        }
    }

    MasterSources& _sources;
    // Looking up a section that had no rows creates an empty set, so an id that points there is
    // reported as well.
    std::map<std::string, std::set<std::int64_t>> _ids;
    std::map<std::string, const Target*> _targets;
};

}  // namespace

// The checker has every id before the first row is checked, so a row may refer to one that comes
// later or in another section.
void MasterSources::CheckReferences() {
    Checker checker(*this);
    for (const auto& [section, rows] : _sections) {
        for (const Json& row : rows) checker.Check(section, row);
    }
}

}  // namespace Pack
