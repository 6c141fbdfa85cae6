/*
 * Exercises the master data's lookups once the game is ready, reading only and discarding what it
 * finds. It searches the farm items for the first one with a long enough list of operations of one
 * type, sorts that list by priority, and then goes through the tasks of one quest.
 */
#include "debug/TestScene341MasterData.h"

#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemRules.h"
#include "data/master/GameMasterData.h"
#include "data/master/Quest.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene341MasterData);

namespace {

// An inclusive bound: the loop tries the values 0 to 10.
constexpr int OperationTypeMax = 10;
// The comparison is strict, so a list needs at least three operations to be chosen.
constexpr int ListWanted = 2;

}  // namespace

void TestScene341MasterData::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene341MasterData::_Start() {
    Log::Info("mirrel test start");
    co_await GameManager::Ready();
    const auto& master = *GameManager::MasterData;
    std::vector<Ref<Master::FarmItemOperation::Operation>> chosen;
    // The break below leaves only the loop over types; the test of chosen in this condition is
    // what ends the search over items. Ids without an item are skipped.
    for (int id = 0; id < CountOf(master.FarmItems->Items) && chosen.empty(); ++id) {
        const auto item = master.FarmItems->GetItem(id);
        if (!item) continue;
        const int operationId = item->Info.farmItemOperationId;
        if (operationId <= 0 || !master.FarmItemOperations->IsExist(operationId)) continue;
        const auto operations = master.FarmItemOperations->GetItem(operationId);
        for (int type = 0; type <= OperationTypeMax; ++type) {
            const auto list = operations->GetOperations(static_cast<OperationType>(type));
            if (CountOf(list) > ListWanted) {
                chosen = list;
                break;
            }
        }
    }
    std::ranges::stable_sort(chosen, [](const auto& a, const auto& b) {
        // Compares the primary priority first and the secondary only on a tie: (1,5), (0,9), (1,2)
        // become (0,9), (1,2), (1,5). Full ties keep their listed order, as the sort is stable.
        return std::tie(a->prioPrimary, a->prioSecondary) < std::tie(b->prioPrimary, b->prioSecondary);
    });
    for (const auto& operation : chosen) std::ignore = operation;
    // Without that quest there is nothing to count.
    if (const auto quest = master.Quests->GetItem(TestQuestId)) {
        for (const auto& task : quest->Task) std::ignore = task;
    }
}

}  // namespace MrlApp::Tests
