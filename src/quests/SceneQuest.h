#pragma once

#include "actions/QuestActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneRoot.h"
#include "data/GameText.h"
#include "ui/TutoRequestParam.h"

namespace Platform {
class Button;
class RawImage;
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class MrlScrollRectPage;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Types::Master {
struct Event;
}  // namespace MrlApp::Types::Master

namespace MrlApp::Scenes::Quest {

// Handed down the quest screens: the event cards, one event's quests, one quest's tasks.
struct SceneQuestArgument : SceneArgument {
    SceneQuestArgument();

    Callback<void(bool)> ActionHome;
    Ref<ThumbnailManager> ThumbMgr;
    Ref<TextList> TextList;
    int EventId = -1;

    void SetTextList(const Ref<Types::TextList>& list) { TextList = list; }
    void Dispose();
};

// One event's card on the quest top. Its state moves on by the clock alone, until the list is fetched again.
class EventItem : public Object {
public:
    NAMED_MEMBER_ENUM(PartsType, int, LimitDay, DisableBase, New, Recieced, RestTime, CommingSoon, Result, SyuukeiTyuu,
                      Reward, Rewarded);

    EventItem(Handle<SceneObject> go, Ref<QuestEvent> data, Callback<void(Ref<QuestEvent>, bool)> actionSelect,
              Ref<Types::TextList> texts);

    void UpdateData(const Ref<QuestEvent>& data);
    // The scene runs it once a frame.
    void Update();

    Handle<SceneObject> GO;
    Ref<QuestEvent> Data;
    Callback<void(Ref<QuestEvent>, bool)> ActionSelect;

private:
    void _Take(const Ref<QuestEvent>& data);
    void _UpdateData();
    bool _UpdateRestTime();
    void _SetDate(int textId);
    void _SetCounts();
    void _Show(PartsType part, bool isOn = true);
    void _OnTap();

    Ref<Master::Event> _event;
    Ref<Types::TextList> _texts;
    bool _isSelect = false;
    bool _isUpdate = false;
    bool _isDispTime = false;
    int _changeTime = -1;
    EventStatus _nowState = EventStatus::Unknown;
    EventStatus _nextState = EventStatus::Unknown;
    Handle<SceneObject> _txResetTime;
    std::string _formatHead;
    std::string _formatTag;
    Handle<RawImage> _rimgBanner;
    OrderedMap<PartsType, Handle<SceneObject>> _dicParts;
};

// The quest top: a card per event, four to a page. It also runs the flows of taking a quest on and of clearing one,
// which the notice queue starts with or without the screen.
class SceneQuest : public SceneRoot {
public:
    static constexpr auto SceneAssetBundleName = "downloads/quest/scenes/quest_ui_00.ab";
    static constexpr auto AssetBundleName = SceneAssetBundleName;
    static constexpr auto SceneName = "quest_ui_00";
    static constexpr auto CanvasName = "CV_quest_ui_00";
    static constexpr auto PrefabBundleName = "downloads/quest/prefabs.ab";
    static constexpr float _ParPageWideth = 840.0f;
    static constexpr int _PageItemNum = 4;
    static constexpr int _HItemNum = 2;
    static constexpr int _VItemNum = 2;

    static inline bool _ReceiveProcessWait = false;
    static inline bool _ReceiveProcessWait2 = false;

    static void Create(const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd);
    static void CreateQuestList(int eventId, const Callback<void(bool)>& actionHome,
                                const SceneArgument::Handler& actionEnd);
    static void StartQuestClear(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd);
    // Takes the quest on and shows it. The end action runs after a failure too.
    static Routine ConnectActionQuestReceive(int questId, int eventId, SortType sortType, Callback<> actionEnd);
    static Ref<QuestResult> GetQuestReceiveResult() { return _receiveResult; }
    static Ref<QuestList> GetQuestReceiveResultList() { return _resultList; }
    // The comic, the message of a taken quest, then its supplies or a cleared quest's rewards.
    static Routine StartQuestReceived(bool isReceive, int questId, int comicId, std::vector<Ref<DataTypeValue>> rewards,
                                      Callback<> actionEnd);
    // Where an event's card lands among four a page: down the first column, then the second.
    static int CardIndex(int page, int slot) {
        return page * _PageItemNum + _HItemNum * (slot % _VItemNum) + slot / _VItemNum;
    }

private:
    // Of the last quest that was taken on; the result is null after a failure. Written only by the accept, and read
    // through GetQuestReceiveResult and GetQuestReceiveResultList once it has ended.
    static inline Ref<QuestResult> _receiveResult;
    static inline Ref<QuestList> _resultList;

    Routine OnStart(Ref<SceneArgument> args) override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine _FetchEvents();
    Routine _SetupScrollView();
    void _UpdatePageNum(bool reset);
    void _ShowArrows();
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    void _AddItem(const Ref<QuestEvent>& data);
    void _ActionSelectEvent(Ref<QuestEvent> data, bool isOpen);
    void _OpenQuestList(const Ref<QuestEvent>& data, bool isTap);
    void _OnQuestListEnd(Ref<SceneArgument> argument);
    Routine _UpdateList(int eventId);
    bool _OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request);
    void _ActionHome();
    void _SceneDelete();

    Handle<MrlScrollRectPage> _mrlScrollRect;
    Ref<SceneQuestArgument> _sceneArg;
    Ref<QuestEventList> _eventList = Make<QuestEventList>();
    Ref<Template> _itemPrefab;
    Handle<Button> _btnLeft;
    Handle<Button> _btnRight;
    std::vector<Ref<EventItem>> _itemList;
    int _curPage = -1;
    // Cards laid out since the last rebuild.
    int _placed = 0;
    bool _isDeleted = false;
    // From a card's tap until its list has come up.
    bool _isOpeningList = false;
};

}  // namespace MrlApp::Scenes::Quest
