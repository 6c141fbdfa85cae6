/*
 * Loads and drops the master tables group by group, and fetches list box and tutorial data on
 * demand. Load starts a routine that queues one unit for the group's bundle and has the text of
 * each asset read into its field; the group's state goes from None through Loading to Loaded.
 * Remove stops that routine, clears the fields and sets the state back to None, which is what
 * permits another Load. LoadPacked reads the same assets directly, without the loader. Which table
 * belongs to which group is decided by Tables() alone.
 */
#include "data/master/GameMasterData.h"

#include "common/loader/LoaderMain.h"
#include "data/DataStore.h"
#include "data/ListboxData.h"
#include "data/master/LoadUnitMasterData.h"
#include "data/master/MasterTutorials.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"

namespace MrlApp::Types {

namespace {

template <class Record>
Ref<Record> Parse(const Ref<TextAsset>& asset, const std::string& name) {
    // A missing asset becomes a DataError that names it, instead of a null access in the next
    // line.
    if (!asset) throw DataError("there is no data asset " + name);
    return FromJson<Record>(asset->text);
}

}  // namespace

// LoadType::Explore, for example, gives downloads/common/data/explore.ab.
std::string GameMasterData::BundleName(LoadType type) { return DataPath + Strings::ToLower(EnumName(type)) + ".ab"; }

void GameMasterData::Load(LoadType type) {
    if (!EnumInfo::Of<LoadType>().Find(ToInt(type)) || _loadStats.Get(type) != LoadState::None) return;
    // Set before the routine starts, because the routine writes the final state itself and Loading
    // must not overwrite that.
    _loadStats[type] = LoadState::Loading;
    _loadJobs[type] = StartRoutine(this, _LoadGroup(type));
}

Routine GameMasterData::_LoadGroup(LoadType type) {
    const bool isGlobal = type == LoadType::Global;
    const auto unit = Make<LoadUnitMasterData>(BundleName(type));
    unit->OutlastsSceneChange = isGlobal;
    for (const TableInfo& table : Tables()) {
        if (table.type != type) continue;
        unit->Add(table.assetName, Bind(this, [this, read = table.read](std::string_view json) { read(*this, json); }));
    }
    DataStore::Loader()->AddLoadUnit(unit, isGlobal);
    co_await unit->Wait();
    // Loaded means that the unit is done, not that every field is set: unreadable text leaves its
    // field null. If the unit is not done, the state returns to None, so a later Load can try
    // again.
    _loadStats[type] = unit->IsDone() ? LoadState::Loaded : LoadState::None;
}

void GameMasterData::Remove(LoadType type) {
    // A load that is still under way must not report on the group's next one.
    if (const auto job = _loadJobs.Get(type)) job->Stop();
    // The loop below clears every field of the group, and for Global that includes this one, so
    // the table is held here and put back afterwards.
    const auto help = HelpContents;
    for (const TableInfo& table : Tables()) {
        if (table.type == type) table.clear(*this);
    }
    HelpContents = help;
    _loadStats[type] = LoadState::None;
}

void GameMasterData::LoadPacked(const std::string& contentFolder) {
    for (const LoadType type : EnumValues<LoadType>()) {
        const auto bundle = Resources::OpenPacked(BundleName(type), contentFolder);
        for (const TableInfo& table : Tables()) {
            if (table.type != type) continue;
            const auto asset = bundle->Load<TextAsset>(table.assetName);
            // A missing asset ends the whole call. Groups finished before it stay Loaded, while
            // this group keeps its former state.
            if (!asset) throw DataError(fmt::format("{} lacks {}", bundle->Name(), table.assetName));
            table.read(*this, asset->text);
        }
        _loadStats[type] = LoadState::Loaded;
    }
}

Ref<LoadOperation> GameMasterData::LoadListboxStart() { return DataStore::Loader()->LoadResource(ListboxBundle); }

void GameMasterData::LoadListboxEnd() { DataStore::Loader()->UnloadResource(ListboxBundle); }

Ref<ListboxData> GameMasterData::GetListboxData(const Ref<LoadOperation>& operation, const std::string& name) {
    if (!operation->IsDone()) return nullptr;
    // An asset missing from a finished operation throws a DataError in Parse, unlike the null for
    // an unfinished operation.
    auto data = Parse<ListboxData>(operation->Load<TextAsset>(name), name);
    data->OutputName = name;
    return data;
}

// The name is taken by value because the coroutine keeps its parameters across co_await, while a
// reference might point to a string that the caller has already destroyed.
Routine GameMasterData::LoadListboxData(std::string name, Callback<void(Ref<ListboxData>)> callback) {
    const auto bundle = LoadListboxStart();
    co_await bundle;
    callback(GetListboxData(bundle, name));
    // Unloading comes last because the asset is read from the bundle in the line before.
    LoadListboxEnd();
}

void GameMasterData::LoadListboxDataToCallback(std::string name, Callback<void(Ref<ListboxData>)> callback) {
    StartRoutine(nullptr, LoadListboxData(std::move(name), std::move(callback)));
}

Routine GameMasterData::LoadTutorial(Callback<void(Ref<MasterTutorials>)> endAction) {
    const auto bundle = DataStore::Loader()->LoadResource(TutorialBundle);
    co_await bundle;
    // The bundle has to be there before an asset can be requested from it, hence two separate
    // waits.
    const auto request = bundle->LoadASync<TextAsset>(TutorialAsset);
    co_await request;
    endAction(Parse<MasterTutorials>(bundle->GetAsset<TextAsset>(request), TutorialAsset));
    DataStore::Loader()->UnloadResource(TutorialBundle);
}

}  // namespace MrlApp::Types
