
/*
 * Builds the item tables and the map from the sources. An item row carries its look, descriptions,
 * rules and effects; BuildItemTables spreads these over their own tables and writes the resulting
 * ids back into the item's Info. The item itself is stored last, once its parts went in without an
 * error, and sorting and indexing follow after the last item. BuildMap draws strokes one over
 * another onto a single grid, so their order counts.
 */
#include "data/master/AllTables.h"
#include "pack/masters/MasterTables.h"
#include "pack/masters/Rows.h"

namespace Pack {

using namespace MrlApp;

namespace {

// An item with its rows of the other tables.
struct ItemSource : FarmItem {
    Ref<FarmItemResource> look;
    // By the name of a DescNo.
    OrderedMap<std::string, std::string> descs;
    RowList<FarmItemChange::ChangeData> changes;
    RowList<FarmItemOperation::Operation> operations;
    RowList<FarmItemAttach::Attach> attaches;
    Ref<FarmItemFunction> function;
    Ref<FarmItemUse> use;
    Ref<Accessory> accessory;
    FIELDS_AFTER(FarmItem, look, descs, changes, operations, attaches, function, use, accessory);
};

// The nodes for standing still come first.
void CountFrames(FarmItemResource::FrameData& frames) {
    // Counts given in the source are kept. Otherwise, with totals that start at 0, standing nodes
    // with rates 2 and 3 and then a walking one with rate 5 give num 3, rateMax 10, stopNum 2 and
    // stopRateMax 5. A standing node after the first walking one no longer adds to the stop
    // values.
    if (frames.num != 0) return;
    bool isStanding = true;
    for (const auto& node : frames.Node) {
        ++frames.num;
        frames.rateMax += node.rate;
        isStanding = isStanding && !node.isWalk;
        if (!isStanding) continue;
        frames.stopNum = frames.num;
        frames.stopRateMax = frames.rateMax;
    }
}

// Resources go by the ids of their items, which lie far apart, so the gaps stay null.
void AddResource(GameMasterData& data, const Ref<FarmItemResource>& resource) {
    auto& rows = data.FarmResources->Items;
    const int id = resource->resourceId;
    if (id >= CountOf(rows)) rows.resize(id + 1);
    // Looks of items and rows of "resources" share this list, so an id used by both is caught
    // here.
    if (rows[id]) throw DataError(fmt::format("resource {} is there already", id));
    CountFrames(resource->Frame);
    rows[id] = resource;
}

void AddDescriptions(ItemSource& item) {
    auto& texts = item.Info.Desc;
    for (const auto& [name, text] : item.descs) {
        const auto slot = ParseEnum<FarmItem::DescNo>("Desc_" + name);
        if (!slot) throw DataError("there is no description slot " + name);
        // The size before the push is the position the text is about to take.
        texts.descsIdx.at(ToInt(*slot)) = static_cast<std::int16_t>(texts.descs.size());
        texts.descs.push_back(text);
    }
}

// Gives each rule without an id one that tells its item and its place.
template <class Set, class Rule>
Ref<Set> RuleSet(const ItemSource& item, RowList<Rule> Set::* list, const RowList<Rule>& rules, int Rule::* ruleId) {
    // The third rule of item 1203 gets 1203 * 100 + 3 = 120303. The numbers of neighbouring items
    // stay apart for up to 100 rules each.
    constexpr int IdsPerItem = 100;
    for (int i = 0; i < CountOf(rules); ++i) {
        int& id = *rules[i].*ruleId;
        if (id == 0) id = item.farmItemId * IdsPerItem + i + 1;
    }
    auto set = Make<Set>();
    set->farmItemId = item.farmItemId;
    *set.*list = rules;
    return set;
}

void AddRules(GameMasterData& data, ItemSource& item) {
    if (!item.changes.empty()) {
        const auto set =
            RuleSet(item, &FarmItemChange::Changes, item.changes, &FarmItemChange::ChangeData::orgChangeId);
        item.Info.farmItemChangeId = Append(data.FarmItemChanges->Items, set);
    }
    if (!item.operations.empty()) {
        using Operation = FarmItemOperation::Operation;
        const auto set = RuleSet(item, &FarmItemOperation::Operations, item.operations, &Operation::orgOperationId);
        // Sized by the number of operation types, not by the rules this item has, and filled with
        // -1 before the index is built.
        set->opTypes.assign(ToInt(OperationType::Count), -1);
        BuildIndex(set->opTypes, set->Operations, &Operation::opType);
        item.Info.farmItemOperationId = Append(data.FarmItemOperations->Items, set);
    }
    if (!item.attaches.empty()) {
        const auto set = RuleSet(item, &FarmItemAttach::Attaches, item.attaches, &FarmItemAttach::Attach::orgAttachId);
        item.Info.farmItemAttachId = Append(data.FarmitemAttaches->Items, set);
    }
}

void AddEffects(GameMasterData& data, ItemSource& item) {
    // The function goes before the accessory, which copies its id from Info.
    if (item.function) {
        data.FarmItemFunctions->Items.push_back(item.function);
        item.function->farmItemid = item.farmItemId;
        // Counted after the push, so the first function gets id 1.
        item.function->farmItemFunctionId = item.Info.farmItemFunctionId = CountOf(data.FarmItemFunctions->Items);
    }
    if (item.use) {
        item.use->farmItemId = item.farmItemId;
        item.Info.farmItemUseId = Append(data.FarmItemUses->Items, item.use);
    }
    if (const auto& accessory = item.accessory) {
        accessory->farmItemId = item.farmItemId;
        accessory->accessoryItemId = item.Info.farmItemAccessoryId = Append(data.Accessories->Items, accessory);
        if (item.function) accessory->farmItemFunctionId = item.Info.farmItemFunctionId;
        // The accessory's own id serves as the exploreFunctionId, and only when it has explorers.
        if (!accessory->explorers.empty()) accessory->exploreFunctionId = accessory->accessoryItemId;
    }
}

// One stroke on the map: a rectangle of one level, or rows of digits.
struct MapStroke : Object {
    std::array<int, 2> at{};
    // A stroke that gives nothing but a level covers the whole map.
    std::array<int, 2> size{MapAttribute::Size, MapAttribute::Size};
    std::uint8_t level = 0;
    // The cells that one digit covers in each direction.
    int scale = 1;
    // When there are rows, size and level play no part.
    std::vector<std::string> rows;
    FIELDS(at, size, level, scale, rows);
};

void Fill(MapAttribute& map, int left, int top, int width, int height, std::uint8_t level) {
    // Comparing with the room that is left, instead of adding, keeps a huge width or height from
    // overflowing. The test runs before the first cell is set.
    if (left < 0 || top < 0 || width > MapAttribute::Size - left || height > MapAttribute::Size - top)
        throw DataError("the stroke leaves the map");
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) map.Set(x, y, level);
    }
}

void Draw(MapAttribute& map, const MapStroke& stroke) {
    const auto [left, top] = stroke.at;
    if (stroke.rows.empty()) Fill(map, left, top, stroke.size[0], stroke.size[1], stroke.level);
    for (int y = 0; y < CountOf(stroke.rows); ++y) {
        for (int x = 0; x < CountOf(stroke.rows[y]); ++x) {
            const char digit = stroke.rows[y][x];
            // A dot leaves what earlier strokes drew, while '0' sets level 0.
            if (digit == '.') continue;
            if (digit < '0' || digit > '9') throw DataError("the rows of a map hold digits and dots");
            // With at {10, 20} and scale 4, the digit in column 2 of row 1 fills 4 by 4 cells from
            // (18, 24), counting from 0.
            Fill(map, left + x * stroke.scale, top + y * stroke.scale, stroke.scale, stroke.scale, digit - '0');
        }
    }
}

}  // namespace

void BuildItemTables(MasterSources& sources, GameMasterData& data) {
    ForEachRow<FarmItemResource>(sources, "resources", [&](const auto& resource) { AddResource(data, resource); });
    ForEachRow<ItemSource>(sources, "items", [&](const Ref<ItemSource>& item) {
        if (item->look) {
            // The look takes over the item's id, whatever the source gave it, and that id decides
            // its place among the resources.
            item->look->resourceId = item->Resource.id = item->farmItemId;
            AddResource(data, item->look);
        }
        AddDescriptions(*item);
        AddRules(data, *item);
        AddEffects(data, *item);
        data.FarmItems->Items.push_back(item);
    });
    SortBy(data.FarmItems->Items, &FarmItem::farmItemId);
    BuildIndex(data.FarmItems->indexes, data.FarmItems->Items, &FarmItem::farmItemId);
    BuildIndex(data.FarmItemFunctions->indexes, data.FarmItemFunctions->Items, &FarmItemFunction::farmItemFunctionId);
    data.ItemFunctions->Items = Placed(ReadRows<ItemFunction>(sources, "itemFunctions"), &ItemFunction::functionId);
}

void BuildMap(MasterSources& sources, GameMasterData& data) {
    ForEachRow<MapStroke>(sources, "map", [&](const auto& stroke) { Draw(*data.MapAttribute, *stroke); });
}

}  // namespace Pack
