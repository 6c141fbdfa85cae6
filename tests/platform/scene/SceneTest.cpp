/*
 * Drives the scene system through a probe component whose hooks append to one shared log, so a
 * test can compare the exact order of calls. A small scene, A with its child B, is either loaded
 * through a stub asset source or instantiated directly as a template. Work that the engine puts
 * off, such as loading and destruction, takes effect inside Step, so what is checked before a Step
 * differs from what is checked after it.
 */
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> calls;

class HookProbe : public Component {
public:
    std::string word;
    Handle<HookProbe> other;
    Listeners<> poked;
    FIELDS(word, other);

    // The guard logs when the coroutine's frame is destroyed. The long wait after act keeps the
    // routine suspended, so its end comes from being stopped and not from running out.
    Routine Later(Callback<> act) {
        const ScopeExit guard([this] { calls.push_back("unwound " + Owner()->name); });
        co_await NextFrame();
        act();
        co_await Seconds(10);
    }

private:
    void OnCreate() override { calls.push_back("create " + word); }
    void OnEnable() override { calls.push_back("enable " + word); }
    void OnBegin() override { calls.push_back("begin " + word); }
    void OnFrame() override { calls.push_back("frame " + word); }
    void OnDisable() override { calls.push_back("disable " + word); }
    void OnDestroy() override { calls.push_back("destroy " + word); }
};
REGISTER_COMPONENT(HookProbe);

// The two probes refer to each other: A names a child described after it, and B names its parent,
// so neither order of creation alone could resolve both.
const char* const Pair = R"({"name": "A", "components": [{"type": "HookProbe", "fields": {"word": "a", "other": "B"}}],
    "children": [{"name": "B", "components": [{"type": "HookProbe", "fields": {"word": "b", "other": "A"}}]}]})";

struct PairSource : AssetSource {
    Ref<Asset> FindAsset(std::string_view name, const ObjectKind&) override {
        return name == "Pair" ? Make<SceneAsset>(Json::Array{Json::Parse(Pair)}, nullptr) : nullptr;
    }
};

class SceneTest : public EngineTest {
public:
    SceneTest() {
        calls.clear();
        Scene::SetSource(Make<PairSource>());
    }

    // The one Step finishes the load and also runs the scene's first frame, so the log already
    // holds "frame a" and "frame b" on return.
    static Handle<Scene> LoadPair() {
        const auto load = Scene::Load("Pair");
        EXPECT_FALSE(load->IsDone());
        Step();
        return load->scene;
    }
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const auto scene = LoadPair();
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("create a", "create b", "enable a", "enable b", "begin a",
                                                      "begin b", "frame a", "frame b"));
    const auto root = scene->FindRoot("A");
    const auto child = root->Require<HookProbe>("B");
    // B is disabled at once and gets no second "disable b" when its parent goes. A, though already
    // marked for destruction, still has its frame.
    child->Owner()->SetActive(false);
    root->Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(calls, ElementsAre("disable b", "frame a", "disable a", "destroy a", "destroy b"));
    EXPECT_FALSE(root || child);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfItsParentOrItsSceneFromInside) {
    const Callback<void(HookProbe&)> acts[] = {
        [](HookProbe& probe) { probe.DestroyComponent(); },
        [](HookProbe& probe) { probe.Owner()->Destroy(); },
        [](HookProbe& probe) { probe.Owner()->Parent()->Destroy(); },
        [](HookProbe& probe) { probe.Owner()->GetScene()->Unload(); },
    };
    // A full load and unload comes before the count, so whatever a first load leaves alive is part
    // of the baseline.
    LoadPair()->Unload();
    Step(2);
    const int before = Object::LiveCount();
    for (const auto& act : acts) {
        const auto scene = LoadPair();
        const auto probe = scene->FindRoot("A")->Require<HookProbe>("B");
        // Listener and routine both hold their own component: only destruction breaks the cycles.
        probe->poked.Add(Bind(probe, [probe, act] { act(*probe); }));
        StartRoutine(probe, probe->Later([probe] { probe->poked(); }));
        Step();
        EXPECT_FALSE(probe);
        // The log is not cleared between acts, but each load appends to it, so an "unwound B" from
        // an earlier act cannot be the last entry here.
        EXPECT_EQ(calls.back(), "unwound B");
        // The last act has already unloaded the scene.
        if (scene) scene->Unload();
        Step(2);
        EXPECT_EQ(Object::LiveCount(), before);
    }
}

TEST_F(SceneTest, RoutinesOutlastDeactivationUnlessTheyAskOtherwise) {
    // The callback sets the word before OnCreate runs, as the first log entry shows.
    const auto probe = SceneObject::Create("P")->AddComponent<HookProbe>([](HookProbe& made) { made.word = "p"; });
    EXPECT_EQ(calls.front(), "create p");
    const auto lasting = StartRoutine(probe, probe->Later([] {}));
    const auto fleeting = probe->StartRoutineWhileActive(probe->Later([] {}));
    probe->Owner()->SetActive(false);
    EXPECT_FALSE(lasting->IsDone());
    EXPECT_TRUE(fleeting->IsDone());
}

TEST_F(SceneTest, InstancesAndClonesPointIntoThemselves) {
    const auto pair = Make<Template>(Json::Parse(Pair), nullptr);
    const auto first = pair->Instantiate();
    // Changed after its own "create b", so "create changed" can come only from the clone, which
    // copies the live value, while the second instance still takes "b" from the template.
    first->Require<HookProbe>("B")->word = "changed";
    for (const auto& root : {first, pair->Instantiate(), first->Clone()}) {
        EXPECT_EQ(root->GetComponent<HookProbe>()->other, root->Find<HookProbe>("B"));
        EXPECT_EQ(root->Require<HookProbe>("B")->other->Owner(), root);
    }
    EXPECT_THAT(calls, ::testing::Contains("create changed").Times(1));
}

TEST_F(SceneTest, BadDescriptionsFailWholeWithTheirLine) {
    for (const char* bad : {R"({"type": "Nope"})", R"({"type": "HookProbe", "fields": {"nope": 1}})",
                            R"({"type": "HookProbe", "fields": {"other": "Nope"}})"}) {
        try {
            Make<Template>(Json::Parse(fmt::format("{{\"components\":\n[{}]}}", bad)), nullptr)->Instantiate();
            ADD_FAILURE() << bad;
        } catch (const DataError& error) {
            EXPECT_EQ(error.Line(), 2) << bad;
        }
    }
    EXPECT_TRUE(Scene::AllRoots().empty());

    const auto load = Scene::Load("Nope");
    Step();
    EXPECT_TRUE(load->IsDone() && !load->scene);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Nope")));
}

TEST_F(SceneTest, PlacementFollowsAnchorsAndAncestors) {
    const auto panel = SceneObject::Create("Panel");
    const auto bar = SceneObject::Create("Bar", panel);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({-20, 10});
    EXPECT_EQ(bar->Size(), Vec2(-20, 10));
    panel->SetSize({200, 100});
    // The width is 200 - 20 = 180, and the height is the delta's 10 alone, since both anchors
    // share one y. The pivot hangs the bar from the panel's top edge at 50, so it starts at 40.
    EXPECT_EQ(bar->WorldRect(), (Rect{-90, 40, 180, 10}));

    panel->SetLocalPosition(Vec3(10, 0, 3));
    panel->SetLocalScale({-2, 2, 1});
    const auto pin = SceneObject::Create("Pin");
    pin->SetPosition(Vec3(30, 8, 1));
    pin->SetParent(panel, true);
    // The world position is kept: (30 - 10) / -2 = -10, 8 / 2 = 4 and 1 - 3 = -2.
    EXPECT_EQ(pin->LocalPosition(), Vec3(-10, 4, -2));
    // The pin is now the panel's child, so this would close a loop.
    EXPECT_THROW(panel->SetParent(pin), std::logic_error);

    // A new depth reaches the world z of what lies below, fresh or stale, and tells the renderers' gathering.
    const auto changes = SceneObject::PlacementChanges();
    bar->SetLocalPosition(Vec2(5, 5));
    const Vec3 moved = bar->Position();
    panel->SetLocalZ(7);
    EXPECT_GT(SceneObject::PlacementChanges(), changes);
    EXPECT_EQ(bar->Position(), Vec3(Vec2(moved), 7));
    // The pin's own depth of -2 adds to the panel's 7.
    EXPECT_EQ(pin->Position(), Vec3(30, 8, 5));
    // Moved but not read before the next depth change, unlike the first time.
    bar->SetLocalPosition(Vec2(0, 0));
    panel->SetLocalZ(2);
    EXPECT_EQ(bar->Position().z, 2);
    EXPECT_EQ(pin->LocalPosition(), Vec3(-10, 4, -2));
}

}  // namespace
}  // namespace Testing
