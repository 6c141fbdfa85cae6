/*
 * Writes the rows in which a client reports its own play into the player's data. Apply reads the
 * whole list, compares its hash with that of the previous log, and passes the rows in order to one
 * Applier, which changes the data table by table or, for a repeat, only gathers the answer again.
 * Rows name new things by negative temporary ids. Two id maps stored with the player turn these
 * into real ids, so an insert has to come before the rows that refer to it. Finish trims the maps
 * and returns what was made.
 */
#include "server/game/ChangeLog.h"

#include "data/master/Quest.h"
#include "data/user/RecordLists.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserSend.h"
#include "server/game/Masters.h"

namespace Server::ChangeLog {

namespace {

using Locate = UserFarmItemLocate;

// Because it never returns, callers may use a value right after the check that would have refused
// it.
[[noreturn]] void RefuseRow(const std::string& why) { Refuse(ResponseCode::Input_data_fault, "change log: " + why); }

// The real ids behind the latest temporary ones.
struct IdMap {
    static constexpr std::size_t MaxKept = 1000;

    struct Pair {
        int temporary = 0;
        int real = 0;
        FIELDS(temporary, real);
    };

    std::vector<Pair> pairs;
    FIELDS(pairs);

    // The client uses a temporary id again once it is free.
    void Remember(int temporary, int real) {
        if (temporary >= 0) RefuseRow("an insert needs a temporary id");
        // Resolve takes the first match, so an older pair with the same temporary id would hide
        // the new one. Appending afterwards also keeps the pairs in order of age, which
        // ForgetOldest relies on.
        std::erase_if(pairs, [temporary](const Pair& pair) { return pair.temporary == temporary; });
        pairs.push_back({temporary, real});
    }
    // 0 for an unknown temporary id.
    int Resolve(int id) const {
        // Ids from 0 up are real ones already and pass through unchanged.
        if (id >= 0) return id;
        const auto found = std::ranges::find(pairs, id, &Pair::temporary);
        return found == pairs.end() ? 0 : found->real;
    }
    // Keeps the last MaxKept pairs: of 1003, the first 3 go. With fewer than the limit, min makes
    // the range empty and nothing is erased.
    void ForgetOldest() { pairs.erase(pairs.begin(), pairs.end() - std::min(pairs.size(), MaxKept)); }
};

// Kept between commands: rows written while a reply is on its way still carry the temporary ids.
struct TemporaryIds : Object {
    static constexpr auto PartName = "temporary_ids";

    IdMap items;
    IdMap companions;
    FIELDS(items, companions);
};

// A client whose reply was lost sends the very same rows again, times and all.
struct LastLog : Object {
    static constexpr auto PartName = "last_log";

    std::string hash;
    FIELDS(hash);
};

// Typed access to the columns of one row. A column that is absent leaves the target field as it
// was, while one that is present but unreadable refuses the command. It holds a reference, so the
// row must outlive it.
class Columns {
public:
    explicit Columns(const UserSendData& row) : _row(row) {}

    std::optional<std::string> Text(std::string_view name) const {
        const auto found =
            FirstWhere(_row.columns, [name](const UserSendColumn& column) { return column.column == name; });
        return found ? std::optional(found->value) : std::nullopt;
    }
    template <class Number = int>
    std::optional<Number> Find(std::string_view name) const {
        const auto text = Text(name);
        if (!text) return {};
        const auto number = Strings::ParseInt(*text);
        // The number must also fit the type asked for: 40000 is a valid int but is refused for an
        // int16_t, where the cast below would change its value.
        if (!number || !std::in_range<Number>(*number)) RefuseRow(fmt::format("{} is {}", name, *text));
        return static_cast<Number>(*number);
    }
    template <class Number>
    void Read(std::string_view name, Number& field) const {
        // Number is deduced from the field, so the range check in Find follows the field's own
        // width.
        field = Find<Number>(name).value_or(field);
    }
    // A balance or a count: what the client states outright cannot be below nothing.
    template <class Number>
    void ReadAmount(std::string_view name, Number& field) const {
        const auto amount = Find<Number>(name);
        if (amount && *amount < 0) RefuseRow(fmt::format("{} is {}", name, *amount));
        field = amount.value_or(field);
    }

private:
    const UserSendData& _row;
};

Locate CheckedLocate(int number) {
    constexpr Locate Held[] = {Locate::Warehouse, Locate::Farm,    Locate::Equip,
                               Locate::Exterior,  Locate::Deposit, Locate::Farm2};
    const auto found = std::ranges::find(Held, number, [](Locate locate) { return ToInt(locate); });
    if (found == std::end(Held)) RefuseRow(fmt::format("there is no location {}", number));
    return *found;
}

// A text that the client could not read back would lock the player out of the farm.
void ReadCountersAndFlags(const Columns& columns, OwnedItem& item) {
    item.counters = columns.Text("quad_cts").value_or(item.counters);
    item.flags = columns.Text("fold_cts").value_or(item.flags);
    try {
        // The parsed tables are thrown away. The calls are made for the DataError they raise on a
        // text that cannot be read.
        UserFarmItem::Counter2NumTable(item.counters);
        UserFarmItem::Flag2NumTable(item.flags);
    } catch (const DataError& error) {
        RefuseRow(error.what());
    }
}

// Carries one log from its first row to its last. The id maps belong to the player and outlast it,
// while the result and the unseen AP start afresh with each log.
class Applier {
public:
    explicit Applier(const Player& player) : _player(player), _ids(player.Part<TemporaryIds>()) {}

    void Apply(const UserSendData& row) {
        const Columns columns(row);
        switch (row.table) {
            case UpdateTable::User: return _Profile(columns);
            case UpdateTable::UserAlbum: return _Album(row, columns);
            case UpdateTable::UserExploreItem: return _Companion(row, columns);
            case UpdateTable::UserFarmItem: return _Item(row, columns);
            case UpdateTable::UserTask: return _Task(row, columns);
            default: RefuseRow(fmt::format("table {} takes no rows", ToInt(row.table)));
        }
    }

    // For a row that has been applied: only makes the reply tell of it again.
    void Recall(const UserSendData& row) {
        // An item row names its item in uid. A companion row names the companion in uid and the
        // item that is its body in uid2, so each kind finds its item through a different field.
        const bool isItem = row.table == UpdateTable::UserFarmItem;
        if (!isItem && row.table != UpdateTable::UserExploreItem) return;
        const auto item = _player.FindItem(_ids.items.Resolve(isItem ? row.uid : row.uid2));
        if (!item) return;
        _player.MarkChanged(item);
        // An update only needs its item marked as changed. An insert must also pair the temporary
        // id with the real one again, since the client may never have received that answer.
        if (row.type != UpdateType::Insert) return;
        if (isItem) {
            _result.newItems[item->assetId] = row.uid;
        } else {
            _result.newCompanions[_ids.companions.Resolve(row.uid)] = row.uid;
        }
    }

    Result Finish() {
        // Trimmed once at the end and not at each insert, so a long log can still resolve the ids
        // that it made itself.
        _ids.items.ForgetOldest();
        _ids.companions.ForgetOldest();
        for (const int objectId : _result.newCompanions.Keys()) {
            // Removing an item takes it out of newItems only, so a companion that a later row made
            // disappear is dropped from the answer here.
            if (!_player.FindCompanion(objectId)) _result.newCompanions.erase(objectId);
        }
        return _result;
    }

private:
    void _Profile(const Columns& columns) {
        // Both values are taken before SetExp, which may change them; the comparison below needs
        // the state before this row.
        const int levelBefore = _player.profile.level;
        const int apBefore = _player.GaugeOf(GaugeKind::Ap).value;
        // First, since a new level raises the limits.
        if (const auto exp = columns.Find("farm_exp")) _player.SetExp(*exp);
        const auto ap = columns.Find("farm_ap_cur");
        // A level that the device left to us (a sale's EXP) filled the AP here, unseen by the device: the AP it
        // reports later in this log, as its last row's, counts from before that fill and must not take it back.
        if (!ap && _player.profile.level > levelBefore) _unseenAp += _player.GaugeOf(GaugeKind::Ap).value - apBefore;
        // If a level raised the AP from 10 to 50 unseen, _unseenAp is 40, and a later row that
        // reports 8 sets the gauge to 48.
        if (ap) _player.SetGauge(GaugeKind::Ap, *ap + _unseenAp);
        if (const auto ep = columns.Find("explore_ap_cur")) _player.SetGauge(GaugeKind::Ep, *ep);
        if (const auto bp = columns.Find("bp_cur")) _player.SetGauge(GaugeKind::Bp, *bp);
        Profile& profile = _player.profile;
        columns.ReadAmount("event_point", profile.evp);
        columns.ReadAmount("raid_point", profile.rp);
        columns.ReadAmount("deny_balance", profile.deny);
        columns.ReadAmount("stone_balance", profile.stone);
        columns.ReadAmount("fpts_balance", profile.friendship);
        columns.ReadAmount("gacha_ticket_balance", profile.gachaTicket);
        columns.ReadAmount("food_cur", profile.food);
        columns.Read("total_day_count", profile.day);
    }

    void _Album(const UserSendData& row, const Columns& columns) const {
        // The number is checked before the cast below, since uid comes straight from the client.
        if (row.uid < ToInt(AlbumType::Farm) || row.uid > ToInt(AlbumType::Costume))
            RefuseRow("there is no such album");
        auto& entry = _player.Part<Album>().EntryOf(static_cast<AlbumType>(row.uid), row.uid2);
        columns.ReadAmount("count", entry.count);
        columns.ReadAmount("quantity", entry.quantity);
    }

    // Inserts or finds the item, then copies over the columns that the row has. A row about an
    // item that is no longer there is skipped. Removal comes last, once the other columns are in
    // place.
    void _Item(const UserSendData& row, const Columns& columns) {
        const auto item =
            row.type == UpdateType::Insert ? _InsertItem(row, columns) : _player.FindItem(_ids.items.Resolve(row.uid));
        if (!item) return;
        if (const auto id = columns.Find("farm_item_id")) item->farmItemId = ItemMaster(*id).farmItemId;
        if (const auto locate = columns.Find("locate")) item->locate = CheckedLocate(*locate);
        columns.ReadAmount("quantity", item->quantity);
        columns.Read("pos_x", item->x);
        columns.Read("pos_y", item->y);
        columns.Read("dir", item->dir);
        columns.Read("expire_time", item->expireTime);
        columns.Read("click_time", item->clickTime);
        ReadCountersAndFlags(columns, *item);
        _player.MarkChanged(item);

        // An absent column compares as less than 0, so the reason is read only when there is one.
        if (const auto reason = columns.Find<std::int16_t>("deleted_flg"); reason > 0) {
            _RemoveItem(item, static_cast<UserFarmItemDeletedFlg>(*reason));
        } else if (item->quantity == 0 && ItemMaster(item->farmItemId).Attribute.isQuantity) {
            _RemoveItem(item, UserFarmItemDeletedFlg::ItemUse);
        }
    }

    Ref<OwnedItem> _InsertItem(const UserSendData& row, const Columns& columns) {
        const auto& master = ItemMaster(columns.Find("farm_item_id").value_or(0));
        const auto item = _player.InsertItem(master.farmItemId, CheckedLocate(columns.Find("locate").value_or(0)));
        _ids.items.Remember(row.uid, item->assetId);
        // Keyed by the real id, the reverse of the id map, which looks up by the temporary one.
        _result.newItems.Add(item->assetId, row.uid);
        return item;
    }

    void _RemoveItem(const Ref<OwnedItem>& item, UserFarmItemDeletedFlg reason) {
        // An item made and removed within the same log is not reported as new.
        _result.newItems.erase(item->assetId);
        _player.RemoveItem(item, reason);
    }

    // The body has to exist first, so its own insert comes earlier in this log or in a previous
    // one. After an insert, the code goes on to read the remaining columns as it does for an
    // update.
    void _Companion(const UserSendData& row, const Columns& columns) {
        const auto body = _player.FindItem(_ids.items.Resolve(row.uid2));
        if (!body) return;
        if (row.type == UpdateType::Insert) _InsertCompanion(row, body, columns.Find("explore_item_id").value_or(0));
        // On an insert this finds the companion just added, because _InsertCompanion has already
        // remembered its id.
        const auto companion = _player.FindCompanion(_ids.companions.Resolve(row.uid));
        if (!companion) return;
        columns.Read("vit_cur", companion->vit_cur);
        columns.Read("condition_recover_day_count", companion->condition_rcount);
        columns.Read("condition_state", companion->condition_state);
        companion->update_time = _player.request.now;
        _player.MarkChanged(body);
    }

    void _InsertCompanion(const UserSendData& row, const Ref<OwnedItem>& body, int exploreItemId) {
        const int objectId = _player.AddCompanion(body, exploreItemId)->object_id;
        _ids.companions.Remember(row.uid, objectId);
        _result.newCompanions.Add(objectId, row.uid);
        // The log has rows for the farm album only.
        auto& entry = _player.Part<Album>().EntryOf(AlbumType::Explore, exploreItemId);
        ++entry.count;
        ++entry.quantity;
    }

    // Updates one task and then decides whether its quest is cleared. The row's uid is the task
    // and uid2 the quest, and the row is skipped unless the player holds both and the master data
    // has the quest.
    void _Task(const UserSendData& row, const Columns& columns) const {
        QuestLog& log = _player.Part<QuestLog>();
        const auto task = FirstWhere(log.tasks, [&](const auto& held) { return held.task_id == row.uid; });
        const auto quest = FirstWhere(log.quests, [&](const auto& held) { return held.quest_id == row.uid2; });
        // Quests and missions share one range of numbers: ids below ID_LIMIT are looked up as
        // quests, the rest as missions.
        const auto master = row.uid2 < Master::Quest::ID_LIMIT ? Masters().Quests->GetItem(row.uid2)
                                                               : Masters().Missions->GetItem(row.uid2);
        if (!task || !quest || !master) return;

        // Only the copied list is narrowed to this quest's tasks. Its entries still point at the
        // player's tasks, so the reset below reaches the log itself.
        auto tasks = log.tasks;
        std::erase_if(tasks, [&](const auto& held) { return held->quest_id != quest->quest_id; });
        // The client restarts a daily quest by itself, and reports only the task that then advances.
        if (master->IsDaily() && quest->r_time < DayOf(row.time)) {
            quest->status = QuestStatus::Received;
            // Setting the time to the row's keeps a second row of the same day from restarting the
            // quest and wiping the progress made since.
            quest->r_time = row.time;
            for (const auto& each : tasks) {
                each->status = TaskStatus::Received;
                each->progress = 0;
            }
        }
        const int unseen = log.UnseenOf(task->task_id);
        // The client's count lacks what was counted here, so that is added on top: a reported 3
        // with 2 unseen gives 5.
        if (const auto progress = columns.Find("progress")) task->progress = *progress + unseen;
        if (const auto status = columns.Find("status")) task->status = static_cast<TaskStatus>(*status);
        // What the stand-in counted may finish a task that the game's own count leaves short.
        const auto taskMaster =
            FirstWhere(master->Task, [&](const auto& each) { return each.taskId == task->task_id; });
        if (unseen > 0 && taskMaster) {
            // With a target of 4, that 5 is cut to 4 and the task is cleared. An objective of 0
            // counts as 1.
            const int target = std::max(taskMaster->Objective.value, 1);
            task->progress = std::min(task->progress, target);
            if (task->progress >= target) task->status = TaskStatus::Cleared;
        }

        const auto cleared =
            std::ranges::count_if(tasks, [](const auto& each) { return each->status == TaskStatus::Cleared; });
        // Only a quest still in the received state moves on, so a later row cannot set one that is
        // past it back to cleared. Not all tasks need to be done, just as many as ClearTaskNum
        // asks for.
        if (quest->status == QuestStatus::Received && cleared >= master->ClearTaskNum())
            quest->status = QuestStatus::Cleared;
    }

    const Player& _player;
    TemporaryIds& _ids;
    Result _result;
    int _unseenAp = 0;
};

}  // namespace

Result Apply(const Player& player, const Json& log) {
    if (!log["SendData"].IsArray()) RefuseRow("there are no rows");
    std::vector<Ref<UserSendData>> rows;
    try {
        // All rows are read before the first is applied, so a value of the wrong kind refuses the
        // command while the player's items and profile are still untouched.
        ReadJson(log["SendData"], rows);
    } catch (const DataError&) {
        // Not the reader's words, which quote the number sent.
        RefuseRow("a row holds a value that its column cannot");
    }
    const std::string hash = std::to_string(Strings::Hash(log["SendData"].Dump()));
    // The new hash is stored and the old one compared in a single step. Only the log directly
    // before counts: after A and then B, another A is applied again.
    const bool isRepeat = std::exchange(player.Part<LastLog>().hash, hash) == hash;
    Applier applier(player);
    for (const auto& row : rows) {
        if (!row) RefuseRow("a row is no record");
        isRepeat ? applier.Recall(*row) : applier.Apply(*row);
    }
    return applier.Finish();
}

}  // namespace Server::ChangeLog
