/*
 * Runs the quest top, a paged board of event cards, and the flows that present a quest taken on or
 * cleared. CreateQuestList packs the callbacks and the event id into an argument; OnStart loads
 * the texts, then the events, and only then sets up the pager, whose page callback lays out the
 * cards. A tap opens UIQuestList with that same argument, and its end either deletes this scene or
 * fetches the events again. The static flows use none of the board's members, so they run without
 * it.
 */
#include "quests/SceneQuest.h"
#include "core/Screens.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "api/LoadUnitActions.h"
#include "common/loader/LoadConfig.h"
#include "common/loader/LoaderMain.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/notice/NoticeChecker.h"
#include "data/UISortOrder.h"
#include "data/master/Event.h"
#include "data/master/Quest.h"
#include "data/rules/Utility.h"
#include "farm/Farm.h"
#include "help/HelpModalList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "quests/ModalComic.h"
#include "quests/ModalGetItem.h"
#include "quests/ModalGetSupplies.h"
#include "quests/ModalQuestClear.h"
#include "quests/QuestTools.h"
#include "quests/UIQuestList.h"
#include "quests/UITaskList.h"
#include "texts/Common.h"
#include "texts/Quest.h"
#include "tutorial/TutorialManager.h"
#include "ui/DownloadImage.h"
#include "ui/LoadTemplate.h"
#include "ui/bases/ScreenOperations.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(SceneQuest);

using Explore::ScreenOperations;

namespace {

constexpr auto CardTemplate = "CV_EventList_00";
// The left and top edge of a page, and also the gap inside CardPitch: a card itself is 396 by 234,
// and 16 + 2 * 412 makes the 840 of _ParPageWideth. Change these together.
constexpr float CardMargin = 16;
// A card and the gap after it.
constexpr Vec2 CardPitch{412, 250};

// Does nothing without a checker. Each true needs a false after it, which StartQuestReceived
// leaves to a ScopeExit.
void PauseNotices(bool isWait) {
    if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(isWait);
}

}  // namespace

// ---- The argument

SceneQuestArgument::SceneQuestArgument() : ThumbMgr(Make<ThumbnailManager>()) {}

// The cards hold their own reference to the texts, so clearing this one takes nothing from them.
void SceneQuestArgument::Dispose() {
    if (ThumbMgr) ThumbMgr->Dispose();
    ThumbMgr = nullptr;
    TextList = nullptr;
}

// ---- A card

EventItem::EventItem(Handle<SceneObject> go, Ref<QuestEvent> data, Callback<void(Ref<QuestEvent>, bool)> actionSelect,
                     Ref<Types::TextList> texts)
    : GO(std::move(go)), ActionSelect(std::move(actionSelect)), _texts(std::move(texts)) {
    // The state, the formats and the parts must all be in place before _UpdateData below, which
    // reads them.
    _Take(data);
    _formatTag = Utility::GetText(_texts, TextLabel::QUEST_EL_REST_TAG);
    _formatHead = Utility::GetText(_texts, TextLabel::QUEST_EL_REST_TIME);
    // The index is cast to PartsType, so the names must keep that enum's order: the fifth,
    // IMG_RestTime, becomes RestTime. A name inserted in one list alone shifts all parts after it.
    constexpr std::array PartNames{"base_Date",       "ItemBg_empty",           "IMG_New",        "IMG_Jutakutyuu",
                                   "IMG_RestTime",    "IMG_ico_KinjitsuKaisai", "IMG_ico_Result", "Syuukeityuu",
                                   "IMG_ico_Reward1", "IMG_ico_Reward2"};
    for (int i = 0; i < CountOf(PartNames); ++i) _dicParts[static_cast<PartsType>(i)] = GO->Find(PartNames[i]);
    _txResetTime = GO->Find("TX_RestTime");
    _rimgBanner = GO->Find<RawImage>("RIMG_Banner");
    ScreenOperations::AddImgTouch(GO->Require("ItemBg"), 0, [self = Handle<EventItem>(this)](int) {
        if (self) self->_OnTap();
    });
    _UpdateData();
    // Loaded only here: _AddItem reuses a card for the same event or for an empty slot, so the
    // picture never has to change.
    if (_rimgBanner && Data && !Data->imageUrl.empty())
        DownloadImage::LoadImage(_rimgBanner, LoadConfig::DownloadURL + Data->imageUrl, {});
}

// Starts again from the fetched status and drops the steps that Update took by the clock. Null
// data becomes Unknown, which shows as an empty card.
void EventItem::_Take(const Ref<QuestEvent>& data) {
    Data = data;
    _nowState = data ? data->status : EventStatus::Unknown;
    _event = data ? Utility::GetEventData(data->eventId) : nullptr;
}

void EventItem::UpdateData(const Ref<QuestEvent>& data) {
    _Take(data);
    _UpdateData();
}

void EventItem::_OnTap() {
    // The flag follows _nowState, which the clock may have moved past Data->status, and rests on
    // the order of the EventStatus values.
    if (_isSelect && ActionSelect) ActionSelect(Data, _nowState < EventStatus::End);
}

void EventItem::_Show(PartsType part, bool isOn) {
    if (const auto object = _dicParts.Get(part)) object->SetActive(isOn);
}

// Rebuilds the card from _nowState: hides all parts, then lets the state show its own. _nextState
// and _changeTime form a pair, the state to enter and the Unix time to enter it. An event with
// quests goes from Open to Started at sTime, to End at eTime, to Result at resultSTime and to Over
// at resultETime. One of type NoQuest goes from Open or Started straight to Over at eTime.
void EventItem::_UpdateData() {
    for (const auto& [part, object] : _dicParts)
        if (object) object->SetActive(false);
    _isDispTime = _isSelect = false;
    _changeTime = -1;
    if (const auto title = GO->Find("TX_EventTitle")) ScreenOperations::SetTextMesh(title, Data ? Data->title : "");
    const auto banner = GO->Find("RIMG_Banner");
    const auto tapArea = GO->Find("ItemBg");
    const bool isBlank = _nowState == EventStatus::Unknown || _nowState == EventStatus::Over;
    if (banner) banner->SetActive(!isBlank);
    if (tapArea) tapArea->SetActive(!isBlank);
    // A card whose event has gone from the master data shows nothing to tap.
    const bool isKnown = static_cast<bool>(_event);
    using enum EventStatus;
    switch (_nowState) {
        case Unknown:
        case Over: _Show(PartsType::DisableBase); break;
        case Open:
            // Leaving here keeps _changeTime at -1, so the clock does not move such a card.
            if (!isKnown) break;
            if (_event->eventType == Master::Event::EventType::NoQuest) {
                _SetCounts();
                _nextState = Over;
                // Set ahead of _SetDate and _UpdateRestTime, which both read it.
                _changeTime = _event->eTime;
                _SetDate(TextLabel::QUEST_EL_DATE_UNTIL);
                // No end time means no countdown. With one already past, _UpdateRestTime returns
                // false and the countdown stays hidden.
                _isDispTime = _event->eTime > 0 && _UpdateRestTime();
                _isSelect = true;
            } else {
                _Show(PartsType::CommingSoon);
                _nextState = Started;
                _changeTime = _event->sTime;
                _SetDate(TextLabel::QUEST_EL_DATE_FROM);
            }
            break;
        case Started:
            if (!isKnown) break;
            _SetCounts();
            _nextState = _event->eventType == Master::Event::EventType::NoQuest ? Over : End;
            _changeTime = _event->eTime;
            _SetDate(TextLabel::QUEST_EL_DATE_UNTIL);
            _isDispTime = _event->eTime >= 1 && _UpdateRestTime();
            _isSelect = true;
            break;
        case End:
            if (!isKnown) break;
            _Show(PartsType::SyuukeiTyuu);
            _nextState = Result;
            _changeTime = _event->resultSTime;
            break;
        case Result:
        case ResultView:
        case ResultReward:
            if (!isKnown) break;
            _Show(PartsType::Result);
            // Without isReward neither mark shows.
            if (Data->isReward) _Show(_nowState == ResultReward ? PartsType::Rewarded : PartsType::Reward);
            _nextState = Over;
            _changeTime = _event->resultETime;
            _isSelect = true;
            break;
        // Any other state can be tapped but has no date, countdown or next step.
        default: _isSelect = true; break;
    }
    if (_isDispTime) _Show(PartsType::RestTime);
    // Without a time to wait for, Update skips the card. Over sets none, which ends the chain.
    _isUpdate = _changeTime > 0;
}

// Writes the text even at zero; the result tells the caller whether the countdown should stay up.
bool EventItem::_UpdateRestTime() {
    const int seconds = Utility::CalcRemainingTime(_changeTime);
    if (_txResetTime)
        ScreenOperations::SetTextMesh(_txResetTime, _formatHead + QuestTools::GetRemainingTime(seconds, _formatTag));
    return seconds > 0;
}

void EventItem::_SetDate(int textId) {
    if (_changeTime < 1) return;
    const auto date = _dicParts.Get(PartsType::LimitDay);
    if (!date) return;
    ScreenOperations::SetTextMesh(date->Find("TX_Date"), Strings::Replace(Utility::GetText(_texts, textId), "#date#",
                                                                          Utility::UnixTimeToDate(_changeTime)));
    date->SetActive(true);
}

// Data is read unchecked: null data gives Unknown, a state that never leads here.
void EventItem::_SetCounts() {
    const std::string format = Utility::GetCommonText(TextLabel::COMMON_FMT_NUM2);
    const auto show = [&](PartsType part, const char* textName, int count) {
        const auto object = _dicParts.Get(part);
        if (!object) return;
        ScreenOperations::SetTextMesh(object->Find(textName), Strings::Replace(format, "#num#", std::to_string(count)));
        object->SetActive(true);
    };
    if (Data->newQuestNum > 0) show(PartsType::New, "TX_Num", Data->newQuestNum);
    // The text object is TX_num here and TX_Num above; the lookups go by these exact names.
    if (Data->receiveQuestNum >= 1) show(PartsType::Recieced, "TX_num", Data->receiveQuestNum);
}

// Takes at most one step a call. A Started card whose eTime and resultSTime have both passed
// becomes End on one frame and Result on the next, as _UpdateData sets the new time in between.
void EventItem::Update() {
    if (!_isUpdate) return;
    if (_isDispTime) {
        _isDispTime = _UpdateRestTime();
        if (!_isDispTime) _Show(PartsType::RestTime, false);
    }
    if (Utility::CalcRemainingTime(_changeTime) < 1) {
        _nowState = _nextState;
        _UpdateData();
    }
}

// ---- Opening

void SceneQuest::Create(const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd) {
    // -1 stands for no event: OnStart opens a list only for an id of 1 or more.
    CreateQuestList(-1, actionHome, actionEnd);
}

void SceneQuest::CreateQuestList(int eventId, const Callback<void(bool)>& actionHome,
                                 const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<SceneQuestArgument>();
    argument->ActionHome = actionHome;
    argument->CallbackEnd = actionEnd;
    argument->EventId = eventId;
    GameManager::SceneAddFromAssetBundle(SceneAssetBundleName, SceneName, argument);
}

// The order matters: the texts must be loaded before the list is taken from them, and the events
// fetched before the pager counts its pages. The canvas gets its sorting order and buttons before
// it is switched on.
Routine SceneQuest::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await Until([] { return Farm::IsFarmFadeOutEnd(); });
    _sceneArg = args.As<SceneQuestArgument>();
    // An argument of another type ends the start here, with no texts loaded and nothing bound.
    if (!_sceneArg) co_return;
    GameManager::GameText->Load(TextLabel::FILE_QUEST);
    co_await Until([] { return GameManager::GameText->IsLoaded(TextLabel::FILE_QUEST); });
    _sceneArg->SetTextList(GameManager::GameText->GetTextList(TextLabel::FILE_QUEST));
    co_await _FetchEvents();

    const auto canvas = Require<Canvas>(CanvasName);
    canvas->sortingOrder = UISortOrder::FarmOnScene;
    const auto bind = [this](const char* name, SoundNumber sound, Callback<> action) {
        const auto button = Require<Button>(name);
        button->onClick.Add(this, [sound, action] {
            GameManager::PlaySE(sound);
            action();
        });
        return button;
    };
    bind("BTN_Home", MrlSE::se0000, Bind(this, &SceneQuest::_ActionHome));
    bind("BTN_Help", MrlSE::se0000, [] { HelpModalList::Create(HelpId::Quest_Main1, {}, UISortOrder::ItemDetail); });
    // The pager is set up by a routine that is not awaited, so a tap can come before it exists;
    // both arrows test for it.
    _btnRight = bind("BTN_Guide_R", MrlSE::se0001, Bind(this, [this] {
                         if (_mrlScrollRect) _mrlScrollRect->AddHScroll(1, true);
                     }));
    _btnLeft = bind("BTN_Guide_L", MrlSE::se0001, Bind(this, [this] {
                        if (_mrlScrollRect) _mrlScrollRect->AddHScroll(-1, true);
                    }));
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &SceneQuest::_SceneDelete));

    // Runs beside the rest, so the tutorial and the canvas do not wait for the card template.
    StartRoutine(this, _SetupScrollView());
    GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Quest_Top,
                                              Bind(this, &SceneQuest::_OnTutorialRequestCallback));
    // A word still up from the farm (a task done, say) would lie over the cards: it gives way to the quests.
    if (GameManager::GetSceneNode(UI::UICommonMessage::SceneName))
        GameManager::SceneDelete(UI::UICommonMessage::SceneName);
    canvas->Owner()->SetActive(true);
    co_await Until([] { return !Registry::Get(Keys::IsHubMenuMoving)(); });

    if (_sceneArg->EventId < 1) {
        Farm::FarmFadeIn();
        co_return;
    }
    const auto& events = _eventList->events;
    const auto event = std::ranges::find(events, _sceneArg->EventId, &QuestEvent::eventId);
    // An event that the list lacks leaves the cards to be seen.
    if (event == events.end()) {
        Farm::FarmFadeIn();
        co_return;
    }
    // Not a tap, so no touch block is raised and none has to be lifted.
    _OpenQuestList(*event, false);
}

// _eventList is replaced only when loading has ended; whoever reads it must await this first.
Routine SceneQuest::_FetchEvents() {
    const auto action = Make<ActionQuestEventList>(GameManager::UserData->Profile);
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    _eventList = action->GetEventList();
}

Routine SceneQuest::_SetupScrollView() {
    // Awaited before the pager starts, because _ScrollPageUpdate makes no cards without the
    // template.
    co_await LoadTemplate(PrefabBundleName, CardTemplate, [this](Ref<Template> prefab) { _itemPrefab = prefab; });
    _mrlScrollRect = Require<MrlScrollRectPage>("Scroll View");
    _mrlScrollRect->InitializePage(_ParPageWideth, 0, Bind(this, &SceneQuest::_ScrollPageUpdate), {},
                                   UISortOrder::FarmOnScenePager, MrlScrollRectPage::UseType::Normal);
    co_await Until([this] { return _mrlScrollRect->IsDone(); });
    _UpdatePageNum(true);
}

void SceneQuest::_UpdatePageNum(bool reset) {
    // Rounds up: 5 events give (5 + 3) / 4 = 2 pages, and none gives 0.
    const int pages = (CountOf(_eventList->events) + _PageItemNum - 1) / _PageItemNum;
    _mrlScrollRect->SetPageNum(pages, 0);
    if (reset) _mrlScrollRect->SetPage(0, -1);
    _ShowArrows();
}

void SceneQuest::_ShowArrows() {
    if (!_mrlScrollRect) return;
    // With a single page, page 0 is both first and last and neither arrow shows.
    _btnLeft->Owner()->SetActive(_curPage > 0);
    _btnRight->Owner()->SetActive(_curPage < _mrlScrollRect->HPageNum() - 1);
}

// Lays out all pages at once, but only while no card is active: on the first page set, or after
// _UpdateList has hidden them. Any other page change just updates the arrows.
Routine SceneQuest::_ScrollPageUpdate(int hIndex, int) {
    if (hIndex == _curPage) co_return;
    _curPage = hIndex;
    const bool isAnyShown = std::ranges::any_of(_itemList, [](const auto& card) { return card->GO->IsActive(); });
    if (!isAnyShown && !_eventList->events.empty() && _itemPrefab) {
        _placed = 0;
        const int count = CountOf(_eventList->events);
        for (int page = 0; page < _mrlScrollRect->HPageNum(); ++page) {
            for (int slot = 0; slot < _PageItemNum; ++slot) {
                // Slots run along the rows while events run down the columns, so slots 0 to 3 take
                // events 0, 2, 1, 3. With 5 events, page 1 takes 4, 6, 5, 7; the last three are
                // past the end and become empty cards.
                const int index = CardIndex(page, slot);
                _AddItem(index < count ? _eventList->events[index] : nullptr);
            }
        }
    }
    _ShowArrows();
}

// Looks for a card to reuse before making one: by event id, or for an empty slot a blank card that
// is still hidden. Switching the card on takes it out of that search, so the next empty slot gets
// another.
void SceneQuest::_AddItem(const Ref<QuestEvent>& data) {
    const auto reusable = std::ranges::find_if(_itemList, [&](const auto& card) {
        return data ? card->Data && card->Data->eventId == data->eventId : !card->Data && !card->GO->IsActive();
    });
    // Two rows of two a page, in the order the cards come.
    const int page = _placed / _PageItemNum, slot = _placed % _PageItemNum;
    ++_placed;
    // Slot 3 of page 1 is column 1, row 1: x = 840 + 16 + 412 = 1268 and y = 16 + 250 = 266. Place
    // gets the middle of the card, 198 and 117 further on.
    const float x = _ParPageWideth * static_cast<float>(page) + CardMargin + static_cast<float>(slot % 2) * CardPitch.x;
    const float y = CardMargin + static_cast<float>(slot / 2) * CardPitch.y;
    if (reusable != _itemList.end()) {
        (*reusable)->UpdateData(data);
        (*reusable)->GO->SetActive(true);
        MrlScrollRect::Place((*reusable)->GO, x + CardPitch.x / 2 - CardMargin / 2,
                             y + CardPitch.y / 2 - CardMargin / 2);
        return;
    }
    const auto object = _itemPrefab->Instantiate(_mrlScrollRect->content);
    MrlScrollRect::Place(object, x + CardPitch.x / 2 - CardMargin / 2, y + CardPitch.y / 2 - CardMargin / 2);
    _itemList.push_back(
        Make<EventItem>(object, data, Bind(this, &SceneQuest::_ActionSelectEvent), _sceneArg->TextList));
}

void SceneQuest::OnFrame() {
    // Goes over a copy, so a change to _itemList during an update cannot break the loop.
    for (const auto& card : std::vector(_itemList)) card->Update();
}

// ---- The quest list above

void SceneQuest::_ActionSelectEvent(Ref<QuestEvent> data, bool) {
    // Two cards tapped at once would open two lists over each other, and the touch block would stay up.
    if (_isOpeningList) return;
    GameManager::PlaySE(MrlSE::se0000);
    _OpenQuestList(data, true);
}

// The flag and the touch block go up before the list is created and come down in its first
// callback, once it can stand in for the cards. This scene is hidden until then only by being
// covered, and stays alive below the list.
void SceneQuest::_OpenQuestList(const Ref<QuestEvent>& data, bool isTap) {
    if (isTap) {
        _isOpeningList = true;
        GameManager::SetTouchDisable(true, UISortOrder::Top);
    }
    UIQuestList::Create(data, _sceneArg,
                        Bind(this,
                             [this, isTap](Ref<SceneArgument>) {
                                 _isOpeningList = false;
                                 Owner()->SetActive(false);
                                 if (isTap) GameManager::SetTouchDisable(false);
                             }),
                        Bind(this, &SceneQuest::_OnQuestListEnd));
}

void SceneQuest::_OnQuestListEnd(Ref<SceneArgument> argument) {
    // The scene may have been deleted while the list was up; nothing here may be touched then.
    if (_isDeleted) return;
    const auto list = argument.As<UIQuestListArgument>();
    // Anything but a plain return, a missing argument included, closes the quest top as well.
    if (!list || !list->IsReturn) return _SceneDelete();
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &SceneQuest::_SceneDelete));
    Owner()->SetActive(true);
    StartRoutine(this, _UpdateList(list->Data ? list->Data->eventId : -1));
}

// Fetches again and returns to the page of the event just left. Touches stay blocked until the
// routine ends.
Routine SceneQuest::_UpdateList(int eventId) {
    const TouchBlock block(UISortOrder::QuestTouchDisable);
    co_await _FetchEvents();
    // If the pager is still being set up, that routine's own last step counts the pages from the
    // new list.
    if (!_mrlScrollRect || !_mrlScrollRect->IsDone()) co_return;
    // Hiding every card and forgetting the page are what make _ScrollPageUpdate lay the cards out
    // again; with either left out, it would keep the old ones. A card whose event is gone stays
    // hidden in _itemList.
    for (const auto& card : _itemList) card->GO->SetActive(false);
    _curPage = -1;
    _UpdatePageNum(false);
    const auto& events = _eventList->events;
    const auto event = std::ranges::find(events, eventId, &QuestEvent::eventId);
    // An event no longer listed leads to the first page. Index 6 gives 6 / 4 = page 1.
    const int index = event == events.end() ? 0 : static_cast<int>(event - events.begin());
    _mrlScrollRect->SetPage(index / _PageItemNum, -1);
}

// For an item, the wanted value is an event id and the target is that card's touch area. False
// means that it was not found, as before the cards are laid out.
bool SceneQuest::_OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request) {
    if (request->targetType == Tutorial::TargetType::UIItemObject) {
        const auto card = std::ranges::find_if(
            _itemList, [&](const auto& each) { return each->Data && each->Data->eventId == request->findTargetValue; });
        if (card != _itemList.end()) request->targetObject = (*card)->GO->Find("ItemBg");
        return static_cast<bool>(request->targetObject);
    }
    return Tutorial::LocateBelow(Owner(), *request);
}

void SceneQuest::_ActionHome() {
    if (_sceneArg) _sceneArg->ActionHome.CallIfSet(true);
    _SceneDelete();
}

void SceneQuest::_SceneDelete() {
    // Home, the hub and the list's end can all lead here; only the first call does the work.
    if (std::exchange(_isDeleted, true)) return;
    GameManager::SceneDelete(SceneName);
    if (_sceneArg) _sceneArg->Dispose();
    _itemList.clear();
    // An empty list and not null, so code that still reads _eventList->events finds no events.
    _eventList = Make<QuestEventList>();
    GameManager::GameText->Remove(TextLabel::FILE_QUEST);
}

void SceneQuest::OnDestroy() {
    // Covers a scene that is destroyed without _SceneDelete, so a late end of the quest list is
    // ignored.
    _isDeleted = true;
    _itemList.clear();
}

// ---- Flows that need no screen

void SceneQuest::StartQuestClear(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd) {
    // The caller's end action runs first, and the task list closes after it.
    ModalQuestClear::Create(notice, [actionEnd](Ref<SceneArgument> argument) {
        actionEnd.CallIfSet(argument);
        UITaskList::Close();
    });
}

// Sends the request, keeps its result for the getters, then presents it. After a failure the end
// action runs at once, without waiting for the message to close; after a success it runs when the
// presentation is over.
Routine SceneQuest::ConnectActionQuestReceive(int questId, int eventId, SortType sortType, Callback<> actionEnd) {
    const auto action = Make<ActionQuestReceive>(GameManager::UserData->Profile, questId, eventId, sortType);
    {
        // Lives only as long as the request: it is gone before the failure message opens, and
        // StartQuestReceived raises its own.
        const TouchBlock block(UISortOrder::QuestTouchDisable);
        LoadUnitActions::Queue(action);
        // False while the request is under way and true once it has ended, whether it succeeded or
        // not.
        _ReceiveProcessWait2 = false;
        co_await Until([] { return !GameManager::Loader()->IsLoading(); });
        _ReceiveProcessWait2 = true;
    }
    if (!action->Result->IsOk()) {
        // _resultList keeps the list of an earlier success, so a reader should test the result
        // first.
        _receiveResult = nullptr;
        UI::ModalCommon::Create(action->Result->Message, {}, true, UISortOrder::QuestModal);
        actionEnd.CallIfSet();
        co_return;
    }
    _receiveResult = action->questResult;
    _resultList = action->questList;
    GameManager::TutorialMgr()->CheckQuestReceive(questId);
    // Gets no end action, since the line below runs it; passing it here too would run it twice.
    co_await StartQuestReceived(true, questId, _receiveResult->comicId, _receiveResult->reward, {});
    actionEnd.CallIfSet();
}

// Shows up to three steps, each after the last has closed, and skips those without content: with
// comicId 0 and no rewards, a taken quest shows just its message. The rewards and the end action
// are taken by value because the routine outlives the call that starts it.
Routine SceneQuest::StartQuestReceived(bool isReceive, int questId, int comicId,
                                       std::vector<Ref<DataTypeValue>> rewards, Callback<> actionEnd) {
    PauseNotices(true);
    const TouchBlock block(UISortOrder::QuestTouchDisable);
    // Runs however the routine ends, and after the end action, so notices are still held while
    // that runs. It goes before the touch block, being declared later.
    const ScopeExit resume([] { PauseNotices(false); });
    Farm::ResetFarmEventCheck();
    // A quest that the master data lacks goes by without a title.
    const auto quest = Utility::GetQuestData(questId);
    const std::string title = quest ? quest->title : std::string();
    const auto closed = UI::UIUtility::CreateWaitProcedure();
    if (comicId >= 1) {
        ModalComic::Create(comicId, title, closed->EndModal(), UISortOrder::QuestModal, false);
        co_await closed;
    }
    if (isReceive) {
        // One wait object serves all the steps. It must be reset before each new use, or the await
        // would pass at once on the previous close.
        closed->Reset();
        // The touch blocker stands over it, so a tap meant for the quest would be lost: it hurries the word on, and the
        // supplies come at once.
        UI::UICommonMessage::CreateHurriedByTap(
            Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_NOTICE_QUEST_RECEIVE), "#name#", title),
            closed->EndModal(), UISortOrder::QuestModal);
        co_await closed;
    }
    if (!rewards.empty()) {
        closed->Reset();
        if (isReceive) {
            ModalGetSupplies::Create(rewards, ModalGetItem::InfoType::Reward, closed->EndModal(), {},
                                     UISortOrder::QuestModal);
        } else {
            ModalGetItem::Create(rewards, ModalGetItem::InfoType::Reward, closed->EndModal(), {},
                                 UISortOrder::QuestModal);
        }
        co_await closed;
    }
    actionEnd.CallIfSet();
}

}  // namespace MrlApp::Scenes::Quest
