// The notices whose turn opens a quest's flow, a reward or a short message.

#include "actions/EventActions.h"
#include "actions/QuestActions.h"
#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/notice/NoticeChecker.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "farm/Farm.h"
#include "quests/ModalGetItem.h"
#include "quests/NoticeDialogs.h"
#include "quests/SceneQuest.h"
#include "quests/UIQuestList.h"
#include "quests/events/ModalEventEnd.h"

namespace MrlApp::Scenes::Quest {

namespace {

using Notice::NoticeChecker;
using enum NoticeType;
using InfoType = ModalGetItem::InfoType;
using Rewards = std::vector<Ref<DataTypeValue>>;
using Quest::NoticeDialogs::EndHandler;
using Quest::NoticeDialogs::ShowDialog;
using Quest::NoticeDialogs::ShowRewards;

constexpr int MessageOrder = UISortOrder::MainMenuOnModal;

// Drops both lists together, so that quest data from before a notice is not served after it.
void ClearQuestCaches() {
    ActionQuestEventList::ClearCache();
    ActionQuestList::ClearCache();
}

// Not a coroutine: the notice is read before this returns, so a reference is enough.
Routine ShowGift(const UserNotice& notice, InfoType type) {
    const auto gift = Make<UserNoticeDistribute>(notice.data);
    return ShowRewards({Make<DataTypeValue>(gift->dataType, gift->quantity, gift->itemId)}, type, notice.text);
}

Routine ShowMessage(const std::string& text) {
    // The text is copied into the opener, as the caller's string may not last as long as the
    // dialog.
    return ShowDialog([text](EndHandler end) { UI::UICommonMessage::Create(text, end, MessageOrder); });
}

// A coroutine, so data comes by value: a reference could dangle after the first wait. The notice
// only names the goal; the rewards shown are those the action brings back.
Routine GetEventPointReward(std::string data) {
    const auto goal = Make<UserNoticeEventRewardPoint>(data);
    const auto action = Make<ActionEventRewardPoint>(GameManager::UserData->Profile, goal->eventId, goal->rewardId);
    co_await action->ASyncExecute();
    co_await ShowRewards(action->eventResult->reward, InfoType::Reward,
                         Localize(" イベントポイントが目標に到達しました"));
}

Routine ShowQuestClear(Handle<NoticeChecker> checker, Ref<UserNotice> notice) {
    ClearQuestCaches();
    Farm::HoldFarmForQuestNotice();
    co_await ShowDialog([notice](EndHandler end) { SceneQuest::StartQuestClear(notice, end); });
    // Counted after the dialog has closed, so a QuestAutoTake notice queued in the meantime is
    // seen too; the farm is told whether one waits.
    Farm::ReleaseFarmAfterQuestNotice(std::ranges::count(checker->Queued(), QuestAutoTake, &UserNotice::type) > 0);
}

Routine TakeQuest(Handle<NoticeChecker> checker, Ref<UserNotice> notice) {
    ClearQuestCaches();
    const auto quest = Make<UserNoticeQuest>(notice->data);
    int listEventId = 0;
    SortType sortType{};
    // Read before the quest is received, since that call takes the list's sort type; listEventId
    // serves the comparison further down.
    UIQuestList::GetSelectSortType(listEventId, sortType);

    // EndAction finishes this wait, so the results are read only after both the routine and its
    // end callback are through.
    const auto received = UI::UIUtility::CreateWaitProcedure();
    co_await SceneQuest::ConnectActionQuestReceive(quest->questId, quest->eventId, sortType, received->EndAction());
    co_await received;

    // Comes before the early return, so the farm is unlocked even when the list shows another
    // event or nothing was received.
    Farm::SetFarmQuestLock(false);
    if (listEventId != quest->eventId || !SceneQuest::GetQuestReceiveResult()) co_return;
    const auto isItsClear = [&](const auto& queued) {
        return queued->IsEqual(QuestComplete, std::to_string(quest->questId));
    };
    // If quest 12 is taken while a QuestComplete notice with the data 12 waits, the list only gets
    // a mark for it; otherwise it is updated with the received results.
    if (std::ranges::any_of(checker->Queued(), isItsClear)) {
        UIQuestList::SetRecieveMark(quest->questId);
    } else {
        UIQuestList::UpdateList(quest->questId, SceneQuest::GetQuestReceiveResultList());
    }
}

void RegisterGift(NoticeType type, InfoType infoType) {
    NoticeChecker::RegisterOpener(
        type, [infoType](NoticeChecker&, Ref<UserNotice> notice) { return ShowGift(*notice, infoType); });
}

void RegisterMessage(NoticeType type) {
    NoticeChecker::RegisterOpener(type, [type](NoticeChecker&, Ref<UserNotice> notice) {
        // A new quest or a finished task changes the lists that the quest screens keep.
        if (type == TaskComplete) ClearQuestCaches();
        return ShowMessage(notice->text);
    });
}

}  // namespace

// Ties the notice types to their openers. The gift types share ShowGift and differ in the InfoType
// given to the dialog; the message types show the notice's own text.
void RegisterQuestNotices() {
    for (const NoticeType type :
         {JizenPresent, PartnerMovingPresent, Makiba, CollaboFirstPresent, CollaboPresent, Distribute})
        RegisterGift(type, InfoType::Present);
    RegisterGift(AlbumComplete, InfoType::Album);
    RegisterGift(CollectComplete, InfoType::Collection);
    for (const NoticeType type : {CollectNew, MissionComplete, TaskComplete}) RegisterMessage(type);
    NoticeChecker::RegisterOpener(QuestNew, [](NoticeChecker&, Ref<UserNotice>) {
        // A new quest shows nothing by itself: the caches go, and an empty routine is returned.
        ClearQuestCaches();
        return Routine();
    });
    NoticeChecker::RegisterOpener(QuestComplete, [](NoticeChecker& checker, Ref<UserNotice> notice) {
        // The coroutine runs on after this lambda has returned, so it gets a handle and a Ref by
        // value instead of the checker's reference.
        return ShowQuestClear(Handle<NoticeChecker>(&checker), notice);
    });
    NoticeChecker::RegisterOpener(QuestAutoTake, [](NoticeChecker& checker, Ref<UserNotice> notice) {
        return TakeQuest(Handle<NoticeChecker>(&checker), notice);
    });
    NoticeChecker::RegisterOpener(
        EventRewardPoint, [](NoticeChecker&, Ref<UserNotice> notice) { return GetEventPointReward(notice->data); });
    NoticeChecker::RegisterOpener(EventRewardRank, [](NoticeChecker&, Ref<UserNotice> notice) {
        const int eventId = Make<UserNoticeEventRewardRank>(notice->data)->eventId;
        // Only the event's id is captured; the notice itself is not needed once it is read.
        return ShowDialog([eventId](EndHandler end) { ModalEventEnd::Create(eventId, end); });
    });
}

}  // namespace MrlApp::Scenes::Quest
