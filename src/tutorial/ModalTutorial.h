#pragma once

#include "common/Prelude.h"
#include "core/ClickEvents.h"
#include "core/scenes/SceneModal.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Parts::Tutorial {

// What the three dialogs of a new player's first look have in common. Each reports a number and then goes.
class ModalTutorial : public SceneModal {
public:
    using ResultHandler = Callback<void(int)>;

    // The results of the second and the third.
    static constexpr int Back = 0;
    static constexpr int Confirmed = 1;

    Handle<Canvas> canvasTop;
    FIELDS(canvasTop);

protected:
    struct Argument : Scenes::SceneArgument {
        Argument(ResultHandler resultAction, int sortOrder)
            : ResultAction(std::move(resultAction)), SortOrder(sortOrder) {}

        ResultHandler ResultAction;
        int SortOrder;
    };

    // Runs before the canvas shows.
    virtual Routine Setup() = 0;
    void Close(int result);

    const Ref<Parts::ClickEvents> _clickEvents = Make<Parts::ClickEvents>();

private:
    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
};

}  // namespace MrlApp::Parts::Tutorial
