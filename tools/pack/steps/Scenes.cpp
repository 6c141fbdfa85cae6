/*
 * Turns scene and export elements into JSON trees of objects. TreeOf walks the elements, calling
 * itself for child objects and ComponentOf for components, and PackTrees adds the result as an
 * asset. The asset's check builds a scene from the same tree, and only when that fails does
 * FieldChecker go through the fields one at a time. A scene is written as a list of its roots, an
 * export as its one object.
 */
#include <fmt/core.h>

#include "pack/Step.h"
#include "pack/steps/Placement.h"
#include "platform/assets/AssetDecoder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Pack {

namespace {

// An attribute that WritePlacement reads must be listed here too, or the object that uses it is
// refused.
constexpr const char* ObjectAttributes =
    "name tag layer active anchor margin size width height at pivot scale angle anchorMin anchorMax";

Json ComponentOf(Element component) {
    if (!ComponentType::Find(component.tag)) component.Fail(fmt::format("unknown component <{}>", component.tag));
    Json description = Json::Members{{"type", component.tag}};
    // Keeps the source line with the JSON, for errors that come up when it is read later.
    description.SetLine(component.where);
    if (!component.Read("enabled", true)) description.Set("enabled", false);
    // This is a switch of the component itself, so it must go before Fields() collects the rest.
    // The element is taken by value for this reason.
    component.Remove("enabled");
    if (!component.text.empty()) component.Fail(fmt::format("stray text in <{}>", component.tag));
    description.Set("fields", component.Fields());
    return description;
}

void WriteProperties(const Element& object, Json& tree) {
    // Asked before the tag is compared, so that a component at the root gets the more helpful
    // message.
    if (object.IsComponent()) object.Fail(fmt::format("the component <{}> needs an <object> around it", object.tag));
    if (object.tag != "object") object.Fail(fmt::format("unknown template <{}>", object.tag));
    if (!object.text.empty()) object.Fail("stray text in <object>");
    object.Allow(ObjectAttributes);
    if (object.Has("tag")) tree.Set("tag", object.Get("tag"));
    if (object.Has("layer")) tree.Set("layer", object.Read("layer", 0));
    if (!object.Read("active", true)) tree.Set("active", false);
    WritePlacement(object, tree);
}

// Goes on past a faulty part, so that all are reported.
Json TreeOf(Packer& packer, Element& object, Location scene) {
    Json tree = Json::Members{{"name", object.Get("name")}};
    // After a fault the tree keeps its name and whatever was written so far, and the children are
    // still visited.
    packer.Try(scene, [&] { WriteProperties(object, tree); });
    Json::Array components;
    Json::Array children;
    for (Element& child : object.children) {
        if (child.IsComponent()) {
            // A faulty component is left out of the tree, which is why the later checks meet only
            // known types.
            packer.Try(scene, [&] { components.push_back(ComponentOf(std::move(child))); });
        } else {
            children.push_back(TreeOf(packer, child, scene));
        }
    }
    if (!components.empty()) tree.Set("components", std::move(components));
    if (!children.empty()) tree.Set("children", std::move(children));
    return tree;
}

// Building a scene stops at its first fault. This reads each field by itself, to find the others.
class FieldChecker final : ReadContext {
public:
    FieldChecker(Packer& packer, Ref<AssetSource> source, Location where)
        : _packer(packer), _source(std::move(source)), _where(where) {
        isStrict = true;
    }

    void Check(const Json& trees) {
        for (const Json& tree : trees.Items()) {
            for (const Json& component : tree["components"].Items()) _CheckComponent(component);
            Check(tree["children"]);
        }
    }

private:
    void _CheckComponent(const Json& description) {
        // Not null, since ComponentOf lets no unknown type into a tree.
        const ComponentType& type = *ComponentType::Find(description["type"].AsString());
        if (!type.fields) return;
        // A throwaway component that only gives the fields somewhere to be read into.
        const Ref<Component> component = type.create();
        for (const auto& field : description["fields"].Entries()) {
            // Each field is read as an object with one member, so a fault in one does not hide the
            // next. The cast gives the address of the whole component, which may differ from that
            // of its Component base.
            _packer.Try(_where,
                        [&] { type.fields().Read(Json::Members{field}, dynamic_cast<void*>(component.Get()), *this); });
        }
    }

    Ref<Object> Resolve(const Json& name, const ObjectKind& kind) override {
        // References to things other than assets give null without an error, because no scene is
        // built here in which to find them.
        if (!kind.isAsset) return nullptr;
        if (Ref<Asset> asset = _source->FindAsset(name.AsString(), kind)) return asset;
        throw DataError(fmt::format("unknown {} \"{}\"", TypeName(*kind.type), name.AsString()), name.Line());
    }

    Packer& _packer;
    Ref<AssetSource> _source;
    Location _where;
};

void PackTrees(Packer& packer, Declaration& declaration, const std::string& type) {
    Element& element = declaration.element;
    element.Allow("name");
    const bool isScene = type == FileType::Scene;
    // The single child is also what the bytes of an export are taken from below.
    if (!isScene && element.children.size() != 1) element.Fail("<export> holds exactly one object");

    Json roots = Json::Array();
    for (Element& object : element.children) roots.Append(TreeOf(packer, object, element.where));

    PackedAsset asset{.bundle = declaration.bundle,
                      .type = type,
                      .name = element.Require("name"),
                      .bytes = (isScene ? roots : roots.Items().front()).Dump(),
                      .where = element.where};
    // The roots are moved only after their bytes were dumped above. The packer is held by
    // reference and must outlive the check, while the place is copied because the declaration may
    // be gone by then.
    asset.check = [&packer, roots = std::move(roots), where = element.where](const Ref<AssetSource>& source) {
        if (!packer.Try(where, [&] { Make<SceneAsset>(roots, source)->Build(); })) {
            FieldChecker(packer, source, where).Check(roots);
        }
    };
    packer.Add(std::move(asset));
}

void PackScenes(Packer& packer) {
    for (const auto& [tag, type] : {std::pair("scene", FileType::Scene), std::pair("export", FileType::Template)}) {
        for (Declaration& declaration : packer.TakeElements(tag)) {
            packer.Try(declaration.element.where, [&] { PackTrees(packer, declaration, type); });
        }
    }
}

const Step Scenes("scenes", Stage::Build, PackScenes);

}  // namespace

}  // namespace Pack
