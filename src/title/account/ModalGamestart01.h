#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Scenes::Title {

using ModalGamestart01Argument = TitleDialogArgument<void(int)>;

// For a device without an account: a new game, or a login.
class ModalGamestart01 : public TitleDialog<ModalGamestart01, ModalGamestart01Argument> {
public:
    static constexpr auto SceneName = "modal_gamestart_01";
    static constexpr auto CanvasName = "CV_modal_gameStart_01";
    static constexpr int Closed = 0;
    static constexpr int AccountCreated = 1;

    // Choosing the login calls nothing back.
    static void Create(const Callback<void(int)>& callback, int sortOrder) { Open(callback, sortOrder); }

private:
    Routine SetUp() override;
    void _ActionNewgame();
    void _ActionLogin();
    void _End(int result);
};

}  // namespace MrlApp::Scenes::Title
