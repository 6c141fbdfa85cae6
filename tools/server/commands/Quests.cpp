// Quests: taken from an event's list, advanced by tasks, and cleared for their rewards. The farm's tasks are counted
// by the client and reach the quest log through the change log; supplies and skips are counted here.

#include "data/enums/ListEnums.h"
#include "data/master/Event.h"
#include "data/master/MarketBuy.h"
#include "data/master/PrizePackage.h"
#include "data/master/Quest.h"
#include "data/response/ExploreReplies.h"
#include "data/response/MarketReplies.h"
#include "data/response/QuestReplies.h"
#include "data/user/RecordLists.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Resources.h"
#include "platform/render/Texture.h"
#include "server/game/EventEntries.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

using QuestMaster = Master::Quest;
using TaskMaster = Master::Quest::TaskData;

// What the quest log forgets when a quest is taken again.
struct QuestHistory : Object {
    static constexpr auto PartName = "quest_history";

    // A quest gets its entry at its first collected reward, when Clear calls Of. completeCount is
    // what IsRepeatable holds against the quest's repeatTimes, and clearTime is the latest
    // collection, overwritten at each one.
    struct Entry {
        int questId = 0;
        int completeCount = 0;
        int clearTime = 0;
        FIELDS(questId, completeCount, clearTime);
    };

    // Holds at most one entry per quest, since Of looks for one before it adds. A quest without an
    // entry counts as completed zero times.
    std::vector<Entry> entries;
    // The events whose quest list has been shown once.
    std::vector<int> seenEvents;
    // The quests that a list has shown open, which the Quests button no longer calls new.
    std::vector<int> seenQuests;
    FIELDS(entries, seenEvents, seenQuests);

    // Finds the quest's entry or appends a blank one. The reference points into the vector, so it
    // must not be kept across another call that may append. For reading, QuestBook::History does
    // the same lookup and leaves the list as it is.
    Entry& Of(int questId) {
        const auto entry = std::ranges::find(entries, questId, &Entry::questId);
        return entry != entries.end() ? *entry : entries.emplace_back(Entry{.questId = questId});
    }
};

// Turns an amount into the row that a reply carries.
Ref<ResponseDataTypeValue> Amount(const DataTypeValue& amount) {
    // The supply notice reads one field and the got-items dialog another: both carry the amount.
    const auto row = Replies::Amount(amount);
    // For a farm item or a costume the quantity is left as it came, as a farm item's value is its
    // id. For the rest the amount itself sits in value: 50 exp is built as quantity 1, value 50,
    // and the row must say quantity 50 as well.
    if (amount.type != DataType::Farm && amount.type != DataType::Costume) row->quantity = row->value;
    return row;
}

// Lists all the prizes of a package and draws nothing. A number without a package gives an empty
// list, so callers pass the master's number on without checking it first.
std::vector<Ref<DataTypeValue>> PackageOf(int packageNo) {
    std::vector<Ref<DataTypeValue>> items;
    if (const auto package = Masters().PrizePackages->GetItem(packageNo)) {
        for (const auto& prize : package->Prizes) items.push_back(prize->PrizeItem);
    }
    return items;
}

// The rewards that do not depend on luck. Row shows this list and Clear grants it, so what the
// quest promises and what it pays come from the same place.
std::vector<Ref<DataTypeValue>> FixedRewards(const QuestMaster& quest) {
    std::vector<Ref<DataTypeValue>> rewards;
    const auto add = [&](DataType type, int value) {
        // An amount of zero or less is left out, so the client gets no row for a reward the quest
        // does not give. The amount goes into value and the quantity stays 1, which is the form
        // Amount expects.
        if (value > 0) rewards.push_back(Make<DataTypeValue>(type, 1, value));
    };
    add(DataType::Deny, quest.Reward.deny);
    add(DataType::Exp, quest.Reward.exp);
    add(DataType::Evp, quest.Reward.evp);
    add(DataType::GachaTicket, quest.Reward.gachaTicket);
    std::ranges::copy(PackageOf(quest.Reward.fPackageNo), std::back_inserter(rewards));
    return rewards;
}

std::vector<Ref<ResponseDataTypeValue>> Rows(const std::vector<Ref<DataTypeValue>>& amounts) {
    std::vector<Ref<ResponseDataTypeValue>> rows;
    for (const auto& amount : amounts) rows.push_back(Amount(*amount));
    return rows;
}

// One player's quest log read against the master table, built afresh by each handler and hook. The
// log is held by reference and its entries are shared, so a const QuestBook still changes the log
// when someone writes through an entry it has handed out.
class QuestBook {
public:
    explicit QuestBook(Request& request) : player(request), log(player.Part<QuestLog>()) {}

    // Returns the log's own entry, not a copy, or null if the quest is not in the log. A collected
    // quest stays in the log as ClearedReward, so a result here does not mean that the quest is
    // running.
    Ref<ResponseUserQuest> Held(int questId) const {
        return FirstWhere(log.quests, [&](const auto& quest) { return quest.quest_id == questId; });
    }
    // Searches by task id alone, whichever quest the task belongs to, so it counts on quests not
    // sharing task ids.
    Ref<ResponseUserTask> HeldTask(int taskId) const {
        return FirstWhere(log.tasks, [&](const auto& task) { return task.task_id == taskId; });
    }

    // For ids that come from a request. It relies on Refuse not returning, because the pointer is
    // dereferenced right after. Code that walks the log looks quests up by itself instead and
    // skips unknown ones, so that one entry does not spoil the whole reply.
    const QuestMaster& Master(int questId) const {
        // An id at or above ID_LIMIT is treated as no quest at all, without asking the table.
        const auto quest = questId < QuestMaster::ID_LIMIT ? Masters().Quests->GetItem(questId) : nullptr;
        if (!quest) Refuse(ResponseCode::NgQuestNotExist, fmt::format("There is no quest {}.", questId));
        return *quest;
    }

    // Both ends of the range count, and an upper level of 0 means there is none. With 5 and 10 the
    // quest shows from level 5 through level 10; with 5 and 0 it shows from level 5 on.
    bool IsVisible(const QuestMaster& quest) const {
        const int level = player.profile.level;
        return quest.OpenCond.levelLower <= level &&
               (quest.OpenCond.levelUpper == 0 || level <= quest.OpenCond.levelUpper);
    }
    // A second level, apart from the one for showing: a quest that is visible but not yet
    // receivable appears in the list as Locked.
    bool IsReceivable(const QuestMaster& quest) const { return player.profile.level >= quest.RecvCond.levelLower; }
    // repeatTimes is the total number of completions, the first included. With 3 it holds after
    // two completions and fails after the third. The first taking does not depend on it, since
    // StatusOf asks only about a collected quest.
    bool IsRepeatable(const QuestMaster& quest) const {
        return quest.repeatTimes > History(quest.questId).completeCount;
    }
    // Returns a copy, and a blank entry with zero counts for a quest never completed, so reading
    // never adds to the history.
    QuestHistory::Entry History(int questId) const {
        const auto& entries = player.Part<QuestHistory>().entries;
        const auto entry = std::ranges::find(entries, questId, &QuestHistory::Entry::questId);
        return entry != entries.end() ? *entry : QuestHistory::Entry{.questId = questId};
    }

    // As the list shows it: the log's status, or whether it can be taken.
    QuestStatus StatusOf(const QuestMaster& quest) const {
        // The log's status stands, with one exception: a collected quest with repeats left falls
        // through and is judged by level, as if it had never been taken. A collected quest without
        // repeats therefore stays ClearedReward, which is what drops it from the lists.
        if (const auto held = Held(quest.questId)) {
            if (held->status != QuestStatus::ClearedReward || !IsRepeatable(quest)) return held->status;
        }
        return IsReceivable(quest) ? QuestStatus::Open : QuestStatus::Locked;
    }

    // Those of the event that are shown: taken ones, and those that may be. Collected ones drop out.
    std::vector<Ref<QuestMaster>> QuestsOf(int eventId) const {
        // The order of the master table is kept, and List's sorts build on it. ClearedReward here
        // means that no repeats are left, because StatusOf has already turned a repeatable quest
        // back into Open or Locked.
        std::vector<Ref<QuestMaster>> quests;
        for (const auto& quest : Masters().Quests->Items) {
            if (quest->eventId != eventId || !IsVisible(*quest)) continue;
            if (StatusOf(*quest) == QuestStatus::ClearedReward) continue;
            quests.push_back(quest);
        }
        return quests;
    }

    // Builds the list's row for one quest from three places: the master table, the log and the
    // history.
    Ref<ResponseQuest> Row(const QuestMaster& quest) const {
        const auto row = Make<ResponseQuest>();
        row->quest_id = quest.questId;
        row->title = quest.title;
        row->status = StatusOf(quest);
        row->complete_count = History(quest.questId).completeCount;
        const auto held = Held(quest.questId);
        // Being held is not enough. A repeatable quest that was collected is still in the log
        // while its row reads Open, and it must not show the times of its last run. The comparison
        // needs Open and Locked to come before Received in QuestStatus.
        if (held && row->status >= QuestStatus::Received) {
            row->time = held->r_time;
            row->l_time = held->e_time;
        } else {
            row->is_new = 1;
        }
        // Progress is counted in whole tasks, not in steps of a task, and the target is the number
        // of tasks that must be cleared.
        row->target = quest.ClearTaskNum();
        row->progress = CountCleared(quest.questId);
        row->receive_items = Rows(PackageOf(quest.RecvCond.packageNo));
        row->reward_fixed = Rows(FixedRewards(quest));
        // Shows the whole package as what might come. Clear gives one prize drawn from it.
        row->reward_random = Rows(PackageOf(quest.Reward.RPackageNo));
        return row;
    }

    // The partitions and the sort are stable, so within a group, or among equal limits, the quests
    // stay in table order. A sort value that matches none of the three leaves the table order
    // untouched.
    std::vector<Ref<ResponseQuest>> List(int eventId, SortType sort) const {
        std::vector<Ref<ResponseQuest>> rows;
        for (const auto& quest : QuestsOf(eventId)) rows.push_back(Row(*quest));
        const auto isTaken = [](const auto& row) { return row->status >= QuestStatus::Received; };
        if (sort == SortType::QuestReceived) std::ranges::stable_partition(rows, isTaken);
        if (sort == SortType::QuestUnReceived) std::ranges::stable_partition(rows, std::not_fn(isTaken));
        if (sort == SortType::QuestTimeLimit) {
            // A limit of 0 means none and must go last, not first, so it is read as the largest
            // int. Limits of 0, 500 and 300 come out as 300, 500, 0.
            const auto limit = [](const auto& row) { return row->l_time > 0 ? row->l_time : INT_MAX; };
            std::ranges::stable_sort(rows, std::less{}, limit);
        }
        return rows;
    }

    // Counts in the log, so a quest with no tasks there gives 0.
    int CountCleared(int questId) const {
        return static_cast<int>(std::ranges::count_if(log.tasks, [&](const auto& task) {
            return task->quest_id == questId && task->status == TaskStatus::Cleared;
        }));
    }

    // After a task has moved.
    bool CheckCleared(const QuestMaster& quest) const {
        // Only a Received quest is moved, so a collected one is never pulled back to Cleared. The
        // answer is also true if the quest was Cleared before, which makes repeated calls
        // harmless. With three tasks needed, two cleared give false, and the third moves the quest
        // and gives true.
        const auto held = Held(quest.questId);
        if (held && held->status == QuestStatus::Received && CountCleared(quest.questId) >= quest.ClearTaskNum())
            held->status = QuestStatus::Cleared;
        return held && held->status == QuestStatus::Cleared;
    }

    // A task of a running quest.
    std::pair<const TaskMaster&, Ref<ResponseUserTask>> RunningTask(int questId, int taskId) const {
        // Gives the master's task together with the log's entry for it. The quest and the task
        // must both be Received, so a cleared task can be neither skipped nor supplied again. What
        // callers write to the entry changes the log itself.
        const QuestMaster& quest = Master(questId);
        const auto task = FirstWhere(quest.Task, [&](const auto& each) { return each.taskId == taskId; });
        const auto held = HeldTask(taskId);
        const auto heldQuest = Held(questId);
        if (!task || !held || !heldQuest || heldQuest->status != QuestStatus::Received ||
            held->status != TaskStatus::Received)
            Refuse(ResponseCode::NgQuestTaskNotReceived, "That task is not under way.");
        return {*task, held};
    }

    // Must stay declared before log: members are initialised in the order of declaration, and log
    // is taken from player.
    const Player player;
    QuestLog& log;
};

// The first look at an event's quests tells what the event is, unless the game has told so already.
bool IsAboutKnown(Request& request, const std::vector<int>& seen, int eventId) {
    // Either source is enough: this player has opened the event's quest list before, or the
    // event's own entry says that its introduction was shown.
    return std::ranges::count(seen, eventId) || EventEntries::Find(request, eventId).isAboutShown;
}

// The steps a task needs, at least 1, so a task whose table value is 0 or less still takes one
// step. Showing, skipping, supplying and advancing all go through here, which keeps them agreed on
// when a task is full.
int TargetOf(const TaskMaster& task) { return std::max(task.Objective.value, 1); }

// Counts the quests of each event in its term. It reads seenEvents without adding to it: looking
// at the events does not count as looking at an event's quests, so First stays until List is asked
// for.
Ref<ResponseQuestEventList> EventList(Request& request) {
    const QuestBook book(request);
    const auto reply = Make<ResponseQuestEventList>();
    const auto& seen = request.Part<QuestHistory>().seenEvents;
    for (const auto& event : Masters().Events->Items) {
        if (!event->IsExistTerm(request.now)) continue;
        const auto row = reply->events.emplace_back(Make<ResponseQuestEvent>());
        row->event_id = event->eventId;
        row->title = event->title;
        row->image_url = event->imageUrl;
        row->s_time = event->sTime;
        row->e_time = event->eTime;
        row->status = EventEntries::StatusOf(*event, request.now);
        row->is_reward = EventEntries::Find(request, event->eventId).isRankRewardTaken;
        row->notify_status =
            IsAboutKnown(request, seen, event->eventId) ? EventNotifyStatus::Watched : EventNotifyStatus::First;
        for (const auto& quest : book.QuestsOf(event->eventId)) {
            // Quests with nothing left to collect are not counted, as QuestsOf has dropped them.
            // Locked ones raise this number alone. One running, two open and one locked quest give
            // 4 here, 1 received and 2 new.
            ++row->quest_num;
            const QuestStatus status = book.StatusOf(*quest);
            if (status >= QuestStatus::Received) ++row->receive_quest_num;
            if (status == QuestStatus::Open) ++row->new_quest_num;
        }
    }
    return reply;
}

// Besides answering, this marks the event and its open quests as seen, so asking twice can give a
// different notify_status.
Ref<ResponseQuestList> List(Request& request) {
    const QuestBook book(request);
    const int eventId = request.Int("event_id");
    if (!Masters().Events->GetItem(eventId)) Refuse(ResponseCode::NgQuestInvalid, "There is no such event.");
    auto& seen = request.Part<QuestHistory>().seenEvents;
    const auto reply = Make<ResponseQuestList>();
    reply->event_id = eventId;
    // Must be read before the event is added to seen on the next line, or the first look would
    // already say Watched.
    reply->notify_status = IsAboutKnown(request, seen, eventId) ? EventNotifyStatus::Watched : EventNotifyStatus::First;
    if (!std::ranges::count(seen, eventId)) seen.push_back(eventId);
    reply->quest_list = book.List(eventId, static_cast<SortType>(request.Int("sort_type")));
    // Only open quests are marked, so a locked one still counts as new on the day it opens.
    // Nothing removes an id from this list, so a repeatable quest that opens again is not called
    // new a second time. TellQuestMarks works on the finished reply and so already finds these
    // quests seen.
    auto& seenQuests = request.Part<QuestHistory>().seenQuests;
    for (const auto& row : reply->quest_list)
        if (row->status == QuestStatus::Open && !std::ranges::count(seenQuests, row->quest_id))
            seenQuests.push_back(row->quest_id);
    reply->quests = book.log.quests;
    reply->tasks = book.log.Told();
    return reply;
}

// Takes a quest on, and hands out the supplies that come with it.
Ref<ResponseQuestReceive> Receive(Request& request) {
    const QuestBook book(request);
    const QuestMaster& quest = book.Master(request.Int("quest_id"));
    const QuestStatus status = book.StatusOf(quest);
    // A repeatable quest that was collected reads Open from StatusOf, so it passes both refusals
    // and can be taken again.
    if (status >= QuestStatus::Received && status != QuestStatus::ClearedReward)
        Refuse(ResponseCode::NgQuestReceived, "You have taken that quest on already.");
    // Visibility is asked separately because StatusOf looks at the receiving level alone and would
    // call a hidden quest Open. The quest's own description of its condition serves as the refusal
    // when it has one.
    if (!book.IsVisible(quest) || status == QuestStatus::Locked || (status == QuestStatus::ClearedReward))
        Refuse(ResponseCode::NgQuestInvalid,
               quest.RecvCond.desc.empty() ? std::string("That quest cannot be taken yet.") : quest.RecvCond.desc);

    // The refusals above come before this first change, so a refused request leaves the log and
    // the player's goods as they were.
    book.player.StartQuest(quest.questId);
    // Kept in a variable because the same list is first granted and then shown in the reply.
    const auto supplies = PackageOf(quest.RecvCond.packageNo);
    for (const auto& item : supplies) book.player.Grant(*item, {JewelUsePlace::Manage, quest.title});

    const auto reply = Make<ResponseQuestReceive>();
    reply->result = Make<ResponseQuestResult>();
    reply->result->quest_id = quest.questId;
    reply->result->comic_id = quest.entryComicId;
    reply->result->reward = Rows(supplies);
    reply->event_id = quest.eventId;
    reply->user_profile = Replies::UserProfile(book.player);
    // Has to follow the grants, so that the supplies are among the changed items.
    Replies::AddItems(reply->warehouse, book.player.ChangedItems());
    reply->quest_list = book.List(quest.eventId, static_cast<SortType>(request.IntOr("sort_type", 0)));
    reply->quests = book.log.quests;
    reply->tasks = book.log.Told();
    return reply;
}

// Works for a quest that has not been taken too: its tasks then show as Pre with no progress.
Ref<ResponseTaskList> Detail(Request& request) {
    const QuestBook book(request);
    const QuestMaster& quest = book.Master(request.Int("quest_id"));
    const auto reply = Make<ResponseTaskList>();
    reply->quest_id = quest.questId;
    int no = 0;
    for (const auto& task : quest.Task) {
        const auto row = reply->tasks.emplace_back(Make<ResponseTask>());
        row->task_id = task->taskId;
        // Numbered from 1 in the master's order, not by task id.
        row->no = ++no;
        row->title = task->title;
        row->desc = task->desc.empty() ? task->title : task->desc;
        row->hint = task->hint;
        row->type = static_cast<TaskType>(task->Objective.type);
        row->target_type = static_cast<TaskTargetType>(task->Objective.targetType);
        row->target = TargetOf(*task);
        row->target_id = task->Objective.targetPrimary;
        row->target_id2 = task->Objective.targetSecondary;
        row->jewel = task->skipJewel;
        const auto held = book.HeldTask(task->taskId);
        // A task entry in the log is not proof that the quest is running. The check on StatusOf
        // keeps a collected, repeatable quest from showing the progress of its last run.
        const bool isRunning = held && book.Held(quest.questId) && book.StatusOf(quest) >= QuestStatus::Received;
        row->status = isRunning ? held->status : TaskStatus::Pre;
        // Capped at the target, so the client is never shown more than a full task.
        row->progress = isRunning ? std::min(held->progress, row->target) : 0;
    }
    return reply;
}

// Clears a running task for gems. The three checks, under way, skippable and affordable, stand
// before the payment.
Ref<ResponseTaskSkip> Skip(Request& request) {
    const QuestBook book(request);
    const int questId = request.Int("quest_id");
    const auto [task, held] = book.RunningTask(questId, request.Int("task_id"));
    // A price below 1 marks a task that cannot be skipped, not one that is skipped for free.
    if (task.skipJewel < 1) Refuse(ResponseCode::NgQuestTaskSkipInvalid, "That task cannot be skipped.");
    if (book.player.profile.jewel < task.skipJewel)
        Refuse(ResponseCode::NgQuestTaskSkipJewelShort, "You do not have enough gems.");
    // For gems the amount is the third value and the quantity stays 1. A farm item is the other
    // way round: its count is the quantity and the third value is its id, as in Supply.
    book.player.Pay({DataType::Jewel, 1, task.skipJewel}, {JewelUsePlace::OutgoOther, "Task skip"});
    held->status = TaskStatus::Cleared;
    // Filled to the target, so that a skipped task looks the same as one that was worked through.
    held->progress = TargetOf(task);

    const auto reply = Make<ResponseTaskSkip>();
    reply->jewel = book.player.profile.jewel;
    reply->task = Make<ResponseTaskSkipTask>();
    reply->task->task_id = held->task_id;
    reply->task->status = held->status;
    reply->task->progress = held->progress;
    // More than a report: this call is what moves the quest to Cleared if the skipped task was its
    // last. It must come after the task's status is set.
    reply->task->is_clear_quest = book.CheckCleared(book.Master(questId));
    reply->task->u_time = request.now;
    reply->quests = book.log.quests;
    reply->tasks = book.log.Told();
    return reply;
}

// A kind target takes the kind's items in table order.
std::vector<int> SuppliedItems(const TaskMaster& task) {
    // Any target other than a kind names one item. For a kind, the order of the result decides
    // which items Supply uses up first.
    if (task.Objective.targetType != ToInt(TaskTargetType::Kind)) return {task.Objective.targetPrimary};
    std::vector<int> ids;
    for (const auto& item : Masters().FarmItems->GetkindItems(task.Objective.targetPrimary))
        ids.push_back(item->farmItemId);
    return ids;
}

// Takes farm items out of the warehouse and counts them towards a supply task, in one go or in
// several.
Ref<ResponseTaskSupply> Supply(Request& request) {
    const QuestBook book(request);
    const int questId = request.Int("quest_id");
    const auto [task, held] = book.RunningTask(questId, request.Int("task_id"));
    if (task.Objective.type != ToInt(TaskType::ItemSupply))
        Refuse(ResponseCode::NgQuestInvalid, "That task takes no supplies.");
    const int quantity = request.Int("quantity");
    // No more than the rest is taken, so items are never spent beyond the target. With a target of
    // 10 and progress of 7, quantities 1 to 3 pass.
    if (quantity < 1 || quantity > TargetOf(task) - held->progress)
        Refuse(ResponseCode::NgQuestTaskQuantityInvalid, "That is not how many the task needs.");
    const std::vector<int> items = SuppliedItems(task);
    // The stock is added up over all fitting items before the first one is paid, so a shortage is
    // refused with nothing taken.
    int inWarehouse = 0;
    for (const int itemId : items) inWarehouse += book.player.CountInWarehouse(itemId);
    if (inWarehouse < quantity) Refuse(ResponseCode::NgQuestTaskItemShortage, "You do not have that many.");
    // Uses up one item before it goes to the next. For a quantity of 5, with 3 of the first item
    // and 4 of the second, it takes 3 and then 2.
    int left = quantity;
    for (const int itemId : items) {
        const int taken = std::min(left, book.player.CountInWarehouse(itemId));
        book.player.Pay({DataType::Farm, taken, itemId}, {}, UserFarmItemDeletedFlg::ItemUse);
        left -= taken;
    }
    // The whole quantity can be added because the check on the stock made sure that the loop ends
    // with nothing left to take.
    held->progress += quantity;
    if (held->progress >= TargetOf(task)) held->status = TaskStatus::Cleared;

    const auto reply = Make<ResponseTaskSupply>();
    reply->task = Make<ResponseTaskUpdate>();
    reply->task->task_id = held->task_id;
    reply->task->status = held->status;
    reply->task->progress = held->progress;
    reply->task->quantity = quantity;
    reply->task->is_execute = true;
    reply->task->is_clear = held->status == TaskStatus::Cleared;
    // As in Skip, this call also moves the quest to Cleared, so it has to follow the change of the
    // task's status.
    reply->task->is_clear_quest = book.CheckCleared(book.Master(questId));
    reply->task->u_time = request.now;
    Replies::AddItems(reply->warehouse_update_items, book.player.ChangedItems());
    reply->quests = book.log.quests;
    reply->tasks = book.log.Told();
    return reply;
}

// Pays out a finished quest and closes it, or opens it for another round if it has repeats left.
Ref<ResponseQuestClear> Clear(Request& request) {
    const QuestBook book(request);
    const QuestMaster& quest = book.Master(request.Int("quest_id"));
    const auto held = book.Held(quest.questId);
    // Asks the log's own status, not StatusOf, because a collected quest with repeats left reads
    // Open there. Such a quest must be taken again before it can pay again.
    if (!held || held->status == QuestStatus::ClearedReward)
        Refuse(ResponseCode::NgQuestRewardReceived, "That reward has been collected.");
    // Checks the tasks again instead of trusting the stored status, so a quest whose last task was
    // cleared without a check since is moved here and pays at once.
    if (!book.CheckCleared(quest)) Refuse(ResponseCode::NgQuestNotClear, "That quest is not finished yet.");

    // The drawn prize joins the fixed rewards, so that granting and the reply use one list and the
    // player sees exactly what was drawn.
    std::vector<Ref<DataTypeValue>> rewards = FixedRewards(quest);
    if (const auto package = Masters().PrizePackages->GetItem(quest.Reward.RPackageNo))
        rewards.push_back(package->Lot());
    for (const auto& reward : rewards) book.player.Grant(*reward, {JewelUsePlace::Manage, quest.title});
    // The event's standing is kept apart from the rewards granted above, so the same points are
    // credited here to the quest's event.
    EventEntries::Earn(request, quest.eventId, quest.Reward.evp);
    // This status is what refuses a second collection of the same run.
    held->status = QuestStatus::ClearedReward;
    QuestHistory::Entry& history = request.Part<QuestHistory>().Of(quest.questId);
    // Must be raised before the list is built below, since that asks IsRepeatable. With
    // repeatTimes 1 the quest now drops out of the list; with 2 it comes back after its first
    // completion as Open or Locked.
    ++history.completeCount;
    history.clearTime = request.now;

    const auto reply = Make<ResponseQuestClear>();
    reply->result = Make<ResponseQuestResult>();
    reply->result->quest_id = quest.questId;
    reply->result->comic_id = quest.completeComicId;
    reply->result->reward = Rows(rewards);
    reply->event_id = quest.eventId;
    reply->user_profile = Replies::UserProfile(book.player);
    Replies::AddItems(reply->warehouse, book.player.ChangedItems());
    reply->albums = Replies::Albums(book.player);
    reply->quest_list = book.List(quest.eventId, SortType::QuestReceived);
    reply->quests = book.log.quests;
    reply->tasks = book.log.Told();
    return reply;
}

// The quests taken so far, with their story. -1 is no comic.
Ref<ResponseComicList> ComicList(Request& request) {
    const QuestBook book(request);
    // 7 is the oldest first.
    const bool isOldFirst = request.Int("sort") == 7;
    // A copy of the list, though not of the entries, so that sorting does not disturb the order of
    // the log itself.
    std::vector<Ref<ResponseUserQuest>> taken = book.log.quests;
    std::ranges::stable_sort(taken, [&](const auto& a, const auto& b) {
        return isOldFirst ? a->r_time < b->r_time : a->r_time > b->r_time;
    });
    const auto reply = Make<ResponseComicList>();
    for (const auto& held : taken) {
        // An unknown quest in the log is passed over, where Master would refuse the whole request.
        // Quests with neither an opening nor a closing comic are left out as well.
        const auto quest = held->quest_id < QuestMaster::ID_LIMIT ? Masters().Quests->GetItem(held->quest_id) : nullptr;
        if (!quest || (quest->entryComicId < 1 && quest->completeComicId < 1)) continue;
        const auto row = reply->comics.emplace_back(Make<ResponseComic>());
        row->quest_id = quest->questId;
        row->title = quest->title;
        // Stays 0 for a quest whose reward has not been collected yet.
        row->clear_time = book.History(quest->questId).clearTime;
        row->entry_comic_id = quest->entryComicId > 0 ? quest->entryComicId : -1;
        row->complete_comic_id = quest->completeComicId > 0 ? quest->completeComicId : -1;
    }
    reply->num = CountOf(reply->comics);
    return reply;
}

// Type and data together identify a notice; its text does not count.
bool IsWaiting(const ResponseBase& reply, NoticeType type, const std::string& data) {
    return std::ranges::any_of(reply.notices,
                               [&](const auto& notice) { return notice->type == type && notice->data == data; });
}

// Adds a notice unless the reply already holds one of the same type and data. In that case the
// first one stays, with its own text and time.
void Raise(Request& request, ResponseBase& reply, NoticeType type, const std::string& data, const std::string& text) {
    if (IsWaiting(reply, type, data)) return;
    const auto notice = reply.notices.emplace_back(Make<Notice>());
    notice->type = type;
    notice->data = data;
    notice->text = text;
    notice->time = request.now;
}

// These stand until what they lead to has been done, so that a reply that went astray loses nothing.
void RaisePending(Request& request, ResponseBase& reply) {
    // Nothing is remembered about what was sent: each reply works out afresh what is still open,
    // and a notice stops once its cause is gone.
    const QuestBook book(request);
    for (const auto& held : book.log.quests) {
        // Clear sets ClearedReward, which ends this notice.
        if (held->status != QuestStatus::Cleared || held->quest_id >= QuestMaster::ID_LIMIT) continue;
        const auto quest = Masters().Quests->GetItem(held->quest_id);
        Raise(request, reply, NoticeType::QuestComplete, std::to_string(held->quest_id),
              fmt::format("You have finished \"{}\"!", quest ? quest->title : "a quest"));
    }
    for (const auto& quest : Masters().Quests->Items) {
        // Held finds collected quests too, so the offer ends once the quest has been taken and
        // does not return for a repeat.
        if (!quest->isAutoTake || book.Held(quest->questId) || !book.IsVisible(*quest) || !book.IsReceivable(*quest))
            continue;
        const auto event = Masters().Events->GetItem(quest->eventId);
        // A quest with event 0 belongs to no event and needs none to be running. For the others
        // the event must exist and be open.
        if (quest->eventId != 0 && (!event || !event->IsOpening(request.now))) continue;
        // The data carries both ids: quest 12 of event 3 is sent as "12@3".
        Raise(request, reply, NoticeType::QuestAutoTake, fmt::format("{}@{}", quest->questId, quest->eventId), {});
    }
    for (const auto& event : Masters().Events->Items) {
        if (EventEntries::IsRankRewardDue(request, *event))
            Raise(request, reply, NoticeType::EventRewardRank, std::to_string(event->eventId),
                  fmt::format("The results of \"{}\" are in!", event->title));
    }
}

// The Quests button's New and count. Each list of notices that the game takes sets its New afresh, so the New goes
// with every reply while an open quest waits unseen in a list; the count, which stands until another comes, goes
// when it changes, and again once the New is over, so that a list without it reaches the game.
void TellQuestMarks(Request& request, ResponseBase& reply) {
    // Goes through the same events and quests as EventList, so the count equals the sum of the
    // received numbers shown there. Finished quests whose reward is waiting are in it.
    const QuestBook book(request);
    const auto& seen = request.Part<QuestHistory>().seenQuests;
    bool isNew = false;
    int taken = 0;
    for (const auto& event : Masters().Events->Items) {
        if (!event->IsExistTerm(request.now)) continue;
        for (const auto& quest : book.QuestsOf(event->eventId)) {
            const QuestStatus status = book.StatusOf(*quest);
            if (status >= QuestStatus::Received) ++taken;
            if (status == QuestStatus::Open && !std::ranges::count(seen, quest->questId)) isNew = true;
        }
    }
    auto& told = request.Part<Outbox>().told;
    // What the client was last told. No entry at all counts as not new.
    const auto toldNew = std::ranges::find(told, NoticeType::QuestNew, &Outbox::Told::type);
    const bool wasNew = toldNew != told.end() && toldNew->count > 0;
    // Both records are dropped when the New turns on or off, so that TellCount below finds no
    // earlier count and sends it again. The erase invalidates toldNew, which is why wasNew was
    // worked out before it.
    if (isNew != wasNew) {
        std::erase_if(told, [](const Outbox::Told& each) {
            return each.type == NoticeType::QuestNew || each.type == NoticeType::QuestNum;
        });
        told.push_back({NoticeType::QuestNew, isNew ? 1 : 0});
    }
    if (isNew) Raise(request, reply, NoticeType::QuestNew, {}, {});
    // Has to come after the erase above, which decides whether an unchanged count is sent again.
    book.player.TellCount(reply, NoticeType::QuestNum, taken);
}

// What the market and the sea advance, which the client does not count: items bought, items bought and placed at
// once (the client leaves that reply out of its own counting), and voyages come home from.
void Advance(const QuestBook& book, TaskType type, const std::function<int(const TaskMaster&)>& gained) {
    // Goes through the player's tasks and adds what gained returns for each one of the given type.
    // The quest and the task must both be under way; a return of 0 leaves the progress where it
    // was.
    for (const auto& held : book.log.tasks) {
        const auto quest = held->quest_id < QuestMaster::ID_LIMIT ? Masters().Quests->GetItem(held->quest_id) : nullptr;
        const auto running = book.Held(held->quest_id);
        if (!quest || !running || running->status != QuestStatus::Received || held->status != TaskStatus::Received)
            continue;
        const auto task = FirstWhere(quest->Task, [&](const TaskMaster& each) { return each.taskId == held->task_id; });
        if (!task || task->Objective.type != ToInt(type)) continue;
        const int before = held->progress;
        // Anything beyond the target is lost, and only the steps really added are noted as unseen.
        // With progress 8, a target of 10 and a gain of 5, progress becomes 10 and 2 are noted.
        held->progress = std::min(held->progress + gained(*task), TargetOf(*task));
        book.log.AddUnseen(held->task_id, held->progress - before);
        if (held->progress >= TargetOf(*task)) held->status = TaskStatus::Cleared;
        // Called after each task that was matched, so a quest is moved as soon as its last needed
        // task fills.
        book.CheckCleared(*quest);
    }
}

// Runs on each reply and tells what happened by the reply's type; replies of other types pass
// through untouched.
void CountOutsideTheFarm(Request& request, ResponseBase& reply) {
    const QuestBook book(request);
    if (dynamic_cast<ResponseMarketBuy*>(&reply)) {
        const auto offer = Masters().Markets->GetItem(request.IntOr("id", 0));
        const int units = request.IntOr("quantity", 0);
        if (!offer) return;
        // An offer may hold several pieces: three units of an offer of 5 count as 15 steps.
        Advance(book, TaskType::ItemGet, [&](const TaskMaster& task) {
            return task.Objective.targetPrimary == offer->farmItemId ? offer->quantity * units : 0;
        });
    } else if (const auto* placed = dynamic_cast<ResponseMarketBuyFarmPick*>(&reply)) {
        // A kind target is compared with the item's kind from its master, any other target with
        // the item's id.
        const auto isTarget = [](const TaskMaster& task, int farmItemId) {
            if (task.Objective.targetType != ToInt(TaskTargetType::Kind))
                return task.Objective.targetPrimary == farmItemId;
            return ItemMaster(farmItemId).Info.itemKind == task.Objective.targetPrimary;
        };
        // Each item placed is one step, so the count is taken from the reply's list and not from
        // the request.
        const auto counted = [&](const TaskMaster& task) {
            return static_cast<int>(std::ranges::count_if(placed->farm_insert_items,
                                                          [&](const auto& item) { return isTarget(task, item->fid); }));
        };
        // The same items count twice, for tasks of getting and for tasks of placing, since one
        // purchase did both.
        Advance(book, TaskType::ItemGet, counted);
        Advance(book, TaskType::SetFarmItem, counted);
    } else if (dynamic_cast<Response::Explore::ExploreExit*>(&reply)) {
        // Each return is worth one step, whatever target the task names.
        Advance(book, TaskType::ExploreClear, [](const TaskMaster&) { return 1; });
    }
}

// The events' banners: "events/banner_11.png" under the download address is the picture "banner_11" of the stand-in's
// bundle.
Outgoing GetBanner(Request&, const std::string& file) {
    constexpr std::string_view Extension = ".png";
    // Cuts off one ending: "banner_11.png" asks for "banner_11", and a name without the ending is
    // used as it stands.
    const std::string name = file.ends_with(Extension) ? file.substr(0, file.size() - Extension.size()) : file;
    const auto texture = Resources::OpenPacked("downloads/server/events.ab", ContentFolder())->Load<Texture>(name);
    // A name the bundle does not hold is answered with 404, not with an empty picture.
    if (!texture) return {.status = 404, .body = "not found"};
    return {.contentType = "image/png", .body = texture->Read().EncodePng()};
}

// Each of these ties a request's name to the function that answers it. They work by being
// constructed, so they need no caller.
const Command EventListCommand("sm_quest_event_list.php", EventList);
const Command ListCommand("sm_quest_list.php", List);
const Command ReceiveCommand("sm_quest_receive.php", Receive);
const Command DetailCommand("sm_quest_detail.php", Detail);
const Command SkipCommand("sm_quest_task_skip.php", Skip);
const Command SupplyCommand("sm_quest_task_supply.php", Supply);
const Command ClearCommand("sm_quest_clear.php", Clear);
const Command ComicListCommand("sm_quest_comic_list.php", ComicList);
// Counted before the notices are raised: hooks run in the order they are made, and these stand in one file.
const ReplyHook CountHook(CountOutsideTheFarm);
// Below the download address, where the events' image paths point.
const Endpoint BannerEndpoint("/assets/events/", GetBanner);
// Follows CountHook, so a quest finished by this very request is announced in the same reply.
const ReplyHook PendingHook(RaisePending);
const ReplyHook QuestMarksHook(TellQuestMarks);

}  // namespace

}  // namespace Server
