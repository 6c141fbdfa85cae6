/*
 * Fills registry keys with the functions that open the My Home screens and move an accessory onto
 * a farm, so that callers need only the key.
 */
#include "core/GameManager.h"
#include "core/Screens.h"
#include "farm/Farm.h"
#include "myhome/ModalAccessoryInfo.h"
#include "myhome/SceneMyHome.h"
#include "myhome/actions/ActionMyHome.h"
#include "objects/HObjectAvatar.h"

namespace MrlApp {

namespace {

// The parameters are taken by value, so they outlive the wait inside the routine.
Routine PlaceAccessoryOnFarm(Ref<UserProfile> profile, FarmNo farmNo, Parts::MyHome::AccessorySlotType slotType,
                             int assetId, int x, int y, int dir,
                             Callback<void(Ref<Parts::MirrelActionResult>, UpdateFarmItemList)> placed) {
    const auto action = Make<Parts::ActionMyHome>(profile);
    action->SetDetachToFarmAccessory(farmNo, slotType, assetId, x, y, dir);
    // Kept in a variable because the result is read from the operation after it has finished.
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = Parts::ActionMyHome::GetSetAccessoryResult(operation);
    placed(result, result->UpdateFarmItems);
}

}  // namespace

void RegisterMyHomeScreens() {
    using namespace Scenes::MyHome;
    Registry::Fill(Keys::OpenAccessoryInfo,
                   [](Ref<UserAccessory> accessory, Ref<ThumbnailManager> thumbMgr, int sortOrder) {
                       // The empty callback means the opener is not told when the modal closes.
                       ModalAccessoryInfo::Create(accessory, thumbMgr, {}, sortOrder);
                   });
    Registry::Fill(Keys::OpenMyHome, [](Callback<> actionEnd) {
        SceneMyHome::Create(Mode::Normal, TabType::Avatar, GameManager::FarmMgr(), actionEnd,
                            Scenes::Farm::GetMyAvatar());
    });
    Registry::Fill(Keys::OpenMyHomeOver, [](Mode mode, Handle<Scenes::Farm::FarmManager> farm, Callback<> actionEnd,
                                            Handle<HObjectAvatar> avatar) {
        // Avatar is only a wish here: SceneMyHome replaces a tab the mode does not offer. A mode
        // other than Normal with value 2 starts on the tab with value 1.
        SceneMyHome::Create(mode, TabType::Avatar, farm, actionEnd, avatar);
    });
    Registry::Fill(Keys::PlaceAccessoryOnFarm, PlaceAccessoryOnFarm);
}

}  // namespace MrlApp
