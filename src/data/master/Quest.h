/*
 * Holds the master data for quests, missions and story comics and finds records in it by id. A
 * table keeps its records beside a list of integer indexes, and the lookups read the two together,
 * so a change to one list needs a matching change to the other. Quests and missions share one
 * record type but live in separate tables, which turn an id into a lookup differently.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/Expression.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// A quest, or from ID_LIMIT on a mission.
struct Quest : Object {
    // The first mission id: 99,999 is still a quest, and 100,000 is the mission looked up at 0.
    static constexpr int ID_LIMIT = 100'000;
    static constexpr int PeriodTypeDaily = 2;

    struct OpenConditionData : OpenConditionBase {
        std::int16_t levelLower = 0;
        std::int16_t levelUpper = 0;
        int evpLower = 0;
        int evpUpper = 0;
        FIELDS_AFTER(OpenConditionBase, levelLower, levelUpper, evpLower, evpUpper);
    };

    // Builds on OpenConditionData, so it carries the level and evp bounds as well. FIELDS_AFTER
    // names just the direct base, which in turn names OpenConditionBase.
    struct RecvConditionData : OpenConditionData {
        int packageNo = 0;
        bool isGuild = false;
        std::string desc;
        std::string descDetail;
        Expression NoQuestReceive;
        Expression NoQuestClear;
        Expression NoAlbumKindId;
        FIELDS_AFTER(OpenConditionData, packageNo, isGuild, desc, descDetail, NoQuestReceive, NoQuestClear,
                     NoAlbumKindId);
    };

    struct RewardData {
        int fPackageNo = 0;
        int RPackageNo = 0;
        int deny = 0;
        int exp = 0;
        int evp = 0;
        int piyoMetal = 0;
        std::int16_t guildTicket = 0;
        std::int16_t gachaTicket = 0;
        FIELDS(fPackageNo, RPackageNo, deny, exp, evp, piyoMetal, guildTicket, gachaTicket);
    };

    struct TaskData : Object {
        struct ObjectiveData {
            std::int16_t type = 0;
            std::int16_t targetType = 0;
            int targetPrimary = 0;
            int targetSecondary = 0;
            int value = 0;
            FIELDS(type, targetType, targetPrimary, targetSecondary, value);
        };

        int taskId = 0;
        int kindId = 0;
        std::int16_t type = 0;
        std::string title;
        std::string desc;
        std::string hint;
        std::uint8_t independent = 0;
        std::int16_t skipJewel = 0;
        ObjectiveData Objective;
        FIELDS(taskId, kindId, type, title, desc, hint, independent, skipJewel, Objective);
    };

    int questId = 0;
    int kindId = 0;
    int managePeriodId = 0;
    std::string title;
    std::string desc;
    std::uint8_t questType = 0;
    std::uint8_t periodType = 0;
    std::int16_t priority = 0;
    std::int16_t clearTaskNum = 0;
    std::int16_t repeatTimes = 0;
    bool isCancelable = false;
    bool isAutoTake = false;
    int eventId = 0;
    int entryComicId = 0;
    int completeComicId = 0;
    int limitTime = 0;
    OpenConditionData OpenCond;
    RecvConditionData RecvCond;
    RewardData Reward;
    std::vector<Ref<TaskData>> Task;
    FIELDS(questId, kindId, managePeriodId, title, desc, questType, periodType, priority, clearTaskNum, repeatTimes,
           isCancelable, isAutoTake, eventId, entryComicId, completeComicId, limitTime, OpenCond, RecvCond, Reward,
           Task);

    bool IsDaily() const { return periodType == PeriodTypeDaily; }
    int TaskNum() const { return CountOf(Task); }
    // With three tasks, a clearTaskNum of 2 gives 2, while 0 or less means every task and gives 3.
    // A positive value is returned as it stands, without comparison to TaskNum().
    int ClearTaskNum() const { return clearTaskNum > 0 ? clearTaskNum : TaskNum(); }
};

struct QuestTable : Object {
    std::vector<Ref<Quest>> Items;
    std::vector<int> indexes;
    FIELDS(Items, indexes);

    // Virtual so that IsExist, written once here, follows the lookup of the table it is called on:
    // for a MissionTable, IsExist(5) is false because the override refuses ids below the limit.
    virtual Ref<Quest> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

struct MissionTable : QuestTable {
    Ref<Quest> GetItem(int id) const override {
        // Takes the limit off before the lookup, so 100,005 is looked up as 5. A smaller id has to
        // return early, or the subtraction would give a negative number.
        return id < Quest::ID_LIMIT ? nullptr : Lookup::Indexed(Items, indexes, id - Quest::ID_LIMIT);
    }
};

// The pages of the story comics, sorted by group.
struct ComicTable : Object {
    struct Comic : Object {
        int comicId = 0;
        int groupId = 0;
        std::int16_t pageNo = 0;
        std::string message;
        std::string bgName;
        std::string bgmName;
        std::vector<std::string> imgFiles;
        FIELDS(comicId, groupId, pageNo, message, bgName, bgmName, imgFiles);
    };

    std::vector<Ref<Comic>> Items;
    std::vector<int> groupIndexes;
    FIELDS(Items, groupIndexes);

    bool IsExist(int groupId) const { return Lookup::PositionOf(groupIndexes, groupId) >= 0; }
    // Empty when there is no such group.
    std::vector<Ref<Comic>> GetItems(int groupId) const {
        // A missing group has a negative position, which goes to Lookup::Run as it is and comes
        // back as an empty list. Pages are matched by groupId, so those of one group must stay
        // next to each other.
        return Lookup::Run(Items, Lookup::PositionOf(groupIndexes, groupId), &Comic::groupId, groupId);
    }
};

}  // namespace MrlApp::Types::Master
