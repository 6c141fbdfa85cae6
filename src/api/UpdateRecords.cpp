/*
 * Builds the records of local changes and turns them into columns for the change log. A record
 * takes its time when it is constructed, not when it is sent, and an incomplete one answers with
 * empty columns.
 */
#include "api/UpdateRecords.h"

#include "data/rules/Utility.h"

namespace MrlApp::Types {

UpdateAlbum::UpdateAlbum(AlbumType type, int id, int count, std::optional<int> quantity)
    : type(type), id(id), count(count), quantity(quantity) {
    time = Utility::NowUT();
}

SendColumns UpdateAlbum::GetSendData() const {
    SendColumns columns;
    // A count of 0 sends nothing, even if a quantity is set.
    if (type == AlbumType::Unknown || id == 0 || count == 0) return columns;
    columns.Add("count", count);
    columns.AddIfSet("quantity", quantity);
    return columns;
}

UpdateTask::UpdateTask(int questId, int taskId, TaskStatus status, std::optional<int> progress, int log)
    : questId(questId), taskId(taskId), status(status), progress(progress), log(log) {
    time = Utility::NowUT();
}

SendColumns UpdateTask::GetSendData() const {
    SendColumns columns;
    // Either a status or a progress is enough: Unknown with progress 0 still gives columns,
    // Unknown without a progress gives none.
    if (questId == 0 || taskId == 0 || (status == TaskStatus::Unknown && !progress)) return columns;
    columns.Add("time", time);
    columns.AddIfKnown("status", status);
    columns.AddIfSet("progress", progress);
    return columns;
}

UpdateQuest::UpdateQuest(int questId) : questId(questId) { time = Utility::NowUT(); }

SendColumns UpdateQuest::GetSendDataQuest() const {
    SendColumns columns;
    if (questId != 0) columns.Add("time", time);
    return columns;
}

}  // namespace MrlApp::Types
