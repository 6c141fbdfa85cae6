#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/SendColumns.h"
#include "data/UpdateData.h"
#include "data/enums/QuestEnums.h"

namespace MrlApp::Types {

// One local change of an album entry. `updateType` says whether the entry is new.
struct UpdateAlbum : UpdateData {
    AlbumType type{};
    int id = 0;
    // Times obtained, and the number held.
    int count = 0;
    std::optional<int> quantity;

    UpdateAlbum(AlbumType type, int id, int count, std::optional<int> quantity = {});

    SendColumns GetSendData() const;
};

// One step of a task. A status of Unknown is not sent.
struct UpdateTask : UpdateData {
    static constexpr int STATE_CF_PROGRESS = 12;

    int questId = 0;
    int taskId = 0;
    TaskStatus status{};
    std::optional<int> progress;
    int log = 0;

    UpdateTask(int questId, int taskId, TaskStatus status, std::optional<int> progress, int log);

    SendColumns GetSendData() const;
};

// The log has no rows for quests: the server follows them through their tasks.
struct UpdateQuest : UpdateData {
    int questId = 0;

    explicit UpdateQuest(int questId);

    SendColumns GetSendDataQuest() const;
};

using UpdateAlbumList = std::vector<Ref<UpdateAlbum>>;
using UpdateTaskList = std::vector<Ref<UpdateTask>>;

}  // namespace MrlApp::Types
