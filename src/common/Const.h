#pragma once

#include "common/Prelude.h"

namespace Common {

struct Const {
    static constexpr float Epsilon = 1.192093e-7f;
};

}  // namespace Common

namespace MrlApp {
using ::Common::Const;
}  // namespace MrlApp
