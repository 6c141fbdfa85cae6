/*
 * Holds the login bonus calendars as plain records. A UserLoginBonuses owns five calendars, and
 * each calendar is a list of dated items that wrap a DataTypeValue.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"

namespace MrlApp::Types {

struct LoginBonusItem : Object {
    Ref<DataTypeValue> item = Make<DataTypeValue>();
    int time = 0;
    int month = 0;
    int day = 0;
    int count = 0;
    bool isGot = false;
    FIELDS(item, time, month, day, count, isGot);

    LoginBonusItem() = default;
    LoginBonusItem(DataType type, int value, int quantity, int time, int count, bool isGot);

    // Call it again after changing time: month and day are stored values and do not follow it by
    // themselves.
    void SetMonthAndDayFromTime();
};

// One calendar.
struct UserLoginBonus : Object {
    int index = 0;
    int eTime = 0;
    std::vector<Ref<LoginBonusItem>> items;
    FIELDS(index, eTime, items);
};

struct UserLoginBonuses : Object {
    bool isNowGet = false;
    // Each calendar starts as an empty object, so a fresh UserLoginBonuses has no null calendar.
    Ref<UserLoginBonus> random = Make<UserLoginBonus>();
    Ref<UserLoginBonus> daily = Make<UserLoginBonus>();
    // For consecutive days, for days in all, and for new players.
    Ref<UserLoginBonus> serial = Make<UserLoginBonus>();
    Ref<UserLoginBonus> total = Make<UserLoginBonus>();
    Ref<UserLoginBonus> regist = Make<UserLoginBonus>();
    FIELDS(isNowGet, random, daily, serial, total, regist);
};

}  // namespace MrlApp::Types
