/*
 * Ties references in the resource cache to object lifetimes, for single templates and for a whole
 * bundle. A lease adds its reference when made and removes it when destroyed. Dropping a resident
 * table therefore gives back all its leases.
 */
#include "objects/drawing/ResourceLease.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "data/GameResource.h"
#include "platform/scene/Template.h"

namespace MrlApp::Parts {

ResourceLease::ResourceLease(int key, const Ref<Template>& data) : _cache(GameManager::GameResource), _key(key) {
    _cache->Add(key, data);
}

ResourceLease::~ResourceLease() {
    // The cache may have gone before the lease; then there is nothing to give back.
    if (_cache) _cache->Remove(_key);
}

Ref<ResourceLease> ResourceLease::OfCached(int key) {
    const auto data = GameManager::GameResource->GetResouce<Template>(key);
    return data ? Make<ResourceLease>(key, data) : nullptr;
}

Ref<Template> ResourceLease::Data() const { return _cache ? _cache->GetResouce<Template>(_key) : nullptr; }

struct ResidentTemplates::Table : Object {
    OrderedMap<std::string, Ref<ResourceLease>> leases;
    // Set when the load has ended. A new global scene brings a new cache.
    Handle<GameResource> cache;
};

Routine ResidentTemplates::Load() {
    // The cache is noted only when a load completes, so a call during a load starts another one
    // with a fresh table.
    if (_table && _table->cache == GameManager::GameResource) return {};
    _table = Make<Table>();
    return _Fill(_table, _assetBundleName);
}

// Holds its own reference to the table. If Release comes during the load, the table and its leases
// go when the routine ends.
Routine ResidentTemplates::_Fill(Ref<Table> table, std::string assetBundleName) {
    const auto loader = GameManager::Loader();
    const auto operation = loader->LoadResource(assetBundleName, true);
    co_await operation;
    const auto request = operation->LoadAllASync<Template>();
    co_await request;
    if (!loader || !request) co_return;

    for (const Ref<Asset>& asset : request->AllResults()) {
        table->leases[asset->name] = Make<ResourceLease>(GameResource::GetHashCode(asset->name), asset.As<Template>());
    }
    loader->UnloadResource(assetBundleName);
    table->cache = GameManager::GameResource;
}

Ref<Template> ResidentTemplates::Find(const std::string& name) const {
    const auto lease = _table ? _table->leases.Get(name) : nullptr;
    return lease ? lease->Data() : nullptr;
}

}  // namespace MrlApp::Parts
