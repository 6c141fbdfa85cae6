#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Types {
struct BattleProgress;
struct ExploreProgress;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {
class AccessoryManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::Battle {

class Work;

// The running explore as a battle sees it. The explore's state holder is one; a test may be another.
class IExploreState : public Object {
public:
    // Companions and, during a battle, enemies: the very list that is saved.
    virtual std::vector<Ref<UserBattleOtomo>>& GetUnits() = 0;
    virtual Ref<BattleProgress> GetBtProgress() = 0;
    virtual Ref<ExploreProgress> GetExProgress() = 0;
    virtual Ref<AccessoryManager> GetAccessoryMgr() = 0;
    // The battle's work, which lives as long as the explore.
    virtual Ref<Work> GetBattleWork() = 0;
    // Companions changed by items used outside a battle, for the next report.
    virtual std::vector<Ref<UserBattleOtomo>>& GetUpdateOtomos() = 0;
    // Counts an item as used. Throws ActionException for a second use of an item that is not counted by quantity.
    virtual void AddUseItem(const Ref<UserFarmItem>& item) = 0;
    // Marks the explore's saved part changed.
    virtual void SetModify() = 0;
};

}  // namespace MrlApp::Parts::Battle
