#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Scenes::Title {

// Says to which login this device's account is linked.
class ModalDatalinkage : public TitleDialog<ModalDatalinkage, TitleDialogArgument<void(int)>> {
public:
    static constexpr auto SceneName = "modal_dataLinkage_00";
    static constexpr auto CanvasName = "CV_modal_dataLinkage_00";

    // The callback gets 0.
    static void Create(const Callback<void(int)>& callback, int sortOrder) { Open(callback, sortOrder); }

private:
    Routine SetUp() override;
};

// Says that a link has been made.
class ModalDatalinkageResult : public TitleDialog<ModalDatalinkageResult> {
public:
    static constexpr auto SceneName = "modal_datalinkage_result_00";
    static constexpr auto CanvasName = "CV_modal_dataLinlage_result_00";

    static void Create(const Callback<>& callback, int sortOrder) { Open(callback, sortOrder); }

private:
    Routine SetUp() override;
};

}  // namespace MrlApp::Scenes::Title
