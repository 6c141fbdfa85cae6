#pragma once

#include "platform/base/Json.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// Scenes and templates reach the game as trees of this form, which the packer makes from their XML:
//
//     {"name": "BTN_ok", "tag": "", "layer": 0, "active": true,
//      "position": [x, y, z], "scale": [x, y, z], "angles": [x, y, z],
//      "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "size": [x, y],
//      "components": [{"type": "Image", "enabled": true, "fields": {"sprite": "button_green"}}],
//      "children": [...]}
//
// Every key is optional. "position" is the anchored position and "size" the size delta. Fields are read
// strictly (ReadContext). An asset field holds the asset's name. A Handle field holds "." for the
// component's own object, or a path, which is looked for below that object, then below each ancestor
// in turn, then from the roots; so the nearest match wins. An empty text is null for both.

// One object tree that can be made any number of times.
class Template : public Asset {
public:
    Template(Json root, Ref<AssetSource> source);

    // Without a parent it becomes a root of the active scene. Throws DataError and makes nothing when
    // the tree names something unknown.
    Handle<SceneObject> Instantiate(const Handle<SceneObject>& parent = {}) const;
    // An instance in no scene, whose hooks never run: for reading its data components, and for the
    // packer's check. Throws as Instantiate does.
    Ref<SceneObject> Prototype() const;

private:
    Json _root;
    Ref<AssetSource> _source;
    mutable Ref<SceneObject> _prototype;
};

// The root objects of a scene: an array of trees.
class SceneAsset : public Asset {
public:
    SceneAsset(Json roots, Ref<AssetSource> source);

    // The roots, in no scene yet and with no hook run. Throws DataError.
    std::vector<Ref<SceneObject>> Build() const;

private:
    Json _roots;
    Ref<AssetSource> _source;
};

}  // namespace Platform
