// What each type of notice does: when it arrives, and when its turn comes.

#include "actions/BonusActions.h"
#include "actions/EventActions.h"
#include "actions/ProfileActions.h"
#include "actions/QuestActions.h"
#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "data/GameType.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "data/user/UserProfile.h"
#include "explore/ocean/CheckPointUI.h"
#include "explore/ocean/IslandUI.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/dialogs/ModalAssistNotice.h"
#include "farm/ui/dialogs/ModalInfoBanner.h"
#include "farm/ui/dialogs/ModalLevelup.h"
#include "farm/ui/dialogs/ModalVisitBonus.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/world/FarmEvent.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/FarmItems.h"
#include "quests/events/ModalEventEnd.h"
#include "quests/ModalGetItem.h"
#include "quests/SceneQuest.h"
#include "quests/UIQuestList.h"
#include "core/notice/NoticeChecker.h"
#include "title/bonus/LoginBonusModals.h"

namespace MrlApp::Scenes::Notice {

namespace {

using enum NoticeType;
using Quest::ModalGetItem;
using InfoType = ModalGetItem::InfoType;
using Rewards = std::vector<Ref<DataTypeValue>>;
using EndHandler = const SceneArgument::Handler&;

constexpr int MessageOrder = UISortOrder::MainMenuOnModal;
constexpr int BonusOrder = UISortOrder::ItemDetailOnModal;

// These only set badges and counters on the farm's frame.
constexpr std::array FrameTypes{QuestNum,    PostItemNum,  FarmBoardUnreadNum,  FarmBoardUnreadMsgNum,
                                InviteGuild, RaidRequest,  GuildBoardUnreadNum, RaidBattleExist,
                                Announce,    RequestGuild, MissionRewardNum};
// _Show opens a gift dialog for each of these before it looks at anything else, so they need no
// case in its switch.
constexpr std::array PresentTypes{JizenPresent,        PartnerMovingPresent, Makiba,
                                  CollaboFirstPresent, CollaboPresent,       Distribute};
// The rest of those that are queued as the server sends them.
constexpr std::array OtherQueuedTypes{LevelUp,         QuestNew,      QuestComplete,    AlbumComplete, CollectNew,
                                      CollectComplete, TaskComplete,  EventRewardPoint, Info,          EventRewardRank,
                                      ExpireJewelSoon, QuestAutoTake, MissionComplete};

bool IsAmong(NoticeType type, const auto& types) { return std::ranges::find(types, type) != types.end(); }

// MarketNew, ComeBack and LoginBonus are in none of the lists: _UpdateNotices deals with them on
// arrival, and they take no turn of their own.
bool IsQueuedType(NoticeType type) {
    return IsAmong(type, FrameTypes) || IsAmong(type, PresentTypes) || IsAmong(type, OtherQueuedTypes);
}

// Null until the farm's parts exist.
Handle<Farm::FarmManager> LoadedFarm() {
    // FarmFunction is checked as well as the manager. Routines ask again after a wait, because the
    // farm may have gone while a dialog was open.
    const auto farm = GameManager::FarmMgr();
    return farm && farm->FarmFunction ? farm : nullptr;
}

void ClearQuestCaches() {
    ActionQuestEventList::ClearCache();
    ActionQuestList::ClearCache();
}

// `open` gets the end callback for its dialog.
Routine ShowDialog(Callback<void(EndHandler)> open) {
    // The routine ends when the dialog runs the callback, so whoever awaits it goes on only after
    // the close. A dialog that never runs it would hold up the queue, since _execData stays set.
    const auto closed = UI::UIUtility::CreateWaitProcedure();
    open(closed->EndModal());
    co_await closed;
}

Routine ShowRewards(Rewards rewards, InfoType type, std::string message) {
    if (rewards.empty()) return {};
    return ShowDialog([=](EndHandler end) { ModalGetItem::Create(rewards, type, end, message); });
}

Routine ShowGift(const UserNotice& notice, InfoType type) {
    const auto gift = Make<UserNoticeDistribute>(notice.data);
    return ShowRewards({Make<DataTypeValue>(gift->dataType, gift->quantity, gift->itemId)}, type, notice.text);
}

Routine ShowMessage(const std::string& text) {
    return ShowDialog([text](EndHandler end) { UI::UICommonMessage::Create(text, end, MessageOrder); });
}

Routine ShowLevelUp(Ref<UserNotice> notice) {
    // StartFunction and EndFunction bracket the dialog. The farm is looked up afresh for the
    // second half, which is skipped if there is none by then.
    if (const auto farm = LoadedFarm()) farm->FarmFunction->StartFunction(false);
    co_await ShowDialog([notice](EndHandler end) { Farm::ModalLevelup::Create(notice, end); });
    if (const auto farm = LoadedFarm()) {
        farm->FarmItems->UpdateFarmExtendAreaObjs(false);
        farm->FarmFunction->EndFunction();
    }
    // A level that came with a short profile, as a reward from the post box does, leaves the features it opens shut
    // until a whole profile comes; the menu would keep them grey at the very level that opens them.
    const UserProfile& profile = *GameManager::UserData->Profile;
    // One closed feature is enough to fetch the whole profile; with all three open no request is
    // made.
    if (!profile.isExteriorOpen || !profile.isGuildOpen || !profile.isExchangeOpen)
        co_await Make<ActionUserProfileGet>()->ASyncExecute();
}

Routine GetEventPointReward(std::string data) {
    const auto goal = Make<UserNoticeEventRewardPoint>(data);
    const auto action = Make<ActionEventRewardPoint>(GameManager::UserData->Profile, goal->eventId, goal->rewardId);
    // The reward list is part of the answer, so the request must end before the dialog can be
    // built. An empty list shows nothing.
    co_await action->ASyncExecute();
    co_await ShowRewards(action->eventResult->reward, InfoType::Reward,
                         Localize(" イベントポイントが目標に到達しました"));
}

Routine LoadComeBackBonus() {
    const auto action = Make<ActionComebackBonusGet>();
    co_await action->ASyncExecute();
    if (!action->Result->IsOk() || action->items.empty()) co_return;
    co_await ShowDialog(
        [action](EndHandler end) { Login::LoginBonusModalComeBack::Create(action->items, end, BonusOrder); });
}

// Shows the items of all the days in one dialog. The first day's count replaces #num#: with a
// count of 30, プレイ日数#num#日突破ボーナス！ reads プレイ日数30日突破ボーナス！. An empty series returns before front() is
// read, which would be undefined on an empty list.
Routine ShowAllDays(const UserLoginBonus& series, InfoType type, const std::string& message) {
    if (series.items.empty()) return {};
    Rewards rewards;
    for (const auto& day : series.items) rewards.push_back(day->item);
    return ShowRewards(rewards, type, Strings::Replace(message, "#num#", std::to_string(series.items.front()->count)));
}

}  // namespace

// Queues the notices that need a turn, acts at once on some others, and gathers the types for
// _ExecUpdateType to pass to the farm's frame.
void NoticeChecker::_UpdateNotices() {
    std::vector<NoticeType> types;
    const auto note = [&types](NoticeType type) {
        if (!IsAmong(type, types)) types.push_back(type);
    };
    // A level-up lists what the market has gained with it, and only that: several level-ups in one reply each
    // take their own level's offers.
    std::string marketNews;
    // The loop walks a copy, so a call inside it that changes the user's list cannot invalidate
    // the iteration.
    for (const auto& notice : std::vector(GameManager::UserData->Notice->notices)) {
        if (_IsSameNotice(notice)) continue;
        switch (notice->type) {
            // Takes the offers gathered so far and leaves none for the next. For MarketNew A,
            // LevelUp, MarketNew B, LevelUp the texts become A and B; a level-up with no offers
            // before it gets an empty text, and offers after the last one are dropped.
            case LevelUp: notice->text = std::exchange(marketNews, {}); break;
            case MarketNew: marketNews += notice->text; break;
            case QuestComplete:
                if (const auto farm = LoadedFarm()) farm->FarmFunction->SetModifyLockQuest(true);
                break;
            case ComeBack: SetComeBackBonusNotice(); break;
            case LoginBonus: CheckLoginBonus(); break;
            default: break;
        }
        if (IsQueuedType(notice->type)) _noticeList.push_back(notice);
        note(notice->type);
    }
    // Notices still waiting from before count as well, so their types are not lost when the new
    // list replaces the old.
    for (const auto& notice : _noticeList) note(notice->type);
    _typeList = std::move(types);
}

void NoticeChecker::_ExecUpdateType() {
    if (!_typeList) return;
    // The list is taken out only once a farm is loaded. Until then it stays, and a newer one from
    // _UpdateNotices may replace it.
    if (const auto farm = LoadedFarm()) farm->FarmFrame->SetNoticeType(*std::exchange(_typeList, std::nullopt));
}

void NoticeChecker::_ExecNotice() {
    // One notice at a time: _execData is set while one is being shown, and the end callback clears
    // it to let the next in.
    if (_execData || _noticeList.empty()) return;
    _execData = _noticeList.front();
    // Taken off before it runs, so that _ShowQuestClear and _TakeQuest, which search the queue, do
    // not find the notice being shown.
    _noticeList.erase(_noticeList.begin());
    _execFunc = StartRoutine(this, _Show(_execData), Bind(this, [this] { _execData = nullptr; }));
}

Routine NoticeChecker::_Show(Ref<UserNotice> notice) {
    const auto farm = LoadedFarm();
    if (IsAmong(notice->type, PresentTypes)) return ShowGift(*notice, InfoType::Present);
    // Goes on into the switch, where a badge type matches no case and ends without a dialog.
    if (IsAmong(notice->type, FrameTypes) && farm) farm->FarmFrame->SetNotice(notice);
    if (notice->type == QuestNew || notice->type == TaskComplete) ClearQuestCaches();

    switch (notice->type) {
        case LevelUp: return ShowLevelUp(notice);
        case QuestComplete: return _ShowQuestClear(notice);
        case QuestAutoTake: return _TakeQuest(notice);
        case AlbumComplete: return ShowGift(*notice, InfoType::Album);
        case CollectComplete: return ShowGift(*notice, InfoType::Collection);
        case CollectNew:
        case MissionComplete:
        case TaskComplete: return ShowMessage(notice->text);
        case EventRewardPoint: return GetEventPointReward(notice->data);
        case EventRewardRank: return _ShowEventEnd(notice);
        case LoginBonusComeBack: return LoadComeBackBonus();
        case Info: return ShowDialog([notice](EndHandler end) { Farm::ModalInfoBanner::Create(notice, end); });
        case SpVisitBonus: return ShowDialog([notice](EndHandler end) { Farm::ModalVisitBonus::Create(notice, end); });
        case SpComeVisitors: return ShowDialog(&Farm::ModalAssistNotice::Create);
        case SpNotice: return farm ? farm->FarmFunction->StartOpenNotice(GameType::UrlInfomation) : Routine();
        // The login bonus types that _ShowLoginBonus knows are shown from here, and passed over
        // while there is no bonus data. Other types get an empty routine either way.
        default: return _bonusData ? _ShowLoginBonus(notice->type) : Routine();
    }
}

Routine NoticeChecker::_ShowLoginBonus(NoticeType type) {
    using namespace Login;
    // The callbacks hold this reference, so the dialog keeps its data even if _bonusData is
    // replaced meanwhile.
    const auto bonus = _bonusData;
    switch (type) {
        case LoginBonusRandom: return ShowAllDays(*bonus->random, InfoType::Login, Localize("本日のログインボーナス"));
        case LoginBonusTotal:
            return ShowAllDays(*bonus->total, InfoType::Tsuusan, Localize("プレイ日数#num#日突破ボーナス！"));
        case LoginBonusDaily:
            return ShowDialog(
                [bonus](EndHandler end) { LoginBonusModalSeries::Create(bonus->daily, end, true, BonusOrder); });
        case LoginBonusSerial:
            return ShowDialog(
                [bonus](EndHandler end) { LoginBonusModalSeries::Create(bonus->serial, end, false, BonusOrder); });
        case LoginBonusRegist:
            return ShowDialog(
                [bonus](EndHandler end) { LoginBonusModalBiginner::Create(bonus->regist, end, BonusOrder); });
        default: return {};
    }
}

Routine NoticeChecker::_ShowQuestClear(Ref<UserNotice> notice) {
    ClearQuestCaches();
    if (const auto farm = LoadedFarm()) farm->FarmFunction->StartFunction(false);
    co_await ShowDialog([notice](EndHandler end) { Quest::SceneQuest::StartQuestClear(notice, end); });
    if (const auto farm = LoadedFarm()) {
        farm->FarmFunction->EndFunction();
        farm->FarmEvent->ResetCheckCount();
        // The lock stays while a QuestAutoTake still waits in the queue, and _TakeQuest lifts it.
        // With QuestAutoTake and Info left the count is 1 and it stays; with Info alone the count
        // is 0 and it goes.
        farm->FarmFunction->SetModifyLockQuest(std::ranges::count(_noticeList, QuestAutoTake, &UserNotice::type) > 0);
    }
}

Routine NoticeChecker::_TakeQuest(Ref<UserNotice> notice) {
    using Quest::SceneQuest, Quest::UIQuestList;
    ClearQuestCaches();
    const auto quest = Make<UserNoticeQuest>(notice->data);
    int listEventId = 0;
    SortType sortType{};
    // Fills in the event and sort order selected in the quest list. The request uses the sort
    // order, and the event decides below whether the list is touched.
    UIQuestList::GetSelectSortType(listEventId, sortType);

    const auto received = UI::UIUtility::CreateWaitProcedure();
    co_await SceneQuest::ConnectActionQuestReceive(quest->questId, quest->eventId, sortType, received->EndAction());
    co_await received;

    // Lifted whether or not the quest was received, or a failed receive would leave the lock in
    // place.
    if (const auto farm = LoadedFarm()) farm->FarmFunction->SetModifyLockQuest(false);
    if (listEventId != quest->eventId || !SceneQuest::GetQuestReceiveResult()) co_return;
    const auto isItsClear = [&](const auto& queued) {
        return queued->IsEqual(QuestComplete, std::to_string(quest->questId));
    };
    // A quest whose own completion is already queued only gets the mark; otherwise the list is
    // updated with the results of the receive.
    if (std::ranges::any_of(_noticeList, isItsClear)) {
        UIQuestList::SetRecieveMark(quest->questId);
    } else {
        UIQuestList::UpdateList(quest->questId, SceneQuest::GetQuestReceiveResultList());
    }
}

bool NoticeChecker::_CanShowEventEnd() {
    const auto farm = LoadedFarm();
    // Only an open island or checkpoint window on the player's own main farm holds the event's end
    // back.
    return !farm || !farm->IsMyMainFarm() || (!UI::IslandUI::IsOpen() && !UI::CheckPointUI::IsOpen());
}

Routine NoticeChecker::_ShowEventEnd(Ref<UserNotice> notice) {
    if (!_CanShowEventEnd()) {
        // The notice is handed to _ReSend_SetList, while the empty routine lets the queue move on.
        _ReSend_SetList(notice);
        return {};
    }
    const int eventId = Make<UserNoticeEventRewardRank>(notice->data)->eventId;
    return ShowDialog([eventId](EndHandler end) { Quest::ModalEventEnd::Create(eventId, end); });
}

}  // namespace MrlApp::Scenes::Notice
