#pragma once

#include "actions/QuestActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneRoot.h"
#include "data/GameText.h"
#include "data/ListboxData.h"
#include "ui/TutoRequestParam.h"

namespace Platform {
class Animator;
class Button;
class ScrollView;
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Quest {

struct SceneQuestArgument;

struct UIQuestListArgument : SceneArgument {
    Ref<QuestEvent> Data;
    Ref<SceneQuestArgument> QuestArg;
    // Back to the event cards, rather than out of the quests.
    bool IsReturn = false;
    void SetResult(bool isReturn) { IsReturn = isReturn; }
};

// One quest's entry in the list.
class QuestItem : public Object {
public:
    QuestItem(Handle<SceneObject> go, Ref<QuestData> data, Callback<void(Ref<QuestData>)> actionSelect,
              Callback<void(Ref<QuestData>)> actionReward, Callback<void(Ref<QuestItem>)> actionReceive,
              Ref<Types::TextList> texts);

    void StartRevieve();
    void SetNewActive(bool isOn);
    // The stamp's animation, for a quest that was open.
    Routine StartReceiveCoroutine(Callback<> actionEnd);
    // The list runs it once a frame.
    void Update();

    Handle<SceneObject> GO;
    Ref<QuestData> Data;

private:
    void _UpdateData();
    bool _UpdateRestTime();
    void _SayLocked() const;

    Callback<void(Ref<QuestData>)> _actionSelect;
    Callback<void(Ref<QuestData>)> _actionReward;
    Callback<void(Ref<QuestItem>)> _actionReceive;
    Ref<Types::TextList> _texts;
    bool _isSelect = false;
    bool _isUpdate = false;
    bool _isDispTime = false;
    Handle<SceneObject> _goReceive;
    Handle<SceneObject> _goReceived;
    Handle<SceneObject> _txResetTime;
};

// The quests of one event, sorted as the player chose.
class UIQuestList : public SceneRoot {
public:
    static constexpr auto AssetBundleName = "downloads/quest/scenes/quest_ui_01.ab";
    static constexpr auto SceneName = "quest_ui_01";
    static constexpr auto CanvasName = "CV_quest_ui_01";
    static constexpr auto PrefabBundleName = "downloads/quest/prefabs.ab";
    static constexpr auto PrefabName = "CV_QuestList00";

    static void Create(const Ref<QuestEvent>& data, const Ref<SceneQuestArgument>& questArg,
                       const SceneArgument::Handler& actionBegin, const SceneArgument::Handler& actionEnd);
    // Null unless a list is open.
    static Handle<UIQuestList> GetConponent();
    static void UpdateList(int questId, const Ref<QuestList>& questList);
    static void SetRecieveMark(int questId);
    static void GetSelectSortType(int& eventId, SortType& sortType);
    // The open list's scroll position for a quest: 1 for the first of n, less 1/n for each after it.
    static float ScrollPositionOf(int index, int count) {
        return 1.0f - static_cast<float>(index) / static_cast<float>(count);
    }

    int GetEventId() const;
    // The quests of the list that carry the Taken stamp, which take part in its event.
    int TakenCount() const;
    SortType GetSortType() const { return static_cast<SortType>(_sortType); }
    void UpdateContent(int questId, const Ref<QuestList>& questList);
    void StartTutorial();

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine _ConnectActionQuestList();
    Routine _SetupScrollView();
    Routine _Refetch();
    void _ShowQuests(int questId, const Ref<QuestList>& questList);
    void _OpenEventDetail();
    void _OnSortChanged(int index);
    void _ActionSelect(Ref<QuestData> data);
    void _OnTaskListEnd(Ref<SceneArgument> argument);
    void _ActionReward(Ref<QuestData> data);
    void _ActionReceive(Ref<QuestItem> item);
    Routine _Receive(Ref<QuestItem> item);
    void _ActionEventDetail();
    void _ActionHome();
    void _ActionBack();
    void _SceneDelete();
    bool _OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request);

    Ref<ThumbnailManager> _thumbMgr;
    Handle<ScrollView> _scrollRect;
    Handle<Button> _btnScrollTop;
    Ref<UIQuestListArgument> _sceneArg;
    int _sortType = 0;
    Ref<ListboxData> _listbox;
    Ref<QuestList> _resultList = Make<QuestList>();
    std::vector<Ref<QuestData>> _questList;
    EventNotifyStatus _notifyStatus{};
    Ref<QuestResult> _receiveResult;
    std::vector<Ref<QuestItem>> _itemList;
    Ref<Template> _itemPrefab;
    int _selectId = -1;
    bool _isDetail = false;
    bool _isDeleted = false;
};

}  // namespace MrlApp::Scenes::Quest
