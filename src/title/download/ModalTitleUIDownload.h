#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Scenes::Title {

using ModalTitleDownloadArgument = TitleDialogArgument<void(int)>;

// Everything between the title and the farm, under one gauge: the login, the new bundles and the start-up load.
class ModalTitleUIDownload : public TitleDialog<ModalTitleUIDownload, ModalTitleDownloadArgument> {
public:
    static constexpr auto SceneName = "modal_title_ui_download";
    static constexpr auto CanvasName = "CV_modal_title_ui_download";
    enum class Result { Cancel, Ok };

    // The callback gets a Result: Cancel when the player declined the download.
    static void Create(const Callback<void(int)>& callback, int sortOrder) { Open(callback, sortOrder); }

private:
    Routine SetUp() override;
    Routine _Update();
    Routine _Prepare();
    Routine _Download(std::vector<std::string> names);
    Routine _FinishDownload();
    Routine _Load();
    void _End(Result result);
    void _SetStatus(std::string text);
    void _SetProgress(float progress);
};

}  // namespace MrlApp::Scenes::Title
