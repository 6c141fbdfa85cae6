#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Job.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// A named set of root objects. Any number are loaded side by side.
class Scene final : public Object {
public:
    enum class LoadMode { Additive, Single };

    // The load or unload of a scene.
    class Change : public Awaitable {
    public:
        bool IsDone() const override { return isDone; }

        bool isDone = false;
        // The loaded scene; null when the load failed.
        Handle<Scene> scene;
    };

    // Where Load finds a SceneAsset by name.
    static void SetSource(Ref<AssetSource> source);
    // The scene appears at the start of the next frame's update, never inside this call. Single unloads all
    // others. A failure goes to the log as an exception and leaves the change done, without a scene.
    static Ref<Change> Load(const std::string& name, LoadMode mode = LoadMode::Additive);
    // An empty scene, at once.
    static Handle<Scene> CreateEmpty(std::string name);

    // The loaded scenes, oldest first, without those that are being unloaded.
    static std::vector<Handle<Scene>> All();
    static Handle<Scene> Named(std::string_view name);
    // Where new objects without a parent go. There always is one.
    static Handle<Scene> Active();
    static void SetActive(const Handle<Scene>& scene);
    // A scene that All does not list and that no load removes, for objects that outlast every change.
    static Handle<Scene> Persistent();
    // The roots of every scene, the persistent one last.
    static std::vector<Handle<SceneObject>> AllRoots();
    // The first active object of that name (or path, or tag) in any scene, roots included.
    static Handle<SceneObject> FindActive(std::string_view path);

    // Use Load or CreateEmpty.
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    std::vector<Handle<SceneObject>> Roots() const;
    Handle<SceneObject> FindRoot(std::string_view name) const;
    // Makes the object one of this scene's roots, where it stands.
    void Adopt(const Handle<SceneObject>& object);

    // Its objects are destroyed at the end of this frame.
    Ref<Change> Unload();
    bool IsUnloading() const { return static_cast<bool>(_unload); }

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class SceneSystem;

    std::string _name;
    std::vector<Ref<SceneObject>> _roots;
    Ref<Change> _unload;
};

}  // namespace Platform
