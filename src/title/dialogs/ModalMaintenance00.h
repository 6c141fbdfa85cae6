#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Scenes::Title {

enum class MaintenaceType { Maintenace, VersionUp };

struct ModalMaintenance00Argument : TitleDialogArgument<> {
    ModalMaintenance00Argument(Callback<> closeCallback, int sortOrder, std::string message, MaintenaceType type)
        : TitleDialogArgument(std::move(closeCallback), sortOrder), Message(std::move(message)), Type(type) {}

    std::string Message;
    MaintenaceType Type;
};

// Tells the player why the game cannot be played now.
class ModalMaintenance00 : public TitleDialog<ModalMaintenance00, ModalMaintenance00Argument> {
public:
    static constexpr auto SceneName = "modal_title_ui_maintenance_00";
    static constexpr auto CanvasName = "CV_modal_title_ui_maintenance_00";

    // The callback runs on OK, while the dialog is still there.
    static void Create(const Callback<>& callback, int sortOrder, const std::string& msg, MaintenaceType type) {
        Open(callback, sortOrder, msg, type);
    }

private:
    Routine SetUp() override;
    Routine _OnClose();
    Routine _OnNotice();
};

}  // namespace MrlApp::Scenes::Title
