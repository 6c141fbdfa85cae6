#pragma once

#include "data/DataTypeValue.h"
#include "data/Season.h"
#include "data/enums/JewelUsePlace.h"
#include "data/response/MyHomeReplies.h"
#include "data/response/ResponseBase.h"
#include "server/Command.h"

// The parts of a player's state that several command families share. Player.h has the operations that keep them
// consistent; what only one family needs is declared in that family's file.
namespace Server {

struct Gauge {
    int value = 0;
    // The moment from which the next point is counted.
    int since = 0;
    FIELDS(value, since);
};

// A count that starts again every day.
struct DailyCount {
    int day = 0;
    int count = 0;
    FIELDS(day, count);

    int On(int today) const { return day == today ? count : 0; }
    void Add(int today, int amount = 1) { *this = {today, On(today) + amount}; }
};

struct Profile : Object {
    static constexpr auto PartName = "profile";

    std::string nickname;
    std::string comment;
    std::string searchKey;
    int pictureNo = 1;
    int birthday = 0;
    int permit = 0;
    bool hasChangedNickname = false;
    bool isTutorialEnd = false;
    int accessTime = 0;
    int loginDays = 0;
    // Empty outside a guild.
    std::string guild;
    int guildJoinTime = 0;

    int level = 1;
    int exp = 0;
    // Counted by WeekOf.
    DailyCount weeklyExp;
    // The farm's calendar, from 0.
    int day = 0;
    // As last stored: read them with Player::GaugeOf.
    Gauge ap, ep, bp;
    int food = 0;

    int deny = 0;
    // Changed only by Player::Grant and Player::Pay, which keep the ledger.
    int jewel = 0;
    int stone = 0;
    int friendship = 0;
    int gachaTicket = 0;
    int point = 0;
    // Points once given open the exchange where they are spent, whatever the level.
    bool hasHadPoints = false;
    int evp = 0;
    int rp = 0;

    // On top of what the level gives.
    int apExtend = 0;
    int foodExtend = 0;
    int warehouseExtend = 0;
    int exteriorExtend = 0;
    int otomoStoreExtend = 0;
    int wateringAutoUntil = 0;
    int exploreAutoUntil = 0;
    int moveSpeedupUntil = 0;
    int expBonusUntil = 0;
    int expBonusPercent = 0;
    // A cut on what exploring costs in EP, in percent: a bonus the offices may grant.
    int exploreEpCutPercent = 0;
    DailyCount apAdverts, epAdverts, bpAdverts;
    FIELDS(nickname, comment, searchKey, pictureNo, birthday, permit, hasChangedNickname, isTutorialEnd, accessTime,
           loginDays, guild, guildJoinTime, level, exp, weeklyExp, day, ap, ep, bp, food, deny, jewel, stone,
           friendship, gachaTicket, point, hasHadPoints, evp, rp, apExtend, foodExtend, warehouseExtend, exteriorExtend,
           otomoStoreExtend, wateringAutoUntil, exploreAutoUntil, moveSpeedupUntil, expBonusUntil, expBonusPercent,
           exploreEpCutPercent, apAdverts, epAdverts, bpAdverts);
};

// Every movement of the premium currency, oldest first.
struct Ledger : Object {
    static constexpr auto PartName = "ledger";

    struct Entry {
        int time = 0;
        // Negative when spent.
        int amount = 0;
        JewelUsePlace place{};
        std::string note;
        FIELDS(time, amount, place, note);
    };

    std::vector<Entry> entries;
    FIELDS(entries);
};

struct OwnedItem : Object {
    int assetId = 0;
    int farmItemId = 0;
    UserFarmItemLocate locate = UserFarmItemLocate::Warehouse;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t dir = 0;
    std::uint8_t equip = 0;
    std::int16_t quantity = 1;
    // As on the wire.
    std::string counters = "0";
    std::string flags = "0";
    // The member whose present it was.
    std::string giver;
    int clickTime = 0;
    int updateTime = 0;
    int expireTime = 0;
    int registTime = 0;
    // Its companion, or 0.
    int objectId = 0;
    FIELDS(assetId, farmItemId, locate, x, y, dir, equip, quantity, counters, flags, giver, clickTime, updateTime,
           expireTime, registTime, objectId);
    // Only a removed item has a reason, and that is stored nowhere.
    UserFarmItemDeletedFlg deleted = UserFarmItemDeletedFlg::None;
};

using OwnedItems = std::vector<Ref<OwnedItem>>;

struct Inventory : Object {
    static constexpr auto PartName = "inventory";

    int lastAssetId = 0;
    OwnedItems items;
    FIELDS(lastAssetId, items);
    // What the running command has added, changed or removed, by asset id.
    OrderedMap<int, Ref<OwnedItem>> changed;
};

using Companion = Response::UserOtomo;

struct Companions : Object {
    static constexpr auto PartName = "companions";

    int lastObjectId = 0;
    std::vector<Ref<Companion>> all;
    Ref<UserOtomoDecks> decks = Make<UserOtomoDecks>();
    FIELDS(lastObjectId, all, decks);
};

struct Closet : Object {
    static constexpr auto PartName = "closet";

    // A costume's closet id is its position here plus 1.
    std::vector<int> costumeIds;
    std::vector<Ref<ResponseUserCostume>> outfit;
    FIELDS(costumeIds, outfit);
};

// The effects of used items that last for a while. Those that have run out may still be listed.
struct TimedEffects : Object {
    static constexpr auto PartName = "effects";

    std::vector<Ref<Response::MyHome::TimeLimitItem>> all;
    FIELDS(all);
};

struct Album : Object {
    static constexpr auto PartName = "album";

    // `count` is how many were ever had, `quantity` how many are held.
    std::vector<Ref<ResponseUserAlbumDataUpdate>> entries;
    std::vector<Ref<ResponseUserAlbumCount>> counts;
    std::vector<Ref<ResponseUserCollection>> collections;
    FIELDS(entries, counts, collections);

    // Adds an empty entry when there is none.
    ResponseUserAlbumDataUpdate& EntryOf(AlbumType type, int id);
    bool WasEverHad(AlbumType type, int id) const;
};

struct QuestLog : Object {
    static constexpr auto PartName = "quests";

    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;

    // What the market and the sea added to a task since the game last took up the log. The game reports a task from
    // its own count, which lacks these.
    struct Unseen {
        int taskId = 0;
        int count = 0;
        FIELDS(taskId, count);
    };
    std::vector<Unseen> unseen;
    FIELDS(quests, tasks, unseen);

    // The tasks for a reply: the game takes up their progress, so nothing stays unseen.
    const std::vector<Ref<ResponseUserTask>>& Told() {
        unseen.clear();
        return tasks;
    }
    // Every row the game sends before it takes up the log counts from the same older progress.
    int UnseenOf(int taskId) const {
        const auto found = std::ranges::find(unseen, taskId, &Unseen::taskId);
        return found != unseen.end() ? found->count : 0;
    }
    void AddUnseen(int taskId, int count) {
        const auto found = std::ranges::find(unseen, taskId, &Unseen::taskId);
        if (found != unseen.end())
            found->count += count;
        else
            unseen.push_back({.taskId = taskId, .count = count});
    }
};

struct Land : Object {
    static constexpr auto PartName = "land";

    struct Farm {
        FarmNo no = FarmNo::Main;
        // How many of its plan's stages are open, the first included.
        int stage = 1;
        // The areas of the next stage that are its own already.
        std::vector<int> bought{};
        // The main farm's follows the calendar instead.
        Season season = Season::Spring;
        FIELDS(no, stage, bought, season);
    };

    std::vector<Farm> farms;
    // The accounts whose help waits on the main farm.
    std::vector<int> visitors;
    FIELDS(farms, visitors);

    // Null when it is not open.
    Farm* Find(FarmNo no);
};

// What waits for a reply that can carry it.
struct Outbox : Object {
    static constexpr auto PartName = "outbox";

    struct Delivery {
        Ref<DataTypeValue> reward;
        // For the ledger.
        std::string note;
        // The member whose present it is.
        std::string giver;
        FIELDS(reward, note, giver);
    };

    // A count that the farm's frame was told, which it shows until it is told another.
    struct Told {
        NoticeType type{};
        int count = 0;
        FIELDS(type, count);
    };

    std::vector<Delivery> deliveries;
    std::vector<Ref<Notice>> notices;
    int lastNoticeId = 0;
    std::vector<Told> told;
    FIELDS(deliveries, notices, lastNoticeId, told);
};

}  // namespace Server
