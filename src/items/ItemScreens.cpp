#include "core/Screens.h"
#include "items/dialogs/ModalItemRecovery.h"

namespace MrlApp {

void RegisterItemScreens() {
    Registry::Fill(Keys::OpenRecovery,
                   [](UserFarmItemRecovery::Type type, Ref<ThumbnailManager> thumbMgr, Ref<ClickEvents> clickEvents,
                      int sortOrder, SceneArgument::Handler actionEnd) {
                       return UI::ModalItemRecovery::Create(type, thumbMgr, clickEvents, sortOrder, actionEnd);
                   });
}

}  // namespace MrlApp
