#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// Where an amount of the premium currency came from or went to.
NAMED_ENUM(JewelUsePlace, int, Unknown, OutgoExpire, Buy, OutgoBuy, OutgoUnlock, OutgoTaskSkip, OutgoBattle, Post,
           OutgoPosetSend, OutgoBuyFunction, OutgoGacha, OutgoFarmAreaExtend, Quest, Craft, OutgoCraft, OutgoOther,
           Manage = 98, OutgoManage);

}  // namespace MrlApp::Types
