#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

NAMED_ENUM(UpdateType, std::uint8_t, Unknown, Update, Insert);

// The base of the records that the change log is built from.
struct UpdateData : Object {
    UpdateType updateType{};
    int time = 0;
    FIELDS(updateType, time);
};

}  // namespace MrlApp::Types
