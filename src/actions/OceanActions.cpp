/*
 * Loads the ocean map and searches an ocean for an island, with optional glasses from the
 * warehouse. Both actions first point the operation at their own Result, so that failures are
 * reported through it, and swap in a typed ActionResult on success. The glass list is shared: the
 * search spends from the same sorted list that the static helper gives to callers. Exploring costs
 * depend on the cut that the ocean reply leaves in the user data.
 */
#include "actions/OceanActions.h"

#include "actions/Command.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/response/CommonRecords.h"
#include "data/response/FarmRecords.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts {

namespace {

// A glass use with this target type fits whichever ocean is searched.
constexpr int AnyOcean = 0;

struct RequestIDQuantity : Object {
    std::vector<Ref<Response::IdAndQuantity>> data;
    FIELDS(data);
};

// Collects the ids from the master table of uses. For ocean 3, uses aimed at 0 or 3 count and one
// aimed at 2 does not. An item with several fitting uses is still one id.
std::unordered_set<int> GlassIdsFor(int oceanId) {
    std::unordered_set<int> ids;
    for (const auto* use : NonNull(GameManager::MasterData->FarmItemUses->Items)) {
        const bool isGlass = use->isExplore && use->type == FarmItemUseType::UpSearchIsland;
        if (isGlass && (use->targetType == AnyOcean || use->targetType == oceanId)) ids.insert(use->farmItemId);
    }
    return ids;
}

// Pairs compare by their first part, and the second matters only on a tie. With the descending
// sort below, {5, 10} comes before {0, 50}, so a weak glass with a period is used before a strong
// one without. An item without a use counts as strength 0.
std::pair<int, int> UsePriority(const Ref<UserFarmItem>& glass) {
    const auto master = Utility::GetItemData(glass->farmItemId);
    const auto use = Utility::GetUseData(master);
    return {master->Info.managePeriodId, use ? use->value : 0};
}

// Takes greedily from the front, so the order of the glasses decides which are spent. A count of 5
// over stacks of 3 and 4 gives shares of 3 and 2. If the stacks hold less than the count, the
// request is simply smaller.
RequestIDQuantity ShareOut(int count, const std::vector<Ref<UserFarmItem>>& glasses) {
    RequestIDQuantity request;
    for (const auto& glass : glasses) {
        const int taken = std::min<int>(count, glass->quantity);
        // Skips empty stacks, and everything after the count has run down to 0. A count of 0 or
        // less therefore gives an empty request.
        if (taken < 1) continue;
        const auto share = request.data.emplace_back(Make<Response::IdAndQuantity>());
        share->id = glass->farmItemId;
        share->quantity = taken;
        count -= taken;
    }
    return request;
}

}  // namespace

// Building this result changes the user data: the cut stored here is what GetCheckPointEP reads
// later. A newer result thus also changes the costs that an older one reports.
ActionGetOceanArea::ActionResult::ActionResult(const Ref<Response::UserOceanArea>& userOceanArea)
    : UserOceanArea(userOceanArea), MasterOcean(GameManager::MasterData->Explores) {
    GameManager::UserData->reduceExploreActionPoint = userOceanArea->reduce_ep_rate;
}

float ActionGetOceanArea::ActionResult::GetCheckpointReduceRate() const {
    return GameManager::UserData->ReduceExploreActionPoint();
}

int ActionGetOceanArea::ActionResult::GetCheckPointEP(int useEp) const {
    return CheckPointEP(GameManager::UserData->reduceExploreActionPoint, useEp);
}

// A cut of 25 percent on a cost of 10 gives 0.75 * 10 = 7.5, cut down to 7. A cut of 100 percent
// gives 0, which is raised to 1, and so is a base cost of 0.
int ActionGetOceanArea::ActionResult::CheckPointEP(int reducePercent, int useEp) {
    const float factor = static_cast<float>(reducePercent) * -0.01f + 1.f;
    return std::max(TruncateToInt(factor * static_cast<float>(useEp)), 1);
}

// A known point costs at least 1, so 0 can only mean that the id was not found.
int ActionGetOceanArea::ActionResult::GetCheckPointEPFromCPId(int checkPointId) const {
    const auto point = MasterOcean->GetCheckPoint(checkPointId);
    return point ? GetCheckPointEP(point->useEp) : 0;
}

// Adds up quantities, not stacks: two matching stacks of 2 and 3 make 5. An id listed twice in
// findFarmItems does not count its stack twice.
int ActionGetOceanArea::GetUserChartNum(const Ref<Ocean>& mOcean) {
    int count = 0;
    for (const auto& item : GameManager::UserData->Farm->GetWarehouseItems()) {
        if (std::ranges::count(mOcean->findFarmItems, item->farmItemId) > 0) count += item->quantity;
    }
    return count;
}

std::vector<Ref<UserFarmItem>> ActionGetOceanArea::GetUserGlassItemsInWarehouse(int oceanId) {
    const auto ids = GlassIdsFor(oceanId);
    // A local vector, so the filtering and sorting below leave the warehouse's own list alone.
    auto glasses = GameManager::UserData->Farm->GetWarehouseItems();
    std::erase_if(glasses, [&](const auto& item) { return !ids.contains(item->farmItemId); });
    // The stable sort keeps warehouse order between glasses of equal priority, so the same stock
    // gives the same order on each call.
    std::ranges::stable_sort(glasses, std::greater(), UsePriority);
    return glasses;
}

Routine ActionGetOceanArea::_ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) {
    auto pending = Send<Response::ResponseGetOcean>("sm_get_ocean.php");
    GameManager::MasterData->Load(GameMasterData::LoadType::Explore);
    // The result built below takes MasterData->Explores, so the tables have to be in before it is
    // made.
    co_await Until([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Explore); });
    const auto reply = co_await pending;
    // Has to come before the error branches, which write to Result and return.
    operation->Result = Result;
    // An ocean whose event is over is no server fault: the callers tell the player so in their own words.
    if (const ResponseCode code = ErrorCodeOf(reply);
        code == ResponseCode::Ng_time_over || code == ResponseCode::Ng_event_end_explore_kick) {
        Result->Set(MirrelActionResultCode::NgTimeLimit, reply->Message());
        co_return;
    }
    // Runs after the test for a closed ocean, which has already returned with its own code and
    // message.
    if (checkError(reply)) co_return;
    UserDataResponse::SetResponse(GameManager::UserData->Profile, reply->user_profile);
    // A reply without an area is replaced by a blank one, as the constructor dereferences its
    // argument.
    operation->Result = Make<ActionResult>(OrBlank(reply->ocean_area));
    operation->Result->SetOk();
}

// Only stores the values for the next run. Without this call the search would send ocean 0 and no
// glasses.
void ActionSearchIsland::SetOcean(int oceanId, int useGlassNum) {
    _targetOceanId = oceanId;
    _useGlassNum = useGlassNum;
}

Routine ActionSearchIsland::_ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) {
    const auto glasses = ActionGetOceanArea::GetUserGlassItemsInWarehouse(_targetOceanId);
    co_await NextFrame();
    FormFields fields = {{"ocean_id", _targetOceanId}};
    // The field is left out altogether when no glass is to be spent, rather than sent as an empty
    // list.
    if (const auto used = ShareOut(_useGlassNum, glasses); !used.data.empty())
        fields.emplace_back("use_glasses", ToJson(used));

    const auto reply = co_await Send<Response::ResponseSearchIsland>("sm_search_island.php", fields);
    operation->Result = Result;
    if (checkError(reply)) co_return;
    UserDataResponse::SetResponse(GameManager::UserData->Profile, reply->user_profile);
    const auto search = OrBlank(reply->search_island);
    // Takes off what the reply lists, not what was requested, so the local stock follows the
    // server's count.
    for (const auto* item : NonNull(search->consume_items)) Utility::ConsumeItem(item->uid, item->quantity);
    operation->Result = Make<ActionResult>(search);
    operation->Result->SetOk();
}

}  // namespace MrlApp::Parts
