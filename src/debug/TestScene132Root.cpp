/*
 * Tries out the web host's bridge, the terms text, the purchase dialog and an in-app web view. The
 * components that do work start a routine in `OnBegin` and first wait for the game to be ready.
 * The root scene then puts its four buttons into layer 0 of a `ClickEvents`, which `OnDestroy`
 * clears. An image request is answered later and outside its routine, through a callback
 * registered under a message type.
 */
#include "debug/TestScene132Root.h"

#include "actions/LegalTextActions.h"
#include "common/Localize.h"
#include "common/device/JsBegin.h"
#include "core/ClickEvents.h"
#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/rules/Utility.h"
#include "items/dialogs/ModalBuyConfirmWithSCTA.h"
#include "platform/base/Json.h"
#include "platform/base/Screen.h"
#include "platform/device/Settings.h"
#include "platform/net/Base64.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/web/WebView.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132Root);
REGISTER_COMPONENT(TestScene132WebRequest);
REGISTER_COMPONENT(Test157Scene);
REGISTER_COMPONENT(TestScene132WebView);

namespace {

// The two values are equal but independent: this one selects the callback for the host's message,
// and `ImageId` goes out with the image request.
constexpr int ImageMessageType = 100;
constexpr int ImageId = 100;
constexpr int PeriodPercent = 33;
constexpr int PeriodMinSeconds = 3600;
constexpr int PeriodMaxSeconds = 604800;
constexpr int MessageOrder = 10;

// Gives no time in about two of three calls. Otherwise the time lies between one hour and just
// under seven days from now, with `sign` choosing the side: at 1,000,000 a draw of 3600 gives
// 996,400 for -1 and 1,003,600 for 1.
std::optional<std::int64_t> RandomPeriod(int sign) {
    if (!Utility::Rate(PeriodPercent)) return std::nullopt;
    return Utility::NowUT() + sign * Random::Range(PeriodMinSeconds, PeriodMaxSeconds);
}

}  // namespace

void TestScene132Root::OnBegin() { StartRoutine(this, _Start()); }

void TestScene132Root::OnDestroy() {
    // Still null when the scene is destroyed before the game was ready.
    if (_clickEvents) _clickEvents->RemoveLayers(0);
}

Routine TestScene132Root::_Start() {
    co_await GameManager::Ready();
    _clickEvents = Make<ClickEvents>();
    // Captures by reference, which holds because it is called only within this routine, with no
    // suspension in between. Each button goes into layer 0, the one layer that `OnDestroy`
    // removes.
    const auto add = [&](const char* name, ClickEvents::PressRoutine routine) {
        _clickEvents->AddClick(0, Require<Button>(name), std::move(routine), {}, {}, ToInt(MrlSE::se0000));
    };
    add("BTN_OfficialInfo", Bind(this, &TestScene132Root::_OnOfficialInfo));
    add("BTN_LoadImage", Bind(this, &TestScene132Root::_OnImageRender));
    add("BTN_GetAgree", Bind(this, &TestScene132Root::_OnAgreeText));
    add("BTN_ActModal", Bind(this, &TestScene132Root::_OnActModal));
}

Routine TestScene132Root::_OnOfficialInfo() {
    JsBegin::UpdateOffcialInfoPage();
    co_await NextFrame();
}

Routine TestScene132Root::_OnImageRender() {
    // Registered before the request goes out, so that the answer finds its receiver.
    GameManager::AddJsCallback(ImageMessageType, Bind(this, &TestScene132Root::_OnWebGLImageResult));
    const Vec2 size = Require<SceneObject>("RawImage")->Size();
    // The cast drops fractions: a width of 255.9 is requested as 255.
    JsBegin::LoadImage(ImageId, "", static_cast<int>(size.x), static_cast<int>(size.y));
    co_await NextFrame();
}

// The texture is replaced as the very last step. Unreadable JSON, a picture that fails to decode
// with an exception, or a size of zero or less all end before it.
void TestScene132Root::_OnWebGLImageResult(const std::string& data) {
    try {
        JsImageResult result;
        ReadJson(Json::Parse(data), result);
        Bitmap picture = Bitmap::Decode(Base64::Decode(result.img));
        if (result.w <= 0 || result.h <= 0) return;
        picture = picture.Resized(result.w, result.h);
        Require<RawImage>("RawImage")->texture = Make<Texture>(std::move(picture));
    } catch (const std::exception&) {
        // A bad picture from the host leaves the one shown.
    }
}

Routine TestScene132Root::_OnAgreeText() {
    const auto action = Make<ActionGetAgreeText>();
    const auto operation = action->ASyncExecute();
    co_await operation;
    std::ignore = action->GetBodyText(operation);
}

Routine TestScene132Root::_OnActModal() {
    // The signs keep the two apart: a start lies in the past and an end in the future, so the
    // present falls between them when both are drawn.
    const auto start = RandomPeriod(-1);
    const auto end = RandomPeriod(1);
    const auto load = UI::ModalBuyConfirmWithSCTA::Create(
        Localize("おなかへった！<sprite=2>まだ～？"), Localize("とってもいいエサ"), 10, 100, start, end, 0,
        [](int answer) {
            // Only a positive answer opens the thank-you message; zero or less closes the matter
            // silently.
            if (answer > 0) UI::ModalCommon::Create(Localize("まいどあり！"), [] {}, false, MessageOrder);
        });
    co_await load;
}

void TestScene132WebRequest::OnBegin() { StartRoutine(this, GameManager::Ready()); }

Routine Test157Scene::GlobalWait() { co_await GameManager::Ready(); }

void TestScene132WebView::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene132WebView::_Start() {
    co_await GameManager::Ready();
    const std::string& page = Settings::Current().developerWebPage;
    const auto view = Owner()->Require<SceneObject>("WebView")->AddComponent<WebView>();
    // The four handlers are attached before `LoadURL`, so the start of the first page load is
    // reported too.
    view->onMessage = [](const std::string& text) {
        Log::Info(Format::Fill(Localize("HTML からメッセージを取得しました: {0}"), text));
    };
    view->onError = [](const std::string& text) {
        Log::Info(Format::Fill(Localize("エラーが発生しました: {0}"), text));
    };
    view->onLoaded = [](const std::string& text) {
        Log::Info(Format::Fill(Localize("ページの読み込みが完了しました: {0}"), text));
    };
    view->onStarted = [](const std::string& text) {
        Log::Info(Format::Fill(Localize("ページの読み込みを開始しました: {0}"), text));
    };
    // The last margin follows the screen, a quarter of its height in whole pixels: 1920 gives 480.
    view->SetMargins(5, 100, 5, static_cast<int>(Screen::Size().y) / 4);
    view->SetVisibility(true);
    // The page is a setting with no default: without one there is nothing to open.
    if (!page.empty()) view->LoadURL(page);
}

}  // namespace MrlApp::Tests
