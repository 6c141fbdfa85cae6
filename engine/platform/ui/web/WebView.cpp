/*
 * Shows a web page as one picture drawn over the game and turns touches into scrolling and link
 * following. A load runs from _Open through _Load, which swaps in the new page and its _history
 * entry together, so whenever _page is set, _history.back() holds its address and scroll.
 * Scrolling, a new page or new margins reset _picture, and the next Draw paints it again. Page
 * positions run down from the page's top, while screen positions run up from the lower left
 * corner; Zoom() converts between their units.
 */
#include "platform/ui/web/WebView.h"

#include "platform/base/Screen.h"
#include "platform/base/Strings.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/web/WebPage.h"

namespace Platform {

REGISTER_COMPONENT(WebView);

namespace {

// Above every dialog, below the touch blocker.
constexpr int WebSortingOrder = 30000;
constexpr HttpLimits PageLimits{.deadlineSeconds = 30, .maxBytes = 1 << 20};
constexpr std::string_view MessageScheme = "app";
constexpr const char* ErrorPage = "<center><p>The page could not be loaded.</p></center>";

constexpr float PixelsPerNotch = 60;
constexpr float TapSlack = 10;
constexpr float ScrollMarkWidth = 6;
constexpr Color ScrollMarkColor{0, 0, 0, 0.3f};

// Screen pixels for each of the page's.
float Zoom() {
    // The smaller ratio wins, so the default screen still fits: at 2 times the default width and
    // 1.5 times the height the zoom is 1.5.
    const Vec2 ratio = Screen::Size() / Vec2(Screen::DefaultWidth, Screen::DefaultHeight);
    return std::min(ratio.x, ratio.y);
}

// Keeps each side at 1 or more, so that an area squeezed flat can still be painted: 320.4 by 0
// gives 320 by 1.
IVec2 WholeSize(const Rect& rect) {
    return glm::clamp(glm::round(rect.Size()), 1.f, static_cast<float>(Bitmap::MaxSide));
}

}  // namespace

WebView::WebView() {
    sortingOrder = WebSortingOrder;
    SetMargins(0, 0, 0, 0);
}

// Turns the margins into corners measured from the screen's middle. On a 1000 by 800 screen at
// zoom 2, a left margin of 100 and a bottom one of 50 put the lower left corner at (-200, -175).
void WebView::SetMargins(int left, int top, int right, int bottom) {
    const Vec2 half = Screen::Size() / 2.f;
    _area = Rect::Between((Vec2(left, bottom) - half) / Zoom(), (half - Vec2(right, top)) / Zoom());
    if (!_page) return;
    _page->SetViewSize(WholeSize(_area));
    _picture = nullptr;
    // Moves nothing by itself, but clamps the scroll again to the page's height in the new view.
    ScrollBy(0);
}

Rect WebView::ScreenRect() const {
    const Vec2 half = Screen::Size() / 2.f;
    return Rect::Between(glm::round(half + _area.Min() * Zoom()), glm::round(half + _area.Max() * Zoom()));
}

// ---- Touches

// A clear image on a canvas of its own, so that touches find the view in its place among the dialogs.
void WebView::_CreateTouchArea() {
    const Handle<SceneObject> canvas = SceneObject::Create("WebViewCanvas");
    Scene::Persistent()->Adopt(canvas);
    canvas->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    _touchArea = SceneObject::Create("WebViewArea", canvas);
    _touchArea->AddComponent<Image>()->color = Color::Clear();

    const auto events = PointerEvents::Of(_touchArea);
    events->onDrag.Add(Bind(this, [this](const PointerEvent& event) { ScrollBy(event.delta.y); }));
    events->onWheel.Add(Bind(this, [this](float notches) { ScrollBy(-notches * PixelsPerNotch); }));
    events->onClick.Add(Bind(this, [this](const PointerEvent& event) {
        if (glm::distance(event.position, event.pressPosition) < TapSlack) Tap(event.position);
    }));
}

void WebView::OnLateFrame() {
    if (!_touchArea) _CreateTouchArea();
    _touchArea->SetActive(_isVisible);
    _touchArea->SetSize(_area.Size());
    _touchArea->SetAnchoredPosition(_area.Center());
}

void WebView::OnDisable() {
    Renderer::OnDisable();
    // The area hangs under its canvas, so destroying the parent removes both. With the handle
    // null, OnLateFrame builds them again.
    if (_touchArea) std::exchange(_touchArea, nullptr)->Parent()->Destroy();
}

// ---- Loading

void WebView::LoadURL(const std::string& url) { _Open({url}, _history.size()); }

const std::string& WebView::Url() const {
    static const std::string none;
    return _history.empty() ? none : _history.back().url;
}

bool WebView::CanGoBack() const { return _history.size() > 1; }

void WebView::GoBack() {
    // From A, B, C this opens B with a history length of 1, and the copied visit brings B's scroll
    // back.
    if (CanGoBack()) _Open(_history[_history.size() - 2], _history.size() - 2);
}

// The visit will follow the first `historyLength` ones.
void WebView::_Open(Visit visit, std::size_t historyLength) {
    // An older load still running could otherwise finish later and replace this one's page.
    StopAndClear(_loading);
    const std::string url = visit.url;
    _loading = StartRoutine(this, _Load(std::move(visit), historyLength));
    onStarted.CallIfSet(url);
}

Routine WebView::_Load(Visit visit, std::size_t historyLength) {
    const Ref<HttpRequest> request = HttpRequest::Get(visit.url, PageLimits);
    co_await request;
    std::string error;
    const Ref<WebPage> page = _Parse(*request, error);
    co_await page->LoadResources();

    // Nothing on show changes before this point, so the old page can be read and scrolled while
    // the new one loads.
    _history.resize(historyLength);
    _history.push_back({request->Address()});
    _page = page;
    // SetMargins resizes only the page on show, so margins changed during the load reach this page
    // here.
    _page->SetViewSize(WholeSize(_area));
    // Needed even though _ScrollTo follows: that drops the picture only when the scroll changes,
    // and from 0 to 0 it does not.
    _picture = nullptr;
    _ScrollTo(visit.scroll);
    // As in a browser, the error page counts as loaded: its owner shows it and offers the way back.
    if (!error.empty()) onError.CallIfSet(error);
    onLoaded.CallIfSet(request->Address());
}

// A failed request and a DataError from building the page both end in the error page, with the
// reason in error.
Ref<WebPage> WebView::_Parse(const HttpRequest& request, std::string& error) const {
    try {
        if (request.IsOk()) return Make<WebPage>(request.Address(), request.Body(), WholeSize(_area));
        error = request.Error();
    } catch (const DataError& fault) {
        error = fault.what();
    }
    return Make<WebPage>("", ErrorPage, WholeSize(_area));
}

// ---- Reading and steering

std::string WebView::PageText() const { return _page ? _page->Text() : std::string(); }

std::optional<Rect> WebView::RevealLink(std::string_view text) {
    const std::optional<Rect> link = _page ? _page->FindLink(text) : std::nullopt;
    if (!link) return std::nullopt;
    // The smallest move that shows the whole link. In a view 400 high at scroll 0, a link from 500
    // to 520 needs a scroll of 120, which sets it on the bottom edge.
    _ScrollTo(Clamp(_history.back().scroll, link->Max().y - _area.height, link->y));
    const Vec2 lowerLeft(link->x, _area.height - (link->Max().y - _history.back().scroll));
    const Vec2 min = ScreenRect().Min() + lowerLeft * Zoom();
    return Rect::Between(min, min + link->Size() * Zoom());
}

void WebView::Tap(Vec2 point) {
    const Rect rect = ScreenRect();
    if (!_page || !rect.Contains(point)) return;
    const Vec2 inView = Vec2(point.x - rect.x, rect.Max().y - point.y) / Zoom();
    const std::string link = _page->LinkAt(inView + Vec2(0, _history.back().scroll));
    if (Url::IsWeb(link)) {
        LoadURL(link);
    } else if (Strings::EqualsIgnoreCase(Url::Scheme(link), MessageScheme)) {
        onMessage.CallIfSet(Url::Unescape(Url::SchemeSpecificPart(link)));
    } else if (!link.empty()) {
        onError.CallIfSet("unsupported link scheme: " + Url::Scheme(link));
    }
}

void WebView::ScrollBy(float distance) {
    if (_page) _ScrollTo(_history.back().scroll + distance / Zoom());
}

float WebView::HiddenHeight() const { return _page ? std::max(_page->Height() - WholeSize(_area).y, 0) : 0; }

void WebView::_ScrollTo(float scroll) {
    // Needs a page and its history entry. With a page 1000 high in a view of 400, 650 becomes 600
    // and -5 becomes 0.
    scroll = Clamp(scroll, 0, std::max(_page->Height() - WholeSize(_area).y, 0));
    if (std::exchange(_history.back().scroll, scroll) != scroll) _picture = nullptr;
}

// ---- Drawing

void WebView::Draw(DrawList& list) {
    const Rect rect = ScreenRect();
    if (!_isVisible || rect.IsEmpty()) return;
    if (!_picture || IVec2(_picture->Size()) != WholeSize(rect)) _Repaint(WholeSize(rect));
    list.AddRect(_picture.Get(), {}, rect, {0, 0, 1, 1}, color);
}

void WebView::_Repaint(IVec2 pixels) {
    DrawList list;
    list.Begin(pixels);
    list.AddClear(Color::White());
    list.SetView(Affine::From({0, pixels.y}, 0, Vec2(Zoom())));
    if (_page) {
        const float scroll = _history.back().scroll;
        _page->Draw(list, RoundToInt(scroll));
        if (const float shown = _area.height / _page->Height(); _page->Height() > WholeSize(_area).y) {
            // A view of 400 on a page of 1000 scrolled by 300 gets a mark 160 high, from 120 to
            // 280 below the top.
            const Rect mark{_area.width - ScrollMarkWidth, -(scroll + _area.height) * shown, ScrollMarkWidth,
                            _area.height * shown};
            list.AddQuad(nullptr, {}, CornersOf(mark), {}, ScrollMarkColor);
        }
    }
    _picture = Make<Texture>(pixels.x, pixels.y);
    _picture->SetDrawing(list);
}

}  // namespace Platform
