#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Quest {

class QuestTools {
public:
    // Days alone, hours and any minutes, minutes, or seconds. Each unit word goes into `fontTag`'s "#text#" when one is
    // given.
    static std::string GetRemainingTime(int remainingTime, const std::optional<std::string>& fontTag = {});
};

}  // namespace MrlApp::Scenes::Quest
