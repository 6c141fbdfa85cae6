#pragma once

#include <deque>
#include <map>
#include <set>

#include "pack/Diagnostics.h"
#include "pack/Step.h"

namespace Pack {

struct PlannedBundle {
    std::vector<const PackedAsset*> assets;
    // Direct and indirect ones, without the built-in resources.
    std::vector<std::string> dependencies;
};

using BundlePlan = std::map<std::string, PlannedBundle>;

// Every asset of a run, and what refers to what.
class Catalogue {
public:
    explicit Catalogue(Diagnostics& diagnostics) : _diagnostics(diagnostics) {}

    void Add(PackedAsset asset);
    // Runs the assets' checks, and works the dependencies out from what they name.
    BundlePlan Link(Packer& packer);

private:
    class Source;
    class Inputs;

    struct Entry {
        PackedAsset packed;
        Ref<Asset> decoded;
        bool isDecoding = false;
    };

    Entry* _Find(std::string_view name, const ObjectKind& kind);
    void _Decode(Entry& entry);
    void _Derive(PackedAsset& asset, Packer& packer);
    void _NoteUse(const PackedAsset& user, const PackedAsset& used);
    void _Reach(const std::string& bundle, std::set<std::string>& reached) const;

    Diagnostics& _diagnostics;
    std::deque<Entry> _entries;
    std::multimap<std::string, Entry*, std::less<>> _byName;
    // For each bundle, those that it needs directly, with a place where it does.
    std::map<std::string, std::map<std::string, Location>> _needs;
};

}  // namespace Pack
