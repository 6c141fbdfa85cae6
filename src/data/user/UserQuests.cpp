/*
 * Turns the saved quest and task lists into maps by id and back; Reset empties the maps but leaves
 * the lists.
 */
#include "data/user/UserQuests.h"

#include "data/user/RecordLists.h"

namespace MrlApp::Types {

void UserQuests::Reset() {
    quests.clear();
    tasks.clear();
}

void UserQuests::ConvertItems() {
    quests = IndexBy(userQuests, &UserQuest::questId);
    tasks = IndexBy(userTasks, &UserTask::taskId);
}

void UserQuests::SaveItems() {
    userQuests = quests.Values();
    userTasks = tasks.Values();
}

}  // namespace MrlApp::Types
