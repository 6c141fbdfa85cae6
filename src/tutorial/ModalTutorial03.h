#pragma once

#include "tutorial/ModalTutorial.h"

namespace MrlApp::Parts::Tutorial {

// Shows the chosen look. Its result is Confirmed once the server has saved it, or Back.
class ModalTutorial03 : public ModalTutorial {
public:
    static constexpr auto AssetBundleName = "downloads/tutorial/scenes/modal_tutorial_03.ab";
    static constexpr auto SceneName = "modal_tutorial_03";

    static void Create(const ResultHandler& resultAction, int sortOrder) {
        AddScene<ModalTutorial03>(Make<Argument>(resultAction, sortOrder));
    }

private:
    Routine Setup() override;
    Routine _OnOk();
};

}  // namespace MrlApp::Parts::Tutorial
