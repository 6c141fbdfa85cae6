/*
 * Declares two modal event dialogs and the argument that carries the parameters of each from
 * Create to OnStart. Both dialogs are opened through their static Create, which names the bundle
 * and scene to add; the rest is private and driven by the scene start and the buttons.
 */
#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Quest {

struct EventEndArgment : SceneArgument {
    EventEndArgment(int eventId, const SceneArgument::Handler& actionEnd) : EventId(eventId) {
        // The handler goes into the base argument's CallbackEnd, so only the event id needs a
        // field here.
        CallbackEnd = actionEnd;
    }

    int EventId;
};

// Tells the player that an event is over and that its rank reward waits; receiving leads to the event's dialog.
class ModalEventEnd : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_event_ui_end.ab";
    static constexpr auto SceneName = "modal_event_ui_end";
    static constexpr auto CanvasName = "CV_modal_event_ui_end";
    static constexpr int ThisModalOrder = UISortOrder::MainMenuOnModal;
    // Sort order for the dialog that receiving opens, while ThisModalOrder is that of the box
    // itself.
    static constexpr int MessageModalOrder = UISortOrder::ItemDetailOnModal;

    static void Create(int eventId, const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void SetPageInfo();
    void BtnFuncClose();
    void BtnFuncUketori();
    Routine _Receive();
    void EndFunc_CloseModal();

    // Set in OnStart and possibly empty, so _Receive checks it before reading the event id.
    Ref<EventEndArgment> _sceneArg;
};

// A rank, a line and the points earned, with a trophy. Nothing opens it yet.
struct ModalEventResultArgment : SceneArgument {
    ModalEventResultArgment(const SceneArgument::Handler& actionEnd, int sortOrder) : SortOrder(sortOrder) {
        CallbackEnd = actionEnd;
    }

    // Travels with the argument because this dialog has no sort order constant of its own.
    int SortOrder;
};

class ModalEventUIResult : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_event_ui_result.ab";
    static constexpr auto SceneName = "modal_event_ui_result";
    static constexpr auto CanvasName = "CV_modal_event_ui_result";

    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void SetPageInfo();
    void BtnFuncClose();
    void BtnFuncOk();
    void EndFunc_Close();

    Ref<ModalEventResultArgment> _sceneArg;
};

}  // namespace MrlApp::Scenes::Quest
