#pragma once

#include "common/Prelude.h"
#include "data/master/FarmItemRules.h"
#include "data/user/UserFwd.h"

// What a tap or a drop would do, found out without doing it. No dice are thrown, and a condition that cannot be read
// does not hold. Unlike the actions, these know counters only as "CT" and "FL", in capitals.
namespace MrlApp::Scenes::Farm::FarmTools {

// Whether an operation of that type applies to the item now, and its AP cost.
bool IsItemOperation(const Ref<FarmItemOperation>& operations, OperationType type, const Ref<UserFarmItem>& item,
                     int& ap);
bool IsItemOperation(const Ref<FarmItemOperation>& operations, OperationType type, const Ref<UserFarmItem>& item);

// The fixed gains of all operations of one type.
struct OperationAddPoint {
    int ap = 0;
    int ep = 0;
    int bp = 0;
    int gachaTicket = 0;
};

// Nothing when there is no such operation.
std::optional<OperationAddPoint> TryGetOperationAddPoint(const Ref<FarmItemOperation>& operations, OperationType type);

// The first rule that applies, or null.
Ref<FarmItemAttach::Attach> GetItemAttachData(const Ref<FarmItemAttach>& attaches, const Ref<UserFarmItem>& item,
                                              const Ref<UserFarmItem>& target);
bool IsItemAttach(const Ref<FarmItemAttach>& attaches, const Ref<UserFarmItem>& item, const Ref<UserFarmItem>& target);

}  // namespace MrlApp::Scenes::Farm::FarmTools
