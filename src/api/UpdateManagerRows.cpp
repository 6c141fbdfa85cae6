/*
 * Turns local changes into rows of the change log that UserData->Send holds. A SetSendData
 * overload asks its update record for the changed columns, puts table, time, log place and ids
 * into a RowHead, and hands both to Append. SetSendNowAp has no record behind it and builds its
 * columns itself. The log place of a farm or album change goes through
 * ConvertLogActionPlaceToRegistPlace first.
 */
#include "api/UpdateManager.h"
#include "core/GameManager.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"

namespace MrlApp::Parts::UpdateManager {

namespace {

using ResultType = ActionFarmItemResultType;

// What a row has besides its columns. Callers name `table`, `time` and `log`; an omitted `type`
// means Update, and omitted ids mean 0.
struct RowHead {
    UpdateTable table;
    UpdateType type = UpdateType::Update;
    int time;
    int log;
    int uid = 0;
    int uid2 = 0;
    int data = 0;
};

void Append(const RowHead& head, const SendColumns& columns) {
    // Callers rely on this test: a record that finds itself incomplete gives no columns, and so no
    // row is logged.
    if (columns.empty()) return;
    const auto row = Make<UserSendData>();
    row->table = head.table;
    row->type = head.type;
    row->time = head.time;
    row->log = head.log;
    row->uid = head.uid;
    row->uid2 = head.uid2;
    row->data = head.data;
    for (const auto& [column, value] : columns) row->columns.push_back(Make<UserSendColumn>(column, value));
    GameManager::UserData->Send->Add(row);
}

// Only Insert keeps its own type; any other result is logged as an Update.
UpdateType RowTypeOf(ResultType type) { return type == ResultType::Insert ? UpdateType::Insert : UpdateType::Update; }

int LogOf(LogActionPlace place) { return ToInt(ConvertLogActionPlaceToRegistPlace(place)); }

}  // namespace

// One farm update can log up to three rows, in this order: item, companion, user. A return in one
// of the first two steps ends the whole call, so the later rows are not logged either.
void SetSendData(const Ref<UpdateFarmItem>& update) {
    const int time = update->time;
    const int log = LogOf(update->log);

    if (const SendColumns columns = update->GetSendDataFarm(); !columns.empty()) {
        // Leaving a location is told by the row that enters the next one.
        if (update->resultType == ResultType::LocateDelete) return;
        // The row names its item by `uid`, so an Update with asset id 0 would point at nothing.
        if (update->resultType == ResultType::Update && update->assetId == 0) return;
        Append({.table = UpdateTable::UserFarmItem,
                .type = RowTypeOf(update->resultType),
                .time = time,
                .log = log,
                .uid = update->assetId,
                .uid2 = update->objectId.value_or(0),
                .data = update->isNew},
               columns);
    }
    if (const SendColumns columns = update->GetSendDataOtomo(); !columns.empty()) {
        // `value()` below throws on an empty optional. An Update without an objectId stops here;
        // an Insert has to bring one.
        if (update->resultTypeOtomo == ResultType::Update && !update->objectId) return;
        // The ids stand the other way round than in the item row: the companion comes first, its
        // item second. MapOtomoId reads temp_uid and temp_uid2 in this same order.
        Append({.table = UpdateTable::UserExploreItem,
                .type = RowTypeOf(update->resultTypeOtomo),
                .time = time,
                .log = log,
                .uid = update->objectId.value(),
                .uid2 = update->assetId},
               columns);
    }
    Append({.table = UpdateTable::User, .time = time, .log = log}, update->GetSendDataUser());
}

void SetSendData(const Ref<UpdateAlbum>& update) {
    // An album entry is named by two values together, its type in `uid` and its id in `uid2`.
    Append({.table = UpdateTable::UserAlbum,
            .type = update->updateType,
            .time = update->time,
            .log = LogOf(LogActionPlace::Unknown),
            .uid = ToInt(update->type),
            .uid2 = update->id},
           update->GetSendData());
}

void SetSendData(const Ref<UpdateTask>& update) {
    Append({.table = UpdateTable::UserTask,
            .time = update->time,
            .log = update->log,
            .uid = update->taskId,
            .uid2 = update->questId},
           update->GetSendData());
}

// Logs the difference between the stored points and the current ones: with 20 stored and ApCur()
// giving 23, add_ap is 3 and farm_ap_cur is 23. There is no test for a difference of 0.
void SetSendNowAp() {
    const auto profile = GameManager::UserData->Profile;
    const int stored = profile->ap;
    const int current = profile->ApCur();
    SendColumns columns;
    columns.Add("add_ap", current - stored);
    columns.Add("farm_ap_cur", current);
    Append({.table = UpdateTable::User, .time = Utility::NowUT(), .log = ToInt(RegistPlace::NowAp)}, columns);
}

RegistPlace ConvertLogActionPlaceToRegistPlace(LogActionPlace place) {
    using enum RegistPlace;
    switch (place) {
        case LogActionPlace::Farm: return ClientOperate;
        case LogActionPlace::Watering: return ClientWatering;
        case LogActionPlace::Harvest: return ClientHarvest;
        case LogActionPlace::Attach: return ClientAttach;
        case LogActionPlace::Omakase: return ClientOmakase;
        case LogActionPlace::OmakaseWatering: return ClientOmakaseWatering;
        case LogActionPlace::OmakaseHarvest: return ClientOmakaseHarvest;
        case LogActionPlace::OmakaseAdd: return ClientOmakaseAdd;
        case LogActionPlace::Moveday: return ClientMoveday;
        // Takes every place without a case of its own, such as the Unknown of album changes. Their
        // log place therefore depends on IsOmakase at the time of logging.
        default: return GameManager::UserData->Send->IsOmakase ? ClientOmakase : Client;
    }
}

}  // namespace MrlApp::Parts::UpdateManager
