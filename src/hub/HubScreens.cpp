// What the hub menu answers for the screens, whose bases reach it only through these.

#include "core/Screens.h"
#include "hub/MenuUIFarm.h"

namespace MrlApp {

void RegisterHubScreens() {
    using Parts::UI::MenuUIFarm;
    Registry::Fill(Keys::CloseHubMenu, [] {
        // The component is looked up on every call, so a request made while there is no menu does
        // nothing.
        if (const auto menu = MenuUIFarm::GetComponent()) menu->Close();
    });
    Registry::Fill(Keys::SetHubSelectCallback, [](Callback<> action) { MenuUIFarm::SetSelectCallback(action); });
    Registry::Fill(Keys::HubSelectCallback, [] { return MenuUIFarm::GetSelectCallback(); });
    Registry::Fill(Keys::SetHubMenuActive, [](bool isActive) {
        if (const auto menu = MenuUIFarm::GetComponent()) menu->SetActiveMenu(isActive);
    });
    // With no menu the answer is false, so a caller waiting for the movement to end is not held
    // up.
    Registry::Fill(Keys::IsHubMenuMoving, [] {
        const auto menu = MenuUIFarm::GetComponent();
        return menu && menu->IsWaitAnimation();
    });
    Registry::Fill(Keys::HubUserSearchEnd, [](Ref<SceneArgument> arg) {
        if (const auto menu = MenuUIFarm::GetComponent()) menu->ActionUserSearchEnd(arg);
    });
    Registry::Fill(Keys::NoteHubAlchemy, [](bool isOpen) {
        if (isOpen) {
            MenuUIFarm::SetSelect(MenuUIFarm::SelectType::Alchemy);
        } else if (MenuUIFarm::GetSelect() == MenuUIFarm::SelectType::Alchemy) {
            // Goes home only while Alchemy is still selected; if another entry was chosen in the
            // meantime, its selection is left alone.
            MenuUIFarm::HomeCallback();
        }
    });
}

}  // namespace MrlApp
