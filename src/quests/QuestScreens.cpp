#include "core/Screens.h"
#include "quests/ModalComic.h"

namespace MrlApp {

void RegisterQuestScreens() {
    Registry::Fill(Keys::OpenComic, [](int groupId, std::string title, SceneArgument::Handler callback, int sortOrder) {
        Scenes::Quest::ModalComic::Create(groupId, title, callback, sortOrder, false);
    });
}

}  // namespace MrlApp
