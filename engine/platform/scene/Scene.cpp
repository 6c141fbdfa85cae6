/*
 * Keeps the list of scenes and loads, unloads and searches them. Load and Unload only record a
 * wish: RunLoads and RunDestructions, run by the frame systems below, carry it out and then mark
 * the Change as done. SceneSystem holds the shared state, with the persistent scene apart from the
 * list. Hooks run in the middle of this and may ask for more loads, unloads or scenes, which is
 * why queues are swapped out and unloading loops until nothing is left.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/base/FrameLoop.h"
#include "platform/base/Log.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Template.h"

namespace Platform {

// The list of scenes, and their loads and unloads.
class SceneSystem {
public:
    struct Request {
        std::string name;
        Scene::LoadMode mode;
        Ref<Scene::Change> change;
        // Taken when asked for, as its bundle may be released before the load.
        Ref<SceneAsset> asset;
        // Set when the lookup failed; thrown again in _Load, so the failure surfaces there and not
        // at the caller of Scene::Load.
        std::exception_ptr error;
    };

    static inline Ref<AssetSource> source;
    static inline std::vector<Ref<Scene>> scenes;
    static inline Ref<Scene> persistent;
    // A Handle, so being active does not keep a scene alive.
    static inline Handle<Scene> active;
    static inline std::vector<Request> requests;

    static void RunLoads() {
        // Takes the queue first: a load requested by a hook during this walk waits for the next
        // run.
        for (const Request& request : std::exchange(requests, {})) {
            Guarded([&] { _Load(request); });
            // Done on failure too, so whoever waits for the change is not left waiting.
            request.change->isDone = true;
        }
    }

    static void RunDestructions() {
        Lifecycle::RunDestructions();
        // A scene's last hooks may unload another.
        while (const Ref<Scene> scene = _NextToUnload()) {
            // The scene stays listed while its objects run their last hooks, and `scene` holds it
            // until EndLife. What those hooks doomed elsewhere goes right after.
            _Clear(*scene);
            std::erase(scenes, scene);
            scene->_unload->isDone = true;
            scene->EndLife();
            Lifecycle::RunDestructions();
        }
    }

    static void Reset() {
        // Last hooks may create scenes or call Persistent() again, so this repeats until both are
        // gone.
        while (!scenes.empty() || persistent) {
            for (const Ref<Scene>& scene : scenes) scene->Unload();
            RunDestructions();
            if (persistent) _Clear(*persistent);
            persistent = nullptr;
        }
        requests.clear();
        source = nullptr;
        Lifecycle::Reset();
    }

private:
    static void _Load(const Request& request) {
        if (request.error) std::rethrow_exception(request.error);
        // Built before anything is unloaded: when this throws, the present scenes stay as they
        // are.
        const std::vector<Ref<SceneObject>> roots = request.asset->Build();
        const bool isSingle = request.mode == Scene::LoadMode::Single;
        if (isSingle) {
            // The persistent scene is not in the list and survives.
            for (const Ref<Scene>& other : scenes) other->Unload();
            RunDestructions();
        }

        const Handle<Scene> scene = Scene::CreateEmpty(request.name);
        request.change->scene = scene;
        if (isSingle) active = scene;
        // All roots are linked before the one Refresh, so the first OnCreate already finds the
        // whole scene, and the change and the active scene already lead to it.
        for (const Ref<SceneObject>& root : roots) root->_Link(nullptr, scene.Get());
        Lifecycle::Refresh(roots);
    }

    // Newest first, since later scenes lean on earlier ones.
    static Ref<Scene> _NextToUnload() {
        const auto found =
            std::find_if(scenes.rbegin(), scenes.rend(), [](auto& scene) { return scene->IsUnloading(); });
        return found == scenes.rend() ? nullptr : *found;
    }

    // Hands over a copy, because DestroyNow unlinks the roots as it goes. It repeats for roots
    // that the last hooks add.
    static void _Clear(Scene& scene) {
        while (!scene._roots.empty()) Lifecycle::DestroyNow(std::vector(scene._roots));
    }
};

namespace {

const FrameSystem Loads(FramePhase::Update, SceneSystem::RunLoads, nullptr, -1);
const FrameSystem Updates(FramePhase::Update, Lifecycle::RunFrame);
const FrameSystem LateUpdates(FramePhase::LateUpdate, Lifecycle::RunLateFrame);
const FrameSystem Destructions(FramePhase::Destroy, SceneSystem::RunDestructions, SceneSystem::Reset, 1000);

// Depth first, an object before its children. An inactive object ends its branch, since nothing
// below it can be active.
template <class Test>
Handle<SceneObject> FirstActive(const Ref<SceneObject>& object, const Test& test) {
    if (!object->IsActive()) return nullptr;
    if (const Handle<SceneObject> found = test(*object)) return found;
    for (const Ref<SceneObject>& child : object->ChildList()) {
        if (const auto found = FirstActive(child, test)) return found;
    }
    return nullptr;
}

template <class Test>
Handle<SceneObject> FirstActive(const Test& test) {
    for (const Handle<SceneObject>& root : Scene::AllRoots()) {
        if (const auto found = FirstActive(root, test)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    // A root that is still held elsewhere must not point to a scene that is gone.
    for (const Ref<SceneObject>& root : _roots) root->_rootOf = nullptr;
}

void Scene::SetSource(Ref<AssetSource> source) { SceneSystem::source = std::move(source); }

// Throws nothing for a missing or corrupt scene: the error travels with the request, and the
// caller gets a Change either way.
Ref<Scene::Change> Scene::Load(const std::string& name, LoadMode mode) {
    SceneSystem::Request request{.name = name, .mode = mode, .change = Make<Change>()};
    try {
        if (SceneSystem::source) request.asset = SceneSystem::source->Find<SceneAsset>(name);
        if (!request.asset) throw DataError("there is no scene \"" + name + "\"");
    } catch (...) {
        request.error = std::current_exception();
    }
    SceneSystem::requests.push_back(request);
    return request.change;
}

// Appends, so the list runs from oldest to newest, the order _NextToUnload relies on. The scene is
// listed at once, without waiting for a frame.
Handle<Scene> Scene::CreateEmpty(std::string name) {
    return SceneSystem::scenes.emplace_back(Make<Scene>(std::move(name)));
}

std::vector<Handle<Scene>> Scene::All() {
    std::vector<Handle<Scene>> all;
    for (const Ref<Scene>& scene : SceneSystem::scenes) {
        if (!scene->IsUnloading()) all.emplace_back(scene);
    }
    return all;
}

Handle<Scene> Scene::Named(std::string_view name) {
    for (const Ref<Scene>& scene : SceneSystem::scenes) {
        if (scene->_name == name && !scene->IsUnloading()) return scene;
    }
    return nullptr;
}

// Falls back to the oldest scene that is not unloading, then to the persistent one. With A and B
// loaded and B active, unloading B makes this return A at once.
Handle<Scene> Scene::Active() {
    if (SceneSystem::active && !SceneSystem::active->IsUnloading()) return SceneSystem::active;
    const auto all = All();
    return all.empty() ? Persistent() : all.front();
}

void Scene::SetActive(const Handle<Scene>& scene) { SceneSystem::active = scene; }

// Made on first use and kept out of `scenes`, so All and Named do not report it.
Handle<Scene> Scene::Persistent() {
    if (!SceneSystem::persistent) SceneSystem::persistent = Make<Scene>("Persistent");
    return SceneSystem::persistent;
}

// Includes the roots of scenes that are unloading, unlike All, and puts the persistent ones last.
std::vector<Handle<SceneObject>> Scene::AllRoots() {
    std::vector<Handle<SceneObject>> roots;
    const auto add = [&roots](const Scene& scene) {
        roots.insert(roots.end(), scene._roots.begin(), scene._roots.end());
    };
    for (const Ref<Scene>& scene : SceneSystem::scenes) add(*scene);
    if (SceneSystem::persistent) add(*SceneSystem::persistent);
    return roots;
}

Handle<SceneObject> Scene::FindActive(std::string_view path) {
    const std::size_t slash = path.find('/');
    return FirstActive([&](SceneObject& object) -> Handle<SceneObject> {
        // For "Menu/Play" the slash is at 4: the object must be named "Menu", and "Play" is looked
        // up from it. Without a slash the whole path is the name.
        if (object.name != path.substr(0, slash)) return nullptr;
        const Handle<SceneObject> found = slash == path.npos ? &object : object.Find(path.substr(slash + 1));
        // Null lets the search go on, so a match that is inactive does not hide an active one
        // further along.
        return found && found->IsActive() ? found : nullptr;
    });
}

std::vector<Handle<SceneObject>> Scene::Roots() const { return {_roots.begin(), _roots.end()}; }

Handle<SceneObject> Scene::FindRoot(std::string_view name) const {
    const auto found = std::ranges::find_if(_roots, [&](const auto& root) { return root->name == name; });
    return found == _roots.end() ? nullptr : found->Get();
}

void Scene::Adopt(const Handle<SceneObject>& object) {
    // A dying object is about to be taken apart and must not be linked into a scene again.
    if (object->_isDying) return;
    object->SetParent(nullptr, true);
    object->_Link(nullptr, this);
    Lifecycle::Refresh(*object);
}

// Repeated calls share one Change. The objects stay until RunDestructions gets to the scene.
Ref<Scene::Change> Scene::Unload() {
    if (!_unload) _unload = Make<Change>();
    return _unload;
}

}  // namespace Platform
