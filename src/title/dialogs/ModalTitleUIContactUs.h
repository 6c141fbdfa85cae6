#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Scenes::Title {

// Opens the contact page, with those facts about the account and the device that the player leaves ticked.
class ModalTitleUIContactUs : public TitleDialog<ModalTitleUIContactUs> {
public:
    static constexpr auto SceneName = "modal_title_ui_contact_us";
    static constexpr auto CanvasName = "CV_modal_title_ui_contact_us";

    static void Create(int sortOrder) { Open(nullptr, sortOrder); }

private:
    Routine SetUp() override;
    std::string _Query() const;
};

}  // namespace MrlApp::Scenes::Title
