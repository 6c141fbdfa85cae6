#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Scenes::Title {

// The menu of the notices, the legal notations, the official site and the contact page.
class ModalTitleUISupport : public TitleDialog<ModalTitleUISupport> {
public:
    static constexpr auto SceneName = "modal_title_ui_support";
    static constexpr auto CanvasName = "CV_modal_title_ui_support";

    static void Create(int sortOrder) { Open(nullptr, sortOrder); }

private:
    Routine SetUp() override;
};

}  // namespace MrlApp::Scenes::Title
