#pragma once

#include "common/Prelude.h"
#include "data/master/MasterFwd.h"

namespace Common::Loader {
class LoadOperation;
}  // namespace Common::Loader

namespace MrlApp::Types {

struct ListboxData;

// Every master table. They are loaded in groups: the global one stays until the return to the title,
// the others until the next scene change. A table is null while its group is not loaded.
class GameMasterData : public Object {
public:
    NAMED_MEMBER_ENUM(LoadType, int, Global, Explore, Otomo, Craft, Market, Raid, Comic);
    enum class LoadState { None, Loading, Loaded };

    // Where one table is stored, and how it gets into its field.
    struct TableInfo {
        LoadType type;
        const char* assetName;
        // Text that is no such table leaves the field null.
        void (*read)(GameMasterData& data, std::string_view json);
        std::string (*write)(const GameMasterData& data);
        void (*clear)(GameMasterData& data);
    };

    static constexpr const char* DataPath = "downloads/common/data/";
    static constexpr const char* ListboxBundle = "downloads/common/data/listbox.ab";
    static constexpr const char* TutorialBundle = "downloads/common/data/tuto.ab";
    static constexpr const char* TutorialAsset = "TutorialData";

    // In the order of loading.
    static const std::vector<TableInfo>& Tables();
    static std::string BundleName(LoadType type);

    // Starts loading a group unless it is loading or loaded. Callers poll IsLoaded.
    void Load(LoadType type);
    bool IsLoaded(LoadType type) const { return _loadStats.Get(type) == LoadState::Loaded; }
    void Remove(LoadType type);
    // For programs without a loader: every table at once, straight from the packed content. Throws DataError.
    void LoadPacked(const std::string& contentFolder);

    static Ref<Common::Loader::LoadOperation> LoadListboxStart();
    static void LoadListboxEnd();
    // Null while the operation is not done.
    static Ref<ListboxData> GetListboxData(const Ref<Common::Loader::LoadOperation>& operation,
                                           const std::string& name);
    static Routine LoadListboxData(std::string name, Callback<void(Ref<ListboxData>)> callback);
    static void LoadListboxDataToCallback(std::string name, Callback<void(Ref<ListboxData>)> callback);
    static Routine LoadTutorial(Callback<void(Ref<MasterTutorials>)> endAction);

    // Global
    Ref<FarmItemTable> FarmItems;
    Ref<FarmItemResourceTable> FarmResources;
    Ref<ManagePeriodTable> ManagePeriods;
    Ref<QuestTable> Quests;
    Ref<MissionTable> Missions;
    Ref<ItemFunctionTable> ItemFunctions;
    Ref<FarmItemFunctionTable> FarmItemFunctions;
    Ref<FarmItemUseTable> FarmItemUses;
    Ref<AccessoryTable> Accessories;
    Ref<AvatarTable> Avatars;
    Ref<EventTable> Events;
    Ref<OtomoTable> Otomos;
    Ref<OtomoSkillTable> OtomoSkills;
    Ref<OtomoSpecialTable> OtomoSpecials;
    Ref<OtomoCharacterTable> OtomoCharacters;
    Ref<OtomoLevelUpTable> OtomoLevelUps;
    Ref<OtomoGrowthLevelTable> OtomoGrowthLevels;
    Ref<OtomoKindTable> OtomoKinds;
    Ref<OtomoFormChangeTable> OtomoFormChanges;
    Ref<FarmLevelTable> FarmLevels;
    Ref<FarmItemChangeTable> FarmItemChanges;
    Ref<FarmItemOperationTable> FarmItemOperations;
    Ref<FarmItemAttachTable> FarmitemAttaches;
    Ref<PrizePackageTable> PrizePackages;
    Ref<Master::MapAttribute> MapAttribute;
    Ref<PictureBookTable> PictureBooks;
    Ref<CollectionTable> Collections;
    // Outlasts the removal of its group.
    Ref<HelpContentTable> HelpContents;

    // Explore
    Ref<ExploreTable> Explores;
    Ref<EnemyTable> Enemies;
    Ref<ExploreAtkAttributeTable> ExploreAtkAttributes;
    Ref<ExploreDefAttributeTable> ExploreDefAttributes;

    // Otomo
    Ref<OtomoArousalTable> OtomoArousals;
    Ref<OtomoStrMatTable> OtomoStrMaterials;
    Ref<OtomoGenArsMatTable> OtomoGenArsMaterials;
    Ref<OtomoSkillRankMatTable> OtomoSkillRankMaterials;

    // Craft, Market, Raid, Comic
    Ref<CraftItemTable> CraftItems;
    Ref<MarketBuyTable> Markets;
    Ref<RaidBossTable> RaidBosses;
    Ref<ComicTable> Comics;

private:
    Routine _LoadGroup(LoadType type);

    OrderedMap<LoadType, LoadState> _loadStats;
    OrderedMap<LoadType, Ref<Job>> _loadJobs;
};

}  // namespace MrlApp::Types
