#include "core/Screens.h"
#include "items/album/SceneAlbum.h"
#include "items/dialogs/ModalItemRecovery.h"
#include "items/piyo/ModalPiyoHouse.h"
#include "items/point/PtModalMenu.h"
#include "items/post/ScenePost.h"

namespace MrlApp {

void RegisterItemScreens() {
    Registry::Fill(Keys::OpenRecovery,
                   [](UserFarmItemRecovery::Type type, Ref<ThumbnailManager> thumbMgr, Ref<ClickEvents> clickEvents,
                      int sortOrder, SceneArgument::Handler actionEnd) {
                       return UI::ModalItemRecovery::Create(type, thumbMgr, clickEvents, sortOrder, actionEnd);
                   });
    Registry::Fill(Keys::OpenPiyoHouse,
                   [](Callback<void(bool)> actionHome) { Scenes::PiyoHouse::ModalPiyoHouse::Create(actionHome); });
    Registry::Fill(Keys::OpenPointExchange,
                   [](Callback<> actionHome) { Scenes::Point::PtModalMenu::Create(actionHome); });
    Registry::Fill(Keys::OpenAlbum, [](Callback<> actionEnd, int sortOrder) {
        Scenes::Album::SceneAlbum::Create(actionEnd, sortOrder);
    });
    Registry::Fill(Keys::OpenPost, [](Callback<void(bool)> actionHome, Callback<void(bool)> actionEnd) {
        Scenes::Post::ScenePost::Create(actionHome, [actionEnd](Ref<SceneArgument> arg) {
            const auto post = arg.As<Scenes::Post::ScenePostArgument>();
            actionEnd(post && post->IsWarehouse);
        });
    });
}

}  // namespace MrlApp
