/*
 * Keeps text files as lists by id, filled by queued coroutines, directly from packed content, or
 * by the caller. All the JSON routes meet in AddJson, which parses and then hands over to
 * AddItems. Each coroutine notes the file's removal count when it begins, and _Store compares it
 * at the end, so that Remove can cancel a load without stopping it.
 */
#include "data/GameText.h"

#include "common/loader/LoaderMain.h"
#include "data/DataStore.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"

namespace MrlApp::Types {

namespace {

const std::string& JsonOf(const Ref<TextAsset>& asset, const std::string& file) {
    if (!asset) throw DataError("there is no text file " + file);
    return asset->text;
}

}  // namespace

std::string GameText::GetText(const std::string& file, int id) const {
    const auto list = GetTextList(file);
    return list ? list->Get(id) : std::string();
}

Ref<LoadUnit> GameText::Load(const std::string& file) {
    // A file still being loaded does not count as loaded, so a second call queues a second load.
    if (IsLoaded(file)) return nullptr;
    const auto loader = DataStore::Loader();
    auto unit = Make<LoadUnitCoroutine>(loader, IsBuiltIn(file) ? _LoadBuiltIn(file) : _LoadFromBundle(file),
                                        LoadType::Setting);
    loader->AddLoadUnit(unit, true);
    return unit;
}

void GameText::LoadPacked(const std::string& file, const std::string& contentFolder) {
    const auto asset = IsBuiltIn(file) ? Resources::BuiltIn()->Load<TextAsset>(BuiltInFolder + file)
                                       : Resources::OpenPacked(BundleName, contentFolder)->Load<TextAsset>(file);
    AddJson(file, JsonOf(asset, file));
}

void GameText::AddItems(const std::string& file, OrderedMap<int, std::string> texts) {
    // A new list rather than a change to the old one, so holders of the old list keep their texts.
    auto list = Make<TextList>();
    list->Texts = std::move(texts);
    _Items[file] = list;
}

void GameText::AddJson(const std::string& file, std::string_view json) {
    const auto parsed = FromJson<TextJson>(json);
    OrderedMap<int, std::string> texts;
    for (const TextJson::Data& item : parsed->Items) {
        if (!texts.TryAdd(item.hash, item.value))
            throw DataError(fmt::format("the text file {} has id {} twice", file, item.hash));
    }
    AddItems(file, std::move(texts));
}

void GameText::Remove(const std::string& file) {
    _Items.erase(file);
    // The count matters only to loads under way. One that began at 0 finds 1 at its end and stores
    // nothing.
    if (_loading.contains(file)) ++_removals[file];
}

void GameText::AllRemoves(const std::vector<std::string>& exclusions) {
    std::vector<std::string> files = _Items.Keys();
    // Files under way may not be in _Items yet, but their loads must be cancelled as well.
    for (const auto& [file, count] : _loading) files.push_back(file);
    for (const std::string& file : files) {
        if (std::ranges::count(exclusions, file) == 0) Remove(file);
    }
}

void GameText::_Store(const std::string& file, int removals, const Ref<TextAsset>& asset) {
    // A screen that closed, or a scene change, wants it no more; what its bundle still holds is not to be trusted.
    if (_removals[file] != removals) return;
    AddJson(file, JsonOf(asset, file));
}

Routine GameText::_LoadBuiltIn(std::string file) {
    const int removals = _removals[file];
    ++_loading[file];
    // Runs after _Store and also when an exception ends the load, so the count of loads is always
    // given back.
    const ScopeExit done([this, file] { _EndLoad(file); });
    const auto bundle = Resources::BuiltIn();
    co_await bundle->LoadAsync<TextAsset>(BuiltInFolder + file);
    _Store(file, removals, bundle->Load<TextAsset>(BuiltInFolder + file));
}

Routine GameText::_LoadFromBundle(std::string file) {
    const int removals = _removals[file];
    ++_loading[file];
    const ScopeExit done([this, file] { _EndLoad(file); });
    const auto bundle = DataStore::Loader()->LoadResource(BundleName);
    co_await bundle;
    const auto request = bundle->LoadASync<TextAsset>(file);
    co_await request;
    DataStore::Loader()->UnloadResource(BundleName);
    _Store(file, removals, bundle->GetAsset<TextAsset>(request));
}

void GameText::_EndLoad(const std::string& file) {
    // With two loads of a file under way, the first to end must leave the removal count alone,
    // since the other has still to compare its own against it.
    if (--_loading[file] > 0) return;
    _loading.erase(file);
    _removals.erase(file);
}

}  // namespace MrlApp::Types
