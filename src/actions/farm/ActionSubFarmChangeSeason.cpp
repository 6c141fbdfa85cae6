/*
 * Runs the common farm update, then asks the server for the new season and takes the profile and
 * farm info from its reply.
 */
#include "actions/farm/ActionSubFarmChangeSeason.h"

#include "actions/Command.h"
#include "data/response/FarmReplies.h"

namespace MrlApp::Parts {

ActionSubFarmChangeSeason::ActionSubFarmChangeSeason(FarmNo farmNo, Season season)
    : ActionFarm(GameManager::UserData->Profile, nullptr), _farmNo(farmNo), _season(season) {}

Routine ActionSubFarmChangeSeason::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<Response::ResponseFarmSeasonChange>("sm_user_sub_farm_change_season.php",
                                                                         {{"farm_no", _farmNo}, {"season", _season}});
    // Has to come before the writes: a refusal thrown here keeps the reply out of the user data
    // and the save.
    ThrowIfRefused(reply);
    UserDataResponse::SetResponseProfile(reply->user_profile);
    UserDataResponse::SetResponseUserFarmInfo(reply->farm_info);
    GameUserData::Save(GameManager::UserData);
    Result->SetOk();
}

}  // namespace MrlApp::Parts
