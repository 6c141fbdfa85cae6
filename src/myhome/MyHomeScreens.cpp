#include "core/GameManager.h"
#include "core/Screens.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "myhome/ModalAccessoryInfo.h"
#include "myhome/SceneMyHome.h"
#include "objects/HObjectAvatar.h"

namespace MrlApp {

void RegisterMyHomeScreens() {
    using namespace Scenes::MyHome;
    Registry::Fill(Keys::OpenAccessoryInfo,
                   [](Ref<UserAccessory> accessory, Ref<ThumbnailManager> thumbMgr, int sortOrder) {
                       ModalAccessoryInfo::Create(accessory, thumbMgr, {}, sortOrder);
                   });
    Registry::Fill(Keys::OpenMyHome, [](Callback<> actionEnd) {
        const auto farm = GameManager::FarmMgr();
        const auto avatar = farm->FarmItems->GetMyAvatar();
        SceneMyHome::Create(Mode::Normal, TabType::Avatar, farm, actionEnd,
                            avatar ? avatar->GetHObject().As<HObjectAvatar>() : nullptr);
    });
}

}  // namespace MrlApp
