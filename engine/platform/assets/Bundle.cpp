/*
 * Answers lookups by walking the name-sorted index of a BundleContents, which decodes the entries
 * that match. Construction opens the contents and Unload, also run by the destructor, closes and
 * drops them. After that the null contents make the lookups come back empty.
 */
#include "platform/assets/Bundle.h"

#include <span>

#include "platform/assets/AssetDecoder.h"
#include "platform/assets/BundleContents.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace Platform {

namespace {

using Entry = BundleIndex::Entry;

// The span points into the index, so the contents must outlive it.
std::span<const Entry> EntriesOf(const Ref<BundleContents>& contents) {
    return contents ? contents->Index().assets : std::span<const Entry>();
}

bool IsListedAsset(const Entry& entry) {
    return entry.isListed && entry.parent.empty() && entry.type != FileType::Scene;
}

// Only the last dot counts: "a.b.png" becomes "a.b". Without a dot, rfind gives npos and the whole
// name stays.
std::string_view WithoutExtension(std::string_view name) { return name.substr(0, name.rfind('.')); }

// The extension may be missing on either side, but two different ones do not match: "Icon.png"
// answers to "icon", and "Icon" to "icon.png", but "Icon.png" not to "icon.jpg".
bool IsLooseMatch(std::string_view name, std::string_view wanted) {
    return Strings::EqualsIgnoreCase(name, wanted) || Strings::EqualsIgnoreCase(WithoutExtension(name), wanted) ||
           Strings::EqualsIgnoreCase(name, WithoutExtension(wanted));
}

template <class Predicate>
std::vector<Ref<Asset>> LoadWhere(const Ref<BundleContents>& contents, const ObjectKind& kind, Predicate isWanted) {
    std::vector<Ref<Asset>> assets;
    for (const Entry& entry : EntriesOf(contents)) {
        if (!isWanted(entry)) continue;
        // Load gives null for an asset of another kind and for one that is still being decoded, so
        // the result holds no nulls.
        if (Ref<Asset> asset = contents->Load(entry, kind)) assets.push_back(std::move(asset));
    }
    return assets;
}

}  // namespace

Ref<Bundle> Bundle::FromBytes(std::string bytes) { return Make<Bundle>(Make<BundleContents>(std::move(bytes))); }

Ref<Bundle> Bundle::FromFile(const std::string& path) {
    auto bytes = Files::Read(path);
    if (!bytes) throw DataError("cannot read the bundle " + path);
    return FromBytes(std::move(*bytes));
}

// _name is declared before _contents and so is initialised first, while the parameter still holds
// the contents.
Bundle::Bundle(Ref<BundleContents> contents) : _name(contents->Index().name), _contents(std::move(contents)) {
    _contents->Open();
}

Bundle::~Bundle() { Unload(); }

// The member is cleared first, so a second call does nothing, and the local Ref keeps the contents
// alive through Close.
void Bundle::Unload() {
    if (const Ref<BundleContents> contents = std::exchange(_contents, nullptr)) contents->Close();
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : EntriesOf(_contents)) {
        if (IsListedAsset(entry)) names.push_back(entry.name);
    }
    return names;
}

std::vector<std::string> Bundle::SceneNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : EntriesOf(_contents)) {
        if (entry.type == FileType::Scene) names.push_back(entry.name);
    }
    return names;
}

Ref<Asset> Bundle::LoadAsset(std::string_view name, const ObjectKind& kind) {
    if (!_contents) return nullptr;
    if (Ref<Asset> exact = _contents->FindHere(name, kind)) return exact;
    // Reached only without an exact match of this kind. Of several loose matches, the first in
    // name order wins.
    const auto loose = LoadWhere(_contents, kind, [&](const Entry& entry) { return IsLooseMatch(entry.name, name); });
    return loose.empty() ? nullptr : loose.front();
}

std::vector<Ref<Asset>> Bundle::LoadAllAssets(std::string_view prefix, const ObjectKind& kind) {
    return LoadWhere(_contents, kind, [&](const Entry& entry) {
        return entry.isListed && entry.type != FileType::Scene && entry.name.starts_with(prefix);
    });
}

std::vector<Ref<Asset>> Bundle::LoadSubAssets(std::string_view name, const ObjectKind& kind) {
    return LoadWhere(_contents, kind, [&](const Entry& entry) {
        // A sub-asset is matched by its parent's name, so a sheet's name yields the sheet and its
        // sprites.
        return IsLooseMatch(entry.parent.empty() ? entry.name : entry.parent, name);
    });
}

Ref<Asset> Bundle::FindAsset(std::string_view name, const ObjectKind& kind) {
    return _contents ? _contents->FindAsset(name, kind) : nullptr;
}

}  // namespace Platform
