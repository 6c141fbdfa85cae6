/*
 * Runs the queued companion steps in a fixed order: the inherited update run first, then the load
 * of the Otomo masters, then the queue itself in the base class. A failure in the first part
 * becomes the family's result and ends the run there. Families share one work data object, which
 * the game manager keeps under a single key.
 */
#include "actions/companions/ActionOtomo.h"

#include "actions/Command.h"
#include "actions/companions/WorkData.h"
#include "data/master/GameMasterData.h"

namespace MrlApp::Parts {

using OtomoSub::WorkData;

void ActionOtomo::ResultInList::ItemRemove(const Ref<ItemVariant>& item) {
    if (const auto found = std::ranges::find(_items, item); found != _items.end()) _items.erase(found);
}

// Looks in the member first, then in the game manager, and creates the object only when both are
// empty.
const Ref<WorkData>& ActionOtomo::Work() {
    if (!_work) _work = GameManager::GetVolatilityData<Ref<WorkData>>(GlobalKey);
    if (!_work) GameManager::SetVolatilityData<Ref<WorkData>>(GlobalKey, _work = Make<WorkData>());
    return _work;
}

std::vector<Ref<UserOtomo>> ActionOtomo::Otomos() { return Work()->Otomos(); }

void ActionOtomo::ClearCache() { GameManager::RemoveVolatilityData(GlobalKey); }

void ActionOtomo::UpdateProfile(const Ref<Response::ResponseUserProfile>& responseUserProfile) {
    UserDataResponse::SetResponse(GameManager::UserData->Profile, responseUserProfile);
    GameManager::UserData->Profile->SetModify();
}

Routine ActionOtomo::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    // The run before may have left its failure here.
    Result = operation->Result = Make<ActionResult>();
    co_await _ASyncUpdateExecuteCoroutine(operation);
    if (IsFailed(operation->Result)) {
        Result = operation->Result;
        co_return;
    }

    constexpr auto Tables = GameMasterData::LoadType::Otomo;
    GameManager::MasterData->Load(Tables);
    // The steps read master data as soon as they start, so the queue must wait for the load.
    co_await Until([] { return GameManager::MasterData->IsLoaded(Tables); });

    co_await MirrelActionMany::_ASyncExecuteCoroutine(operation);
}

}  // namespace MrlApp::Parts
