#pragma once

#include "common/Prelude.h"

namespace Platform {
class Template;
}

namespace MrlApp::Types {
class GameResource;
}

namespace MrlApp::Parts {

// One reference on a template in GameResource. It is given back with the lease, so a load that is cut short leaks none.
class ResourceLease : public Object {
public:
    // Caches the template unless the key is taken.
    ResourceLease(int key, const Ref<Template>& data);
    ResourceLease(const ResourceLease&) = delete;
    ~ResourceLease() override;

    // Null when nothing is cached under the key.
    static Ref<ResourceLease> OfCached(int key);

    Ref<Template> Data() const;

private:
    Handle<GameResource> _cache;
    int _key;
};

// The templates of a bundle that stay cached from the start-up load until the return to the title.
class ResidentTemplates {
public:
    explicit ResidentTemplates(std::string assetBundleName) : _assetBundleName(std::move(assetBundleName)) {}

    // Does nothing when they are loaded.
    Routine Load();
    void Release() { _table = nullptr; }
    // Null for a name that the bundle lacks, and before the load.
    Ref<Template> Find(const std::string& name) const;

private:
    struct Table;
    static Routine _Fill(Ref<Table> table, std::string assetBundleName);

    std::string _assetBundleName;
    Ref<Table> _table;
};

}  // namespace MrlApp::Parts
