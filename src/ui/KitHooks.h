#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/HelpId.h"
#include "data/rules/UserFarmItemRecovery.h"

namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Global {

// What the screens' bases ask of the feature screens above them, and the feature screens of the hub menu: the kit
// stands below the features and includes none. Filled at start-up as FeatureHooks are; function statics for the same
// reason.
struct KitHooks {
    // The help list from `startId`; `action` runs once it closes.
    static Callback<void(HelpId startId, Callback<> action, int sortOrder)>& OpenHelp() {
        static Callback<void(HelpId, Callback<>, int)> hook;
        return hook;
    }
    // The recovery dialog of a gauge; false when it does not open, and then `actionEnd` never runs.
    static Callback<bool(Parts::UserFarmItemRecovery::Type type, Ref<Parts::ThumbnailManager> thumbMgr,
                         Ref<Parts::ClickEvents> clickEvents, int sortOrder, SceneArgument::Handler actionEnd)>&
    OpenRecovery() {
        static Callback<bool(Parts::UserFarmItemRecovery::Type, Ref<Parts::ThumbnailManager>, Ref<Parts::ClickEvents>,
                             int, SceneArgument::Handler)>
            hook;
        return hook;
    }

    // ---- The hub menu, which opens every feature screen: what the screens ask of it, so that none includes it.
    // One that starts closes the menu through FeatureHooks::CloseHubMenu.

    // What the hub menu runs when a feature screen is left through it.
    static Callback<void(Callback<> action)>& SetHubSelectCallback() {
        static Callback<void(Callback<>)> hook;
        return hook;
    }
    // The action noted now, null without a menu: a screen over another keeps it, to put it back when it closes.
    static Callback<Callback<>()>& HubSelectCallback() {
        static Callback<Callback<>()> hook;
        return hook;
    }
    // Shows or hides the menu's own button.
    static Callback<void(bool isActive)>& SetHubMenuActive() {
        static Callback<void(bool)> hook;
        return hook;
    }
    // True while the menu folds or unfolds.
    static Callback<bool()>& IsHubMenuMoving() {
        static Callback<bool()> hook;
        return hook;
    }
    // A user search that a screen opened ends as one that the menu opened would.
    static Callback<void(Ref<SceneArgument> arg)>& HubUserSearchEnd() {
        static Callback<void(Ref<SceneArgument>)> hook;
        return hook;
    }
    // Notes the alchemy scene as the menu's open screen, or, when it still is, as closed.
    static Callback<void(bool isOpen)>& NoteHubAlchemy() {
        static Callback<void(bool)> hook;
        return hook;
    }

    template <class F>
    static bool Fill(F&& fill) {
        fill();
        return true;
    }
};

}  // namespace MrlApp::Scenes::Global
