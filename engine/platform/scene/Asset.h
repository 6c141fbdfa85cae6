#pragma once

#include <string>
#include <string_view>

#include "platform/base/Object.h"

namespace Platform {

// A loaded piece of content: a sprite, a template, a sound. It outlives the bundle it came from.
class Asset : public Object {
public:
    // A field that holds an asset names it, even when the asset has FIELDS of its own.
    using SharedByName = void;

    std::string name;
};

// Where the names in a template lead: a bundle with its dependencies, for one.
class AssetSource : public Object {
public:
    // Null when there is no asset of that name and kind. A corrupt one throws DataError.
    virtual Ref<Asset> FindAsset(std::string_view name, const ObjectKind& kind) = 0;

    template <class T>
    Ref<T> Find(std::string_view name) {
        return FindAsset(name, ObjectKind::Of<T>()).template As<T>();
    }
};

}  // namespace Platform
