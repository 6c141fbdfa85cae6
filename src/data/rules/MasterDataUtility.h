#pragma once

#include "common/Prelude.h"
#include "data/master/Event.h"
#include "data/master/FarmItemRules.h"

namespace MrlApp::Parts {

// Questions to the master tables that several features share. A list is empty when something is missing.
struct MasterDataUtility {
    static constexpr int InvalidFarmId = -1;

    // The events that have started, ended or not.
    static std::vector<Ref<Master::Event>> GetEvents();
    static bool IsEventOpening(int eventId);
    static bool IsRaid(int eventId);
    static std::vector<Ref<Master::Event::RewardData>> GetRewardPointList(int eventId);

    static bool IsValidFarmId(int farmId) { return farmId > 0; }

    // The rules come ordered by priority.
    static bool IsExistFarmOperation(int farmItemId, OperationType type);
    static std::vector<Ref<FarmItemOperation::Operation>> GetFarmOperations(int farmItemId, OperationType type);
    static bool IsExistFarmChange(int farmItemId);
    static std::vector<Ref<FarmItemChange::ChangeData>> GetFarmChanges(int farmItemId);
    // A target below 1 stands for any.
    static bool IsExistFarmAttach(int farmItemId, int toFarmItemId = 0);
    static std::vector<Ref<FarmItemAttach::Attach>> GetFarmAttaches(int farmItemId, int toFarmItemId);

    // Can be used from the item list for its functions.
    static bool IsUsable(int farmItemId);
    // Can be used on a companion at the farm.
    static bool IsUseTo(int farmItemId);
};

}  // namespace MrlApp::Parts
