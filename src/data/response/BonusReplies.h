/*
 * Defines the login bonus reply, where five bonuses share one record type, and the comeback reply,
 * which is a plain list of items.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/CommonRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct ResponseLoginBonusItem : WireRecord {
    Ref<ResponseDataTypeValue> item;
    int time = 0;
    // Separate from the quantity that item carries itself.
    int count = 0;
    int is_got = 0;
    FIELDS(item, time, count, is_got);
};

struct ResponseLoginBonus : WireRecord {
    int index = 0;
    int e_time = 0;
    std::vector<Ref<ResponseLoginBonusItem>> list;
    FIELDS(index, e_time, list);
};

struct ResponseLoginBonuses : ResponseBase {
    int is_now_get = 0;
    // Each of the five is its own Ref and can be null independently, so test the one you read.
    Ref<ResponseLoginBonus> random;
    Ref<ResponseLoginBonus> daily;
    Ref<ResponseLoginBonus> serial;
    Ref<ResponseLoginBonus> total;
    Ref<ResponseLoginBonus> regist;
    FIELDS_AFTER(ResponseBase, is_now_get, random, daily, serial, total, regist);
};

struct ResponseComebackBonuse : ResponseBase {
    std::vector<Ref<ResponseDataTypeValue>> comeback_items;
    FIELDS_AFTER(ResponseBase, comeback_items);
};

}  // namespace MrlApp::Types::Response
