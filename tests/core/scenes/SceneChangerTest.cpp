/*
 * Checks scene changes and the dialogs stacked above them by stepping frames and reading the
 * loaded scenes, the fade's alpha, the panels and the back panel's order. SampleScenes answers for
 * the dialogs and main scenes with tiny ones and passes other names on to the real resources.
 * Since the sample main scenes stay silent, a test reports the start itself with
 * SetSceneInStartOk: first the change, then frames to load, then the report, then frames for the
 * fade to lift.
 */
#include "api/SceneSystemErrorConfirm.h"
#include "common/CanvasFadeCtrl.h"
#include "core/scenes/SceneInit.h"
#include "core/scenes/SceneModal.h"
#include "data/VolatilityKey.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "support/GlobalSceneTest.h"

namespace {

using namespace MrlApp;
using Scenes::Init::SceneArgumentNextScene;

// Takes five frames over its start, which gives a test time to delete it halfway. The canvas name
// has to match the child in the JSON below.
class SampleDialog : public SceneModal {
    Routine OnStart(Ref<SceneArgument>) override {
        SetUICanvas("CV");
        co_await Frames(5);
    }
};

// Makes the type known by name, as the JSON below refers to it by a string.
REGISTER_COMPONENT(SampleDialog);

// Any "dialog..." is a dialog, and the main scenes are empty, so that they never report their start.
struct SampleScenes : AssetSource {
    Ref<Asset> FindAsset(std::string_view name, const ObjectKind& kind) override {
        constexpr auto Dialog = R"([{"components": [{"type": "SampleDialog"}],
                                     "children": [{"name": "CV", "components": [{"type": "Canvas"}]}]}])";
        if (name.starts_with("dialog")) return Make<SceneAsset>(Json::Parse(Dialog), nullptr);
        if (name == "SceneFarm" || name == "SceneExplore" || name == "SceneTitle" || name == "SceneDummy") {
            return Make<SceneAsset>(Json::Parse("[]"), nullptr);
        }
        return Resources::Everything()->FindAsset(name, kind);
    }
};

struct SceneChangerTest : Testing::GlobalSceneTest {
    // Runs after the base fixture has been built, so only scenes loaded from here on come from the
    // sample source.
    SceneChangerTest() { Scene::SetSource(Make<SampleScenes>()); }

    // One child belongs to the object itself and is taken off, so 0 means that no panel is left
    // over.
    static int Panels() { return GameManager::ForefrontObject2()->ChildCount() - 1; }
    // 0 while it is hidden.
    static int BackPanelOrder() {
        const auto panel = GameManager::BackTransBGObject();
        return panel->IsActive() ? panel->GetComponent<Canvas>()->sortingOrder : 0;
    }
    // 200 frames are enough to load the scene, but one that has to report its start stays dark
    // beyond them.
    static void ChangeTo(SceneId id, const Ref<SceneArgument>& argument = {}) {
        GameManager::SceneChange(id, argument);
        Step(200);
    }
};

TEST_F(SceneChangerTest, AChangeStaysDarkUntilTheSceneHasStarted) {
    GameManager::SceneAdd("dialog");
    int endActions = 0;
    GameManager::SceneChange(SceneId::SceneFarm, {}, [&] { ++endActions; });
    // Asked for while the first change is still running, so it is ignored: SceneExplore never
    // appears below.
    GameManager::SceneChange(SceneId::SceneExplore);
    Step(200);
    EXPECT_TRUE(GameManager::IsSceneLoaded(SceneId::SceneFarm));
    EXPECT_TRUE(GameManager::NoticeChecker());
    EXPECT_FALSE(Scene::Named("SceneExplore"));
    EXPECT_FALSE(Scene::Named("dialog"));
    EXPECT_EQ(BackPanelOrder(), 0);
    // Loaded is not the same as started: the screen is still fully dark and the end action has not
    // run.
    EXPECT_EQ(GameManager::FadeCtrl()->Alpha(), 1);
    EXPECT_EQ(endActions, 0);

    GameManager::SetSceneInStartOk();
    Step(70);
    EXPECT_EQ(GameManager::FadeCtrl()->Alpha(), 0);
    EXPECT_EQ(endActions, 1);
}

TEST_F(SceneChangerTest, OnlyTheTitleIsLoadedAfreshByAChangeToItself) {
    for (const SceneId id : {SceneId::SceneFarm, SceneId::SceneTitle}) {
        ChangeTo(id);
        const auto first = GameManager::GetScene(id);
        ChangeTo(id);
        EXPECT_TRUE(GameManager::GetScene(id));
        // The farm must remain the same scene object, while the title must be a different one
        // after the second change.
        EXPECT_EQ(GameManager::GetScene(id) == first, id == SceneId::SceneFarm);
    }
}

TEST_F(SceneChangerTest, OnlyAStartingSceneHoldsTheFadeAndStopsThePauseReport) {
    ASSERT_TRUE(SceneSystemErrorConfirm::CreateOneButton("lost", "OK", {}));
    for (const auto& [id, isStarting] : {std::pair(SceneId::SceneDummy, false), std::pair(SceneId::SceneFarm, true)}) {
        SCOPED_TRACE(GameManager::SceneIdToName(id));
        // Set again in each round, so the value read below is what this change made of it.
        GameManager::IsApplicationPauseWatching = true;
        ChangeTo(id);
        EXPECT_TRUE(GameManager::IsSceneLoaded(id));
        EXPECT_EQ(GameManager::IsApplicationPauseWatching, !isStarting);
        EXPECT_EQ(GameManager::FadeCtrl()->Alpha(), isStarting ? 1 : 0);
        // Lifts the fade that the farm holds, while the dummy's has already lifted on its own.
        GameManager::SetSceneInStartOk();
        Step(70);
    }
    EXPECT_TRUE(Scene::Named("SceneSystemErrorConfirm")) << "a change never takes the error dialog away";
}

TEST_F(SceneChangerTest, DialogsStackAboveTheBackPanel) {
    std::string calls;
    const auto argument = Make<SceneArgument>();
    argument->CallbackBegin = [&](const auto&) { calls += "begin "; };
    argument->CallbackEnd = [&](const auto&) { calls += "end"; };
    GameManager::SceneAdd("dialog1");
    GameManager::SceneAdd("dialog2", argument);
    // Two adds in the same frame share a single panel, and it goes once the dialogs are up.
    EXPECT_EQ(Panels(), 1);
    Step(30);
    EXPECT_EQ(Panels(), 0);
    // The order drops by ten with each dialog closed, 519 with two and 509 with one, and the back
    // panel is hidden after the last.
    EXPECT_EQ(BackPanelOrder(), 519);

    GameManager::SceneDelete("dialog2");
    EXPECT_EQ(BackPanelOrder(), 509);
    GameManager::SceneDelete("dialog1");
    EXPECT_EQ(BackPanelOrder(), 0);
    Step();
    EXPECT_EQ(calls, "begin end");
}

TEST_F(SceneChangerTest, AnAddThatComesToNothingLeavesNoPanel) {
    // The dialog needs five frames to start, so these waits make the delete fall before, during
    // and after its start. The name is added twice, yet one delete must remove it. dialogTest is
    // never deleted, but the back panel must still end up hidden.
    for (int frames = 0; frames < 8; ++frames) {
        SCOPED_TRACE(frames);
        GameManager::SceneAdd("dialog", Make<SceneArgument>());
        GameManager::SceneAdd("dialog", Make<SceneArgument>());
        GameManager::SceneAdd("dialogTest", Make<SceneArgument>());
        Step(frames);
        GameManager::SceneDelete("dialog");
        Step(10);
        EXPECT_EQ(Panels(), 0);
        EXPECT_EQ(BackPanelOrder(), 0);
        EXPECT_FALSE(Scene::Named("dialog"));
    }
    // Tries the add at each frame around the moment when the change goes over to the new scene.
    // Whether the dialog survives is left open; what counts is that the loaded scene and its node
    // agree and that no panel remains.
    for (int frames = 55; frames < 70; ++frames) {
        SCOPED_TRACE(frames);
        GameManager::SceneChange(SceneId::SceneFarm);
        Step(frames);
        GameManager::SceneAdd("dialog", Make<SceneArgument>());
        GameManager::SetSceneInStartOk();
        Step(150);
        EXPECT_EQ(Panels(), 0);
        EXPECT_EQ(static_cast<bool>(Scene::Named("dialog")), static_cast<bool>(GameManager::GetSceneNode("dialog")));
        GameManager::SceneDelete("dialog");
    }
}

TEST_F(SceneChangerTest, TheInitSceneLeadsOn) {
    ChangeTo(SceneId::SceneInit, Make<SceneArgumentNextScene>());
    EXPECT_TRUE(GameManager::IsSceneLoaded(SceneId::SceneFarm));
    // The type is spelled out because a plain 2 would be stored as an int.
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ContinueExplore, 2);
    ChangeTo(SceneId::SceneInit, Make<SceneArgumentNextScene>());
    EXPECT_TRUE(GameManager::IsSceneLoaded(SceneId::SceneExplore));
    // Without the argument the init scene leads to the title, not on into the game.
    ChangeTo(SceneId::SceneInit);
    EXPECT_TRUE(GameManager::IsSceneLoaded(SceneId::SceneTitle));
}

}  // namespace
