#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Runs the components' hooks and the deferred destructions. Private to this folder.
class Lifecycle {
public:
    // After a change of parent, scene or active flag: brings the object and all below it up to date.
    static void Refresh(SceneObject& object);
    static void Refresh(const std::vector<Ref<SceneObject>>& objects);
    static void Refresh(Component& component);

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    static void DestroyNow(const std::vector<Ref<SceneObject>>& roots);

    static void RunFrame();
    static void RunLateFrame();
    static void RunDestructions();
    static void Reset();

private:
    static void _UpdateActive(SceneObject& object, std::vector<Ref<Component>>& changed);
    static bool _IsOnActiveObject(const Component& component);
    static void _Create(Component& component);
    static void _Enlist(Component& component);
    static void _RunBegins();
    static void _RunHook(std::vector<Ref<Component>>& list, bool Component::* wants, bool Component::* isListed,
                         void (Component::*hook)());
    static void _CollectDying(SceneObject& object, std::vector<Ref<SceneObject>>& objects,
                              std::vector<Ref<Component>>& components);
    static void _RunLastHooks(const std::vector<Ref<Component>>& components);
};

}  // namespace Platform
