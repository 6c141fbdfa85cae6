#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"

namespace Platform {

class HttpRequest;
class Texture;
class WebPage;

// A small browser laid over the whole game, inside margins of the screen. It shows HTML, CSS and
// pictures from http(s) addresses, scrolls by drag or wheel, and follows links. It runs no scripts: a
// page sends the game a message with a link to "app:MESSAGE". It starts hidden.
class WebView : public Renderer {
public:
    using TextCallback = Callback<void(const std::string&)>;

    WebView();

    TextCallback onMessage;
    TextCallback onError;
    // These two get the page's address.
    TextCallback onStarted;
    TextCallback onLoaded;

    // In screen pixels from the screen's edges. When the screen changes size the view scales as canvases do.
    void SetMargins(int left, int top, int right, int bottom);
    Rect ScreenRect() const;
    void SetVisibility(bool isVisible) { _isVisible = isVisible; }
    bool IsVisible() const { return _isVisible && IsLive(); }

    void LoadURL(const std::string& url);
    const std::string& Url() const;
    bool CanGoBack() const;
    void GoBack();

    // The words of the page, joined by single spaces.
    std::string PageText() const;
    // How far the page runs below what the view shows at its top, in the page's pixels: 0 when it shows whole.
    float HiddenHeight() const;
    // Scrolls to the first link whose text contains this, and gives its rectangle on the screen.
    std::optional<Rect> RevealLink(std::string_view text);

    // Follows the link at that screen point, if there is one.
    void Tap(Vec2 point);
    // Screen pixels further down the page.
    void ScrollBy(float distance);

    Rect LocalBounds() const override { return {}; }
    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override;

private:
    struct Visit {
        std::string url;
        float scroll = 0;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    void _CreateTouchArea();
    void _Open(Visit visit, std::size_t historyLength);
    Routine _Load(Visit visit, std::size_t historyLength);
    Ref<WebPage> _Parse(const HttpRequest& request, std::string& error) const;
    void _ScrollTo(float scroll);
    void _Repaint(IVec2 pixels);

    // In the page's pixels, from the middle of the screen.
    Rect _area;
    bool _isVisible = false;
    // The last one is the page on show.
    std::vector<Visit> _history;
    Ref<WebPage> _page;
    Ref<Job> _loading;
    Handle<SceneObject> _touchArea;
    // Null when it must be painted again.
    Ref<Texture> _picture;
};

}  // namespace Platform
