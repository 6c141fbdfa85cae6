#pragma once

#include "common/Prelude.h"
#include "data/UpdateData.h"
#include "data/enums/UpdateTable.h"
#include "data/user/SaveDataBase.h"

namespace MrlApp::Types {

struct UserSendColumn : Object {
    std::string column;
    std::string value;
    FIELDS(column, value);

    UserSendColumn() = default;
    UserSendColumn(std::string column, std::string value) : column(std::move(column)), value(std::move(value)) {}
};

// One row of the change log.
struct UserSendData : Object {
    UpdateTable table{};
    UpdateType type = UpdateType::Update;
    int time = 0;
    int log = 0;
    int uid = 0;
    int uid2 = 0;
    int data = 0;
    std::vector<Ref<UserSendColumn>> columns;
    FIELDS(table, type, time, log, uid, uid2, data, columns);
};

// The change log: what the client has applied and the server has yet to hear of.
struct UserSend : SaveDataBase {
    std::vector<Ref<UserSendData>> SendData;
    FIELDS_AFTER(SaveDataBase, SendData);
    // Posted, and no row added since.
    bool IsRequested = false;
    // The changes come from the farm's auto-play.
    bool IsOmakase = false;
    int OmakaseSubAp = 0;
    int OmakaseSubApAll = 0;
    int OmakaseSubApCut = 0;
    // The next upload also asks for the visitors.
    bool IsVisitorsGet = false;

    void Add(const Ref<UserSendData>& userSendData);
    void Clear();
    // Rows that were taken for an upload that was never posted come back before those logged since.
    void PutBack(const UserSend& taken);
    bool IsExistSends() const { return !SendData.empty() || IsVisitorsGet; }
    std::string GetRequestParameter() const;
    static std::string GetRequestParameter(const Ref<UserSend>& userSend) { return userSend->GetRequestParameter(); }
};

}  // namespace MrlApp::Types
