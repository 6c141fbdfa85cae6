/*
 * Shows a web page inside a modal window, in two variants that differ in what they do with the
 * page's messages. A static Create packs address, title, sort order and callback into an argument
 * and adds the scene; OnStart later reads that argument back and passes it to Open, which wires
 * the buttons, adds the WebView and starts the load. The end of a load comes back through
 * _OnPageLoaded, which reveals the page. _webView is set by Open, so both OnStart routines attach
 * onMessage only after calling it.
 */
#include "core/dialogs/ModalWebview.h"

#include "common/Localize.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "platform/base/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/web/WebView.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalWebview);
REGISTER_COMPONENT(ModalLinkedWebview);

void WebviewDialog::Open(std::string_view canvasName, std::string_view areaName, const ModalWebviewArgment& argument) {
    SetUICanvas(canvasName, argument.SortOrder)->SetActive(true);
    // Title, close and back are optional in the layout: one that is not found is skipped.
    if (const auto title = Find<Text>("WindowTitle/TXM_title")) title->SetText(argument.Title);
    if (const auto close = Find<Button>("WindowTitle/BTN_Close"))
        close->onClick.Add(Bind(this, [this] {
            GameManager::PlaySE_Cansel();
            // Virtual, so the linked window's override runs from this same button.
            OnClose();
        }));

    const Handle<SceneObject> area = Require(areaName);
    _webView = area->AddComponent<WebView>();
    // Just above its window, so that a dialog over this one covers the page too.
    _webView->sortingOrder = SortingOrder + 1;
    _webView->onLoaded = Bind(this, &WebviewDialog::_OnPageLoaded);
    _webView->onStarted = [](const std::string& url) { Log::Info(Localize("ページの読み込みを開始しました: ") + url); };
    _webView->onError = [](const std::string& error) { Log::Info(Localize("エラーが発生しました: ") + error); };
    if (const auto back = Find<Button>("WindowTitle/BTN_back")) back->onClick.Add(Bind(_webView, &WebView::GoBack));
    _PlaceWebView(*area);
    _webView->LoadURL(argument.URL);
    // The backdrop goes one below the window and the page one above: with the window at 100 they
    // take 99 and 101.
    GameManager::SetBackTransBG(true, SortingOrder - 1);
}

// By local positions, since the window is still scaled by its opening animation. Each margin comes from the area's own
// edge, so the view covers the area also when the area is not centred on its pivot.
void WebviewDialog::_PlaceWebView(const SceneObject& area) {
    const float scale = UICanvas->ScaleFactor();
    const Vec2 half(Screen::Width() / 2, Screen::Height() / 2);
    const Vec2 origin(Require("Window")->LocalPosition() + area.LocalPosition());
    // Canvas units times scale give pixels, y up from the screen's centre. On 1280 x 720 at scale
    // 2, origin (0, -20) and an area from (-200, -100) to (200, 100) give near (240, 120) and far
    // (240, 200): left 240, top 200, right 240, bottom 120.
    const Vec2 near = half + scale * (origin + area.LocalRect().Min());
    const Vec2 far = half - scale * (origin + area.LocalRect().Max());
    _webView->SetMargins(TruncateToInt(near.x), TruncateToInt(far.y), TruncateToInt(far.x), TruncateToInt(near.y));
}

void WebviewDialog::_OnPageLoaded(const std::string& url) {
    Log::Info(Localize("ページの読み込みが完了しました: ") + url);
    _webView->SetVisibility(true);
    // Runs for every page loaded, but the opening animation plays only for the first; following a
    // link just refreshes the back button and the icon, which show in turn.
    if (!std::exchange(isOpend, true)) StartRoutine(this, OpenScale(_webView->Owner()));
    if (const auto back = Find("WindowTitle/BTN_back")) back->SetActive(_webView->CanGoBack());
    if (const auto icon = Find("content_list/IMG_icon")) icon->SetActive(!_webView->CanGoBack());
}

Routine WebviewDialog::OpenScale(Handle<SceneObject> area) {
    constexpr int Steps = 10;
    // Eleven frames, height 0, 0.1 and so on up to exactly 1. The handle is tested again each
    // frame because OnCloseWebView may destroy the area midway.
    for (int step = 0; step <= Steps && area; ++step) {
        area->SetLocalScale({1, static_cast<float>(step) / Steps, 1});
        co_await NextFrame();
    }
}

void WebviewDialog::OnCloseWebView() {
    if (_webView) _webView->Owner()->Destroy();
}

void WebviewDialog::OnClose() {
    GameManager::SetBackTransBG(false);
    DeleteScene();
}

void ModalWebview::Create(const std::string& url, const SceneArgument::Handler& actionEnd, int sortOrder,
                          const std::string& title) {
    GameManager::SceneAdd(Scenes::SceneId::modal_notice_ui_00,
                          Make<ModalWebviewArgment>(url, actionEnd, sortOrder, title));
}

Routine ModalWebview::OnStart(Ref<SceneArgument> args) {
    co_await NextFrame();
    const auto argument = args.As<ModalWebviewArgment>();
    if (!argument) co_return;

    Open(CanvasName, "content_list", *argument);
    _webView->onMessage = [](const std::string& message) {
        Log::Info(Localize("HTML からメッセージを取得しました: ") + message);
    };
    _SetupCheckBox();
}

void ModalWebview::_SetupCheckBox() {
    const auto checkBox = Find<Toggle>("TG_checkBox");
    if (!checkBox) return;
    // Any time from 0 up shows as ticked, -1 as unticked. Set before the listener is added, so
    // that showing the stored state does not itself write a new time.
    checkBox->SetIsOn(GameManager::UserData->Option->infoHideTodayTime >= 0);
    checkBox->onValueChanged.Add([](bool isOn) {
        UserOption& option = *GameManager::UserData->Option;
        option.infoHideTodayTime = isOn ? Utility::NowUT() : -1;
        option.SetModify();
    });
}

void ModalLinkedWebview::Create(const std::string& url, const Callback<void(const std::string&)>& actionEnd,
                                int sortOrder, const std::string& title) {
    // This callback takes a string, so it travels in CloaseCallback and the base argument's
    // CallbackEnd is left empty.
    GameManager::SceneAdd(Scenes::SceneId::modal_notice_ui_01,
                          Make<ModalLinkedWebviewArgment>(url, actionEnd, sortOrder, title));
}

Routine ModalLinkedWebview::OnStart(Ref<SceneArgument> args) {
    co_await NextFrame();
    const auto argument = args.As<ModalLinkedWebviewArgment>();
    if (!argument) co_return;

    _CloseCallback = argument->CloaseCallback;
    Open(CanvasName, "content_details", *argument);
    // The message may carry an account's key, so it stays out of the log.
    _webView->onMessage = Bind(this, &ModalLinkedWebview::CallbackMessage);
}

void ModalLinkedWebview::OnClose() {
    WebviewDialog::OnClose();
    // Emptied before the call, so a second close does not report again. The result is an empty
    // string if the page sent no message.
    std::exchange(_CloseCallback, nullptr).CallIfSet(LinkedResult);
}

}  // namespace MrlApp::Parts::UI
