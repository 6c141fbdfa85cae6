/*
 * Defines two message replies: one holds its messages directly, the other wraps them in a record
 * with a total.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct ResponseMessage : WireRecord {
    int type = 0;
    int id = 0;
    std::string member_id;
    std::string nickname;
    std::string thumbnail_url;
    std::string text;
    int time = 0;
    FIELDS(type, id, member_id, nickname, thumbnail_url, text, time);
};

struct ResponseActionMessage : ResponseBase {
    std::vector<Ref<ResponseMessage>> messages;
    FIELDS_AFTER(ResponseBase, messages);
};

// Has the fields of ResponseMessage except type, but is not related to it by inheritance.
struct ResponseBoardMessage : WireRecord {
    int id = 0;
    std::string member_id;
    std::string nickname;
    std::string thumbnail_url;
    std::string text;
    int time = 0;
    FIELDS(id, member_id, nickname, thumbnail_url, text, time);
};

struct ResponseBoardMessages : WireRecord {
    // Stored as received and not derived from messages, so the two can differ.
    int total = 0;
    std::vector<Ref<ResponseBoardMessage>> messages;
    FIELDS(total, messages);
};

struct ResponseBoard : ResponseBase {
    // Despite the singular name this is the whole list with its total.
    Ref<ResponseBoardMessages> message;
    FIELDS_AFTER(ResponseBase, message);
};

}  // namespace MrlApp::Types::Response
