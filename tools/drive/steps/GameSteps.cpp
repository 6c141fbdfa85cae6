// Ways into what no button leads to.

#include "core/GameManager.h"
#include "core/scenes/SceneArgument.h"
#include "drive/Journey.h"
#include "ui/hub/ModalOtherMenu.h"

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

// The other menu's answer to its opener, once it has closed.
std::string& OtherMenuResult() {
    static std::string result;
    return result;
}

void OpenOtherMenu(Journey&, Arguments& arguments) {
    using MrlApp::Parts::UI::ModalOtherMenuArgment;
    const bool isGuildNotice = !arguments.IsEmpty() && arguments.Word() == "guild-notice";
    OtherMenuResult().clear();
    MrlApp::Parts::UI::ModalOtherMenu::Create(
        [](const Ref<MrlApp::Scenes::SceneArgument>& argument) {
            if (const auto menu = argument.As<ModalOtherMenuArgment>()) OtherMenuResult() = EnumName(menu->Result);
        },
        isGuildNotice);
}

void AwaitOtherMenuResult(Journey& journey, Arguments& arguments) {
    const std::string wanted = arguments.Word();
    journey.Await([&] {
        const std::string& result = OtherMenuResult();
        if (result == wanted) return std::string();
        return result.empty() ? std::string("the other menu has not closed") : "the other menu answered " + result;
    });
}

const StepDefinition Steps[] = {
    {"add-scene NAME [BUNDLE]", AddScene},
    {"other-menu [guild-notice]", OpenOtherMenu},
    {"other-menu-result NAME", AwaitOtherMenuResult},
};

}  // namespace

}  // namespace Drive
