#pragma once

#include "common/Prelude.h"
#include "data/response/MirrelActionResultCode.h"
#include "data/rules/UserFarmItemRecovery.h"

namespace MrlApp::Scenes::Farm {

// What the player is told when a farm action fails. The results are labels of the farm's texts.
namespace FailureTexts {

int OfOperation(MirrelActionResultCode code);
// Nothing where the action's own message is to be shown.
std::optional<int> OfAttach(MirrelActionResultCode code);
int OfExteriorStore(MirrelActionResultCode code);
int OfOtomoStore(MirrelActionResultCode code);

// The gauge that ran short, if that was the trouble.
std::optional<UserFarmItemRecovery::Type> ShortGauge(MirrelActionResultCode code);

}  // namespace FailureTexts

}  // namespace MrlApp::Scenes::Farm
