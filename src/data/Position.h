/*
 * Holds a pair of coordinates of one number type, both zero by default; equality compares them
 * exactly, floating-point values included.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

template <class T>
struct Position {
    T x{};
    T y{};
    FIELDS(x, y);

    bool operator==(const Position&) const = default;
};

using PositionInt32 = Position<int>;
using PositionInt16 = Position<std::int16_t>;
using PositionInt8 = Position<char16_t>;
using PositionFloat = Position<float>;
using PositionDouble = Position<double>;

}  // namespace MrlApp::Types
