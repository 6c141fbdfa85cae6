/*
 * Drives the tutorial manager with small tutorials written as JSON, on a screen built in code. A
 * test loads the tutorials, reports a scene to wake them, and then taps and lets frames pass. What
 * happened is read from the guide's text, the stored progress and the list of buttons that really
 * received a press. The manager moves on only as frames run, so the number of frames between two
 * taps is part of what is tested.
 */
#include "tutorial/TutorialManager.h"

#include "actions/UserDataActions.h"
#include "common/loader/LoaderMain.h"
#include "core/Screens.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Parts::Tutorial;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Touches::Tap;

// A screen with two buttons, which reports itself as the warehouse.
class TutorialManagerTest : public Testing::GlobalSceneTest {
public:
    TutorialManagerTest() {
        LoadMastersAndTexts();
        screen->AddComponent<Canvas>();
        AddButton("Left", -300);
        AddButton("Right", 300);
        Progress().IsTutorialManagerOk = true;
    }

    // The name is copied into the handler, which outlives this call. At 160 wide, the buttons at
    // -300, 0 and 300 do not overlap, so a tap on one cannot land on another.
    void AddButton(const std::string& name, float x) {
        const auto object = SceneObject::Create(name, screen);
        object->SetSize({160, 80});
        object->SetAnchoredPosition({x, 0});
        object->AddComponent<Image>()->color = Color::Bytes(90, 160, 60);
        object->AddComponent<Button>()->onClick.Add([this, name] { presses.push_back(name); });
    }

    static UserTutorial& Progress() { return *GameManager::UserData->Tutorial; }

    // Runs the start to its end before returning. It may be called again in one test, and then
    // works on the progress already there.
    void Load(const std::string& tutorials) {
        Finish(manager->InitializeWith(FromJson<MasterTutorials>(R"({"tutorials": [)" + tutorials + "]}")));
    }

    // One tutorial, number 1, that the warehouse wakes. Its steps are numbered from 1, and run there unless they say
    // otherwise.
    void Run(const std::vector<std::string>& steps) {
        std::vector<std::string> rows;
        // A step is the inside of a JSON object, without its braces. The search includes the
        // quotes, so a step with "targetSceneNo" alone still gets the default scene.
        for (const auto& step : steps)
            rows.push_back(fmt::format(R"({{"advanceId": {}, {} {}}})", rows.size() + 1,
                                       Strings::Contains(step, "\"sceneNo\"") ? "" : R"("sceneNo": 5,)", step));
        // The last id equals the number of steps, so finishing the last one clears the pack: with
        // three steps, the third does.
        Load(fmt::format(
            R"({{"packId": 1, "advanceLastId": {}, "wakeupType": 1, "wakeupValue": 5, "unlocks": [4], "packs": [{}]}})",
            rows.size(), Strings::Join(rows, ",")));
        Report(SceneNo::Warehouse);
    }

    // The frames after the call let the manager take up the report before the test goes on.
    void Report(SceneNo sceneNo, bool isLockDisplay = false) {
        manager->StartTutorial(sceneNo, LocateBelow(screen), isLockDisplay);
        Step(3);
    }

    // Reading the text also lets three frames pass, which counts wherever timing matters. An empty
    // result means that no guide text is active.
    static std::string GuideText() {
        Step(3);
        const auto object = Scene::FindActive("TX_guide");
        return object ? object->GetComponent<Text>()->GetText() : "";
    }

    // The handle does not keep the manager alive: it turns false once the manager's scene is
    // unloaded, as the last test expects.
    const Handle<TutorialManager> manager = GameManager::TutorialMgr();
    const Handle<SceneObject> screen = SceneObject::Create("Screen");
    // A tap that the tutorial blocks leaves no entry here, which is how the tests tell a blocked
    // tap from one that got through.
    std::vector<std::string> presses;
};

TEST_F(TutorialManagerTest, AGuideLetsOnlyItsTargetBeTouched) {
    // Locked beforehand, so that the end of the test can show that clearing the tutorial opens it.
    Progress().Lock(LockNo::Quest);
    Run({R"("guideType": 1, "targetType": 1, "text": "Welcome", "textPos": {"x": 667, "y": 600})",
         R"("guideType": 1, "targetType": 2, "targetName": "Top#Left", "isTargetTouch": true, "pcTutoId": 7,
            "iconType": 2, "iconRotate": 270, "iconRadius": 110, "text": "Press the left button, and then wait a moment to see what happens.", "textPos": {"x": 667, "y": 600})",
         R"("guideType": 2, "targetType": 2, "targetName": "Right", "isTargetTouch": true, "iconType": 3, "text": "Right", "textPos": {"x": 667, "y": 150})"});
    EXPECT_TRUE(manager->TutorialMode() && manager->IsRestrictLongTapGesture);
    EXPECT_EQ(GuideText(), "Welcome");
    // The first guide has no target button, so a tap anywhere moves it on. The tap does not reach
    // Left itself: the list of presses is still empty further down.
    Tap("Left");
    EXPECT_THAT(GuideText(), HasSubstr("left button"));
    EXPECT_EQ(Progress().GetSendParameter(), "");

    Tap("Right");
    EXPECT_THAT(presses, IsEmpty());
    Tap("Left");
    EXPECT_EQ(GuideText(), "Right");
    // The first step left nothing to send. The second does, with its own number as advance_id and
    // its pcTutoId beside the packs.
    EXPECT_EQ(Progress().GetSendParameter(), R"({"packs":[{"pack_id":1,"is_clear":0,"advance_id":2}],"pcTutoId":7})");

    // The wipe is still opening.
    Tap("Right");
    EXPECT_THAT(presses, ElementsAre("Left"));
    Step(30);
    Tap("Right");
    EXPECT_EQ(GuideText(), "");
    EXPECT_THAT(presses, ElementsAre("Left", "Right"));
    EXPECT_TRUE(Progress().GetPack(1)->isClear);
    EXPECT_FALSE(manager->TutorialMode() || Progress().IsLock(LockNo::Quest));
}

TEST_F(TutorialManagerTest, StepsWaitForTheirScreenAndTheirTarget) {
    Run({R"("guideType": 1, "targetType": 2, "targetName": "Left", "isTargetTouch": true, "targetSceneNo": 6, "text": "Go")",
         R"("sceneNo": 6, "guideType": 1, "targetType": 1, "text": "Here")",
         R"("guideType": 1, "targetType": 2, "targetName": "Late", "text": "Found")"});
    // The press gets through, but the step names a target scene and stays until that scene is
    // reported.
    Tap("Left");
    EXPECT_EQ(GuideText(), "Go");
    Report(SceneNo::Post);
    EXPECT_EQ(GuideText(), "Here");
    Tap("Left");
    EXPECT_EQ(GuideText(), "");

    // The second of two quick taps is held, so that it cannot undo what the first did; after that, nothing blocks
    // between two guides, unless the screen asks for it.
    Tap("Right");
    EXPECT_THAT(presses, ElementsAre("Left"));
    Step(20);
    Tap("Right");
    // The third step is back in its scene but finds no Late button yet. With the lock asked for,
    // the next tap on Right is blocked while it waits; once the button exists, the guide appears
    // and the lock is gone.
    Report(SceneNo::Warehouse, true);
    Tap("Right");
    EXPECT_THAT(presses, ElementsAre("Left", "Right"));
    AddButton("Late", 0);
    EXPECT_EQ(GuideText(), "Found");
    EXPECT_FALSE(manager->IsLockDisplay());

    // After the restart Right can be pressed again, although the last guide was not finished.
    manager->Restart();
    Report(SceneNo::Warehouse);
    Tap("Right");
    EXPECT_THAT(presses, ElementsAre("Left", "Right", "Right"));
}

TEST_F(TutorialManagerTest, FunctionStepsRunByThemselves) {
    Finish(Scene::Load("SceneNotice"));
    // The answers must be in place before Run, because these steps go on without a tap.
    server.Answer("sm_update_tutorial.php", R"({"result": 0, "tutorial_end": true})");
    server.Answer("sm_login_bonus_get.php", "{}");
    Run({R"("targetType": 6, "targetName": "Wait", "targetValue": 500)",
         R"("guideType": 2, "targetType": 6, "targetName": "CallMessage", "text": "One")",
         R"("targetType": 6, "targetName": "CallMessage", "text": "Two")",
         R"("targetType": 6, "targetName": "CallLoginBonus")", R"("targetType": 6, "targetName": "Dance")"});
    // With the three frames in Report, 23 have passed, and the Wait step is still not done.
    Step(20);
    EXPECT_EQ(Progress().GetPack(1)->advanceId, 0);
    // The second message comes only after the first is closed by its button. The 60 frames also
    // cover what is left of the wait.
    for (const char* message : {"One", "Two"}) {
        Step(60);
        EXPECT_EQ(Scene::FindActive("TX_Message00")->GetComponent<Text>()->GetText(), message);
        Tap("BTN_center");
    }
    ASSERT_TRUE(StepUntil([] { return Progress().GetPack(1)->advanceId == 4; }));
    EXPECT_TRUE(GameManager::UserData->Profile->IsTutorialEnd());
    Step(10);
    EXPECT_THAT(server.TakeRequests(), testing::Contains("sm_login_bonus_get.php"));
    // A function name that the manager does not know raises an exception instead of being passed
    // over, after the four steps before it have counted.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Tutorial step not implemented: Dance")));
}

// Without the notice scene there is no queue to hold, but the tutorial still ends.
TEST_F(TutorialManagerTest, TheLoginBonusStepNeedsNoNoticeQueue) {
    server.Answer("sm_update_tutorial.php", R"({"result": 0, "tutorial_end": true})");
    Run({R"("targetType": 6, "targetName": "CallLoginBonus")"});
    ASSERT_TRUE(StepUntil([] { return Progress().GetPack(1)->isClear; }));
    EXPECT_TRUE(GameManager::UserData->Profile->IsTutorialEnd());
    EXPECT_THAT(TakeExceptions(), IsEmpty());
}

TEST_F(TutorialManagerTest, TutorialsOfOneSceneFollowEachOtherAndAQuestWakesItsOwn) {
    // Tutorial 1 is stored at its last step though not marked clear, so it is not shown again and
    // the first guide is number 2.
    Progress().AddPack(1, 1, false);
    const auto tutorial = [](int id, int wakeup, int value) {
        return fmt::format(R"({{"packId": {0}, "advanceLastId": 1, "wakeupType": {1}, "wakeupValue": {2}, "packs": [
            {{"advanceId": 1, "sceneNo": 5, "guideType": 1, "targetType": 1, "text": "{0}"}}]}})",
                           id, wakeup, value);
    };
    Load(Strings::Join({tutorial(1, 1, 5), tutorial(2, 1, 5), tutorial(3, 1, 5), tutorial(4, 2, 77)}, ","));
    Report(SceneNo::Warehouse);
    for (const char* text : {"2", "3", ""}) {
        EXPECT_EQ(GuideText(), text);
        Tap("Left");
    }
    // Receiving the quest shows nothing by itself: tutorial 4 appears when its step's scene is
    // reported next.
    manager->CheckQuestReceive(77);
    EXPECT_EQ(GuideText(), "");
    Report(SceneNo::Warehouse);
    EXPECT_EQ(GuideText(), "4");
}

TEST_F(TutorialManagerTest, TheStartRepairsTheProgress) {
    const std::string tutorial =
        R"({"packId": 1, "advanceLastId": 9, "wakeupType": 1, "wakeupValue": 1, "isRequire": true,
        "packs": [{"advanceId": 2, "skipAdvanceId": 9}, {"advanceId": 5}, {"advanceId": 9}]})";
    // The stored step 2 names 9 as its skip, and the load moves the progress to 5, the step just
    // before 9. Once the profile says that the tutorials are over, the same load clears the pack
    // at 9 and leaves that to be sent.
    Progress().AddPack(1, 2, false);
    Load(tutorial);
    EXPECT_EQ(Progress().GetPack(1)->advanceId, 5);

    GameManager::UserData->Profile->isTutorialEnd = true;
    Load(tutorial);
    EXPECT_THAT(Progress().GetSendParameter(), HasSubstr(R"("is_clear":1,"advance_id":9)"));
}

TEST_F(TutorialManagerTest, ProgressMadeDuringARequestIsSentWithTheNext) {
    server.Answer("sm_user_tutorial.php", "{}");
    Progress().SendAddPack(Progress().AddPack(1, 1, false), 0);
    Progress().SendAddPack(Progress().AddPack(2, 1, false), 0);
    const auto request = StartRoutine(nullptr, ActionTutorial::GetUserTutorial());
    // The change below must come while the request is under way. Afterwards pack 1 is gone from
    // what is to be sent, and pack 2 remains with its newer step 3.
    ASSERT_TRUE(StepUntil([] { return GameManager::IsGameAPIOccur; }));
    Progress().AddPack(2, 3, false);
    Finish(request);
    EXPECT_THAT(Progress().GetSendParameter(), HasSubstr(R"([{"pack_id":2,"is_clear":0,"advance_id":3}])"));
}

// The game sent back to the logo takes the manager with its scene while its start still waits for the tutorial's
// bundle: queued by the start-up with the manager as its owner, or started by a tool with none, the start ends with
// the manager, and a queued one cancels its queue.
TEST_F(TutorialManagerTest, AStartThatOutlivesItsSceneEndsWithIt) {
    // Taken now, because the manager can no longer be asked for its scene after the unload.
    const Ref<Scene> global = manager->Owner()->GetScene();
    const auto unit = Make<LoadUnitCoroutine>(manager, Registry::Get(Keys::InitializeTutorial)(), LoadType::Setting);
    GameManager::Loader()->AddLoadUnit(unit, true);
    const auto unowned = StartRoutine(nullptr, manager->Initialize());
    Step();
    // Both starts must still be waiting here, or the unload would interrupt nothing and the checks
    // after it would prove nothing.
    ASSERT_FALSE(unit->IsDone());
    ASSERT_FALSE(unowned->IsDone());

    global->Unload();
    Step(60);
    EXPECT_FALSE(manager);
    EXPECT_TRUE(unowned->IsDone());
    EXPECT_TRUE(unit->IsCancel);
    EXPECT_THAT(TakeExceptions(), IsEmpty());
}

}  // namespace
