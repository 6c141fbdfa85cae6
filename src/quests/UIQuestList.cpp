/*
 * Shows the quests of one event as a scrolling list and leads from there to a quest's tasks, its
 * rewards or the event's details. Create packs the event and its handlers into an argument;
 * OnStart settles the sort order, fetches the quests, fills the page and starts the routine that
 * loads the row template. Rows are rebuilt from scratch whenever a new list comes in, through
 * UpdateContent and _ShowQuests. The task list opens over this page, which stays loaded with its
 * canvas hidden and comes back or closes as the returned argument says. _isDeleted guards the late
 * callbacks.
 */
#include "quests/UIQuestList.h"
#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "api/LoadUnitActions.h"
#include "core/dialogs/ModalCommon.h"
#include "core/notice/NoticeChecker.h"
#include "data/UISortOrder.h"
#include "data/master/Event.h"
#include "data/master/GameMasterData.h"
#include "data/master/Quest.h"
#include "data/rules/Utility.h"
#include "data/user/UserOption.h"
#include "farm/Farm.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"
#include "quests/ModalDiary.h"
#include "quests/ModalReward.h"
#include "quests/QuestTools.h"
#include "quests/SceneQuest.h"
#include "quests/UITaskList.h"
#include "quests/events/ModalEventInfo.h"
#include "quests/events/ModalEventSituation.h"
#include "texts/Quest.h"
#include "tutorial/TutorialManager.h"
#include "ui/LoadTemplate.h"
#include "ui/bases/ScreenOperations.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(UIQuestList);

using Explore::ScreenOperations;

// ---- An entry

QuestItem::QuestItem(Handle<SceneObject> go, Ref<QuestData> data, Callback<void(Ref<QuestData>)> actionSelect,
                     Callback<void(Ref<QuestData>)> actionReward, Callback<void(Ref<QuestItem>)> actionReceive,
                     Ref<Types::TextList> texts)
    : GO(std::move(go)),
      Data(std::move(data)),
      _actionSelect(std::move(actionSelect)),
      _actionReward(std::move(actionReward)),
      _actionReceive(std::move(actionReceive)),
      _texts(std::move(texts)) {
    // The three lookups come before _UpdateData, which writes through them. Find may come back
    // empty for a part the prefab lacks, so later uses of the two stamps test for null.
    _goReceive = GO->Find("BTN_jutaku");
    _goReceived = GO->Find("IMG_jutakutyuu");
    _txResetTime = GO->Find("TX_Limit");
    const Handle<QuestItem> self(this);
    // A tap on a locked row explains the lock, and a tap on a selectable row reports its quest.
    // _isSelect is read at the tap, so the closure follows whatever _UpdateData last decided.
    const auto select = [self](int) {
        if (self && !self->_isSelect && self->Data->status == QuestStatus::Locked) return self->_SayLocked();
        if (self && self->_isSelect && self->_actionSelect) self->_actionSelect(self->Data);
    };
    ScreenOperations::AddImgTouch(GO->Require("ItemBg"), 0, select);
    // The button shares the row's handler, so it too goes through _actionSelect, and the quest is
    // taken from the task list it opens.
    if (_goReceive) _goReceive->GetComponent<Button>()->onClick.Add(GO, [select] { select(0); });
    if (const auto reward = GO->Find<Button>("BTN_Reward"))
        reward->onClick.Add(GO, [self] {
            if (self && self->_actionReward) self->_actionReward(self->Data);
        });
    _UpdateData();
    _isUpdate = true;
}

// Sets the whole row from Data. The status picks one of three looks, and each case sets the limit,
// the button and the stamp explicitly, so nothing depends on how the prefab was saved.
void QuestItem::_UpdateData() {
    ScreenOperations::SetTextMesh(GO->Find("TX_Name"), Data->title);
    if (const auto date = GO->Find("Date")) {
        // An end time of 0 means no date to show, and the whole block is hidden rather than left
        // with the prefab's words.
        date->SetActive(Data->eTime >= 1);
        if (Data->eTime >= 1)
            ScreenOperations::SetTextMesh(date->Find("TX_Date"),
                                          Strings::Replace(Utility::GetText(_texts, TextLabel::QUEST_EL_DATE_UNTIL),
                                                           "#date#", Utility::UnixTimeToDate(Data->eTime)));
    }
    const auto quest = Utility::GetQuestData(Data->questId);
    const auto limit = GO->Find("Limit");
    const auto condition = GO->Find("jutakujouken");
    const auto lock = GO->Find("IMG_Lock");
    // Both lock parts start hidden, and the Locked case alone turns them on again.
    if (condition) condition->SetActive(false);
    if (lock) lock->SetActive(false);
    _isDispTime = false;
    switch (Data->status) {
        case QuestStatus::Open: {
            // A quest the master data lacks shows no limit.
            const int hours = quest ? quest->limitTime : 0;
            // The limit comes in hours and is shown as whole days, rounded down: 72 gives 3, and
            // 36 gives 1.
            if (hours > 0)
                ScreenOperations::SetTextMesh(
                    _txResetTime, Strings::Replace(Utility::GetText(_texts, TextLabel::QUEST_QL_RECEIVE), "#text#",
                                                   std::to_string(hours / 24)));
            if (limit) limit->SetActive(hours > 0);
            if (_goReceive) _goReceive->SetActive(true);
            if (_goReceived) _goReceived->SetActive(false);
            _isSelect = true;
            break;
        }
        case QuestStatus::Locked:
            // A locked quest that the master data lacks shows an empty condition here, and
            // _SayLocked then stays silent for it.
            ScreenOperations::SetTextMesh(GO->Find("TX_jutakujouken"), quest ? quest->RecvCond.desc : std::string());
            if (limit) limit->SetActive(false);
            if (condition) condition->SetActive(true);
            if (_goReceive) _goReceive->SetActive(false);
            if (_goReceived) _goReceived->SetActive(false);
            if (lock) lock->SetActive(true);
            _isSelect = false;
            break;
        // Quests already taken, in whatever later state, use their own deadline lTime and not the
        // master's hours. A deadline already past still shows its label, but _isDispTime comes
        // back false and the countdown does not run.
        default:
            if (Data->lTime >= 1) _isDispTime = _UpdateRestTime();
            if (limit) limit->SetActive(Data->lTime > 0);
            if (_goReceive) _goReceive->SetActive(false);
            if (_goReceived) _goReceived->SetActive(true);
            _isSelect = true;
            break;
    }
    SetNewActive(Data->isNew != 0);
}

// A locked request, its padlock too, says what opens it, where a tap went unanswered.
void QuestItem::_SayLocked() const {
    const auto quest = Utility::GetQuestData(Data->questId);
    // Tested before the sound plays, so a quest with no condition text gives neither a sound nor
    // an empty message.
    if (!quest || quest->RecvCond.desc.empty()) return;
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::UICommonMessage::Create(
        Strings::Replace(Localize("#cond#と、このクエストを受けられます。"), "#cond#", quest->RecvCond.desc), {},
        UISortOrder::MessageOnModal);
}

// Writes the label first and then tells whether time is left. With 1 second left it returns true;
// at 0 it has written the final text and returns false, which ends the countdown.
bool QuestItem::_UpdateRestTime() {
    const int seconds = Utility::CalcRemainingTime(Data->lTime);
    ScreenOperations::SetTextMesh(_txResetTime, QuestTools::GetTimeToFinish(seconds, _texts));
    return seconds >= 1;
}

// The label counts down while time remains, and then stands at nought.
void QuestItem::Update() {
    // The result is fed back into the flag, so after the first false the label is no longer
    // rewritten and the frame costs nothing more for this row.
    if (_isUpdate && _isDispTime) _isDispTime = _UpdateRestTime();
}

void QuestItem::SetNewActive(bool isOn) {
    if (const auto mark = GO->Find("IMG_New")) mark->SetActive(isOn);
}

// Changes the look alone: the button gives way to the stamp and its animation starts. Data->status
// is left to the caller, as SetRecieveMark does just before it calls this.
void QuestItem::StartRevieve() {
    if (_goReceive) _goReceive->SetActive(false);
    if (!_goReceived) return;
    _goReceived->SetActive(true);
    if (const auto animator = _goReceived->GetComponent<Animator>()) animator->SetTrigger("Start");
}

Routine QuestItem::StartReceiveCoroutine(Callback<> actionEnd) {
    // The status must still be Open here. A row already marked as taken skips the animation, yet
    // actionEnd is called all the same, so a caller may rely on it.
    if (Data->status == QuestStatus::Open && _goReceived) {
        StartRevieve();
        if (const auto animator = _goReceived->GetComponent<Animator>())
            co_await Utility::AnimStopWaitCoroutine(animator, "neutral");
    }
    actionEnd.CallIfSet();
}

// ---- The list

void UIQuestList::Create(const Ref<QuestEvent>& data, const Ref<SceneQuestArgument>& questArg,
                         const SceneArgument::Handler& actionBegin, const SceneArgument::Handler& actionEnd) {
    // Both handlers travel inside the argument. The end handler gets that same argument back,
    // which is how IsReturn reaches the opener.
    const auto argument = Make<UIQuestListArgument>();
    argument->Data = data;
    argument->QuestArg = questArg;
    argument->CallbackBegin = actionBegin;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument);
}

Handle<UIQuestList> UIQuestList::GetConponent() { return FindLoaded<UIQuestList>(); }

int UIQuestList::TakenCount() const {
    // Relies on the order of QuestStatus: Received and whatever follows it count as taken, so a
    // new status must be placed in the enum with this in mind.
    return static_cast<int>(
        std::ranges::count_if(_questList, [](const auto& quest) { return quest->status >= QuestStatus::Received; }));
}

void UIQuestList::UpdateList(int questId, const Ref<QuestList>& questList) {
    // With no list open there is nothing to redraw, and the call does nothing. The task list calls
    // this after a quest is taken, while this page lies hidden beneath it.
    if (const auto list = GetConponent()) list->UpdateContent(questId, questList);
}

void UIQuestList::SetRecieveMark(int questId) {
    const auto list = GetConponent();
    if (!list) return;
    // The row and _questList share one record, so setting the status through the row also changes
    // what TakenCount returns. A quest that has no row is passed over.
    const auto item =
        std::ranges::find_if(list->_itemList, [&](const auto& each) { return each->Data->questId == questId; });
    if (item == list->_itemList.end()) return;
    (*item)->Data->status = QuestStatus::Received;
    (*item)->StartRevieve();
}

void UIQuestList::GetSelectSortType(int& eventId, SortType& sortType) {
    const auto list = GetConponent();
    // With no list open the caller still gets usable values: event 0 and the QuestReceived order.
    // The task list sends them with its request to take a quest, so the list that comes back suits
    // this page.
    eventId = list ? list->GetEventId() : 0;
    sortType = list ? list->GetSortType() : SortType::QuestReceived;
}

int UIQuestList::GetEventId() const { return _sceneArg && _sceneArg->Data ? _sceneArg->Data->eventId : 0; }

Routine UIQuestList::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<UIQuestListArgument>();
    // Without the event or the shared quest argument the page stops here, before anything reads
    // them. The steps below use both without a further test.
    if (!_sceneArg || !_sceneArg->Data || !_sceneArg->QuestArg) co_return;
    const auto saved = GameManager::UserData->Option->GetSort(UserOption::SortType::Quest);
    co_await GameMasterData::LoadListboxData("quest", [this](Ref<ListboxData> listbox) { _listbox = listbox; });
    // The listbox may be null or empty, in which case the index is not used and the order falls
    // back to QuestReceived. The order has to be settled before the next wait, because the request
    // carries it.
    const bool hasChoices = _listbox && !_listbox->Items.empty();
    const int index = QuestTools::SortIndexOf(_listbox, *saved);
    _sortType = hasChoices ? _listbox->Items.at(index)->type : ToInt(SortType::QuestReceived);
    co_await _ConnectActionQuestList();

    _thumbMgr = Make<ThumbnailManager>();
    const auto canvas = Require<Canvas>(CanvasName);
    canvas->sortingOrder = UISortOrder::FarmOnScene;
    ScreenOperations::SetTextMesh(Require("TX_EventName"), _sceneArg->Data->title);
    const auto bind = [this](const char* name, Callback<> action) {
        return QuestTools::BindTap(*this, name, std::move(action));
    };
    bind("BTN_Home", Bind(this, &UIQuestList::_ActionHome));
    bind("BTN_back", Bind(this, &UIQuestList::_ActionBack));
    bind("BTN_SeikatsuNote", [] { ModalDiary::Create(); });
    _btnScrollTop = bind("BTN_ScrollTop", Bind(this, [this] {
                             if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
                         }));
    // The page starts at the top, so there is nowhere to go. The scroll handler enables the button
    // once the position drops below 1.
    _btnScrollTop->SetInteractable(false);
    // The scroll view is handed over as a function because _scrollRect is still null at this
    // point; _SetupScrollView fills it in later.
    QuestTools::SayAtTop(*this, _btnScrollTop, [this] { return _scrollRect; });
    const auto event = Utility::GetEventData(_sceneArg->Data->eventId);
    // Details exist for events of a type other than NoQuest and for farm events. This must be set
    // before _OpenEventDetail runs, which reads it as well as the button below.
    _isDetail = event && (event->eventType != Master::Event::EventType::NoQuest || Farm::IsFarmEvent(event->eventId));
    const auto detail = Require<Button>("BTN_EventDetail");
    detail->Owner()->SetActive(_isDetail);
    if (_isDetail) bind("BTN_EventDetail", Bind(this, &UIQuestList::_ActionEventDetail));

    const auto dropdown = Require<Dropdown>("DD_Sort");
    // The handler is added after the choices are filled in, so filling them cannot set off a save
    // and a new fetch.
    if (QuestTools::FillSortDropdown(dropdown, _listbox, index))
        dropdown->onValueChanged.Add(this, Bind(this, &UIQuestList::_OnSortChanged));
    // The task list puts its own handler in this place while it is open, and _OnTaskListEnd puts
    // this one back.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &UIQuestList::_SceneDelete));

    // Started without waiting, so the page can appear before its rows. Code that touches the rows
    // must allow for a template or scroll view that is not there yet.
    StartRoutine(this, _SetupScrollView());
    _OpenEventDetail();
    StartTutorial();
    canvas->Owner()->SetActive(true);
    if (Farm::IsFarmFadeOutEnd()) Farm::FarmFadeIn();
}

// Fetches the quests of the event in the order held by _sortType, so _sortType and _sceneArg must
// be set first. The answer goes into members that _ShowQuests and _OpenEventDetail read
// afterwards.
Routine UIQuestList::_ConnectActionQuestList() {
    const auto action = Make<ActionQuestList>(GameManager::UserData->Profile, _sceneArg->Data->eventId,
                                              static_cast<SortType>(_sortType));
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    _resultList = action->GetQuestList();
    _notifyStatus = action->notifyStatus;
    _questList = _resultList->quests;
}

Routine UIQuestList::_SetupScrollView() {
    co_await LoadTemplate(PrefabBundleName, PrefabName, [this](Ref<Template> prefab) { _itemPrefab = prefab; });
    _scrollRect = Require<ScrollView>("Scroll View");
    _scrollRect->onValueChanged.Add(
        this, Bind(this, [this](Vec2 position) { _btnScrollTop->SetInteractable(position.y < 1.0f); }));
    // -1 stands for no particular quest: the rows are drawn and the scroll position is left alone.
    UpdateContent(-1, _resultList);
}

void UIQuestList::UpdateContent(int questId, const Ref<QuestList>& questList) {
    if (_isDeleted) return;
    // A null list is a request to fetch again, as after a change of sort order. A list that is
    // given is drawn at once without a request.
    if (!questList) {
        StartRoutine(this, _Refetch());
        return;
    }
    _ShowQuests(questId, questList);
}

Routine UIQuestList::_Refetch() {
    co_await _ConnectActionQuestList();
    _ShowQuests(-1, _resultList);
    _OpenEventDetail();
}

void UIQuestList::_ShowQuests(int questId, const Ref<QuestList>& questList) {
    // An answer that comes before the template draws nothing. _Refetch has stored it in
    // _resultList by then, and _SetupScrollView draws from there once the template is loaded.
    if (!_itemPrefab || !_scrollRect) return;
    _questList = questList->quests;
    // The member is emptied before the objects are destroyed, so no row with a destroyed object
    // stays in _itemList.
    for (const auto& item : std::exchange(_itemList, {})) item->GO->Destroy();
    for (const auto& quest : _questList) {
        const auto object = _itemPrefab->Instantiate(_scrollRect->content);
        _itemList.push_back(Make<QuestItem>(object, quest, Bind(this, &UIQuestList::_ActionSelect),
                                            Bind(this, &UIQuestList::_ActionReward),
                                            Bind(this, &UIQuestList::_ActionReceive), _sceneArg->QuestArg->TextList));
    }
    Require("Message")->SetActive(_questList.empty());
    const auto item = std::ranges::find_if(_itemList, [&](const auto& each) { return each->Data->questId == questId; });
    if (item == _itemList.end()) return;
    const int at = static_cast<int>(item - _itemList.begin());
    // For the third of four quests, at is 2 and the position is 1 - 2/4 = 0.5. The first gives 1,
    // the very top, which is why the button below stays disabled for it.
    _scrollRect->SetVerticalNormalizedPosition(ScrollPositionOf(at, CountOf(_itemList)));
    _btnScrollTop->SetInteractable(at > 0);
}

void UIQuestList::_OpenEventDetail() {
    if (_notifyStatus == EventNotifyStatus::First && _isDetail)
        ModalEventInfo::Create(_sceneArg->Data->eventId, UISortOrder::ItemDetail, {});
}

void UIQuestList::_OnSortChanged(int index) {
    // The index comes from the widget, so it is checked against the listbox before it is used or
    // saved.
    if (!_listbox || index < 0 || index >= CountOf(_listbox->Items)) return;
    _sortType = _listbox->Items[index]->type;
    GameManager::UserData->Option->GetSort(UserOption::SortType::Quest)->index = static_cast<std::int16_t>(index);
    GameManager::UserData->Option->SetModify();
    // The cache goes before the refetch; otherwise the list could come back in the old order.
    ActionQuestList::ClearCache();
    UpdateContent(-1, nullptr);
}

void UIQuestList::OnFrame() {
    for (const auto& item : _itemList) item->Update();
}

void UIQuestList::_ActionSelect(Ref<QuestData> data) {
    if (!data || _isDeleted) return;
    // Remembered for _OnTaskListEnd, which has to find the row again after the task list closes.
    _selectId = data->questId;
    GameManager::PlaySE_OK();
    UITaskList::Create(_sceneArg->Data, data, _sceneArg->QuestArg, _thumbMgr,
                       Bind(this,
                            [this](Ref<SceneArgument>) {
                                // The task list can come up after the list has gone (to the title, say).
                                if (_isDeleted || IsDestroyed()) return;
                                // Hidden once the task list has begun rather than at the tap, so
                                // the player does not look at an empty screen while it loads.
                                Require("CV_quest_ui_01")->SetActive(false);
                            }),
                       Bind(this, &UIQuestList::_OnTaskListEnd));
}

void UIQuestList::_OnTaskListEnd(Ref<SceneArgument> argument) {
    if (_isDeleted) return;
    const auto tasks = argument.As<UITaskListArgument>();
    // Anything but a plain return, such as Home, closes this page too. IsReturn is set by the task
    // list's back button and by its close flag.
    if (!tasks || !tasks->IsReturn) return _SceneDelete();
    // The row is looked up by quest id, not kept by reference, because taking the quest rebuilds
    // the rows while the task list is open.
    for (const auto& item : _itemList)
        if (item->Data->questId == _selectId) item->SetNewActive(false);
    Require("CV_quest_ui_01")->SetActive(true);
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &UIQuestList::_SceneDelete));
}

void UIQuestList::_ActionReward(Ref<QuestData> data) {
    if (!data) return;
    GameManager::PlaySE_OK();
    ModalReward::Create(data, _thumbMgr);
}

void UIQuestList::_ActionReceive(Ref<QuestItem> item) {
    GameManager::PlaySE_OK();
    StartRoutine(this, _Receive(item));
}

Routine UIQuestList::_Receive(Ref<QuestItem> item) {
    const TouchBlock block(UISortOrder::ItemDetailBack);
    if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(true);
    const ScopeExit resume([] {
        if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(false);
    });
    const int questId = item->Data->questId;
    const auto action = Make<ActionQuestReceive>(GameManager::UserData->Profile, questId, GetEventId(),
                                                 static_cast<SortType>(_sortType));
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    if (!action->Result->IsOk()) {
        _receiveResult = nullptr;
        UI::ModalCommon::Create(action->Result->Message, {}, true, UISortOrder::ItemDetail);
        co_return;
    }
    _receiveResult = action->questResult;
    _resultList = action->questList;
    GameManager::TutorialMgr()->CheckQuestReceive(questId);
    co_await item->StartReceiveCoroutine({});
    _ShowQuests(questId, action->questList);
    co_await SceneQuest::StartQuestReceived(true, questId, _receiveResult->comicId, _receiveResult->reward,
                                            Bind(this, &UIQuestList::StartTutorial));
}

void UIQuestList::_ActionEventDetail() {
    StartRoutine(this, ModalEventSituation::CreateCoroutine(
                           _sceneArg->Data->eventId, Bind(this, &UIQuestList::_ActionHome),
                           Bind(this, &UIQuestList::_SceneDelete), UISortOrder::ItemDetail, {}, {}));
}

void UIQuestList::_ActionHome() {
    // The shared home action runs before the scene goes. IsReturn stays false on this path, so the
    // opener can tell it from a step back.
    if (_sceneArg && _sceneArg->QuestArg) _sceneArg->QuestArg->ActionHome.CallIfSet(true);
    _SceneDelete();
}

void UIQuestList::_ActionBack() {
    // Set before the delete, so the end handler already finds it in the argument.
    _sceneArg->SetResult(true);
    _SceneDelete();
}

void UIQuestList::_SceneDelete() {
    // Home, back and the hub can all lead here, and a second call returns at once. The flag goes
    // up first, so callbacks that arrive during the unloading are turned away.
    if (std::exchange(_isDeleted, true)) return;
    GameManager::SceneDelete(SceneName);
    // The manager belongs to this page. The task list and the reward dialog borrow it and must not
    // use it after this.
    if (_thumbMgr) _thumbMgr->Dispose();
    _itemList.clear();
}

void UIQuestList::OnDestroy() {
    // Covers an unload that did not pass through _SceneDelete, so later callbacks still see the
    // page as gone.
    _isDeleted = true;
    _itemList.clear();
}

void UIQuestList::StartTutorial() {
    GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Quest_List,
                                              Bind(this, &UIQuestList::_OnTutorialRequestCallback));
}

bool UIQuestList::_OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request) {
    if (request->targetType == Tutorial::TargetType::UIItemObject) {
        const auto item = std::ranges::find_if(
            _itemList, [&](const auto& each) { return each->Data->questId == request->findTargetValue; });
        if (item != _itemList.end()) {
            // Every graphic in the row stops taking touches, and the background alone gets them
            // back, so a tap over a label or button in the row lands on the object handed to the
            // tutorial.
            for (const auto& graphic : (*item)->GO->GetComponentsInChildren<Graphic>(true))
                graphic->raycastTarget = false;
            const auto tapArea = (*item)->GO->Require("ItemBg");
            if (const auto graphic = tapArea->GetComponent<Graphic>()) graphic->raycastTarget = true;
            request->targetObject = tapArea;
        }
    }
    // Runs for the row case too. If no row matched, targetObject is still as the tutorial sent it.
    return Tutorial::LocateBelow(Owner(), *request);
}

}  // namespace MrlApp::Scenes::Quest
