#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class WebView;
}  // namespace Platform

namespace MrlApp::Parts::UI {

struct ModalWebviewArgment : SceneArgument {
    ModalWebviewArgment(std::string url, Handler actionEnd, int sortOrder, std::string title)
        : SortOrder(sortOrder), URL(std::move(url)), Title(std::move(title)) {
        CallbackEnd = std::move(actionEnd);
    }

    int SortOrder;
    std::string URL;
    std::string Title;
};

struct ModalLinkedWebviewArgment : ModalWebviewArgment {
    ModalLinkedWebviewArgment(std::string url, Callback<void(const std::string&)> actionEnd, int sortOrder,
                              std::string title)
        : ModalWebviewArgment(std::move(url), nullptr, sortOrder, std::move(title)),
          CloaseCallback(std::move(actionEnd)) {}

    Callback<void(const std::string&)> CloaseCallback;
};

// A web page in a window, with a close and a back button. Only http and https addresses load.
class WebviewDialog : public SceneModal {
public:
    // Takes the page away and leaves the window.
    void OnCloseWebView();

protected:
    void Open(std::string_view canvasName, std::string_view areaName, const ModalWebviewArgment& argument);
    virtual void OnClose();

    Handle<WebView> _webView;

private:
    void _PlaceWebView(const SceneObject& area);
    void _OnPageLoaded(const std::string& url);
    Routine OpenScale(Handle<SceneObject> area);

    bool isOpend = false;
};

// The notice window. Its check box hides the notices for the rest of the day.
class ModalWebview : public WebviewDialog {
public:
    static constexpr auto SceneName = "modal_notice_ui_00";
    static constexpr auto CanvasName = "CV_modal_notice_ui_00";

    static void Create(const std::string& url, const SceneArgument::Handler& actionEnd = {},
                       int sortOrder = BaseSortingOrder, const std::string& title = {});

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupCheckBox();
};

// Hands the last message that its page sent to `actionEnd` when it is closed.
class ModalLinkedWebview : public WebviewDialog {
public:
    static constexpr auto SceneName = "modal_notice_ui_01";
    static constexpr auto CanvasName = "CV_modal_notice_ui_01";

    static void Create(const std::string& url, const Callback<void(const std::string&)>& actionEnd = {},
                       int sortOrder = BaseSortingOrder, const std::string& title = {});

    void CallbackMessage(const std::string& msg) { LinkedResult = msg; }

    std::string LinkedResult;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnClose() override;

    Callback<void(const std::string&)> _CloseCallback;
};

}  // namespace MrlApp::Parts::UI
