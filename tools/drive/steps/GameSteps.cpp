// Ways into what no button leads to.

#include "core/GameManager.h"
#include "core/scenes/SceneArgument.h"
#include "drive/Journey.h"

namespace Drive {

namespace {

using MrlApp::GameManager;

void AddScene(Journey&, Arguments& arguments) {
    const auto argument = Make<MrlApp::Scenes::SceneArgumentNone>();
    const std::string name = arguments.Word();
    if (arguments.IsEmpty()) {
        GameManager::SceneAdd(name, argument);
    } else {
        GameManager::SceneAddFromAssetBundle(arguments.Word(), name, argument);
    }
}

const StepDefinition Steps[] = {
    {"add-scene NAME [BUNDLE]", AddScene},
};

}  // namespace

}  // namespace Drive
