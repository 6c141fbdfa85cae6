/*
 * Quest and mission actions: each run takes its data from a cache or sends one request, then
 * copies the reply rows into objects that the screens can read. Quest lists are cached in the
 * volatility data by event id, and the event list under a key of its own. Taking or clearing a
 * quest shares one path, _TakeOutcome, which puts the reply into both the action's results and the
 * global user data. The saves come after that, so they write the new state. Actions that change
 * quests first await the update coroutine, then send their own request.
 */
#include "actions/QuestActions.h"

#include "actions/Command.h"
#include "common/Localize.h"
#include "data/response/QuestReplies.h"

namespace MrlApp::Parts {

using namespace Response;

namespace {

// By event id.
using QuestListCache = OrderedMap<int, Ref<QuestList>>;

// Hands out the map by value, so a change to the returned map reaches the cache only when it is
// stored again, as CacheQuestList does.
QuestListCache CachedQuestLists() { return GameManager::GetVolatilityData<QuestListCache>(ActionQuestList::CacheKey); }

// Reads the whole map, changes one entry and stores the map back. With lists for events 3 and 5
// held, caching event 7 leaves three entries, while caching event 3 again replaces its list and
// keeps 5.
void CacheQuestList(int eventId, const Ref<QuestList>& list) {
    QuestListCache cache = CachedQuestLists();
    cache[eventId] = list;
    GameManager::SetVolatilityData<QuestListCache>(ActionQuestList::CacheKey, std::move(cache));
}

// The parts that taking a quest, clearing a quest and clearing a mission can change. Call it once
// the reply is in the user data, or the old state is what gets saved.
void SaveOutcome() {
    SaveProfile();
    SaveFarm();
    SaveQuests();
}

// Leaves eventId at 0, so a quest in a list does not tell which event it belongs to. The fixed and
// the random rewards stay in separate lists.
void FillQuest(QuestData& quest, const ResponseQuest& row) {
    quest.questId = row.quest_id;
    quest.missionType = row.mission_type;
    quest.title = row.title;
    quest.isNew = row.is_new;
    quest.completeCount = row.complete_count;
    quest.status = row.status;
    quest.progress = row.progress;
    quest.target = row.target;
    quest.time = row.time;
    quest.eTime = row.e_time;
    quest.lTime = row.l_time;
    quest.receiveItems = ToValues(row.receive_items);
    quest.rewardItems = ToValues(row.reward_fixed);
    quest.randomItems = ToValues(row.reward_random);
}

void FillEvent(QuestEvent& event, const ResponseQuestEvent& row) {
    event.eventId = row.event_id;
    event.notifyStatus = row.notify_status;
    event.status = row.status;
    event.isReward = row.is_reward;
    event.title = row.title;
    event.imageUrl = row.image_url;
    event.sTime = row.s_time;
    event.eTime = row.e_time;
    event.questNum = row.quest_num;
    event.receiveQuestNum = row.receive_quest_num;
    event.newQuestNum = row.new_quest_num;
}

void FillComic(Comic& comic, const ResponseComic& row) {
    comic.questId = row.quest_id;
    comic.title = row.title;
    comic.clearTime = row.clear_time;
    comic.entryComicId = row.entry_comic_id;
    comic.completeComicId = row.complete_comic_id;
}

}  // namespace

// Drops the lists of all events at once, as they share one key.
void ActionQuestList::ClearCache() { GameManager::RemoveVolatilityData(CacheKey); }

Routine ActionQuestList::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    if (const auto cached = CachedQuestLists().Get(eventId)) {
        questList = cached;
        // A cached list carries no notify status, so a cache hit reports Watched instead of the
        // value the server would have sent.
        notifyStatus = EventNotifyStatus::Watched;
        Result->SetOk();
        co_return;
    }
    const auto reply =
        co_await Send<ResponseQuestList>("sm_quest_list.php", {{"event_id", eventId}, {"sort_type", sortType}});
    // The cache gets a reference to the still empty list, and SetQuestList below fills that same
    // object, so the entry is complete by the end of the run. It also means that whoever edits the
    // list from GetQuestList edits what later cache hits return.
    if (!checkError(reply)) CacheQuestList(eventId, questList);
    notifyStatus = reply->notify_status;
    SetQuestList(reply->quest_list);
    UserDataResponse::SetResponseQuest(reply->quests, reply->tasks);
    SaveQuests();
    Result->SetOk();
}

// Replaces the quests inside the existing list object. The object itself must stay the same,
// because the cache may already refer to it.
void ActionQuestList::SetQuestList(const std::vector<Ref<ResponseQuest>>& quests) {
    questList->quests = FillEach(quests, FillQuest);
}

void ActionQuestList::SetQuestResult(const ResponseQuestResult& result) {
    questResult->questId = result.quest_id;
    questResult->comicId = result.comic_id;
    questResult->reward = ToValues(result.reward);
}

// Reply can be any reply type with result, quest_list, user_profile and warehouse; here it is
// ResponseQuestClear or ResponseQuestReceive. It stores but does not save, so the caller follows
// it with SaveOutcome.
template <class Reply>
void ActionQuestList::_TakeOutcome(const Reply& reply) {
    SetQuestResult(*OrBlank(reply.result));
    SetQuestList(reply.quest_list);
    UserDataResponse::SetResponseProfile(reply.user_profile);
    UserDataResponse::SetUserWarehouse(reply.warehouse);
}

Routine ActionQuestClear::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<ResponseQuestClear>("sm_quest_clear.php", {{"quest_id", questId}});
    checkError(reply);
    // Clearing a quest makes any cached list that shows it out of date. The action knows only the
    // quest id and its event id is 0, so it drops every list instead of picking one.
    ClearCache();
    _TakeOutcome(*reply);
    UserDataResponse::SetResponseAlbum(reply->albums);
    ReplaceQuests(reply);
    SaveOutcome();
    Result->SetOk();
}

Routine ActionQuestReceive::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    // An id of 0 ends the action before the request is sent, though after the update step. The
    // format text is looked up at run time, so fmt cannot check it while compiling and needs
    // fmt::runtime.
    if (questId == 0)
        throw ActionException(MirrelActionResultCode::NgQuestError,
                              fmt::format(fmt::runtime(Localize("指定されたクエストが不正 questId:{}")), questId));
    const auto reply = co_await Send<ResponseQuestReceive>(
        "sm_quest_receive.php", {{"quest_id", questId}, {"event_id", eventId}, {"sort_type", sortType}});
    checkError(reply);
    _TakeOutcome(*reply);
    UserDataResponse::SetResponseOtomoUpdate(reply->otomos);
    UserDataResponse::SetResponseAlbumUpdate(reply->album);
    UserDataResponse::SetResponseQuest(reply->quests, reply->tasks);
    SaveOutcome();
    // Cached events hold quest counts such as receiveQuestNum, which would be stale once a quest
    // is taken. The unqualified call below is the inherited one and drops the quest lists.
    ActionQuestEventList::ClearCache();
    ClearCache();
    Result->SetOk();
}

// The event id 0 and the sort type only satisfy the base constructor; the mission request sends
// neither. The profile is read here, so the user data must exist before the action is made.
ActionMissionList::ActionMissionList() : ActionQuestList(GameManager::UserData->Profile, 0, SortType::QuestReceived) {}

Routine ActionMissionList::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<ResponseQuestList>("sm_mission_list.php");
    checkError(reply);
    SetQuestList(reply->quest_list);
    UserDataResponse::SetResponseQuest(reply->quests, reply->tasks);
    SaveQuests();
    Result->SetOk();
}

ActionMissionClear::ActionMissionClear(int questId) : ActionQuestClear(GameManager::UserData->Profile, questId) {}

Routine ActionMissionClear::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<ResponseQuestClear>("sm_mission_clear.php", {{"quest_id", questId}});
    checkError(reply);
    // No cache is dropped here, because mission lists are never put into one.
    _TakeOutcome(*reply);
    UserDataResponse::SetResponseQuest(reply->quests, reply->tasks);
    SaveOutcome();
    Result->SetOk();
}

void ActionQuestEventList::ClearCache() { GameManager::RemoveVolatilityData(CacheKey); }

Routine ActionQuestEventList::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    if (const auto cached = GameManager::GetVolatilityData<Ref<QuestEventList>>(CacheKey)) {
        questEventList = cached;
    } else {
        const auto reply = co_await Send<ResponseQuestEventList>("sm_quest_event_list.php");
        // As with the quest lists, the reference is cached first and the shared object is filled
        // by the next line.
        if (!checkError(reply)) GameManager::SetVolatilityData<Ref<QuestEventList>>(CacheKey, questEventList);
        questEventList->events = FillEach(reply->events, FillEvent);
    }
    Result->SetOk();
}

// Nothing is cached here, so each run asks the server again.
Routine ActionQuestComicList::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseComicList>("sm_quest_comic_list.php", {{"sort", sort}});
    checkError(reply);
    comicList->comics = FillEach(reply->comics, FillComic);
    Result->SetOk();
}

}  // namespace MrlApp::Parts
