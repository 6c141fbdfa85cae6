/*
 * Holds the compact quest and task states that the quest replies embed; a task carries the
 * quest_id by which it can be matched to its quest.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/QuestEnums.h"

namespace MrlApp::Types::Response {

struct ResponseUserQuest : WireRecord {
    int quest_id = 0;
    QuestStatus status{};
    int e_time = 0;
    int r_time = 0;
    FIELDS(quest_id, status, e_time, r_time);
};

struct ResponseUserTask : WireRecord {
    int task_id = 0;
    int quest_id = 0;
    int progress = 0;
    TaskStatus status{};
    FIELDS(task_id, quest_id, progress, status);
};

}  // namespace MrlApp::Types::Response
