/*
 * Makes object trees from Json or from existing objects, in two passes. The first makes all
 * objects and components and notes in _unfilled whose fields are still to be set; the second fills
 * them, so a field can refer to something that comes later in the tree. Resolve finds by name what
 * a field in Json refers to, and Remap leads from an original to its copy. Place then links a
 * finished root and hands it to Lifecycle.
 */
#include "platform/scene/TreeBuilder.h"

#include <fmt/core.h>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"

namespace Platform {

std::vector<Ref<SceneObject>> TreeBuilder::Build(std::span<const Json> trees, const Ref<AssetSource>& source) {
    TreeBuilder builder;
    builder.isStrict = true;
    builder._source = source;
    // All trees must exist before any field is read, since a field in the first may name an object
    // in the last.
    for (const Json& tree : trees) builder._roots.push_back(builder._BuildObject(tree));
    for (const Unfilled& unfilled : builder._unfilled) {
        // The search for a path starts at this object, so it has to be set before the fields are
        // read.
        builder._filling = unfilled.component->Owner().Get();
        // dynamic_cast to void* gives the address of the complete object, which can differ from
        // that of its Component part.
        unfilled.fields->Read(*unfilled.description, dynamic_cast<void*>(unfilled.component), builder);
    }
    return std::move(builder._roots);
}

Ref<SceneObject> TreeBuilder::Copy(const SceneObject& original) {
    TreeBuilder builder;
    const Ref<SceneObject> root = builder._CopyObject(original);
    for (const Unfilled& unfilled : builder._unfilled) {
        unfilled.fields->Copy(dynamic_cast<const void*>(unfilled.original), dynamic_cast<void*>(unfilled.component),
                              builder);
    }
    return root;
}

Handle<SceneObject> TreeBuilder::Place(const Ref<SceneObject>& root, const Handle<SceneObject>& parent) {
    // Made for a parent that has gone, it would stay behind as a stray root.
    if (parent.IsExpired()) throw NullError("the parent of the new \"" + root->name + "\" is destroyed");
    // A null parent, unlike an expired one, is allowed and makes the object a root of the active
    // scene.
    root->_Link(parent.Get(), parent ? nullptr : Scene::Active().Get());
    // Comes after the link because activity depends on the ancestors, and after the fill, so that
    // hooks find their fields set.
    Lifecycle::Refresh(*root);
    return root;
}

Ref<SceneObject> TreeBuilder::_BuildObject(const Json& tree) {
    if (!tree.IsObject()) throw DataError("expected an object's description", tree.Line());
    const auto object = Make<SceneObject>();
    // Keys may come in any order: components built before the children can still refer to them, as
    // their fields wait for the second pass.
    for (const auto& [key, value] : tree.Entries()) _ReadProperty(*object, key, value);
    return object;
}

void TreeBuilder::_ReadProperty(SceneObject& object, const std::string& key, const Json& value) {
    // Writes straight into the members, past the setters. A new object starts out stale and is in
    // no scene, so there is nothing to mark or refresh.
    const auto read = [&](auto& property) { ReadJson(value, property, *this); };
    if (key == "name") return read(object.name);
    if (key == "tag") return read(object.tag);
    if (key == "layer") return read(object.layer);
    if (key == "active") return read(object._isActiveSelf);
    if (key == "position") return read(object._position);
    if (key == "scale") return read(object._scale);
    if (key == "angles") return read(object._angles);
    if (key == "anchorMin") return read(object._anchorMin);
    if (key == "anchorMax") return read(object._anchorMax);
    if (key == "pivot") return read(object._pivot);
    if (key == "size") return read(object._sizeDelta);

    if (key == "components") {
        for (const Json& component : value.Items()) _BuildComponent(object, component);
    } else if (key == "children") {
        // _Link puts the child into the object's list, which owns it once the temporary Ref is
        // gone. A child needs no scene of its own.
        for (const Json& child : value.Items()) _BuildObject(child)->_Link(&object, nullptr);
    } else {
        throw DataError(fmt::format("an object has no property \"{}\"", key), value.Line());
    }
}

void TreeBuilder::_BuildComponent(SceneObject& object, const Json& description) {
    const std::string& name = description["type"].AsString();
    const ComponentType* type = ComponentType::Find(name);
    if (!type) throw DataError(fmt::format("unknown component \"{}\"", name), description.Line());

    const Ref<Component> component = type->create();
    object._Attach(component);
    // Applied at once, not in the second pass. Without the key the component keeps the state it
    // was created with.
    if (const Json* enabled = description.Find("enabled")) {
        bool isEnabled = true;
        ReadJson(*enabled, isEnabled, *this);
        component->SetEnabled(isEnabled);
    }

    const Json& fields = description["fields"];
    if (fields.Entries().empty()) return;
    // A type without a field table can take no field at all, so the first one given is named in
    // the error.
    if (!type->fields) {
        throw DataError(fmt::format("{} has no field \"{}\"", name, fields.Entries()[0].first), description.Line());
    }
    // The description is only pointed to, so the caller's Json must stay in place until Build
    // returns.
    _unfilled.push_back({.component = component.Get(), .fields = &type->fields(), .description = &fields});
}

Ref<SceneObject> TreeBuilder::_CopyObject(const SceneObject& original) {
    const auto object = Make<SceneObject>();
    // Noted for Remap, so that references within the tree lead to the copies instead of back to
    // the originals.
    _copies[&original] = object.Get();
    object->name = original.name;
    object->tag = original.tag;
    object->layer = original.layer;
    object->_isActiveSelf = original._isActiveSelf;
    object->_position = original._position;
    object->_scale = original._scale;
    object->_angles = original._angles;
    object->_anchorMin = original._anchorMin;
    object->_anchorMax = original._anchorMax;
    object->_pivot = original._pivot;
    object->_sizeDelta = original._sizeDelta;

    for (const Ref<Component>& held : original._components) {
        const Component& source = *held;
        const ComponentType* type = ComponentType::Find(typeid(source));
        // An unregistered component is left out of the copy. It gets no entry in _copies either,
        // so a reference to it still leads to the original.
        if (!type) continue;
        const Ref<Component> component = type->create();
        _copies[&source] = component.Get();
        object->_Attach(component);
        component->SetEnabled(source.IsEnabled());
        if (type->fields) {
            _unfilled.push_back({.component = component.Get(), .fields = &type->fields(), .original = &source});
        }
    }
    for (const Ref<SceneObject>& child : original._children) {
        // A child marked for destruction is skipped with all below it. The object that the copy
        // starts from is not tested.
        if (!child->_isDoomed) _CopyObject(*child)->_Link(object.Get(), nullptr);
    }
    return object;
}

// The path may begin with the object's own name.
Object* TreeBuilder::_FindFrom(SceneObject& object, std::string_view path, const ObjectKind& kind) {
    if (path != ".") {
        // What lies below goes before the object's own name. From an object "Menu", the path
        // "Menu/OK" is first tried on a "Menu" further down; failing that, the first name is taken
        // as the object itself and "OK" is looked for below it. The path "Menu" alone then ends at
        // the object.
        if (Object* below = object._Find(path, kind)) return below;
        const std::size_t slash = path.find('/');
        if (path.substr(0, slash) != object.name) return nullptr;
        if (slash != path.npos) return object._Find(path.substr(slash + 1), kind);
    }
    return kind.matches(object) ? &object : object._GetComponent(kind);
}

Object* TreeBuilder::_FindNearest(std::string_view path, const ObjectKind& kind) const {
    // Returns even on a miss, as the climb below would otherwise accept a component of an ancestor
    // for ".".
    if (path == ".") return _FindFrom(*_filling, path, kind);
    // Climbing one step at a time makes the nearest match win; the other trees of the same build
    // come last.
    for (SceneObject* object = _filling; object; object = object->_parent) {
        if (Object* found = _FindFrom(*object, path, kind)) return found;
    }
    for (const Ref<SceneObject>& root : _roots) {
        if (Object* found = _FindFrom(*root, path, kind)) return found;
    }
    return nullptr;
}

Ref<Object> TreeBuilder::Resolve(const Json& name, const ObjectKind& kind) {
    Ref<Object> found;
    if (!kind.isAsset) {
        // Objects are looked for only among those being built, never in the loaded scenes.
        found = _FindNearest(name.AsString(), kind);
    } else if (_source) {
        found = _source->FindAsset(name.AsString(), kind);
    }
    // A find of the wrong kind counts as unknown, and so does an asset when there is no source.
    if (found && kind.matches(*found)) return found;
    throw DataError(fmt::format("unknown {} \"{}\"", TypeName(*kind.type), name.AsString()), name.Line());
}

Object* TreeBuilder::Remap(Object* original) {
    const auto copy = _copies.find(original);
    // Null, and what lies outside the copied tree, has no entry and is returned unchanged, so the
    // copy shares it with the original.
    return copy == _copies.end() ? original : copy->second;
}

}  // namespace Platform
