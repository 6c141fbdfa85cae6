
/*
 * Builds the list that ties each master table to its group, its asset name and the functions that
 * read, write and clear its field. Table takes a pointer to a GameMasterData member as a template
 * argument and makes the three functions from it, so tables of different types fit into one
 * vector. Reading goes through Read and writing through Write, which also call a table's
 * serialisation hooks where it has them. GameMasterData walks the list to load or remove a group
 * and picks the entries by type. The templates need the complete table types, not just their
 * declarations.
 */
#include "data/master/AllTables.h"

namespace MrlApp::Types {

namespace {

using Group = GameMasterData::LoadType;

// Replaces the field with the table parsed from the text. Unreadable text is logged and not passed
// on as an error, so one bad table does not keep the others from loading.
template <class Table>
void Read(Ref<Table>& table, std::string_view json) {
    try {
        table = FromJson<Table>(json);
        // The hook is looked for at compile time, so a table without one compiles as well. It runs
        // inside the try: if it throws a DataError, the table assigned just above is dropped
        // again.
        if constexpr (requires { table->OnAfterDeserialize(); }) table->OnAfterDeserialize();
    } catch (const DataError& error) {
        Log::Warning(fmt::format("{} is unreadable: {}", TypeName(typeid(Table)), error.what()));
        // Also discards a table from an earlier read, so the field never shows old data after a
        // failed one.
        table = nullptr;
    }
}

// Takes the table by value, so that OnBeforeSerialize sets the members of a copy and the
// GameMasterData can stay const.
template <class Table>
std::string Write(Table table) {
    if constexpr (requires { table.OnBeforeSerialize(); }) table.OnBeforeSerialize();
    return ToJson(table);
}

// Field is a template argument and not a runtime value, so the lambdas use it without a capture,
// and only lambdas without captures convert to the function pointers in TableInfo.
// Table<&GameMasterData::Quests>, for instance, gives a read that fills data.Quests and a clear
// that sets it to null. The write function dereferences the field, so the table must be loaded
// before it is called.
template <auto Field>
GameMasterData::TableInfo Table(Group group, const char* assetName) {
    return {.type = group,
            .assetName = assetName,
            .read = [](GameMasterData& data, std::string_view json) { Read(data.*Field, json); },
            .write = [](const GameMasterData& data) { return Write(*(data.*Field)); },
            .clear = [](GameMasterData& data) { data.*Field = nullptr; }};
}

}  // namespace

const std::vector<GameMasterData::TableInfo>& GameMasterData::Tables() {
    // Built once, at the first call, and shared by the later ones. A table field without an entry
    // here is neither loaded nor cleared with its group. The group argument decides where an entry
    // belongs, not its place in the list, and the asset name has to exist in that group's bundle,
    // since LoadPacked throws if it does not.
    static const std::vector<TableInfo> tables{
        Table<&GameMasterData::FarmItems>(Group::Global, "FarmItemTable.asset"),
        Table<&GameMasterData::FarmResources>(Group::Global, "FarmItemResourceTable.asset"),
        Table<&GameMasterData::ManagePeriods>(Group::Global, "ManagePeriodTable.asset"),
        Table<&GameMasterData::Quests>(Group::Global, "QuestTable.asset"),
        Table<&GameMasterData::Missions>(Group::Global, "MissionTable.asset"),
        Table<&GameMasterData::ItemFunctions>(Group::Global, "ItemFunctionTable.asset"),
        Table<&GameMasterData::FarmItemFunctions>(Group::Global, "FarmItemFunctionTable.asset"),
        Table<&GameMasterData::FarmItemUses>(Group::Global, "FarmItemUseTable.asset"),
        Table<&GameMasterData::Accessories>(Group::Global, "AccessoryTable.asset"),
        Table<&GameMasterData::Avatars>(Group::Global, "AvatarTable.asset"),
        Table<&GameMasterData::Events>(Group::Global, "EventTable.asset"),
        Table<&GameMasterData::Otomos>(Group::Global, "OtomoTable.asset"),
        Table<&GameMasterData::OtomoSkills>(Group::Global, "OtomoSkillTable.asset"),
        Table<&GameMasterData::OtomoCharacters>(Group::Global, "OtomoCharacterTable.asset"),
        Table<&GameMasterData::OtomoSpecials>(Group::Global, "OtomoSpecialTable.asset"),
        Table<&GameMasterData::OtomoLevelUps>(Group::Global, "OtomoLevelUpTable.asset"),
        Table<&GameMasterData::OtomoGrowthLevels>(Group::Global, "OtomoGrowthLevelTable.asset"),
        Table<&GameMasterData::OtomoKinds>(Group::Global, "OtomoKindTable.asset"),
        Table<&GameMasterData::OtomoFormChanges>(Group::Global, "OtomoFormChangeTable.asset"),
        Table<&GameMasterData::FarmLevels>(Group::Global, "FarmLevelTable.asset"),
        Table<&GameMasterData::FarmItemChanges>(Group::Global, "FarmItemChangeTable.asset"),
        Table<&GameMasterData::FarmItemOperations>(Group::Global, "FarmItemOperationTable.asset"),
        Table<&GameMasterData::FarmitemAttaches>(Group::Global, "FarmItemAttachTable.asset"),
        Table<&GameMasterData::PrizePackages>(Group::Global, "PrizePackageTable.asset"),
        Table<&GameMasterData::MapAttribute>(Group::Global, "MapAttribute.asset"),
        Table<&GameMasterData::PictureBooks>(Group::Global, "PictureBookTable.asset"),
        Table<&GameMasterData::Collections>(Group::Global, "CollectionTable.asset"),
        Table<&GameMasterData::HelpContents>(Group::Global, "HelpContentTable.asset"),
        Table<&GameMasterData::Explores>(Group::Explore, "ExploreTable.asset"),
        Table<&GameMasterData::Enemies>(Group::Explore, "EnemyTable.asset"),
        Table<&GameMasterData::ExploreAtkAttributes>(Group::Explore, "ExploreAtkAttributeTable.asset"),
        Table<&GameMasterData::ExploreDefAttributes>(Group::Explore, "ExploreDefAttributeTable.asset"),
        Table<&GameMasterData::OtomoArousals>(Group::Otomo, "OtomoArousalTable.asset"),
        Table<&GameMasterData::OtomoStrMaterials>(Group::Otomo, "OtomoStrMatTable.asset"),
        Table<&GameMasterData::OtomoGenArsMaterials>(Group::Otomo, "OtomoGenArsMatTable.asset"),
        Table<&GameMasterData::OtomoSkillRankMaterials>(Group::Otomo, "OtomoSkillRankMatTable.asset"),
        Table<&GameMasterData::CraftItems>(Group::Craft, "CraftItemTable.asset"),
        Table<&GameMasterData::Markets>(Group::Market, "MarketBuyTable.asset"),
        Table<&GameMasterData::RaidBosses>(Group::Raid, "RaidBossTable.asset"),
        Table<&GameMasterData::Comics>(Group::Comic, "ComicTable.asset"),
    };
    return tables;
}

}  // namespace MrlApp::Types
