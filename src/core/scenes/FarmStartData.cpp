/*
 * Decides from a member id whether the farm is the player's own.
 */
#include "core/scenes/FarmStartData.h"

#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Scenes::Farm {

// IsMyFarm reads the member, not the moved-from parameter; MemberId is declared first, so it is
// already set.
FarmStartData::FarmStartData(std::string memberId, bool isSubFarm)
    : MemberId(std::move(memberId)),
      IsMyFarm(MemberId.empty() || MemberId == GameManager::UserData->Profile->memberId),
      IsSubFarm(isSubFarm) {}

}  // namespace MrlApp::Scenes::Farm
