/*
 * Keeps the costume map in step with its saved list and attaches master records to the costumes in
 * it.
 */
#include "data/user/UserCostumes.h"

#include "data/master/Costume.h"
#include "data/user/RecordLists.h"

namespace MrlApp::Types {

void UserCostume::SetMaster(const Ref<Costume>& master, bool isForce) {
    // A master already attached stays unless forced.
    if (!MItem || isForce) MItem = master;
}

void UserCostumes::Reset() {
    // `userCostumes` keeps its entries until SaveItems runs.
    Items.clear();
    SetModify();
}

void UserCostumes::ConvertItems() { Items = IndexBy(userCostumes, &UserCostume::closetId); }

std::vector<Ref<UserCostume>> UserCostumes::GetCostumes() const { return HighestKeyFirst(Items); }

bool UserCostumes::Add(int closetId, const Ref<UserCostume>& costume) {
    // The key must equal the costume's own closet id.
    return closetId == costume->closetId && Items.TryAdd(closetId, costume);
}

void UserCostumes::SetMaster(const Ref<AvatarTable>& table, bool isForce) {
    for (const auto& [closetId, costume] : Items) {
        // A costume whose item id is not in the table keeps its present master.
        if (const auto master = table->GetItem(costume->costumeItemId)) costume->SetMaster(master, isForce);
    }
}

}  // namespace MrlApp::Types
