#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Scenes::Title {

// Names the size of the new bundles and asks whether to fetch them.
class ModalTitleUIDownloadConfirm00
    : public TitleDialog<ModalTitleUIDownloadConfirm00, TitleDialogArgument<void(int)>> {
public:
    static constexpr auto SceneName = "modal_title_ui_download_confirm_00";
    static constexpr auto CanvasName = "CV_modal_title_ui_download_confirm_00";
    static constexpr int No = 0;
    static constexpr int Yes = 1;

    static void Create(const Callback<void(int)>& callback, int sortOrder) { Open(callback, sortOrder); }

private:
    Routine SetUp() override;
    Routine _Answer(int answer);
};

}  // namespace MrlApp::Scenes::Title
