#pragma once

#include "common/Prelude.h"
#include "data/enums/NoticeEnums.h"
#include "data/response/FarmRecords.h"
#include "data/response/OtomoRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/QuestRecords.h"
#include "data/response/ResponseCode.h"

namespace MrlApp::Types::Response {

// The outer envelope of every answer. With `st` Unknown the whole text is itself the reply.
struct ResponseHeader : WireRecord {
    ResponseCode code{};
    std::string message;
    SerializeType st{};
    std::string data;
    FIELDS(code, message, st, data);
};

// The command's own result.
struct Error : WireRecord {
    ResponseCode code{};
    std::string message;
    FIELDS(code, message);
};

// `time` is the server's clock; a changed `svkey` replaces the login key.
struct Header : WireRecord {
    int time = 0;
    int game_version = 0;
    std::string app_version;
    std::string data_version;
    int app_type = 0;
    std::string svkey;
    Ref<Error> error = Make<Error>();
    FIELDS(time, game_version, app_version, data_version, app_type, svkey, error);
};

struct Notice : WireRecord {
    int id = 0;
    NoticeType type{};
    std::string subject;
    std::string text;
    std::string data;
    int time = 0;
    FIELDS(id, type, subject, text, data, time);
};

struct UpdateTutorial : WireRecord {
    int result = 0;
    bool tutorial_end = false;
    FIELDS(result, tutorial_end);
};

// Changes of the user data that any reply may push.
struct ResponseUpdateItemData : WireRecord {
    Ref<ResponseUserProfile> user_profile;
    std::vector<Ref<ResponseUserFarmInfo>> farm_infos;
    std::vector<Ref<ResponseUpdateFarmItem>> farm_items;
    std::vector<Ref<ResponseUpdateOtomo>> otomos;
    Ref<ResponseUserAlbums> albums;
    std::vector<Ref<ResponseUserAlbumCount>> counts;
    std::vector<Ref<ResponseUserCollection>> collections;
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    std::vector<Ref<ResponseVisitor>> visitors;
    FIELDS(user_profile, farm_infos, farm_items, otomos, albums, counts, collections, quests, tasks, visitors);
};

// What every reply carries. Nested records are null when absent, but for `header` and its `error`.
struct ResponseBase : WireRecord {
    Ref<Header> header = Make<Header>();
    std::vector<Ref<Notice>> notices;
    Ref<UpdateTutorial> update_tutorial;
    Ref<ResponseUpdateItemData> update_user_data;
    FIELDS(header, notices, update_tutorial, update_user_data);

    ResponseCode ErrorCode() const { return header && header->error ? header->error->code : ResponseCode::Ok; }
    std::string Message() const { return header && header->error ? header->error->message : ""; }
};

}  // namespace MrlApp::Types::Response
