// The facade's battle commands: each runs one command of the battle engine as a step of the family.

#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "explore/actions/ActionExplore.h"
#include "explore/actions/ActionExploreSubUpdateParam.h"
#include "explore/battle/ActionExploreSubBattle.h"
#include "explore/battle/BattleRecords.h"
#include "explore/battle/BattleUnitParams.h"

namespace MrlApp::Parts {

namespace {

// The engine knows nothing of the family: this step hands it the explore's state.
class BattleStep : public ActionExplore::SubExploreAction {
public:
    explicit BattleStep(Ref<ActionExploreSubBattle> battle) : _battle(std::move(battle)) {}

    Routine UpdateAction(Ref<MirrelOperation>) override {
        const auto facade = ExParent();
        co_await _battle->UpdateAction(facade->ExMan());
        // An item that ends the explore's use is reported at once.
        if (_battle->IsUseItemEnd()) facade->UseItemEnd();
    }

private:
    Ref<ActionExploreSubBattle> _battle;
};

}  // namespace

void ActionExplore::_QueueBattle(int command, int targetObjectId, int coveringObjectId, int useId, bool isExploreMode) {
    const auto battle = Make<ActionExploreSubBattle>(static_cast<ActionExploreSubBattle::CommandType>(command),
                                                     targetObjectId, coveringObjectId, useId, isExploreMode);
    _AddSubAction(Make<BattleStep>(battle));
}

void ActionExplore::UpdateOtomoParams(bool isOtomo, bool isEnemy, bool isFirstExplore) {
    _AddSubAction(Make<ActionExploreSubUpdateParam>(isOtomo, isEnemy, isFirstExplore));
}

std::vector<Ref<Battle::ResultUnitAction>> ActionExplore::GetBattleActions() {
    return ExMan()->BattleWork->ResultUnitActions();
}

Routine ActionExploreSubUpdateParam::UpdateAction(Ref<MirrelOperation>) {
    const auto em = ExParent()->ExMan();
    if (_isUpdateOtomo) {
        // No scene tells this step who guards: the scene's next command does.
        BattleUnitParams::_UpdateBattleUnitOtomos(*em, _isExploreFirst, 0);
        co_await NextFrame();
    }
    if (_isUpdateEnemy) {
        BattleUnitParams::_UpdateBattleUnitEnemies(*em);
        co_await NextFrame();
    }
    const auto user = GameManager::UserData;
    if (user->Otomo->isModify || user->Explore->isModify || user->Farm->isModify) GameManager::SaveUserData();
}

}  // namespace MrlApp::Parts
