/*
 * Keeps trees as Json and has TreeBuilder make objects of them: a template builds one prototype
 * and clones it, a scene asset builds afresh on each call.
 */
#include "platform/scene/Template.h"

#include "platform/scene/TreeBuilder.h"

namespace Platform {

Template::Template(Json root, Ref<AssetSource> source) : _root(std::move(root)), _source(std::move(source)) {}

Handle<SceneObject> Template::Instantiate(const Handle<SceneObject>& parent) const {
    // Copying the prototype parses no field and looks up no name.
    return Prototype()->Clone(parent);
}

Ref<SceneObject> Template::Prototype() const {
    // If Build throws, _prototype stays null and the next call tries again.
    if (!_prototype) _prototype = TreeBuilder::Build({&_root, 1}, _source).front();
    return _prototype;
}

SceneAsset::SceneAsset(Json roots, Ref<AssetSource> source) : _roots(std::move(roots)), _source(std::move(source)) {}

std::vector<Ref<SceneObject>> SceneAsset::Build() const { return TreeBuilder::Build(_roots.Items(), _source); }

}  // namespace Platform
