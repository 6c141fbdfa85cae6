/*
 * Finds assets by name and kind, and works out which bundle holds what and which others it needs.
 * After Add has taken the assets in, Link runs their checks, whose look-ups go through Source,
 * decode on demand and note uses across bundles. Derivation follows through Inputs, and last the
 * noted needs are followed to their ends. The plan points into _entries, so it must not outlive
 * the catalogue.
 */
#include "pack/Catalogue.h"

#include <fmt/core.h>

#include "platform/assets/AssetDecoder.h"
#include "platform/base/Files.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"

namespace Pack {

// Finds any asset of the run, on behalf of `user` if there is one.
class Catalogue::Source final : public AssetSource {
public:
    Source(Catalogue& catalogue, const PackedAsset* user) : _catalogue(catalogue), _user(user) {}

    Ref<Asset> FindAsset(std::string_view name, const ObjectKind& kind) override {
        const Entry* entry = _catalogue._Find(name, kind);
        if (!entry) return nullptr;
        // _Decode passes no user, so references followed while decoding note nothing. Needs come
        // only from an asset's own check.
        if (_user) _catalogue._NoteUse(*_user, entry->packed);
        return entry->decoded;
    }

private:
    Catalogue& _catalogue;
    const PackedAsset* _user;
};

// Decodes assets anew, so that it sees all they refer to, and keeps a fingerprint of it.
class Catalogue::Inputs final : public AssetSource {
public:
    explicit Inputs(Catalogue& catalogue) : _catalogue(catalogue) {}

    // _Find settles which entry is meant, then its bytes are decoded again with this object as the
    // source, so nested references pass through here and join the fingerprint too.
    Ref<Asset> FindAsset(std::string_view name, const ObjectKind& kind) override {
        const Entry* entry = _catalogue._Find(name, kind);
        if (!entry) return nullptr;
        // The reference stays valid while nested look-ups add entries, since a map does not move
        // its nodes.
        Handle<Asset>& known = _decoded[entry];
        if (known) return known;
        const PackedAsset& packed = entry->packed;
        fingerprint += fmt::format(" {:x}", Strings::Hash(packed.bytes));
        const Ref<Asset> asset = AssetDecoder::Decode(packed.type, {packed.name, packed.bytes, this});
        known = asset;
        return asset;
    }

    std::string fingerprint;

private:
    Catalogue& _catalogue;
    // Weak, since a template keeps its source.
    std::map<const Entry*, Handle<Asset>> _decoded;
};

// The derive call must come before the key is built, because its look-ups fill the fingerprint.
// Otherwise a changed input would leave the key as it was. The key uses the bytes from before they
// are replaced.
void Catalogue::_Derive(PackedAsset& asset, Packer& packer) {
    const auto inputs = Make<Inputs>(*this);
    const auto work = asset.derive(inputs);
    asset.bytes = packer.Cached(asset.name + asset.bytes + inputs->fingerprint, work);
}

void Catalogue::Add(PackedAsset asset) {
    if (asset.bundle != BuiltIn &&
        !(asset.bundle.starts_with("downloads/") && Files::IsSafeRelativePath(asset.bundle))) {
        return _diagnostics.Add(asset.where,
                                fmt::format("the bundle \"{}\" is not below \"downloads/\"", asset.bundle));
    }
    // Assets of different types may share a name. On a clash the first one stays and the new one
    // is reported and left out.
    for (auto [same, end] = _byName.equal_range(asset.name); same != end; ++same) {
        const PackedAsset& other = same->second->packed;
        if (other.type != asset.type) continue;
        return _diagnostics.Add(asset.where, fmt::format("there is a {} \"{}\" already, at {}", asset.type, asset.name,
                                                         _diagnostics.Describe(other.where)));
    }
    // _byName and the plan keep pointers to entries, which a deque leaves valid when it grows at
    // its end.
    Entry& entry = _entries.emplace_back(Entry{.packed = std::move(asset)});
    _byName.emplace(entry.packed.name, &entry);
}

Catalogue::Entry* Catalogue::_Find(std::string_view name, const ObjectKind& kind) {
    for (auto [named, end] = _byName.equal_range(name); named != end; ++named) {
        Entry& entry = *named->second;
        // An entry still being decoded is passed over, so assets that refer to each other end in a
        // failed look-up and not in endless recursion.
        if (!entry.decoded && !entry.isDecoding) _Decode(entry);
        if (entry.decoded && kind.matches(*entry.decoded)) return &entry;
    }
    return nullptr;
}

void Catalogue::_Decode(Entry& entry) {
    const PackedAsset& packed = entry.packed;
    entry.isDecoding = true;
    // Also resets the flag after a failure, so a later look-up tries again and reports the error
    // for its own user.
    const ScopeExit done([&entry] { entry.isDecoding = false; });
    try {
        entry.decoded = AssetDecoder::Decode(packed.type, {packed.name, packed.bytes, Make<Source>(*this, nullptr)});
    } catch (const DataError& error) {
        // Its line is one of the packed form.
        throw DataError(fmt::format("in \"{}\": {}", packed.name, error.what()), packed.where);
    }
}

void Catalogue::_NoteUse(const PackedAsset& user, const PackedAsset& used) {
    if (used.bundle == user.bundle || used.bundle == BuiltIn) return;
    if (user.bundle == BuiltIn) {
        _diagnostics.Add(user.where, fmt::format("\"{}\" is built in, so it cannot use \"{}\" of {}", user.name,
                                                 used.name, used.bundle));
    } else {
        // The first place noted for a pair of bundles is kept.
        _needs[user.bundle].emplace(used.bundle, user.where);
    }
}

void Catalogue::_Reach(const std::string& bundle, std::set<std::string>& reached) const {
    const auto needs = _needs.find(bundle);
    if (needs == _needs.end()) return;
    for (const auto& [needed, where] : needs->second) {
        // Only newly reached bundles are followed, which ends cycles. The starting bundle is not
        // inserted beforehand, so it turns up in the set only if a cycle leads back to it.
        if (reached.insert(needed).second) _Reach(needed, reached);
    }
}

BundlePlan Catalogue::Link(Packer& packer) {
    BundlePlan plan{{BuiltIn, {}}};
    for (const Entry& entry : _entries) {
        const PackedAsset& asset = entry.packed;
        plan[asset.bundle].assets.push_back(&asset);
        if (asset.check) packer.Try(asset.where, [&] { asset.check(Make<Source>(*this, &asset)); });
    }
    // Derivation waits until all checks have run and stops at the first reported error. It changes
    // the bytes in place, so the plan's pointers see the result.
    for (Entry& entry : _entries) {
        PackedAsset& asset = entry.packed;
        if (asset.derive && _diagnostics.IsEmpty()) packer.Try(asset.where, [&] { _Derive(asset, packer); });
    }
    for (auto& [name, bundle] : plan) {
        std::set<std::string> reached;
        _Reach(name, reached);
        // If A needs B and B needs A, A reaches {A, B}: the erase finds A, which is reported and
        // kept out of its own dependencies.
        if (reached.erase(name)) {
            _diagnostics.Add(_needs.at(name).begin()->second,
                             fmt::format("{} needs a bundle that needs it in turn", name));
        }
        bundle.dependencies.assign(reached.begin(), reached.end());
    }
    return plan;
}

}  // namespace Pack
