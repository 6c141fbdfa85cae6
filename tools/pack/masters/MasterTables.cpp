/*
 * Fills the game's master tables, the list boxes and the tutorials from the sources. The
 * MasterTables constructor first gives each table an empty start and then runs one builder per
 * subject, which reads sections and works out what the sources leave out: indexes, level ranges,
 * running totals and ids of nested rows. It does not call Expand, so the sources should arrive
 * expanded. Most sections go through ReadIndexed, ReadPlaced or ReadBlocks, which differ in how a
 * row is found by its key later. Rows that need more work pass through a source type that adds
 * fields to the table's own row.
 */
#include "pack/masters/MasterTables.h"

#include "data/master/AllTables.h"
#include "pack/masters/Rows.h"

namespace Pack {

using namespace MrlApp;

namespace {

template <class Row, class Index, class Key>
void ReadIndexed(MasterSources& sources, const char* section, RowList<Row>& rows, std::vector<Index>& indexes,
                 Key key) {
    rows = ReadRows<Row>(sources, section);
    // The index is built from the rows in their final order, so the sort has to come first.
    SortBy(rows, key);
    BuildIndex(indexes, rows, key);
}

template <class Row, class Key>
void ReadPlaced(MasterSources& sources, const char* section, RowList<Row>& rows, Key key, int firstId = 0) {
    // No separate index is made for these tables; the key is handed to Placed instead.
    rows = Placed(ReadRows<Row>(sources, section), key, firstId);
}

template <class Table, class Row>
void ReadBlocks(MasterSources& sources, const char* section, Table& table, int Row::* key) {
    table.Items = ReadRows<Row>(sources, section);
    SortBy(table.Items, key);
    for (int start = 0; start < CountOf(table.Items); start += Table::BlockSize) {
        // The last row of a block has its largest key because the rows are sorted. One more than
        // that is the block's upper bound: with blocks of three, ids 1, 2, 5 and 8 give 6 and 9.
        // The last block may be shorter, hence the minimum.
        const int last = std::min(start + Table::BlockSize, CountOf(table.Items)) - 1;
        table.distributions.push_back(*table.Items[last].*key + 1);
    }
}

// A curve begins at level 1 unless it says otherwise, and ends with its list.
void SpanLevels(std::int16_t& first, std::int16_t& last, int count) {
    // Without this check the last level would come before the first.
    if (count == 0) throw DataError("the row has no levels");
    if (first == 0) first = 1;
    // Both ends are included: first 5 with 10 levels gives last 14.
    last = static_cast<std::int16_t>(first + count - 1);
}

// Lets a curve be written as steps, from which BuildCurves makes the levels.
struct LevelUpSource : OtomoLevelUpTable::Growth {
    // The experience from each level to the next.
    std::vector<int> steps;
    FIELDS_AFTER(OtomoLevelUpTable::Growth, steps);
};

void BuildCurves(MasterSources& sources, GameMasterData& data) {
    ForEachRow<LevelUpSource>(sources, "levelUps", [&](const Ref<LevelUpSource>& curve) {
        // The last level leads nowhere.
        if (curve->Levels.empty()) curve->steps.push_back(0);
        int total = 0;
        for (const int step : curve->steps) {
            const auto level = curve->Levels.emplace_back(Make<LevelUpSource::LevelData>());
            // The exchange stores the total before this step, which is what it takes to reach the
            // level, and then adds the step for the next one.
            level->totalExp = std::exchange(total, total + step);
            level->nextExp = step;
        }
        SpanLevels(curve->minLevel, curve->maxLevel, CountOf(curve->Levels));
        data.OtomoLevelUps->Items.push_back(curve);
    });
    BuildIndex(data.OtomoLevelUps->indexes, data.OtomoLevelUps->Items, &OtomoLevelUpTable::Growth::patternNo);

    using Growth = OtomoGrowthLevelTable::Growth;
    ForEachRow<Growth>(sources, "growths", [&](const Ref<Growth>& curve) {
        // The range comes from the number of ratios, so a row without them is an error.
        SpanLevels(curve->minLevel, curve->maxLevel, CountOf(curve->ratios));
        data.OtomoGrowthLevels->Items.push_back(curve);
    });
    BuildIndex(data.OtomoGrowthLevels->indexes, data.OtomoGrowthLevels->Items, &Growth::patternNo);
}

void BuildCompanions(MasterSources& sources, GameMasterData& data) {
    ReadIndexed(sources, "otomos", data.Otomos->Items, data.Otomos->indexes, &Otomo::exploreItemId);
    ReadPlaced(sources, "skills", data.OtomoSkills->Items, &OtomoSkill::skillId);
    ReadPlaced(sources, "specials", data.OtomoSpecials->Items, &OtomoSpecial::heroSkillId);
    ReadIndexed(sources, "characters", data.OtomoCharacters->Items, data.OtomoCharacters->indexes,
                &OtomoCharacter::characterId);
    ReadPlaced(sources, "kinds", data.OtomoKinds->Items, &OtomoKindTable::OtomoKind::no, 1);
    // Kept in the order of the sources, with neither a sort nor an index.
    data.OtomoFormChanges->Items = ReadRows<OtomoFormChangeTable::OtomoFormChange>(sources, "formChanges");
    ReadIndexed(sources, "arousals", data.OtomoArousals->Items, data.OtomoArousals->indexes, &OtomoArousal::groupId);
    ReadPlaced(sources, "strengthenMaterials", data.OtomoStrMaterials->Items, &OtomoStrMatTable::Material::materialId);
    ReadPlaced(sources, "arousalMaterials", data.OtomoGenArsMaterials->Items,
               &OtomoGenArsMatTable::Material::materialId);
    ReadPlaced(sources, "skillMaterials", data.OtomoSkillRankMaterials->Items,
               &OtomoSkillRankMatTable::Material::materialId);
    BuildCurves(sources, data);
}

void BuildParties(MasterSources& sources, const char* section, EnemyPartyTable& table) {
    using Party = EnemyPartyTable::Party;
    table.Parties = ReadRows<Party>(sources, section);
    // Sorting by group puts the parties of a group side by side. Both indexes are built from this
    // order, so a later sort would make them wrong.
    SortBy(table.Parties, &Party::partyGroupId);
    BuildIndex(table.idIndexes, table.Parties, &Party::partyId);
    BuildIndex(table.gidIndexes, table.Parties, &Party::partyGroupId);
}

void AddCheckPoints(const Ocean& ocean, CheckPointLookupTable& lookups) {
    for (const auto& island : ocean.Islands) {
        for (const auto& point : island->CheckPoints) {
            const int id = point->checkpointId;
            // ClaimId looks at the ids of rows, not at those nested in them, so check points are
            // tested here. The lookups are shared by the oceans, and an id must be unique across
            // them.
            if (id < 1 || lookups.IsExist(id))
                throw DataError(fmt::format("check point {} needs an id of its own", point->name));
            // Ids that no check point uses stay at -1. A first check point with id 4 gives the
            // indexes -1, -1, -1, -1, 0.
            if (id >= CountOf(lookups.indexes)) lookups.indexes.resize(id + 1, -1);
            // Set before the entry is added, when the size is still the position it will get.
            lookups.indexes[id] = static_cast<std::int16_t>(lookups.Items.size());
            const auto place = lookups.Items.emplace_back(Make<CheckPointLookupTable::Data>());
            place->oceanId = ocean.oceanId;
            place->islandId = island->islandId;
        }
    }
}

void BuildExplore(MasterSources& sources, GameMasterData& data) {
    ExploreTable& sea = *data.Explores;
    ForEachRow<Ocean>(sources, "oceans", [&](const Ref<Ocean>& ocean) {
        AddCheckPoints(*ocean, sea.CheckPointLookups);
        sea.Oceans.push_back(ocean);
    });
    sea.Events = ReadRows<EventPattern>(sources, "eventPatterns");
    BuildParties(sources, "parties", sea.PartyNormals);
    BuildParties(sources, "raidParties", sea.PartyRaids);
    ReadIndexed(sources, "enemies", data.Enemies->Items, data.Enemies->indexes, &Enemy::exploreItemId);
    ReadIndexed(sources, "atkAttributes", data.ExploreAtkAttributes->Items, data.ExploreAtkAttributes->Indexes,
                &ExploreAtkAttributeTable::Attribute::id);
    ReadIndexed(sources, "defAttributes", data.ExploreDefAttributes->Items, data.ExploreDefAttributes->Indexes,
                &ExploreDefAttributeTable::Attribute::id);
    ForEachRow<RaidBoss>(sources, "raidBosses", [&](const Ref<RaidBoss>& boss) {
        // Must run before the numbering, as it turns a missing iniLevel into 1. With iniLevel 3
        // and four levels, maxLevel becomes 6 and the levels are numbered 3 to 6.
        SpanLevels(boss->iniLevel, boss->maxLevel, CountOf(boss->Levels));
        std::int16_t number = boss->iniLevel;
        for (const auto& level : boss->Levels) level->lv = number++;
        data.RaidBosses->Items.push_back(boss);
    });
}

void GroupRewards(Event& event) {
    // GuildPoint sets the length of the lists, so a reward type after it would need this line
    // changed.
    const int typeCount = ToInt(Event::RewardType::GuildPoint) + 1;
    SortBy(event.Rewards, &Event::RewardData::type);
    event.typeIndexes.assign(typeCount, -1);
    BuildIndex(event.typeIndexes, event.Rewards, &Event::RewardData::type);
    // Takes its length from typeIndexes after the index is built, so the two lists run in
    // parallel. Two rewards of type 0 and one of type 2 give the counts 2, 0, 1 and then zeros.
    event.typeNums.assign(event.typeIndexes.size(), 0);
    for (const auto& reward : event.Rewards) ++event.typeNums[ToInt(reward->type)];
}

void BuildStory(MasterSources& sources, GameMasterData& data) {
    auto quests = ReadRows<Quest>(sources, "quests");
    // Sorted before the split, which leaves quests and missions each in order.
    SortBy(quests, &Quest::questId);
    for (const auto& quest : quests)
        (quest->questId < Quest::ID_LIMIT ? data.Quests->Items : data.Missions->Items).push_back(quest);
    BuildIndex(data.Quests->indexes, data.Quests->Items, &Quest::questId);
    // Missions start at ID_LIMIT, so taking it off gives the first possible mission the key 0.
    BuildIndex(data.Missions->indexes, data.Missions->Items,
               [](const Quest& mission) { return mission.questId - Quest::ID_LIMIT; });

    data.Events->Items = ReadRows<Event>(sources, "events");
    for (const auto& event : data.Events->Items) GroupRewards(*event);
    data.ManagePeriods->Items = ReadRows<ManagePeriod>(sources, "periods");
    // The rows are claimed by comicId but sorted and indexed by groupId, which brings the comics
    // of a group together.
    ReadIndexed(sources, "comics", data.Comics->Items, data.Comics->groupIndexes, &ComicTable::Comic::groupId);
}

struct CollectionSource : CollectionTable::Collection {
    RowList<CollectionTable::CollectionPart> parts;
    FIELDS_AFTER(CollectionTable::Collection, parts);
};

template <class Row>
void AddLastPadding(RowList<Row>& rows) {
    rows.push_back(Make<Row>());
}

void BuildAlbum(MasterSources& sources, GameMasterData& data) {
    CollectionTable& collections = *data.Collections;
    ForEachRow<CollectionSource>(sources, "collections", [&](const Ref<CollectionSource>& collection) {
        for (const auto& part : collection->parts) {
            collections.Parts.push_back(part);
            // Counted after the push and across collections: if the first has two parts, they get
            // 1 and 2, and the next collection starts at 3. The ids are written to both the part
            // and its collection.
            part->collectionPartId = CountOf(collections.Parts);
            part->collectionId = collection->collectionId;
            collection->collectionPartIds.push_back(part->collectionPartId);
        }
        collections.Items.push_back(collection);
    });
    collections.Items = Placed(collections.Items, &CollectionTable::Collection::collectionId, 1);
    // The padding goes in after the last real row. Added to Parts any sooner, it would take up an
    // id.
    AddLastPadding(collections.Items);
    AddLastPadding(collections.Parts);

    ReadPlaced(sources, "pictures", data.PictureBooks->Items, &PictureBookTable::PictureBook::pictureId, 1);
    AddLastPadding(data.PictureBooks->Items);
    data.PictureBooks->Records = ReadRows<PictureBookTable::PictureRecord>(sources, "pictureRecords");
}

struct ListboxSource : ListboxData {
    std::string name;
    FIELDS_AFTER(ListboxData, name);
};

}  // namespace

MasterTables::MasterTables(MasterSources& sources) {
    // Comes first because the builders go straight through pointers such as FarmItems to the rows,
    // without testing them for null.
    for (const auto& table : GameMasterData::Tables()) table.read(*data, "{}");

    BuildItemTables(sources, *data);
    BuildMap(sources, *data);
    BuildCompanions(sources, *data);
    BuildExplore(sources, *data);
    BuildStory(sources, *data);
    BuildAlbum(sources, *data);
    ReadPlaced(sources, "levels", data->FarmLevels->Items, &FarmLevelTable::Level::lv);
    ReadBlocks(sources, "costumes", *data->Avatars, &Costume::costumeId);
    ReadBlocks(sources, "packages", *data->PrizePackages, &PrizePackage::packageNo);
    ReadIndexed(sources, "recipes", data->CraftItems->Items, data->CraftItems->indexes, &CraftItem::opusId);
    ReadIndexed(sources, "offers", data->Markets->Items, data->Markets->indexes, &MarketBuy::marketBuyId);
    ReadIndexed(sources, "helps", data->HelpContents->Items, data->HelpContents->Indexes,
                &HelpContentTable::Data::help_id);

    ForEachRow<ListboxSource>(sources, "listboxes", [&](const Ref<ListboxSource>& box) {
        // The section has no id key, so the name is what tells boxes apart. TryAdd failing means
        // that the name is in use.
        if (box->name.empty() || !listboxes.TryAdd(box->name, box))
            throw DataError("the list box needs a name of its own");
    });
    tutorials.tutorials = ReadRows<MasterTutorials::Tutorial>(sources, "tutorials");
    for (const auto& tutorial : tutorials.tutorials) {
        for (const auto& step : tutorial->packs) {
            step->packId = tutorial->packId;
            // Steps with advanceId 10, 30 and 20 give 30, whatever their order. A larger value
            // from the source is kept.
            tutorial->advanceLastId = std::max(tutorial->advanceLastId, step->advanceId);
        }
    }
}

}  // namespace Pack
