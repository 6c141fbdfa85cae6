/*
 * Selects the operations of one type, or the attach rules for one target item, from an item's rule
 * lists, and passes the selection to Lookup::ByPriority when the caller wants it ordered.
 */
#include "data/master/FarmItemRules.h"

namespace MrlApp::Types::Master {

std::vector<Ref<FarmItemOperation::Operation>> FarmItemOperation::GetOperations(OperationType type) const {
    // opTypes has the last word: an operation whose type is marked absent there is not returned,
    // even if Operations contains it.
    if (!IsExistType(type)) return {};
    return Lookup::Where(Operations, [type](const Operation& operation) { return operation.opType == type; });
}

std::vector<Ref<FarmItemOperation::Operation>> FarmItemOperation::GetOperationsOrderByPriority(
    OperationType type) const {
    return Lookup::ByPriority(GetOperations(type));
}

bool FarmItemAttach::IsExist(int toItemId) const {
    return Lookup::First(Attaches, &Attach::toItemId, toItemId) != nullptr;
}

std::vector<Ref<FarmItemAttach::Attach>> FarmItemAttach::GetAttaches(int toItemId) const {
    // Several rules may name the same target under different conditions, so all matches are
    // returned and not just the first.
    return Lookup::Where(Attaches, [toItemId](const Attach& attach) { return attach.toItemId == toItemId; });
}

std::vector<Ref<FarmItemAttach::Attach>> FarmItemAttach::GetAttachesOrderByPriority(int toItemId) const {
    return Lookup::ByPriority(GetAttaches(toItemId));
}

}  // namespace MrlApp::Types::Master
