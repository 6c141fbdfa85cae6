/*
 * Holds the player's quests and tasks twice: as lists for saving and as maps by id for use.
 * ConvertItems builds the maps after a load, and SaveItems has to copy them back before a save,
 * because adds touch only the maps.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/QuestEnums.h"
#include "data/user/SaveDataBase.h"

namespace MrlApp::Types {

struct UserQuest : Object {
    int questId = 0;
    QuestStatus status{};
    // When it was received, and when it ends.
    int rTime = 0;
    int eTime = 0;
    FIELDS(questId, status, rTime, eTime);
};

// Progress on one task. It is indexed by its own `taskId`, not by the `questId` that it also
// carries.
struct UserTask : Object {
    int taskId = 0;
    int questId = 0;
    TaskStatus status{};
    bool update = false;
    int progress = 0;
    FIELDS(taskId, questId, status, update, progress);
};

// Has no fields, so a list of these tells only how many there are.
struct UserQuestEvent : Object {
    FIELDS();
};

struct UserQuestEventList : Object {
    std::vector<Ref<UserQuestEvent>> Events;
    FIELDS(Events);
};

struct UserQuests : SaveDataBase {
    // The saved form of the indexes.
    std::vector<Ref<UserQuest>> userQuests;
    std::vector<Ref<UserTask>> userTasks;
    FIELDS_AFTER(SaveDataBase, userQuests, userTasks);
    OrderedMap<int, Ref<UserQuest>> quests;
    OrderedMap<int, Ref<UserTask>> tasks;

    void Reset();
    void ConvertItems();
    void SaveItems();

    std::vector<Ref<UserQuest>> GetQuests() const { return quests.Values(); }
    std::vector<Ref<UserTask>> GetTasks() const { return tasks.Values(); }
    // Looks in the map, so a quest that is only in `userQuests` does not count yet.
    bool IsExistQuest(int questId) const { return quests.contains(questId); }
    bool IsExistTask(int taskId) const { return tasks.contains(taskId); }
    // False for a known id.
    bool AddQuest(const Ref<UserQuest>& quest) { return quests.TryAdd(quest->questId, quest); }
    // A second task with the same id is refused, and the first one stays in place.
    bool AddTask(const Ref<UserTask>& task) { return tasks.TryAdd(task->taskId, task); }
};

}  // namespace MrlApp::Types
