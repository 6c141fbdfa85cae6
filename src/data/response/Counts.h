#pragma once

#include <initializer_list>
#include <string_view>

#include "common/Prelude.h"
#include "platform/base/Errors.h"

namespace MrlApp::Types::Response {

// A count, price or balance below zero is no server's meaning, and shown or added up it would pass for another
// number: the reply that holds one is refused as broken, as it is read.
inline void RefuseNegative(std::string_view what, std::initializer_list<int> values) {
    for (const int value : values) {
        if (value < 0) throw DataError(fmt::format("{} holds {}", what, value));
    }
}

}  // namespace MrlApp::Types::Response
