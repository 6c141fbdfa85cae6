#include "core/Screens.h"
#include "myhome/ModalAccessoryInfo.h"

namespace MrlApp {

void RegisterMyHomeScreens() {
    Registry::Fill(Keys::OpenAccessoryInfo,
                   [](Ref<UserAccessory> accessory, Ref<ThumbnailManager> thumbMgr, int sortOrder) {
                       Scenes::MyHome::ModalAccessoryInfo::Create(accessory, thumbMgr, {}, sortOrder);
                   });
}

}  // namespace MrlApp
