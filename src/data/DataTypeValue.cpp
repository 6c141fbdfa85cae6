/*
 * Turns a reward record into a DataTypeValue, whose quantity wraps at 16 bits: 40000 becomes
 * -25536.
 */
#include "data/DataTypeValue.h"

#include "data/response/CommonRecords.h"

namespace MrlApp::Types {

DataTypeValue::DataTypeValue(const Response::RewardData& reward)
    : DataTypeValue(static_cast<DataType>(reward.type), reward.quantity, reward.value) {}

}  // namespace MrlApp::Types
