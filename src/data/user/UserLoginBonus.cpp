/*
 * Builds one login bonus entry and works out its month and day from its Unix time.
 */
#include "data/user/UserLoginBonus.h"

#include "data/rules/Utility.h"

namespace MrlApp::Types {

// DataTypeValue takes the quantity before the value, the reverse of this constructor's order.
LoginBonusItem::LoginBonusItem(DataType type, int value, int quantity, int time, int count, bool isGot)
    : item(Make<DataTypeValue>(type, quantity, value)), time(time), count(count), isGot(isGot) {
    SetMonthAndDayFromTime();
}

void LoginBonusItem::SetMonthAndDayFromTime() {
    month = Strings::ParseInt(Utility::UnixTimeToMonth(time)).value_or(0);
    day = Strings::ParseInt(Utility::UnixTimeToDay(time)).value_or(0);
}

}  // namespace MrlApp::Types
