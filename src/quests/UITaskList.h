/*
 * Presents one quest as a scrolling list of task rows and lets the player take the quest on, skip
 * a task or hand items in. UITaskListArgument carries the quest, its event and the thumbnail
 * manager into the scene, and IsReturn is the answer it can carry out again. Each TaskItem stands
 * for one task and is given two callbacks that take a TaskData, so a row needs no knowledge of the
 * scene's class. UITaskList keeps the rows, the latest results and the flags that its frame
 * handler shares with the other methods.
 */
#pragma once

#include "actions/QuestActions.h"
#include "actions/TaskActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneRoot.h"
#include "data/GameText.h"
#include "ui/TutoRequestParam.h"

namespace Platform {
// Only Handles and Refs to these appear below, so declarations are enough; a source that uses
// their members must include their headers. The unqualified names further down rely on an included
// header bringing this namespace into scope.
class Button;
class ScrollView;
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Quest {

// Left incomplete on purpose of use: QuestArg and the parameter of Create only pass a Ref along,
// but code that reads its members needs the full definition.
struct SceneQuestArgument;

struct UITaskListArgument : SceneArgument {
    Ref<QuestEvent> EData;
    Ref<QuestData> QData;
    Ref<SceneQuestArgument> QuestArg;
    Ref<ThumbnailManager> ThumbMgr;
    // Stays false unless SetResult is called, so a scene that ends without an answer reports no
    // return.
    bool IsReturn = false;
    void SetResult(bool isReturn) { IsReturn = isReturn; }
};

// One task's row.
class TaskItem : public Object {
public:
    TaskItem(Handle<SceneObject> go, Ref<TaskData> data, Callback<void(Ref<TaskData>)> actionSupply,
             Callback<void(Ref<TaskData>)> actionSkip, Ref<Types::TextList> texts);

    void UpdateData(const Ref<TaskData>& data);
    // The tip that a task of this type adds to its text, or 0 for none.
    static int TipOf(TaskType type);

    Handle<SceneObject> GO;
    Ref<TaskData> Data;

private:
    void _Setup();
    void _UpdateData();

    Callback<void(Ref<TaskData>)> _actionSupply;
    Callback<void(Ref<TaskData>)> _actionSkip;
    Ref<Types::TextList> _texts;
    Handle<SceneObject> _goProgress;
    Handle<SceneObject> _txProgress;
    Handle<Button> _btnSkip;
    Handle<SceneObject> _goSpply;
    Handle<SceneObject> _goHint;
    Handle<SceneObject> _goHintOpen;
    Handle<SceneObject> _goHintClose;
    Handle<SceneObject> _goClearMark;
};

// One quest: its tasks, their progress, and taking it on.
class UITaskList : public SceneRoot {
public:
    static constexpr auto AssetBundleName = "downloads/quest/scenes/quest_ui_02.ab";
    static constexpr auto SceneName = "quest_ui_02";
    static constexpr auto CanvasName = "CV_quest_ui_02";
    // The prefab has a bundle of its own, separate from the scene's, so loading or moving one does
    // not bring the other along.
    static constexpr auto PrefabBundleName = "downloads/quest/prefabs.ab";
    static constexpr auto PrefabName = "CV_TaskList00";

    static void Create(const Ref<QuestEvent>& eData, const Ref<QuestData>& qData,
                       const Ref<SceneQuestArgument>& questArg, const Ref<ThumbnailManager>& thumbMgr,
                       const SceneArgument::Handler& actionBegin, const SceneArgument::Handler& actionEnd);
    // Closes the open one at its next frame.
    static void Close();
    // Only raises the flag, so the scene still exists when this call returns.
    void SetCloseFlag() { _isClose = true; }
    // Repeats left: never below nought.
    static int RepeatsLeft(int repeatTimes, int completeCount) { return std::max(repeatTimes - completeCount, 0); }

    void StartTutorial();

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine _ConnectActionTaskDetail(Callback<> actionEnd);
    Routine _SetupScrollView();
    void _UpdateScrollView();
    void _UpdateProgress();
    bool _UpdateRestTime();
    std::string _QuestText(int id) const;
    void _ShowAccepted();
    Routine _ActionReceive();
    void _ActionSkip(Ref<TaskData> task);
    // Takes the Ref by value, as do the other task routines, so the routine holds its own share of
    // the task even after the caller's Ref is gone.
    Routine _Skip(Ref<TaskData> task);
    Routine _ActionSkipYes(Ref<TaskData> task);
    Routine _ConnectActionQuestReceive(int questId);
    void _ActionSupply(Ref<TaskData> task);
    void _ActionSupplyEnd(Ref<SceneArgument> argument);
    Routine _Supply(Ref<TaskData> task, int quantity);
    void _SayHandedIn(const Ref<FarmItem>& item, int quantity, const TaskData& task, const TaskSupplyResult& result);
    void _ActionHome();
    void _ActionBack();
    void _SceneDelete();
    bool _OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request);

    Ref<UITaskListArgument> _sceneArg;
    // Made together with the scene, so it can be used before an assignment, whereas the result
    // Refs below start out null.
    Ref<TaskList> _taskList = Make<TaskList>();
    Ref<QuestResult> _receiveResult;
    Ref<QuestList> _questList;
    Ref<TaskSkipResult> _skipResult;
    Ref<TaskSupplyResult> _supplyResult;
    std::string _formatProgress;
    int _taskNum = 0;
    Ref<Template> _itemPrefab;
    Handle<ScrollView> _scrollRect;
    Handle<Button> _btnScrollTop;
    Handle<SceneObject> _goReceive;
    Handle<SceneObject> _goReceived;
    Handle<SceneObject> _goReceivedBase;
    Handle<SceneObject> _goRepeat;
    Handle<SceneObject> _txResetTime;
    Handle<SceneObject> _tmpProgress;
    bool _isUpdate = false;
    bool _isClose = false;
    bool _isDispTime = false;
    bool _isDeleted = false;
    int _limitTime = 0;
    // These Refs keep the rows alive, and with them the supply and skip callbacks stored in each
    // row.
    std::vector<Ref<TaskItem>> _itemList;
};

}  // namespace MrlApp::Scenes::Quest
