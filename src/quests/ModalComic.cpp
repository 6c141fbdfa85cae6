#include "quests/ModalComic.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Quest {

void ModalComic::Create(int, const std::string&, const SceneArgument::Handler& callback, int, bool) {
    NotYet("ModalComic");
    AfterFrames(nullptr, 1, [callback] { callback.CallIfSet(nullptr); });
}

}  // namespace MrlApp::Scenes::Quest
