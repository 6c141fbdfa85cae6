/*
 * Gives ordinary actions their two-step run and some lookups on the current user data. The base
 * class starts the coroutine here, which passes one operation first to the flush and then to the
 * subclass's main routine. The static helpers read GameManager::UserData at call time, not the
 * profile copied at construction.
 */
#include "api/MirrelAction.h"

#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"

namespace MrlApp::Parts {

MirrelAction::MirrelAction(const Ref<UserProfile>& inUser) : user(DeepCopy(inUser)) {}

LogActionPlace MirrelAction::GetLogActionPlaceFromOperationType(Master::OperationType operationType) {
    using enum Master::OperationType;
    // Only harvest, watering and general work have a separate place for this mode; the other types
    // ignore the flag.
    const bool isOmakase = GameManager::UserData->Send->IsOmakase;
    switch (operationType) {
        case Harvest: return isOmakase ? LogActionPlace::OmakaseHarvest : LogActionPlace::Harvest;
        case Remove: return LogActionPlace::Remove;
        case Watering: return isOmakase ? LogActionPlace::OmakaseWatering : LogActionPlace::Watering;
        case RecoverHunger: return LogActionPlace::RecoverHunger;
        case RecoverWithered: return LogActionPlace::RecoverWithered;
        case Mascot: return LogActionPlace::Mascot;
        case Product: return LogActionPlace::Product;
        case Function: return LogActionPlace::Function;
        case General: return isOmakase ? LogActionPlace::Omakase : LogActionPlace::General;
        case Piyo: return LogActionPlace::Piyo;
        default: return LogActionPlace::Unknown;
    }
}

bool MirrelAction::GetIsWarehouseOver(const Ref<Master::FarmItem>& farmItem, int addCount) {
    const auto profile = GameManager::UserData->Profile;
    // With 98 of 100 places taken, adding 2 still fits and adding 3 does not; an item marked
    // isExclusion is never over.
    return !farmItem->Attribute.isExclusion && profile->warehouseNum + addCount > profile->warehouseMax;
}

std::vector<Ref<PRBanner>> MirrelAction::GetPRBannerList() const { return GameManager::UserData->banners; }

Routine MirrelAction::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    // A refusal that the flush only records lets the main routine run; an exception from it does
    // not.
    co_await _ASyncUpdateExecuteCoroutine(operation);
    co_await _ASyncExecuteCoroutineMain(operation);
}

}  // namespace MrlApp::Parts
