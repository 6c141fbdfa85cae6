/*
 * Shows one quest with its tasks and lets the player take it, skip a task for jewels or hand in
 * items. OnStart fetches the tasks before it fills the page, then a separate routine builds one
 * row for each. Taking, skipping and handing in follow one pattern: queue a request, wait, store
 * the result in a member, and read null there as a failure already told to the player. Rows are
 * built once and then refreshed from _taskList by task id. Closing goes through _SceneDelete, with
 * IsReturn telling the quest list beneath whether to reappear or close as well.
 */
#include "quests/UITaskList.h"
#include "core/Screens.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "api/LoadUnitActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/notice/NoticeChecker.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/Quest.h"
#include "data/rules/Utility.h"
#include "farm/Farm.h"
#include "items/dialogs/ModalBuyConfirmWithSCTA.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "quests/ModalReward.h"
#include "quests/ModalSupply.h"
#include "quests/QuestTools.h"
#include "quests/SceneQuest.h"
#include "quests/UIQuestList.h"
#include "texts/Common.h"
#include "texts/Quest.h"
#include "tutorial/TutorialManager.h"
#include "ui/LoadTemplate.h"
#include "ui/bases/ScreenOperations.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(UITaskList);

using Explore::ScreenOperations;

namespace {

// Holds back notices with true and lets them through with false, so calls must come in pairs. With
// no checker present it does nothing.
void PauseNotices(bool isWait) {
    if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(isWait);
}

}  // namespace

// ---- A row

int TaskItem::TipOf(TaskType type) {
    using enum TaskType;
    // Picks the extra line that goes under a task's description. 0 means no line, and _Setup tests
    // for it, so a new task type shows no tip until it is added here.
    switch (type) {
        case ItemGet:
        case Grow:
        case Change:
        case Attach:
        case Visit:
        case Care:
        case ExploreBattleWin:
        case RaidBossWin:
        case SetFarmItem:
        case EventPointGet:
        case RaidBossWinSelf: return TextLabel::QUEST_TD_TIPS_ACCEPT_START;
        case ItemGetSelf: return TextLabel::QUEST_TD_TIPS_ACCEPT_START_MINE;
        case ItemGetDelSelf: return TextLabel::QUEST_TD_TIPS_ACCEPT_MINE;
        default: return 0;
    }
}

TaskItem::TaskItem(Handle<SceneObject> go, Ref<TaskData> data, Callback<void(Ref<TaskData>)> actionSupply,
                   Callback<void(Ref<TaskData>)> actionSkip, Ref<Types::TextList> texts)
    : GO(std::move(go)),
      Data(std::move(data)),
      _actionSupply(std::move(actionSupply)),
      _actionSkip(std::move(actionSkip)),
      _texts(std::move(texts)) {
    _Setup();
}

// Does the work that happens once in a row's life: the words, the handlers, and which buttons
// exist at all. What changes with the task's status is left to _UpdateData, which runs last.
void TaskItem::_Setup() {
    _goProgress = GO->Find("IMG_base_TaskProgress");
    _txProgress = GO->Find("TX_TaskProgress");
    _goHint = GO->Find("IMG_HintBg");
    _goHintOpen = GO->Find("IMG_open");
    _goHintClose = GO->Find("IMG_close");
    _goClearMark = GO->Find("IMG_stamp_comp");
    ScreenOperations::SetTextMesh(GO->Find("TXM_TaskNum"), std::to_string(Data->no));

    std::string text = Utility::ReplaceText(Data->description);
    // The tip goes into the same label on a new line in smaller type, so it wraps and moves with
    // the description.
    if (const int tip = TipOf(Data->type)) text += "\n<size=20>" + Utility::GetText(_texts, tip) + "</size>";
    ScreenOperations::SetTextMesh(GO->Find("TX_TaskText"), text);

    if (_goHint) ScreenOperations::SetTextMesh(_goHint->Find("TX_Hint"), Utility::ReplaceText(Data->hint));
    const Handle<TaskItem> self(this);
    if (const auto hintBar = GO->Find<Button>("BTN_HintBar"))
        hintBar->onClick.Add(GO, [self] {
            if (!self || !self->_goHint) return;
            // The state is read once, before anything changes. With the hint open, it is hidden,
            // the open mark appears and the close mark goes; with it closed, the reverse.
            const bool wasOpen = self->_goHint->IsActiveSelf();
            self->_goHint->SetActive(!wasOpen);
            if (self->_goHintOpen) self->_goHintOpen->SetActive(wasOpen);
            if (self->_goHintClose) self->_goHintClose->SetActive(!wasOpen);
            GameManager::PlaySE_OK();
        });

    _btnSkip = GO->Find<Button>("BTN_Skip");
    // A price below 1 means the task cannot be skipped. The pointer is cleared with the button,
    // because _UpdateData and the layout test below take a null to mean there is no Skip.
    if (_btnSkip && Data->jewel < 1) {
        _btnSkip->Owner()->Destroy();
        _btnSkip = nullptr;
    } else if (_btnSkip) {
        ScreenOperations::SetTextMesh(_btnSkip->Owner()->Find("TXM_num"),
                                      Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_QUANTITIY_PIECE),
                                                       "#num#", std::to_string(Data->jewel)));
        // The handler passes self->Data as it is at the tap, so after a refresh it reports the new
        // record and not the one the row was built with.
        _btnSkip->onClick.Add(GO, [self] {
            if (self && self->_actionSkip) self->_actionSkip(self->Data);
        });
        // The grey Skip says why, where a tap before the quest was taken went unanswered.
        _btnSkip->onRefusedClick.Add(GO, [skip = _btnSkip] {
            GameManager::PlaySE(MrlSE::se0003);
            Parts::UI::UICommonMessage::SayWhileGrey(skip, Localize("クエストを受けてから、スキップできます。"),
                                                     UISortOrder::MessageOnModal);
        });
    }
    _goSpply = GO->Find("BTN_nouhin");
    // Hand in exists for ItemSupply tasks alone. Elsewhere it is destroyed and cleared, as Skip is
    // above.
    if (_goSpply && Data->type != TaskType::ItemSupply) {
        _goSpply->Destroy();
        _goSpply = nullptr;
    } else if (_goSpply) {
        _goSpply->GetComponent<Button>()->onClick.Add(GO, [self] {
            if (self && self->_actionSupply) self->_actionSupply(self->Data);
        });
    }
    // A task with neither Skip nor Hand in, as an event's, keeps only the DONE stamp's room at its right, where a
    // room left empty for the buttons put "farm" alone on a second line.
    if (!_btnSkip && !_goSpply)
        if (const auto words = GO->Find("TX_TaskText")) {
            // The text grows by 250 - 196 = 54 and its centre moves right by half of that, 27.
            // With a centred pivot the left edge stays where it was and all the new width is
            // gained at the right.
            constexpr float ButtonsRoom = 250, StampRoom = 196;
            words->SetSize(words->Size() + Vec2(ButtonsRoom - StampRoom, 0));
            words->SetAnchoredPosition(words->AnchoredPosition() + Vec2((ButtonsRoom - StampRoom) / 2, 0));
        }
    _UpdateData();
}

// Swaps the record and redraws what depends on status. Number, description, hint and price keep
// the values from the first record, so a change in those would need a new row.
void TaskItem::UpdateData(const Ref<TaskData>& data) {
    Data = data;
    _UpdateData();
}

void TaskItem::_UpdateData() {
    // The status is compared as a number. Below 2, Skip is visible but grey and there is no Hand
    // in; at 2 both can be used; from 3 on the buttons and the counter give way to the stamp. A
    // new status has to fit this order.
    const int s = ToInt(Data->status);
    constexpr int Cleared = 3, Received = 2;
    if (_btnSkip) {
        _btnSkip->Owner()->SetActive(s < Cleared);
        _btnSkip->SetInteractable(s == Received);
    }
    if (_goSpply) _goSpply->SetActive(s == Received);
    if (_goClearMark) _goClearMark->SetActive(s > Received);
    if (_goProgress) _goProgress->SetActive(s < Cleared);
    // The counter is hidden once the task is cleared, so its text is written only while it can be
    // seen.
    if (s < Cleared)
        ScreenOperations::SetTextMesh(
            _txProgress, ScreenOperations::ReplaceTextMinMax(Utility::GetCommonText(TextLabel::COMMON_FMT_MIN_MAX),
                                                             Data->progress, Data->target));
}

// ---- The screen

void UITaskList::Create(const Ref<QuestEvent>& eData, const Ref<QuestData>& qData,
                        const Ref<SceneQuestArgument>& questArg, const Ref<ThumbnailManager>& thumbMgr,
                        const SceneArgument::Handler& actionBegin, const SceneArgument::Handler& actionEnd) {
    // The thumbnail manager is borrowed from the quest list, which disposes of it. This page
    // passes it on to its dialogs and never disposes of it.
    const auto argument = Make<UITaskListArgument>();
    argument->EData = eData;
    argument->QData = qData;
    argument->QuestArg = questArg;
    argument->ThumbMgr = thumbMgr;
    argument->CallbackBegin = actionBegin;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, true);
}

// Asks for the close and returns at once. OnFrame carries it out, so the page may still be there
// when this call comes back.
void UITaskList::Close() {
    if (const auto list = FindLoaded<UITaskList>()) list->SetCloseFlag();
}

std::string UITaskList::_QuestText(int id) const {
    return Utility::GetText(_sceneArg->QuestArg ? _sceneArg->QuestArg->TextList : nullptr, id);
}

Routine UITaskList::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<UITaskListArgument>();
    if (!_sceneArg || !_sceneArg->QData) co_return;
    // The tasks must be here before the page is filled: the task count, the progress line and the
    // rows all read _taskList.
    co_await _ConnectActionTaskDetail({});

    const auto canvas = Require<Canvas>(CanvasName);
    canvas->sortingOrder = UISortOrder::FarmOnScene;
    const QuestData& quest = *_sceneArg->QData;
    ScreenOperations::SetTextMesh(Require("TX_QuestName"), quest.title);
    // The master record may be missing. The description is then empty, no limit or repeat count is
    // shown, and the number of tasks is taken from the fetched list.
    const auto master = Utility::GetQuestData(quest.questId);
    ScreenOperations::SetTextMesh(Require("TX_QuestText"), master ? Utility::ReplaceText(master->desc) : std::string());
    const auto bind = [this](const char* name, Callback<> action) {
        return QuestTools::BindTap(*this, name, std::move(action));
    };
    bind("BTN_Home", Bind(this, &UITaskList::_ActionHome));
    bind("BTN_back", Bind(this, &UITaskList::_ActionBack));
    bind("BTN_Reward", Bind(this, [this] { ModalReward::Create(_sceneArg->QData, _sceneArg->ThumbMgr); }));

    _limitTime = master ? master->limitTime : 0;
    // With no limit _txResetTime stays null, and _UpdateRestTime and _ActionReceive take that as
    // the sign that there is no label to write.
    if (_limitTime < 1) {
        Require("Limit")->SetActive(false);
    } else {
        _txResetTime = Require("TX_Limit");
        // An open quest shows how long it will allow once taken, in whole days: 48 hours gives 2.
        // The clock starts when the quest is taken, so any other status shows the time left until
        // lTime.
        if (quest.status == QuestStatus::Open) {
            ScreenOperations::SetTextMesh(_txResetTime, Strings::Replace(_QuestText(TextLabel::QUEST_QL_RECEIVE),
                                                                         "#text#", std::to_string(_limitTime / 24)));
        } else {
            _isDispTime = _UpdateRestTime();
        }
    }
    _goReceive = Require("BTN_jutaku");
    _goReceived = Require("IMG_jutakutyuu");
    _goReceivedBase = Require("jutakutyuu");
    _goRepeat = Require("repeat_times");
    _tmpProgress = Require("TXM_QuestProgress");
    _formatProgress = Utility::GetCommonText(TextLabel::COMMON_FMT_MIN_MAX);
    // Kept for the progress line as its total, so it stays the same when _taskList is fetched
    // again.
    _taskNum = master ? master->ClearTaskNum() : CountOf(_taskList->tasks);
    // Before the quest is taken, the button gets its handler and the progress line is hidden.
    // _ShowAccepted and _UpdateProgress later turn this look into the one in the other branch, so
    // a part added to one look needs adding there as well.
    if (quest.status < QuestStatus::Received) {
        _goReceive->GetComponent<Button>()->onClick.Add(this, Bind(this, [this] {
                                                            GameManager::PlaySE(MrlSE::se0000);
                                                            StartRoutine(this, _ActionReceive());
                                                        }));
        _goReceivedBase->SetActive(false);
        _tmpProgress->SetActive(false);
        Require("TXM_midashi_QuestProgress")->SetActive(false);
        // The repeat count appears only for a quest that can be taken at least twice.
        if (master && master->repeatTimes > 1) {
            ScreenOperations::SetTextMesh(
                Require("TXM_repeat_times"),
                Strings::Replace(_QuestText(TextLabel::QUEST_TD_REPEAT_TIMES), "#num#",
                                 std::to_string(RepeatsLeft(master->repeatTimes, quest.completeCount))));
            _goRepeat->SetActive(true);
        }
    } else {
        _goReceive->SetActive(false);
        _goReceivedBase->SetActive(true);
        _goRepeat->SetActive(false);
        _UpdateProgress();
    }
    _btnScrollTop = bind("BTN_ScrollTop", Bind(this, [this] {
                             if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
                             // Disabled at once rather than left to the scroll handler, so a
                             // second tap finds the button already off.
                             _btnScrollTop->SetInteractable(false);
                         }));
    _btnScrollTop->SetInteractable(false);
    // Passed as a function, since the scroll view is not found until _SetupScrollView has loaded
    // the row template.
    QuestTools::SayAtTop(*this, _btnScrollTop, [this] { return _scrollRect; });
    // Takes the place of the quest list's handler while this page is open. The list sets its own
    // again when it reappears.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &UITaskList::_SceneDelete));

    StartRoutine(this, _SetupScrollView());
    StartTutorial();
    canvas->Owner()->SetActive(true);
    // Set last, because OnFrame must not run before the parts above are found. A close asked for
    // earlier keeps its flag and is carried out on the first frame after this.
    _isUpdate = true;
}

// Fetches the tasks of the quest in _sceneArg and replaces _taskList as a whole. Rows already
// built still hold the old records until _UpdateScrollView runs, which a caller can do through
// actionEnd.
Routine UITaskList::_ConnectActionTaskDetail(Callback<> actionEnd) {
    const auto action = Make<ActionQuestDetail>(GameManager::UserData->Profile, _sceneArg->QData->questId);
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    _taskList = action->GetTaskList();
    actionEnd.CallIfSet();
}

Routine UITaskList::_SetupScrollView() {
    co_await LoadTemplate(PrefabBundleName, PrefabName, [this](Ref<Template> prefab) { _itemPrefab = prefab; });
    if (!_itemPrefab) co_return;
    _scrollRect = Require<ScrollView>("Scroll View");
    _scrollRect->onValueChanged.Add(
        this, Bind(this, [this](Vec2 position) { _btnScrollTop->SetInteractable(position.y < 1.0f); }));
    const auto texts = _sceneArg->QuestArg ? _sceneArg->QuestArg->TextList : nullptr;
    // The rows are built this one time. Later changes reach them through _UpdateScrollView, so a
    // task that first appears in a later fetch gets no row.
    for (const auto& task : _taskList->tasks) {
        const auto object = _itemPrefab->Instantiate(_scrollRect->content);
        _itemList.push_back(Make<TaskItem>(object, task, Bind(this, &UITaskList::_ActionSupply),
                                           Bind(this, &UITaskList::_ActionSkip), texts));
    }
}

void UITaskList::_UpdateScrollView() {
    for (const auto& row : _itemList) {
        // Matched by task id and not by position, so a fetch in another order does no harm. A row
        // whose task is not in the new list keeps what it shows.
        const auto task = std::ranges::find(_taskList->tasks, row->Data->taskId, &TaskData::taskId);
        if (task != _taskList->tasks.end()) row->UpdateData(*task);
    }
}

void UITaskList::_UpdateProgress() {
    // Counts tasks whose status is above 2, the same bound that shows the stamp in a row. Statuses
    // 3, 2 and 3 give 2 done out of _taskNum.
    const auto done = std::ranges::count_if(_taskList->tasks, [](const auto& task) { return ToInt(task->status) > 2; });
    ScreenOperations::SetTextMesh(_tmpProgress, ScreenOperations::ReplaceTextMinMax(_formatProgress, done, _taskNum));
    _tmpProgress->SetActive(true);
    // Its heading goes with it, also once the quest has just been taken.
    if (const auto heading = Owner()->Find("TXM_midashi_QuestProgress")) heading->SetActive(true);
}

// Writes the label and returns whether time is left, so OnFrame can stop at 0. The deadline comes
// from QData, which _ActionReceive replaces when the quest is taken.
bool UITaskList::_UpdateRestTime() {
    if (!_txResetTime) return false;
    const int seconds = Utility::CalcRemainingTime(_sceneArg->QData->lTime);
    ScreenOperations::SetTextMesh(
        _txResetTime,
        QuestTools::GetTimeToFinish(seconds, _sceneArg->QuestArg ? _sceneArg->QuestArg->TextList : nullptr));
    return seconds >= 1;
}

// The limit counts down while there is time left; then it stands at nought. A close waits for the frame.
void UITaskList::OnFrame() {
    if (!_isUpdate) return;
    if (_isDispTime) _isDispTime = _UpdateRestTime();
    // A close by flag counts as a return: IsReturn is set before the delete, and the quest list
    // shows itself again instead of closing too.
    if (_isClose) {
        _isClose = false;
        _sceneArg->SetResult(true);
        _SceneDelete();
    }
}

// Makes the same three changes as OnStart does for a quest already taken, and then plays the
// stamp, which a page opened later does not do.
void UITaskList::_ShowAccepted() {
    _goReceive->SetActive(false);
    _goReceivedBase->SetActive(true);
    _goRepeat->SetActive(false);
    if (const auto animator = _goReceived->GetComponent<Animator>()) animator->SetTrigger("Start");
}

Routine UITaskList::_ActionReceive() {
    // Drops a close asked for before the tap, which would otherwise take the page away in the
    // middle of this routine.
    _isClose = false;
    // Both this block and the pause on notices last until the routine ends, through the comic and
    // the stamp. ScopeExit lifts the pause on the early return as well.
    const TouchBlock block(UISortOrder::QuestTouchDisable);
    PauseNotices(true);
    const ScopeExit resume([] { PauseNotices(false); });

    const int questId = _sceneArg->QData->questId;
    co_await _ConnectActionQuestReceive(questId);
    // Null means the request failed. The message is already up, and the page still offers the
    // quest, so the player can try again.
    if (!_receiveResult) co_return;
    // The list's record of the quest has no limit until it is taken.
    const auto& taken = _questList->quests;
    // The new record brings the deadline and the status. It must be in place before
    // _UpdateRestTime runs below, or the countdown would read the record from before the quest was
    // taken.
    if (const auto record = std::ranges::find(taken, questId, &QuestData::questId); record != taken.end())
        _sceneArg->QData = *record;

    // The quest list lies hidden beneath. It is rebuilt now and scrolled to this quest, so it is
    // up to date when the player goes back.
    UIQuestList::UpdateList(questId, _questList);
    _ShowAccepted();
    // The tasks are fetched before the comic, the word and the supplies, not after them: until then the page showed
    // the quest as not yet taken, with Skip grey, no Hand in and no count of tasks done.
    const auto received = _receiveResult;
    // The rows exist already, so they are given the fresh records instead of being rebuilt. Skip
    // and Hand in become usable here, because the tasks now carry the received status.
    co_await _ConnectActionTaskDetail(Bind(this, [this] {
        _UpdateScrollView();
        if (_txResetTime) _isDispTime = _UpdateRestTime();
    }));
    _UpdateProgress();
    co_await SceneQuest::StartQuestReceived(true, received->questId, received->comicId, received->reward,
                                            Bind(this, &UITaskList::StartTutorial));
    // Waits for the stamp to finish before the routine ends, which keeps touches blocked until the
    // animation is back in its neutral state.
    if (const auto animator = _goReceived->GetComponent<Animator>())
        co_await Utility::AnimStopWaitCoroutine(animator, "neutral");
}

// Reports through members: on success _receiveResult and _questList are both set, on failure
// _receiveResult is null and _questList keeps its old value. Callers must test the first before
// they read the second.
Routine UITaskList::_ConnectActionQuestReceive(int questId) {
    int eventId = 0;
    SortType sortType{};
    // The request carries the event and sort order of the quest list beneath, so the list in the
    // answer can be shown there as it is.
    UIQuestList::GetSelectSortType(eventId, sortType);
    const auto action = Make<ActionQuestReceive>(GameManager::UserData->Profile, questId, eventId, sortType);
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    if (!action->Result->IsOk()) {
        _receiveResult = nullptr;
        UI::ModalCommon::Create(action->Result->Message, {}, true, UISortOrder::ItemDetail);
        co_return;
    }
    _receiveResult = action->questResult;
    _questList = action->questList;
    GameManager::TutorialMgr()->CheckQuestReceive(questId);
}

void UITaskList::_ActionSkip(Ref<TaskData> task) {
    GameManager::PlaySE_OK();
    StartRoutine(this, _Skip(task));
}

// Asks the player to confirm the price, sends the request, then shows the outcome. Nothing is
// changed before the request has succeeded, so a refusal or an error leaves the task as it was.
Routine UITaskList::_Skip(Ref<TaskData> task) {
    int answer = -1;
    const auto answered = UI::UIUtility::CreateWaitProcedure();
    UI::ModalBuyConfirmWithSCTA::Create(
        Strings::Replace(Utility::GetText(_sceneArg->QuestArg ? _sceneArg->QuestArg->TextList : nullptr,
                                          TextLabel::QUEST_TD_SKIP_SCTA_CONFIRM_MSG, false),
                         "{JEWEL}", std::to_string(task->jewel)),
        Utility::GetText(_sceneArg->QuestArg ? _sceneArg->QuestArg->TextList : nullptr,
                         TextLabel::QUEST_TD_SKIP_SCTA_ITEM_NAME, false),
        1, task->jewel, std::nullopt, std::nullopt, UISortOrder::ItemDetail, answered->EndInt(), true);
    // The dialog ends the wait procedure through the callback made by EndInt, and the routine goes
    // on from there with the number it passed.
    co_await NextFrame();
    co_await answered;
    // An answer without a number counts as 0, and 0 or less ends the routine. A positive answer
    // alone leads to the purchase.
    answer = answered->IntArgument().value_or(0);
    if (answer <= 0) co_return;

    co_await _ActionSkipYes(task);
    if (!_skipResult) co_return;
    if (_skipResult->isClearQuest) {
        // task is the row's own record, also held in _taskList, so writing the new values here is
        // enough for the refresh and the count below to see them.
        task->status = _skipResult->status;
        task->progress = _skipResult->progress;
        task->updateTime = _skipResult->updateTime;
        _UpdateScrollView();
        _UpdateProgress();
    } else {
        // The list closes on the quest that goes on, with no change left to see: the skip is said.
        UI::UICommonMessage::Create(Strings::Replace(Localize("#num#ジェムでタスクをスキップしました。"), "#num#",
                                                     Format::Grouped(task->jewel)),
                                    {}, UISortOrder::ItemDetail);
        // The page closes on a coming frame as a return to the quest list. The message does not
        // belong to the page's rows and is created first.
        SetCloseFlag();
    }
}

Routine UITaskList::_ActionSkipYes(Ref<TaskData> task) {
    const TouchBlock block(UISortOrder::ItemDetailBack);
    const auto action =
        Make<ActionQuestTaskSkip>(GameManager::UserData->Profile, task->taskId, _sceneArg->QData->questId);
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    // Assigned on both paths, so the result of an earlier skip cannot be taken for this one.
    _skipResult = action->Result->IsOk() ? action->taskSkipResult : nullptr;
    if (!_skipResult) UI::ModalCommon::Create(action->Result->Message, {}, true, UISortOrder::ItemDetail);
}

void UITaskList::_ActionSupply(Ref<TaskData> task) {
    GameManager::PlaySE_OK();
    ModalSupply::Create(_sceneArg->QData->questId, task, _sceneArg->ThumbMgr,
                        Bind(this, &UITaskList::_ActionSupplyEnd));
}

void UITaskList::_ActionSupplyEnd(Ref<SceneArgument> argument) {
    const auto supply = argument.As<ModalSupplyArgment>();
    // Leaving the dialog without handing in does nothing. The end can also arrive after this page
    // has gone, and then no request is started.
    if (!supply || !supply->IsSupply || _isDeleted) return;
    StartRoutine(this, _Supply(supply->Data, supply->Quantitiy));
}

Routine UITaskList::_Supply(Ref<TaskData> task, int quantity) {
    // Named before the hand-in, which may empty the stack that names it.
    const Ref<FarmItem> item = ModalSupply::HoldingOf(*task).item;
    {
        // The inner scope lifts the touch block as soon as the answer is in, before the message
        // below asks for a tap.
        const TouchBlock block(UISortOrder::ItemDetailBack);
        const auto action = Make<ActionQuestTaskSupply>(GameManager::UserData->Profile, task->taskId,
                                                        _sceneArg->QData->questId, quantity);
        LoadUnitActions::Queue(action);
        co_await Utility::SyncLoading();
        if (!action->Result->IsOk()) {
            _supplyResult = nullptr;
            UI::ModalCommon::Create(action->Result->Message, {}, true, UISortOrder::ItemDetail);
            co_return;
        }
        _supplyResult = action->taskSupplyResult;
    }
    // The list alone would show only a counter, or close: what went and what it did is said. A finished quest
    // tells itself.
    if (!_supplyResult->isClearQuest) _SayHandedIn(item, quantity, *task, *_supplyResult);
    // A completed task closes the page, so its record is not brought up to date. The next opening
    // fetches the tasks afresh.
    if (_supplyResult->isClear) {
        SetCloseFlag();
        co_return;
    }
    // The values come from the answer and are not worked out from the quantity, so the row shows
    // what was really counted.
    task->status = _supplyResult->status;
    task->progress = _supplyResult->progress;
    task->updateTime = _supplyResult->updateTime;
    _UpdateScrollView();
    _UpdateProgress();
}

void UITaskList::_SayHandedIn(const Ref<FarmItem>& item, int quantity, const TaskData& task,
                              const TaskSupplyResult& result) {
    // An item that could not be found leaves its name empty, but the quantity is still told.
    std::string words = Strings::Replace(
        Strings::Replace(Localize("#name#を#num#個納品しました。"), "#name#", item ? item->Info.CommonName() : ""),
        "#num#", Format::Grouped(quantity));
    // Adds a second line: the task is complete, or how many are still missing. With a target of 10
    // and a progress of 7 it names 3. A difference of 0 or less without the clear flag adds
    // nothing.
    if (result.isClear) {
        words += "\n" + Localize("このタスクは達成です。報酬はクエストのタスクがすべて終わるともらえます。");
    } else if (const int left = task.target - result.progress; left > 0) {
        words += "\n" + Strings::Replace(Localize("あと#num#個で達成です。"), "#num#", Format::Grouped(left));
    }
    UI::UICommonMessage::Create(words, {}, UISortOrder::ItemDetail);
}

void UITaskList::_ActionHome() {
    // IsReturn stays false here, so the quest list closes as well when it gets the argument back.
    if (_sceneArg->QuestArg) _sceneArg->QuestArg->ActionHome.CallIfSet(true);
    _SceneDelete();
}

void UITaskList::_ActionBack() {
    _sceneArg->SetResult(true);
    _SceneDelete();
}

void UITaskList::_SceneDelete() {
    // Switched off ahead of the test, so OnFrame stops touching the page whichever way it is
    // closed. The exchange lets the scene be deleted once, however many ways lead here.
    _isUpdate = false;
    if (std::exchange(_isDeleted, true)) return;
    GameManager::SceneDelete(SceneName);
    _itemList.clear();
}

void UITaskList::OnDestroy() {
    // An unload from outside skips _SceneDelete, so the flag is raised here too, and a supply
    // dialog that ends later finds the page gone.
    _isDeleted = true;
    _itemList.clear();
}

// Runs when the page opens and again after a quest has been taken, since
// SceneQuest::StartQuestReceived gets it as its callback.
void UITaskList::StartTutorial() {
    GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Quest_Task_List,
                                              Bind(this, &UITaskList::_OnTutorialRequestCallback));
}

bool UITaskList::_OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request) {
    using Tutorial::TargetType;
    if (request->targetType == TargetType::UIItemObject) {
        // Looks for the row of the wanted task and points at its hint bar. Rows are built by a
        // separate routine, so none may exist yet, and the request then goes on unchanged.
        const auto row = std::ranges::find_if(
            _itemList, [&](const auto& each) { return each->Data->taskId == request->findTargetValue; });
        if (row != _itemList.end()) request->targetObject = (*row)->GO->Find("Hint/BTN_HintBar");
    } else if (request->targetType == TargetType::UIObject) {
        const auto [category, name] = request->SplitTargetName();
        // A name in the Menu category belongs to the farm's menu, which is looked up there and not
        // among this page's own objects.
        if (category == "Menu") request->targetObject = Farm::FindFarmMenuUI(name);
    }
    return Tutorial::LocateBelow(Owner(), *request);
}

}  // namespace MrlApp::Scenes::Quest
