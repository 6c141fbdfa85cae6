#pragma once

#include <unordered_map>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace Platform {

// Makes object trees, from their description or from a live original. Private to this folder.
//
// A tree is built whole while it is in no scene, so no hook sees it half made, and a failure leaves nothing.
class TreeBuilder final : ReadContext, CopyContext {
public:
    static std::vector<Ref<SceneObject>> Build(std::span<const Json> trees, const Ref<AssetSource>& source);
    static Ref<SceneObject> Copy(const SceneObject& original);
    // Puts a finished tree below the parent, or into the active scene, and wakes it.
    static Handle<SceneObject> Place(const Ref<SceneObject>& root, const Handle<SceneObject>& parent);

private:
    // Fields are filled last, since they may point anywhere in the tree.
    struct Unfilled {
        Component* component;
        const FieldType* fields;
        const Json* description = nullptr;
        const Component* original = nullptr;
    };

    Ref<SceneObject> _BuildObject(const Json& tree);
    void _ReadProperty(SceneObject& object, const std::string& key, const Json& value);
    void _BuildComponent(SceneObject& object, const Json& description);
    Ref<SceneObject> _CopyObject(const SceneObject& original);
    Object* _FindNearest(std::string_view path, const ObjectKind& kind) const;
    static Object* _FindFrom(SceneObject& object, std::string_view path, const ObjectKind& kind);

    Ref<Object> Resolve(const Json& name, const ObjectKind& kind) override;
    Object* Remap(Object* original) override;

    Ref<AssetSource> _source;
    std::vector<Ref<SceneObject>> _roots;
    std::vector<Unfilled> _unfilled;
    SceneObject* _filling = nullptr;
    std::unordered_map<const Object*, Object*> _copies;
};

}  // namespace Platform
