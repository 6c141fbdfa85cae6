#include "common/NotYet.h"

#include "core/dialogs/UICommonMessage.h"
#include "core/scenes/SceneInit.h"

namespace Common {

void NotYet(const std::string& className) {
    Log::Warning("not built yet: " + className);
    // The message's bundle is there only after the start-up load.
    if (!MrlApp::Scenes::Init::SceneInit::IsInitialize) return;
    constexpr int AboveEveryDialog = 20000;
    MrlApp::UI::UICommonMessage::Create("This part of the game is not open yet.", {}, AboveEveryDialog);
}

}  // namespace Common
