/*
 * Holds three lists about jewels: those gained, those spent and those with an expiry. Each reply
 * puts the paid and free balances and a count beside its own kind of item. The three replies share
 * no base for these totals, so a change to them has to be made three times.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

// Splits an amount into pay, extra and free parts, although the balances in the reply have no
// extra part.
struct ResponseJewelHistoryIncomeItem : WireRecord {
    int id = 0;
    int use_place = 0;
    int use_pay = 0;
    int use_extra = 0;
    int use_free = 0;
    int expire_time = 0;
    int regist_time = 0;
    std::string note;
    FIELDS(id, use_place, use_pay, use_extra, use_free, expire_time, regist_time, note);
};

struct ResponseJewelHistoryIncome : ResponseBase {
    int pay_balance = 0;
    int free_balance = 0;
    // Separate from items.size(), so the list may hold fewer entries than this number.
    int count_all = 0;
    std::vector<Ref<ResponseJewelHistoryIncomeItem>> items;
    FIELDS_AFTER(ResponseBase, pay_balance, free_balance, count_all, items);
};

struct ResponseJewelHistoryOutgoItem : WireRecord {
    int id = 0;
    int use_place = 0;
    // A single amount, unlike the three parts of an income entry, so it does not tell which
    // balance was used.
    int use_point = 0;
    int regist_time = 0;
    std::string note;
    FIELDS(id, use_place, use_point, regist_time, note);
};

struct ResponseJewelHistoryOutgo : ResponseBase {
    int pay_balance = 0;
    int free_balance = 0;
    int count_all = 0;
    std::vector<Ref<ResponseJewelHistoryOutgoItem>> items;
    FIELDS_AFTER(ResponseBase, pay_balance, free_balance, count_all, items);
};

// Gives one amount with a point_type beside it, where an income entry has a field for each kind.
struct ResponseJewelExpireItem : WireRecord {
    int id = 0;
    int point_issue = 0;
    int point_type = 0;
    int point = 0;
    int regist_time = 0;
    int expire_time = 0;
    FIELDS(id, point_issue, point_type, point, regist_time, expire_time);
};

struct ResponseJewelExpireList : ResponseBase {
    int pay_balance = 0;
    int free_balance = 0;
    int count_all = 0;
    std::vector<Ref<ResponseJewelExpireItem>> items;
    FIELDS_AFTER(ResponseBase, pay_balance, free_balance, count_all, items);
};

}  // namespace MrlApp::Types::Response
