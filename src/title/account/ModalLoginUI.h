#pragma once

#include "data/response/ResponseFwd.h"
#include "title/TitleDialog.h"

namespace Platform {
class InputField;
}  // namespace Platform

namespace MrlApp::Scenes::Title {

// Links this device's account to a login, or takes over the account that a login leads to.
class ModalLoginUI : public TitleDialog<ModalLoginUI> {
public:
    static constexpr auto SceneName = "modal_login_ui_00";
    static constexpr auto CanvasName = "CV_modal_login_ui_00";

    // Only the close button calls back. On a linked device ModalDatalinkage shows instead.
    static void Create(const Callback<>& callback, int sortOrder) { Open(callback, sortOrder); }

private:
    Routine SetUp() override;
    void OnDestroy() override { GameManager::RemoveUrlSchemCallback(); }
    void _SetUpFields();
    void _ActionClose();
    // A refusal, over the window's meadow.
    void _Tell(const std::string& message);
    void _OnFieldsEmpty();
    void _OnOpenNewRegist();
    Routine _OnSendLogin();
    void OpenBrowser(const std::string& url);
    void _OnCloseCustomView(const std::string& param);
    Routine _Link(Ref<Response::Account> account);
    void ReturnTitle();

    Handle<InputField> _idField;
    Handle<InputField> _passwordField;
};

}  // namespace MrlApp::Scenes::Title
