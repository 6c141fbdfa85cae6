// What the floors below ask of the farm, and what the screens ask of the hub menu, which the farm's frame owns.

#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/scenes/SceneModal.h"
#include "farm/Farm.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/ui/frames/UIMyFarmFrame.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "farm/ui/visiting/ModalUserSearch.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmManager.h"
#include "farm/world/SceneFarm.h"
#include "farm/world/items/FarmItems.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiQuery.h"

namespace MrlApp {

// The notices that the farm opens, and the farm's side of the notice queue: farm/ui/dialogs/FarmNotices.cpp.
namespace Scenes::Farm {
void RegisterFarmNotices();
}  // namespace Scenes::Farm

void RegisterFarmScreens() {
    Registry::Fill(Keys::FarmSceneManager, [] { return Scenes::Farm::SceneFarm::GetFarmManager(); });
    Registry::Fill(Keys::FarmMapOf, [](const Handle<Scenes::Farm::FarmManager>& manager) { return manager->FarmMap; });
    Registry::Fill(Keys::ShownFarmSeason, []() -> std::optional<Season> {
        if (const auto farm = GameManager::FarmMgr()) return farm->Season();
        return std::nullopt;
    });
    Registry::Fill(Keys::MyAvatarOnBareFarm, [] {
        MyAvatarOnFarm avatar{.frame = Scenes::Farm::FarmFrameScreenRects(false)};
        // The hub menu unfolded over the farm counts as a dialog, yet she stands in sight above its shelf, which a
        // word keeps clear of as of the frame: the tour's refusal over it lay across her.
        const auto& modals = Scenes::SceneModal::Modals();
        const auto menu = Parts::UI::MenuUIFarm::GetComponent();
        const bool isUnderMenuOnly = modals.size() == 1 && menu && modals.front() == menu &&
                                     Parts::UI::MenuUIFarm::GetSelect() == Parts::UI::MenuUIFarm::SelectType::None;
        // A word that folds the menu as it comes is placed once the menu has gone: the shelf it kept clear of had left
        // it no room, and at the screen's middle it lay over her.
        if (menu && menu->IsWaitAnimation()) return MyAvatarOnFarm{};
        if (isUnderMenuOnly) avatar.frame = Scenes::Farm::FarmFrameScreenRects(true);
        // Under a dialog, or a screen over the farm that has put its frame away, she is not what the player sees.
        if ((!modals.empty() && !isUnderMenuOnly) || avatar.frame.empty()) return MyAvatarOnFarm{};
        const auto farm = GameManager::FarmMgr();
        // A frame that slides in after a placing has its bars still short of where they come to rest: a word set
        // clear of them then lay over the bottom buttons once they had come.
        if (farm && farm->FarmFrame && farm->FarmFrame->UIFrame() && farm->FarmFrame->UIFrame()->IsSliding())
            return MyAvatarOnFarm{};
        const auto camera = farm && farm->FarmCamera ? farm->FarmCamera->TargetCamera() : nullptr;
        if (!camera || !farm->FarmItems) return MyAvatarOnFarm{};
        const Affine toScreen = camera->WorldToScreen();
        for (const Rect& picture : farm->FarmItems->MyAvatarShown()) avatar.shown.push_back(toScreen.Bounds(picture));
        for (const Rect& picture : farm->FarmItems->PreviewShown()) avatar.preview.push_back(toScreen.Bounds(picture));
        for (const Rect& picture : farm->FarmItems->ToldCropsShown())
            avatar.preview.push_back(toScreen.Bounds(picture));
        for (const char* layer : {"CV_UIEffect", "CV_UIEffect2"}) {
            const auto effects = farm->Find(layer);
            if (!effects) continue;
            for (const auto& graphic : effects->GetComponentsInChildren<Graphic>()) {
                if (UiQuery::IsVisible(*graphic->Owner()))
                    avatar.effects.push_back(UiQuery::ShownRect(*graphic->Owner()));
            }
        }
        return avatar;
    });
    Registry::Fill(Keys::LiftMyAvatarAboveFoot, [](float footUnits) {
        if (const auto farm = GameManager::FarmMgr(); farm && farm->FarmItems)
            farm->FarmItems->KeepMyAvatarClearOfFoot(footUnits, true);
    });
    Registry::Fill(Keys::OpenUserSearch, [](SceneArgument::Handler actionEnd, int sortOrder) {
        Scenes::Farm::ModalUserSearch::Create(actionEnd, sortOrder);
    });
    Registry::Fill(Keys::UserSearchToGuild, [](Ref<SceneArgument> closed) {
        const auto search = closed.As<Scenes::Farm::ModalUserSearchArgument>();
        return search && search->IsGuild;
    });
    Registry::Fill(Keys::UpdateFarmThumbnail, [] {
        if (const auto frame = Scenes::Farm::UIMyFarmFrame::GetComponent()) frame->UpdateThumbnail();
    });

    // The hub menu.
    using Parts::UI::MenuUIFarm;
    Registry::Fill(Keys::CloseHubMenu, [] {
        if (const auto menu = MenuUIFarm::GetComponent()) menu->Close();
    });
    Registry::Fill(Keys::SetHubSelectCallback, [](Callback<> action) { MenuUIFarm::SetSelectCallback(action); });
    Registry::Fill(Keys::HubSelectCallback, [] { return MenuUIFarm::GetSelectCallback(); });
    Registry::Fill(Keys::SetHubMenuActive, [](bool isActive) {
        if (const auto menu = MenuUIFarm::GetComponent()) menu->SetActiveMenu(isActive);
    });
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
            MenuUIFarm::HomeCallback();
        }
    });

    Scenes::Farm::RegisterFarmNotices();
}

}  // namespace MrlApp
